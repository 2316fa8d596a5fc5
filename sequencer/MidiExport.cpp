#include "Sequence.h"
#include "StepTiming.h"

#include "common/UserFolders.h"

#include <cmath>

namespace mirn
{
namespace
{
constexpr int ticksPerQuarterNote = 960;
constexpr int maxClipSiblings = 100;

// Rounds to the nearest integer, halves to the even neighbour.
double roundHalfEven (double x) noexcept
{
    const double lower = std::floor (x);
    const double fraction = x - lower;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod (lower, 2.0) != 0.0))
        return lower + 1.0;
    return lower;
}

double beatsToTicks (double beats) noexcept { return std::round (beats * ticksPerQuarterNote); }

uint64_t fnv1a (const juce::MemoryBlock& bytes) noexcept
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (size_t i = 0; i < bytes.getSize(); ++i)
    {
        hash ^= (uint8_t) bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}
} // namespace

juce::MemoryBlock Sequence::midiFileBytes() const
{
    const auto grid = readGrid();

    // An odd-length swung pattern only repeats its swing after two passes.
    const int stepsWritten = grid.length % 2 != 0 && grid.swing > 0.0 ? 2 * grid.length : grid.length;

    const double tempo = readInt (clockSetting) == clockHost ? hostTempo.load()
                                                             : (double) parameters.read (tempoSetting);

    juce::MidiMessageSequence track;
    track.addEvent (juce::MidiMessage::tempoMetaEvent ((int) roundHalfEven (60000000.0 / tempo)), 0.0);
    track.addEvent (juce::MidiMessage::textMetaEvent (3, "Wendral KX12 II"), 0.0);

    for (int i = 0; i < stepsWritten; ++i)
    {
        const auto step = readStep (grid.patternStep (i));
        if (! PatternGrid::sounds (step))
            continue;

        const double start = grid.stepStart (i);
        const double hitSpan = grid.hitSpan (i, step);
        const int note = grid.noteOf (step);

        for (int hit = 0; hit < step.repeats; ++hit)
        {
            const double begin = start + hit * hitSpan;
            track.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) juce::jlimit (1, 127, step.velocity)),
                            beatsToTicks (begin));
            track.addEvent (juce::MidiMessage::noteOff (1, note, (juce::uint8) 0),
                            beatsToTicks (begin + step.gate * hitSpan / 100.0));
        }
    }
    track.addEvent (juce::MidiMessage::endOfTrack(), beatsToTicks (grid.stepStart (stepsWritten)));
    track.updateMatchedPairs();

    juce::MidiFile midi;
    midi.setTicksPerQuarterNote (ticksPerQuarterNote);
    midi.addTrack (track);

    juce::MemoryOutputStream bytes;
    if (! midi.writeTo (bytes, 1))
        return {};
    return bytes.getMemoryBlock();
}

bool Sequence::writeMidiFile (const juce::File& file) const
{
    const auto bytes = midiFileBytes();
    return ! bytes.isEmpty() && replaceFileAtomically (file, bytes.getData(), bytes.getSize());
}

juce::File Sequence::exportDragClip (const juce::File& folder) const
{
    // Every drag builds its clip in memory and hands out a file of its own,
    // written completely before its name appears: two instances (or two
    // programs) dragging at once never share a file that is being written.
    const auto bytes = midiFileBytes();
    if (bytes.isEmpty() || ! folder.createDirectory())
        return {};

    const int factory = findFactoryPattern();
    const juce::String base = factory >= 0 ? factoryPatterns()[(size_t) factory].name
                                           : juce::String ("Wendral KX12 II Pattern");
    const auto name = juce::File::createLegalFileName (base) + " " + juce::String::toHexString ((juce::int64) fnv1a (bytes));

    // The same content dragged again reuses its file; a name taken by anything
    // else (another content, a folder, a device, a link) moves on to a
    // numbered sibling, numbered as the framework numbers siblings.
    for (int number = 1; number <= maxClipSiblings; ++number)
    {
        const auto candidate = folder.getChildFile (number == 1 ? name + ".mid"
                                                                : name + "(" + juce::String (number) + ").mid");
        // A file is published under its name only while the name is free, so
        // a clip already handed out is never replaced while a host reads it;
        // another program dragging the same content may take the name first.
        if (! candidate.exists() && writeFileUnderFreeName (candidate, bytes.getData(), bytes.getSize()))
            return candidate;

        juce::MemoryBlock existing;
        if (readSmallFile (candidate, (juce::int64) bytes.getSize(), existing) && existing == bytes)
            return candidate;
    }
    return {};
}
} // namespace mirn
