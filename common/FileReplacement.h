#pragma once

// Replacing a file in one step, the way every save of the instrument does it:
// the new content goes into a hidden file beside the target, which is renamed
// over the target only when complete. Until then, and if the program dies
// half-way, the target keeps its old content. Message thread (or any thread
// but the audio thread).

#include <juce_core/juce_core.h>

namespace mirn
{
class FileReplacement
{
public:
    // How a symbolic link at the target is taken: followed to the file it
    // ends at, so that commit() replaces that file rather than the link, or
    // as a name that is taken, so that commitToFreeName() never writes where
    // a link points.
    enum class Links { follow, takeTheName };

    // Creates the empty new file beside the file target names. Only a regular
    // file (or nothing) is ever replaced: a link that ends at a device, a FIFO
    // or a folder gives no new file. The new file gets the permissions any new
    // file of the user gets; commit() gives it those of the file it replaces.
    explicit FileReplacement (const juce::File& target, Links links = Links::follow);

    // Removes the new file unless it was committed.
    ~FileReplacement();

    // Where to write; no file when it could not be created.
    const juce::File& newFile() const noexcept { return temporary; }

    // Gives the new file the old file's permission bits and renames it over
    // the target. False, with the target untouched, when either fails.
    bool commit();

    // Renames the new file to the target only while nothing is there: false,
    // with whatever took the name untouched, when the name is taken.
    bool commitToFreeName();

private:
    juce::File destination, temporary;
    bool committed = false;

    JUCE_DECLARE_NON_COPYABLE (FileReplacement)
};
} // namespace mirn
