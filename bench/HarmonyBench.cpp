// Cost of turning a key into notes on the audio thread, in the slowest
// settings: scale chords that search the whole catalogue, voiced and inverted.

#include "core/MirnProcessor.h"

#include <benchmark/benchmark.h>

namespace
{
// id must name a parameter the processor has, since the pointer is dereferenced at once; plain is
// in the parameter's own units, not 0..1.
void setPlain (MirnProcessor& processor, const char* id, float plain)
{
    mirn::setInOneGesture (*processor.parameters.getParameter (id), plain);
}

void notesForKey (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    MirnProcessor processor;
    setPlain (processor, "playMode", (float) mirn::HarmonyEngine::scaleChords);
    setPlain (processor, "scale", 36.0f); // eight-note symmetric scale
    setPlain (processor, "chordTones", (float) state.range (0));
    setPlain (processor, "chordVoicing", 5.0f); // open + colour
    setPlain (processor, "chordInversion", 3.0f);

    int key = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize (processor.harmony.notesForKey (key, -1));
        // Walks keys 0 to 127 and wraps (127 + 1 = 128, and 128 & 127 = 0), so the mean covers the
        // whole keyboard, not one key.
        key = (key + 1) & 127;
    }
}

void strum (benchmark::State& state)
{
    mirn::ChordScheduler scheduler;
    mirn::NoteSet notes;
    for (const int n : { 48, 55, 60, 64, 67, 71, 74 })
        notes.add (n);
    const float gaps[7] = { 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f };
    int started = 0;
    auto noteOn = [&] (int, int, float, int, uint64_t) { ++started; };

    for (auto _ : state)
    {
        // All 32 chords of seven notes are queued before the loop below moves the clock, so up to
        // 224 tones can wait at once.
        for (int chord = 0; chord < 32; ++chord)
            scheduler.schedule (notes, chord % 16, chord, 1, 1.0f, gaps, 48000.0, noteOn);
        while (scheduler.hasWaitingTones())
        {
            // Jumps straight to the next due time, so silent samples between tones cost nothing;
            // the queue is drained before the next iteration fills it again.
            scheduler.advanceClock (scheduler.nextDueTime() - scheduler.sampleClock());
            scheduler.startDueTones (noteOn);
        }
    }
    benchmark::DoNotOptimize (started);
}
} // namespace

BENCHMARK (notesForKey)->Arg (0)->Arg (6);
BENCHMARK (strum);
BENCHMARK_MAIN();
