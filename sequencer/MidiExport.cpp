#include "Sequence.h"
#include "StepTiming.h"

#include "common/UserFolders.h"

#include <cmath>

namespace mirn
{
namespace
{
constexpr int ticksPerQuarterNote = 960;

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

bool Sequence::writeMidiFile (const juce::File& file) const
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
        return false;
    return replaceFileAtomically (file, bytes.getData(), bytes.getDataSize());
}

juce::File Sequence::exportDragClip (const juce::File& folder) const
{
    if (! folder.createDirectory())
        return {};

    const auto clip = folder.getChildFile ("Clip.mid");
    juce::MemoryBlock bytes;
    if (! writeMidiFile (clip) || ! clip.loadFileAsData (bytes))
        return {};

    const int factory = findFactoryPattern();
    const juce::String base = factory >= 0 ? factoryPatterns()[(size_t) factory].name
                                           : juce::String ("Wendral KX12 II Pattern");
    auto target = folder.getChildFile (juce::File::createLegalFileName (base) + " "
                                       + juce::String::toHexString ((juce::int64) fnv1a (bytes)) + ".mid");

    if (target.existsAsFile() && target.hasIdenticalContentTo (clip))
        return target;
    if (target.exists())
        target = target.getNonexistentSibling (true);
    if (clip.copyFileTo (target) && target.existsAsFile())
        return target;
    return {};
}
} // namespace mirn
