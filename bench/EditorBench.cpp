// What the open editor costs the message thread: one 12 Hz timer tick plus the
// painting it causes, with nothing changing and while a chord plays and the
// meters move. The editor tests check which areas a tick repaints (none when
// idle, the output area for the meters); here those areas are painted the way
// a window does, clipped to the area, into an image at 980 x 660.
//
// "core_%" is the share of one core that ticks at 12 Hz would take.
//
// A resize step is what one move of the window's corner costs: the editor laid
// out at a size a few pixels from the last and the window painted, as a host
// paints it (the editor inside the host's window component), at widths across
// the editor's range. The step after which the size rests (the window painted
// afresh at its new size) is measured apart.

#include "core/MirnProcessor.h"
#include "editor/LiveResizeCache.h"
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

// The host's window around the editor, painted as the host's peer paints it,
// and resized by a few pixels a step as a drag of its corner does.
struct HostWindow
{
    HostWindow (MirnEditor& e, int startWidth) : editor (e), width (startWidth)
    {
        window.addAndMakeVisible (editor);
        resize (width);
        paint();
    }

    ~HostWindow() { window.removeAllChildren(); }

    void step()
    {
        resize (width + 4 * (++steps % 2));
        paint();
    }

    void resize (int w)
    {
        const int height = juce::roundToInt (w * 660.0 / 980.0);
        window.setSize (w, height);
        editor.setSize (w, height);
        if (picture.getWidth() < w || picture.getHeight() < height)
            picture = juce::Image (juce::Image::RGB, w + 8, height + 8, false);
    }

    void paint()
    {
        juce::Graphics g (picture);
        g.reduceClipRegion (window.getLocalBounds());
        window.paintEntireComponent (g, false);
    }

    MirnEditor& editor;
    const int width;
    int steps = 0;
    juce::Component window;
    juce::Image picture;
};

void EditorResizeStep (benchmark::State& state)
{
    EditorRig rig;
    HostWindow host (*rig.editor, (int) state.range (0));
    for (auto _ : state)
        host.step();
}

void EditorResizeRests (benchmark::State& state)
{
    EditorRig rig;
    HostWindow host (*rig.editor, (int) state.range (0));
    for (auto _ : state)
    {
        state.PauseTiming();
        host.step();
        juce::MessageManager::getInstance()->runDispatchLoopUntil (mirn::LiveResizeCache::restMs + 30);
        state.ResumeTiming();
        host.paint();
    }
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
BENCHMARK (EditorResizeStep)->Unit (benchmark::kMillisecond)->Arg (840)->Arg (980)->Arg (1120)->Arg (1280)->Arg (1440)->Arg (1760);
BENCHMARK (EditorResizeRests)->Unit (benchmark::kMillisecond)->Arg (840)->Arg (1440)->Arg (1760)->Iterations (20);
BENCHMARK_MAIN();
