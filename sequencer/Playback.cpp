/*
 * Turns each audio block into note-on and note-off events by mapping its samples to a span of
 * beats and looking for the hits that start inside it. At most one note sounds at a time; it and
 * its end beat outlive the block, so a note may end in a later one. lastEndBeat carries the
 * position forward for the internal clock and reveals jumps in the host's.
 */
#include "Sequence.h"
#include "StepTiming.h"

#include <cmath>

namespace mirn
{
namespace
{
constexpr double fallbackTempo = 96.0;
constexpr double maxBeatPosition = 1.0e11;

double clampTempo (double bpm) noexcept
{
    if (! std::isfinite (bpm))
        return fallbackTempo;
    return std::clamp (bpm, 1.0, 999.0);
}

juce::MidiMessage noteOnMessage (int note, int velocity)
{
    return juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity);
}

juce::MidiMessage noteOffMessage (int note)
{
    return juce::MidiMessage::noteOff (1, note, (juce::uint8) 0);
}
} // namespace

void Sequence::resetPlayback()
{
    lastEndBeat = 0.0;
    noteOffBeat = 0.0;
    soundingNote = -1;
    lastClockMode = clockOff;
    running = false;
    currentStep.store (-1);
}

void Sequence::endSoundingNote (juce::MidiBuffer& midiOut, int sample)
{
    if (soundingNote < 0)
        return;
    midiOut.addEvent (noteOffMessage (soundingNote), sample);
    soundingNote = -1;
}

void Sequence::stopPlayback (juce::MidiBuffer& midiOut)
{
    // The note-off must come first, because resetPlayback() forgets the sounding note without
    // sending one.
    endSoundingNote (midiOut, 0);
    resetPlayback();
}

void Sequence::renderBlock (juce::MidiBuffer& midiOut, int numSamples, double sampleRate,
                            const juce::AudioPlayHead::PositionInfo* position)
{
    midiOut.clear();
    if (numSamples <= 0 || ! (sampleRate >= 1.0) || ! std::isfinite (sampleRate))
        return;

    const int mode = readInt (clockSetting);
    const bool hostPosition = mode == clockHost && position != nullptr;
    const bool plays = mode == clockInternal || (hostPosition && position->getIsPlaying());

    double tempo = parameters.read (tempoSetting);
    if (hostPosition)
    {
        if (const auto bpm = position->getBpm())
            tempo = *bpm;
    }
    tempo = clampTempo (tempo);
    if (hostPosition)
        hostTempo.store (tempo, std::memory_order_relaxed);

    if (! plays)
    {
        if (running || soundingNote >= 0)
            stopPlayback (midiOut);
        return;
    }

    // At 120 bpm and 48000 Hz this is 1/24000 beat.
    const double b = tempo / (sampleRate * 60.0); // beats per sample
    double e = running && mode == lastClockMode ? lastEndBeat : 0.0;
    if (hostPosition)
    {
        if (const auto ppq = position->getPpqPosition())
            e = *ppq;
    }

    if (! std::isfinite (e) || std::abs (e) > maxBeatPosition)
    {
        stopPlayback (midiOut);
        return;
    }

    // A clock change, a host loop or any other jump cuts the sounding note.
    if (mode != lastClockMode || (running && std::abs (e - lastEndBeat) > 2.1 * b))
        endSoundingNote (midiOut, 0);

    const auto grid = readGrid();
    const double o = e + numSamples * b;

    // Adds the due note-off if it falls inside this block.
    auto endDueNote = [&] (double limitBeat)
    {
        if (soundingNote < 0 || noteOffBeat > limitBeat)
            return;
        // A note-off that rounds to numSamples stays pending for a later block, while one already
        // overdue goes out at sample 0.
        const double q = std::round ((noteOffBeat - e) / b);
        if (q < numSamples)
            endSoundingNote (midiOut, (int) std::max (q, 0.0));
    };

    // One step before the block's first step, so that later hits of a
    // repeated step and a swung start that falls into this block are found.
    const auto firstStep = (int64_t) std::floor (e / grid.stepBeats) - 1;
    const auto lastStep = (int64_t) std::floor (o / grid.stepBeats) + 1;

    for (auto k = firstStep; k <= lastStep; ++k)
    {
        const auto step = readStep (grid.patternStep (k));
        if (! PatternGrid::sounds (step))
            continue;

        const double start = grid.stepStart (k);
        const double hitSpan = grid.hitSpan (k, step);
        const int note = grid.noteOf (step);

        for (int hit = 0; hit < step.repeats; ++hit)
        {
            const double t = start + hit * hitSpan;
            // A hit 511.6 samples into a 512-sample block rounds to 512 and is skipped here; a
            // following block that starts at o sees -0.4, which rounds to zero, and plays it at
            // its first sample.
            const double j = std::round ((t - e) / b);
            if (j < 0.0 || j >= numSamples)
                continue;

            // Lets a note that ends before this hit stop at its own sample; the next line alone
            // would hold it until the hit. The hundredth of a sample absorbs rounding errors when
            // both fall together.
            endDueNote (t + 0.01 * b);
            endSoundingNote (midiOut, (int) j); // a new hit always cuts the previous note

            soundingNote = note;
            // A gate of 60 on a hit span of 0.25 beats ends the note 0.15 beats after t.
            noteOffBeat = t + step.gate * hitSpan / 100.0;
            midiOut.addEvent (noteOnMessage (note, juce::jlimit (1, 127, step.velocity)), (int) j);
        }
    }
    endDueNote (o + 0.01 * b);

    const double p = o - b / 2.0;
    auto c = (int64_t) std::floor (p / grid.stepBeats);
    // A swung step may start after its grid line; until it does, the previous step stays current.
    if (grid.stepStart (c) > p)
        --c;
    currentStep.store (grid.patternStep (c), std::memory_order_relaxed);

    // The next block counts as a jump if it starts more than 2.1 samples from this beat.
    lastEndBeat = o;
    lastClockMode = mode;
    running = true;
}
} // namespace mirn
