#include "UserFolders.h"

#include "FileReplacement.h"

namespace mirn
{
namespace
{
juce::File& testingRoot()
{
    static juce::File root;
    return root;
}
} // namespace

juce::File userDataFolder()
{
    if (testingRoot() != juce::File())
        return testingRoot();
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("Talvence Audio")
        .getChildFile ("Wendral KX12 II");
}

juce::File userSubfolder (const juce::String& name) { return userDataFolder().getChildFile (name); }

void setUserDataFolderForTesting (const juce::File& folder) { testingRoot() = folder; }

namespace
{
// Fills the replacement's new file; true when every byte is on the disk.
bool writeWhole (FileReplacement& replacement, const void* data, size_t numBytes)
{
    if (replacement.newFile() == juce::File())
        return false;
    {
        juce::FileOutputStream out (replacement.newFile());
        if (! out.openedOk() || ! out.write (data, numBytes))
            return false;
        out.flush(); // forces the data onto the disk before the rename
        if (out.getStatus().failed())
            return false;
    }
    // A short write (a full disk, a file size limit) is not reported as a
    // stream error, so the complete length is checked before replacing.
    return replacement.newFile().getSize() == (juce::int64) numBytes;
}

// The folder a new file goes into, made when it is missing. What stands at
// the target itself is FileReplacement's to judge.
bool makeFolderFor (const juce::File& target) { return target.getParentDirectory().createDirectory(); }
} // namespace

bool replaceFileAtomically (const juce::File& target, const void* data, size_t numBytes)
{
    if (! makeFolderFor (target))
        return false;
    FileReplacement replacement (target);
    return writeWhole (replacement, data, numBytes) && replacement.commit();
}

bool writeFileUnderFreeName (const juce::File& target, const void* data, size_t numBytes)
{
    if (! makeFolderFor (target))
        return false;
    FileReplacement replacement (target, FileReplacement::Links::takeTheName);
    return writeWhole (replacement, data, numBytes) && replacement.commitToFreeName();
}

bool replaceFileAtomically (const juce::File& target, const juce::String& text)
{
    const auto utf8 = text.toUTF8();
    return replaceFileAtomically (target, utf8.getAddress(), utf8.sizeInBytes() - 1);
}

bool readSmallFile (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& contents)
{
    return readRegularFile (file, maxBytes, contents) == FileRead::ok;
}
} // namespace mirn
