#include "FileReplacement.h"

#include "FileAccess.h"

namespace mirn
{
namespace
{
// A hidden name on the same file system as the destination, which no folder
// listing of sounds, banks, patterns or clips matches.
juce::File createNewFileBeside (const juce::File& destination)
{
    for (int attempt = 0; attempt < 16; ++attempt)
    {
        const auto candidate = destination.getSiblingFile (
            "." + destination.getFileName() + "." + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64())
            + ".part");
        if (createNewFile (candidate))
            return candidate;
        if (! candidate.exists())
            return {}; // not a name clash: the folder refuses new files
    }
    return {};
}
} // namespace

FileReplacement::FileReplacement (const juce::File& target, Links links)
    : destination (links == Links::follow ? linkedFileForWriting (target) : target)
{
    if (destination != juce::File() && isAbsentOrRegularFile (destination))
        temporary = createNewFileBeside (destination);
}

FileReplacement::~FileReplacement()
{
    if (! committed && temporary != juce::File())
        temporary.deleteFile();
}

bool FileReplacement::commit()
{
    if (temporary == juce::File() || committed)
        return false;
    if (destination.existsAsFile() && ! copyPermissions (destination, temporary))
        return false;
    committed = renameOver (temporary, destination);
    return committed;
}

bool FileReplacement::commitToFreeName()
{
    if (temporary == juce::File() || committed)
        return false;
    committed = renameToFreeName (temporary, destination);
    return committed;
}
} // namespace mirn
