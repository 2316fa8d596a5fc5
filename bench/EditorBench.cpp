// What the open editor costs the message thread: one 12 Hz timer tick plus the
// painting it causes, with nothing changing and while a chord plays and the
// meters move. The editor tests check which areas a tick repaints (none when
// idle, the output area for the meters); here those areas are painted the way
// a window does, clipped to the area, into an image at 980 x 660.
//
// "core_%" is the share of one core that ticks at 12 Hz would take.
//
// A resize step is what one move of the window's corner costs: the editor
// laid out at the new size and the whole window painted, at widths across
// the editor's range (each step changes the width by a few pixels, as a drag
// does).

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

void EditorResizeStep (benchmark::State& state)
{
    EditorRig rig;
    const int width = (int) state.range (0);
    const auto heightFor = [] (int w) { return juce::roundToInt (w * 660.0 / 980.0); };
    juce::Image window (juce::Image::ARGB, width + 4, heightFor (width + 4), true);

    int step = 0;
    for (auto _ : state)
    {
        const int w = width + 4 * (step++ % 2);
        rig.editor->setSize (w, heightFor (w));
        juce::Graphics g (window);
        rig.editor->paintEntireComponent (g, false);
    }
}

void TmpLayoutOnly (benchmark::State& state)
{
    EditorRig rig;
    const int width = (int) state.range (0);
    int step = 0;
    for (auto _ : state)
    {
        const int w = width + 4 * (step++ % 2);
        rig.editor->setSize (w, juce::roundToInt (w * 660.0 / 980.0));
    }
}
void TmpPaintOnly (benchmark::State& state)
{
    EditorRig rig;
    const int width = (int) state.range (0);
    rig.editor->setSize (width, juce::roundToInt (width * 660.0 / 980.0));
    juce::Image window (juce::Image::ARGB, width, juce::roundToInt (width * 660.0 / 980.0), true);
    for (auto _ : state)
    {
        juce::Graphics g (window);
        rig.editor->paintEntireComponent (g, false);
    }
}
void TmpBreakdown (benchmark::State& state)
{
    EditorRig rig;
    const int width = 1760;
    const int height = juce::roundToInt (width * 660.0 / 980.0);
    rig.editor->setSize (width, height);
    juce::Image window (juce::Image::ARGB, width, height, true);
    for (auto _ : state) {}
    auto time = [&] (auto&& fn) { auto t0 = juce::Time::getMillisecondCounterHiRes(); for (int i = 0; i < 20; ++i) fn(); return (juce::Time::getMillisecondCounterHiRes() - t0) / 20.0; };
    std::printf ("editor own paint: %.2f ms\n", time ([&] { juce::Graphics g (window); rig.editor->paint (g); }));
    for (auto* c : rig.editor->getChildren())
    {
        if (! c->isVisible()) continue;
        const double ms = time ([&] { juce::Graphics g (window); g.addTransform (juce::AffineTransform::translation ((float) c->getX(), (float) c->getY()).followedBy (c->getTransform())); c->paintEntireComponent (g, false); });
        if (ms > 0.1) std::printf ("%-30s %.2f ms\n", (c->getName() + "/" + c->getTitle() + "/" + juce::String (typeid (*c).name())).toRawUTF8(), ms);
    }
}
BENCHMARK (TmpBreakdown)->Iterations (1);
BENCHMARK (TmpLayoutOnly)->Unit (benchmark::kMillisecond)->Arg (980)->Arg (1440)->Arg (1760);
BENCHMARK (TmpPaintOnly)->Unit (benchmark::kMillisecond)->Arg (980)->Arg (1440)->Arg (1760);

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
BENCHMARK (EditorResizeStep)->Unit (benchmark::kMillisecond)->Arg (840)->Arg (980)->Arg (1120)->Arg (1280)->Arg (1440)->Arg (1760);
BENCHMARK_MAIN();
