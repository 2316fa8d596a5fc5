#pragma once

// The read loop both platforms' readRegularFile share.

#include "FileAccess.h"

namespace mirn
{
// Reads until readSome reports the end or one byte past maxBytes, whichever
// comes first, so a file that grows while it is read is still cut off at the
// limit. readSome (into, wanted) returns the bytes read, 0 at the end and a
// negative number on an error. sizeHint is the size the file reported.
template <typename ReadSome>
FileRead readAtMost (ReadSome&& readSome, juce::int64 sizeHint, juce::int64 maxBytes, juce::MemoryBlock& contents)
{
    juce::MemoryBlock data ((size_t) juce::jlimit<juce::int64> (0, maxBytes, sizeHint) + 1);
    size_t filled = 0;
    for (;;)
    {
        if (filled == data.getSize())
        {
            if ((juce::int64) filled > maxBytes)
                return FileRead::tooLarge;
            data.setSize ((size_t) juce::jmin<juce::int64> (maxBytes + 1, (juce::int64) filled * 2 + 4096));
        }

        const juce::int64 got = readSome (static_cast<char*> (data.getData()) + filled, data.getSize() - filled);
        if (got < 0)
            return FileRead::failed;
        if (got == 0)
            break;
        filled += (size_t) got;
    }

    data.setSize (filled);
    contents = std::move (data);
    return FileRead::ok;
}
} // namespace mirn
