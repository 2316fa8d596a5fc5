// The output meters and voice count, what a timer tick repaints, and what
// opening and closing the editor costs while audio renders.

#include "EditorFixture.h"
#include "InteractionSupport.h"

#include <malloc.h>

#include <atomic>
#include <thread>

namespace
{
// Bytes the C runtime's allocator has handed out and not yet taken back.
size_t bytesInUse()
{
#if JUCE_WINDOWS
    _HEAPINFO entry {};
    size_t used = 0;
    while (_heapwalk (&entry) == _HEAPOK)
        if (entry._useflag == _USEDENTRY)
            used += entry._size;
    return used;
#else
    return mallinfo2().uordblks;
#endif
}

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

// What the window asks to repaint, counted where the requests of every child
// arrive; the window system's own exposure paints do not come this way.
TEST_F (EditorOutput, ATickRepaintsOnlyWhatChanged)
{
    editor->setSize (980, 660);
    editor->setVisible (true);
    ticks (2);   // the first ticks show what the editor found
    pumpMessages();
    RepaintCounter repaints (*editor);

    ticks (12);
    pumpMessages();
    EXPECT_EQ (repaints.requests, 0) << "a second with nothing new asked for " << repaints.region.toString();

    repaints.clear();
    processor->peakLevels[1] = 0.5f;
    processor->activeVoices = 3;
    ticks (1);
    pumpMessages();
    EXPECT_GT (repaints.requests, 0);
    EXPECT_FALSE (repaints.whole);
    EXPECT_TRUE (juce::Rectangle<int> (750, 546, 230, 114).contains (repaints.region)) << repaints.region.toString();

    // The meter falls back to silence, then the next tick asks for nothing.
    ticks (40);
    repaints.clear();
    ticks (1);
    pumpMessages();
    EXPECT_EQ (repaints.requests, 0);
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
    const auto before = bytesInUse();
    cycle (200, 25);
    const auto after = bytesInUse();

    running = false;
    audio.join();
    EXPECT_GT (blocks.load(), 0);
    EXPECT_LT ((long) after - (long) before, 64L * 1024) << "bytes in use grew from " << before << " to " << after;
}
