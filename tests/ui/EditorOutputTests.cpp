// The output meters and voice count, what a timer tick repaints, and what
// opening and closing the editor costs while audio renders.

#include "EditorFixture.h"

#include <malloc.h>

#include <atomic>
#include <thread>

namespace
{
// A transparent layer over the whole editor that notes which area each paint covers.
struct RepaintProbe : juce::Component
{
    RepaintProbe() { setInterceptsMouseClicks (false, false); }

    void paint (juce::Graphics& g) override
    {
        ++paints;
        area = area.isEmpty() ? g.getClipBounds() : area.getUnion (g.getClipBounds());
    }

    void reset()
    {
        paints = 0;
        area = {};
    }

    int paints = 0;
    juce::Rectangle<int> area;
};

juce::Colour segmentColour (const juce::Image& image, int channel, int segment)
{
    return image.getPixelAt ((int) (781.0f + 4.93f * (float) segment + 1.95f), 618 + 13 * channel + 2);
}
} // namespace

using EditorOutput = EditorTest;

TEST_F (EditorOutput, MetersLightFromMinusSixtyDecibelsAndFallPerTick)
{
    editor->setSize (980, 660);
    processor->peakLevels[0] = 1.0f;
    processor->peakLevels[1] = 0.001f;
    ticks (1);
    EXPECT_EQ (processor->peakLevels[0].load(), 0.0f) << "the tick takes the peak";

    const auto image = snapshot (*editor);
    for (int j = 0; j < 36; ++j)
    {
        const auto expected = j < 34 ? mirn::palette::blue : mirn::palette::amber;
        EXPECT_EQ (segmentColour (image, 0, j), expected) << "L segment " << j;
        EXPECT_EQ (segmentColour (image, 1, j), juce::Colour (0xff344158)) << "R segment " << j;
    }

    ticks (1);
    EXPECT_FLOAT_EQ (editor->shownLevel (0), 0.76f);
    ticks (1);
    EXPECT_FLOAT_EQ (editor->shownLevel (0), 0.76f * 0.76f);
    processor->peakLevels[0] = 0.9f;
    ticks (1);
    EXPECT_FLOAT_EQ (editor->shownLevel (0), 0.9f) << "a new peak shows at once";
}

TEST_F (EditorOutput, ATickRepaintsOnlyWhatChanged)
{
    editor->setSize (980, 660);
    RepaintProbe probe;
    editor->addAndMakeVisible (probe);
    probe.setBounds (0, 0, 980, 660);
    showOnDesktop (*editor);
    auto* peer = editor->getPeer();
    ASSERT_NE (peer, nullptr);

    const auto paintPending = [&]
    {
        pumpMessages (60);
        peer->performAnyPendingRepaintsNow();
    };
    // Let the window's exposure and activation paints settle: two quiet rounds.
    ticks (2);
    for (int i = 0, quiet = 0; i < 40 && quiet < 2; ++i)
    {
        probe.reset();
        pumpMessages (100);
        peer->performAnyPendingRepaintsNow();
        quiet = probe.paints == 0 ? quiet + 1 : 0;
    }

    probe.reset();
    ticks (12);
    paintPending();
    EXPECT_EQ (probe.paints, 0) << "a second with nothing new painted " << probe.area.toString();

    probe.reset();
    processor->peakLevels[1] = 0.5f;
    processor->activeVoices = 3;
    ticks (1);
    paintPending();
    EXPECT_GT (probe.paints, 0);
    EXPECT_TRUE (juce::Rectangle<int> (750, 546, 230, 114).contains (probe.area)) << probe.area.toString();

    // The meter falls back to silence, then the next tick paints nothing.
    ticks (40);
    paintPending();
    probe.reset();
    ticks (1);
    paintPending();
    EXPECT_EQ (probe.paints, 0);

    editor->removeChildComponent (&probe);
    editor->removeFromDesktop();
}

TEST_F (EditorOutput, OpeningAndClosingTwoHundredTimesWhileAudioRendersKeepsMemoryFlat)
{
    editor.reset();
    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };
    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, 512);
        for (int i = 0; running; ++i)
        {
            juce::MidiBuffer midi;
            if (i % 40 == 0)
                for (int note : { 48, 55, 60, 64 })
                    midi.addEvent (juce::MidiMessage::noteOn (1, note, 0.8f), 0);
            if (i % 40 == 30)
                for (int note : { 48, 55, 60, 64 })
                    midi.addEvent (juce::MidiMessage::noteOff (1, note), 0);
            processor->processBlock (buffer, midi);
            ++blocks;
        }
    });

    const auto cycle = [&] (int times, int paintEvery)
    {
        for (int i = 0; i < times; ++i)
        {
            open();
            ticks (3);
            if (i % paintEvery == 0)
                (void) snapshot (*editor);
            editor.reset();
            pumpMessages (1);   // as a host's message loop runs between openings
        }
    };
    cycle (100, 1);   // fills the framework's glyph and image caches
    const auto before = mallinfo2().uordblks;
    cycle (200, 25);
    const auto after = mallinfo2().uordblks;

    running = false;
    audio.join();
    EXPECT_GT (blocks.load(), 0);
    EXPECT_LT ((long) after - (long) before, 64L * 1024) << "bytes in use grew from " << before << " to " << after;
}
