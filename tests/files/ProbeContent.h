#pragma once

// What the file probe writes and how a test knows a file is one whole write.

#include <juce_core/juce_core.h>

namespace probe
{
// Large enough that a save takes a while, so that kills land inside writes.
constexpr int fillerBytes = 512 * 1024;

// "generation <g>", a filler of one letter that depends on g, "end <g>".
inline juce::MemoryBlock generation (int g)
{
    juce::MemoryOutputStream out;
    out << "generation " << g << "\n";
    const char letter = (char) ('a' + g % 26);
    for (int i = 0; i < fillerBytes; ++i)
        out.writeByte (letter);
    out << "\nend " << g << "\n";
    return out.getMemoryBlock();
}

// The generation the bytes are a complete copy of, or -1.
inline int wholeGeneration (const juce::MemoryBlock& bytes)
{
    const auto text = juce::String::fromUTF8 (static_cast<const char*> (bytes.getData()), (int) juce::jmin<size_t> (bytes.getSize(), 64));
    if (! text.startsWith ("generation "))
        return -1;
    const int g = text.fromFirstOccurrenceOf ("generation ", false, false).getIntValue();
    return generation (g) == bytes ? g : -1;
}

// The pattern a process sets for its i-th drag: even drags are the same in
// every process, odd ones its own.
inline int patternNumber (int process, int i) { return i % 2 == 0 ? i : i + 1000 * (process + 1); }
} // namespace probe
