// What the open editor costs the message thread: one 12 Hz timer tick plus the
// painting it causes, with nothing changing and while a chord plays and the
// meters move. The editor tests check which areas a tick repaints (none when
// idle, the output area for the meters); here those areas are painted the way
// a window does, clipped to the area, into an image at 980 x 660.
//
// "core_%" is the share of one core that ticks at 12 Hz would take.

#include "core/MirnProcessor.h"
#include "editor/MirnEditor.h"

#include <benchmark/benchmark.h>

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
struct EditorRig
{
    EditorRig()
    {
        processor.editorWidth = 980;
        processor.prepareToPlay (48000.0, 500);
        editor = std::make_unique<MirnEditor> (processor);
        editor->setSize (980, 660);
        editor->tick();
    }

    ~EditorRig() { editor.reset(); }

    // A twelfth of a second of audio, as the audio thread renders between ticks.
    void renderTwelfth()
    {
        for (int i = 0; i < 8; ++i)
        {
            juce::MidiBuffer midi;
            processor.processBlock (audio, midi);
        }
    }

    void paintArea (juce::Rectangle<int> area)
    {
        juce::Graphics g (picture);
        g.reduceClipRegion (area);
        editor->paintEntireComponent (g, false);
    }

    juce::ScopedJuceInitialiser_GUI gui;
    MirnProcessor processor;
    std::unique_ptr<MirnEditor> editor;
    juce::AudioBuffer<float> audio { 2, 500 };
    juce::Image picture { juce::Image::ARGB, 980, 660, true };
};

void reportShareOfACore (benchmark::State& state)
{
    // Seconds per tick x 12 ticks per second, as a percentage.
    state.counters["core_%"] = benchmark::Counter ((double) state.iterations() / 1200.0,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EditorTickWithNothingChanging (benchmark::State& state)
{
    EditorRig rig;
    for (int i = 0; i < 20; ++i)
        rig.editor->tick();
    for (auto _ : state)
        rig.editor->tick();
    reportShareOfACore (state);
}

void EditorTickWhileAChordPlays (benchmark::State& state)
{
    EditorRig rig;
    for (int note : { 48, 55, 60, 64, 67 })
        rig.processor.keyboardState.noteOn (1, note, 0.8f);
    const juce::Rectangle<int> outputArea (750, 546, 230, 114);

    for (auto _ : state)
    {
        state.PauseTiming();
        rig.renderTwelfth();
        state.ResumeTiming();
        rig.editor->tick();
        rig.paintArea (outputArea);
    }
    reportShareOfACore (state);
}

// The whole window, as after a page switch or a sound change, for scale.
void EditorFullPaint (benchmark::State& state)
{
    EditorRig rig;
    for (auto _ : state)
        rig.paintArea ({ 0, 0, 980, 660 });
}
} // namespace

BENCHMARK (EditorTickWithNothingChanging);
BENCHMARK (EditorTickWhileAChordPlays)->Unit (benchmark::kMicrosecond);
BENCHMARK (EditorFullPaint)->Unit (benchmark::kMillisecond);
BENCHMARK_MAIN();
