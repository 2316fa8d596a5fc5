/*
 * Checks the MIDI that the sequencer renders, down to the sample, for the internal clock and for a
 * simulated host transport. Each test sets up a pattern, renders a stretch of time in blocks and
 * compares the collected note events with times worked out by hand. Playback state carries over
 * from one render to the next, which several tests rely on, while others call resetPlayback to
 * begin again at step 1. At 48 kHz and 120 BPM a quarter note lasts 24000 samples and a 1/16 step
 * 6000.
 */
#include "SequenceTestHost.h"

#include <cmath>

using namespace seqtest;

namespace
{
constexpr int off = mirn::Sequence::clockOff;
constexpr int internal = mirn::Sequence::clockInternal;
constexpr int hostClock = mirn::Sequence::clockHost;
// Index into divisionNames, where entry 2 is "1/16".
constexpr int sixteenth = 2;

class Playback : public SequenceTest
{
protected:
    void SetUp() override { sequence.resetPlayback(); }

    // Every step sounds, with pitch = step index so each step is recognisable.
    void numberedSteps (int gate, int repeats = 1)
    {
        for (int step = 0; step < mirn::numPatternSteps; ++step)
            host.setStep (step, step % 25, 100, gate, repeats);
    }
};

// The sequencer is monophonic: every note-on comes after the previous note's off.
void expectMonophonic (const std::vector<Event>& events)
{
    int sounding = -1;
    for (const auto& e : events)
    {
        if (e.on)
        {
            EXPECT_EQ (sounding, -1) << "note-on while a note sounds: " << e;
            sounding = e.note;
        }
        else
        {
            EXPECT_EQ (e.note, sounding) << e;
            sounding = -1;
        }
    }
}
} // namespace

TEST_F (Playback, SwungSixteenthsAtTheWorkedExampleTimes)
{
    host.setAllSteps (100, 63);
    host.setPattern (internal, 120.0f, sixteenth, 16, 45, 4);

    const auto events = render (sequence, 24000, 512);
    // Swing 4 delays every second step by 4% of 6000 samples, so step 2 starts at 6240 instead of
    // 6000 and step 4 at 18240.
    EXPECT_EQ (samplesOf (only (events, true)), (std::vector<int64_t> { 0, 6240, 12000, 18240 }));
    const auto offs = samplesOf (only (events, false));
    ASSERT_GE (offs.size(), 2u);
    // The gate applies to the swung step length. Step 1 lasts 6240 samples, and 63% of that is
    // 3931.2, rounded to 3931. Step 2 lasts only 5760, so its off falls at 6240 + 3628.8, rounded
    // to 9869.
    EXPECT_EQ (offs[0], 3931);
    EXPECT_EQ (offs[1], 9869);
    EXPECT_EQ (events.front(), (Event { 0, true, 45, 100 }));
    expectMonophonic (events);
}

TEST_F (Playback, RepeatsSplitTheStepIntoEqualHits)
{
    host.setAllSteps (0, 60);
    host.setStep (0, 7, 90, 50, 2);
    host.setPattern (internal, 120.0f, sixteenth, 16, 40, 0);

    const auto events = render (sequence, 6000, 256);
    // Two hits share the 6000 samples, 3000 each, and the gate of 50 applies to each hit, not to
    // the step: 1500 on, 1500 off.
    const std::vector<Event> expected { { 0, true, 47, 90 }, { 1500, false, 47, 0 },
                                        { 3000, true, 47, 90 }, { 4500, false, 47, 0 } };
    EXPECT_EQ (events, expected);
}

TEST_F (Playback, LongGatesEndEachNoteBeforeTheNextHit)
{
    // At 120 BPM a gate of 99 leaves 1% of the 6000-sample step silent.
    numberedSteps (99);
    host.setPattern (internal, 120.0f, sixteenth, 16, 40, 0);
    auto events = render (sequence, 12000, 12000); // one block: the off is found before the next hit
    ASSERT_GE (events.size(), 3u);
    EXPECT_EQ (events[1], (Event { 5940, false, 40, 0 }));
    EXPECT_EQ (events[2], (Event { 6000, true, 41, 100 }));

    // At 999 BPM, 8 kHz and four hits per 1/32 step the 1% gap is 0.15 samples,
    // so offs and ons share samples; the off must come first every time.
    sequence.resetPlayback();
    numberedSteps (99, 4);
    host.setPattern (hostClock, 120.0f, 3, 16, 40, 0);
    events = render (sequence, 8000, 64, 8000.0, playingHost (999.0, 8000.0));
    expectMonophonic (events);

    // Shows that offs and ons really met on one sample, without which the order check above would
    // prove little.
    int sharedSamples = 0;
    for (size_t i = 1; i < events.size(); ++i)
        if (events[i].on && ! events[i - 1].on && events[i - 1].sample == events[i].sample)
            ++sharedSamples;
    EXPECT_GT (sharedSamples, 100);
}

TEST_F (Playback, RestsProduceNoMidiButTheStepAdvances)
{
    host.setAllSteps (0, 60);
    host.setPattern (internal, 120.0f, sixteenth, 16, 40, 0);

    juce::MidiBuffer buffer;
    std::vector<int> steps;
    for (int block = 0; block < 40; ++block)
    {
        sequence.renderBlock (buffer, 1200, 48000.0, nullptr);
        EXPECT_TRUE (buffer.isEmpty());
        steps.push_back (sequence.currentStep.load());
    }
    // 1200 samples are a fifth of a step: the display steps on every fifth block.
    EXPECT_EQ (steps[0], 0);
    EXPECT_EQ (steps[4], 0);
    EXPECT_EQ (steps[5], 1);
    // Block 39 starts at sample 46800, which is 7.8 steps in, so the display shows step index 7.
    EXPECT_EQ (steps[39], 7);
}

TEST_F (Playback, HostClockFollowsTheTransport)
{
    numberedSteps (50);
    host.setPattern (hostClock, 96.0f, 0, 4, 40, 0);

    auto stopped = [] (int64_t)
    {
        juce::AudioPlayHead::PositionInfo info;
        info.setIsPlaying (false);
        info.setBpm (120.0);
        info.setPpqPosition (0.0);
        return std::optional (info);
    };
    // A stopped transport gives no notes even though it reports a valid tempo and position, and
    // the current step reads -1.
    EXPECT_TRUE (render (sequence, 48000, 512, 48000.0, stopped).empty());
    EXPECT_EQ (sequence.currentStep.load(), -1);
    EXPECT_TRUE (render (sequence, 4800, 512).empty()) << "no position at all leaves Host mode idle";

    // Starting at beat 3 on quarter-note steps plays pattern step 4 first.
    const auto events = render (sequence, 48000, 512, 48000.0, playingHost (120.0, 48000.0, 3.0));
    ASSERT_FALSE (events.empty());
    EXPECT_EQ (events.front(), (Event { 0, true, 43, 100 }));
    EXPECT_EQ (samplesOf (only (events, true)), (std::vector<int64_t> { 0, 24000 }));
    EXPECT_EQ (only (events, true)[1].note, 40) << "the pattern wraps to step 1 at beat 4";

    // An unusable beat position stops the pattern for that block.
    for (const double beat : { std::numeric_limits<double>::quiet_NaN(), 2.0e11 })
    {
        // Starts note 40 from beat 0 first, so that the next block has a sounding note to end.
        render (sequence, 512, 512, 48000.0, playingHost (120.0, 48000.0, 0.0));
        const auto stop = render (sequence, 512, 512, 48000.0, playingHost (120.0, 48000.0, beat));
        EXPECT_EQ (stop, (std::vector<Event> { { 0, false, 40, 0 } })) << beat;
        EXPECT_EQ (sequence.currentStep.load(), -1);
    }
}

TEST_F (Playback, HostLoopCutsTheNoteAndPlaysTheStepsAtTheNewPosition)
{
    numberedSteps (95);
    host.setPattern (hostClock, 96.0f, 0, 16, 40, 0);

    // Beats 7 to 7.5, then the host loops back to beat 0.
    const auto loopingHost = [] (int64_t blockStart)
    {
        const double beat = 7.0 + (double) blockStart / 24000.0;
        juce::AudioPlayHead::PositionInfo info;
        info.setIsPlaying (true);
        info.setBpm (120.0);
        // Beat 7.5 is reached after 12000 samples, which is exactly 24 blocks of 500, so the jump
        // falls on a block start.
        info.setPpqPosition (beat < 7.5 ? beat : beat - 7.5);
        return std::optional (info);
    };
    const auto events = render (sequence, 36000, 500, 48000.0, loopingHost);

    // Step 8 (pitch 7) sounds at the loop point; the first block at beat 0
    // ends it at its sample 0, then step 1 starts there.
    const std::vector<Event> expected { { 0, true, 47, 100 }, { 12000, false, 47, 0 }, { 12000, true, 40, 100 } };
    ASSERT_GE (events.size(), expected.size());
    // Only the first three events are compared, because step 1 also ends within the render, at
    // 12000 + 22800.
    EXPECT_EQ (std::vector<Event> (events.begin(), events.begin() + 3), expected);
}

TEST_F (Playback, ClockChangesEndTheSoundingNoteAtTheNextBlock)
{
    numberedSteps (95);
    host.setPattern (internal, 120.0f, sixteenth, 16, 40, 0);
    juce::MidiBuffer buffer;
    // The gate of 95 holds the note for 5700 samples, so it is still sounding when this
    // 1000-sample block ends.
    sequence.renderBlock (buffer, 1000, 48000.0, nullptr);
    ASSERT_EQ (buffer.getNumEvents(), 1);

    host.set ("seqClock", (float) off);
    sequence.renderBlock (buffer, 1000, 48000.0, nullptr);
    ASSERT_EQ (buffer.getNumEvents(), 1);
    const auto metadata = *buffer.begin();
    EXPECT_TRUE (metadata.getMessage().isNoteOff());
    EXPECT_EQ (metadata.samplePosition, 0);
    EXPECT_EQ (sequence.currentStep.load(), -1);
    // The note-off is sent once; later blocks with the clock off stay empty.
    sequence.renderBlock (buffer, 1000, 48000.0, nullptr);
    EXPECT_TRUE (buffer.isEmpty());

    // Internal to Host: the note ends at sample 0 and the host position takes over.
    host.set ("seqClock", (float) internal);
    render (sequence, 1000, 1000);
    host.set ("seqClock", (float) hostClock);
    // Beat 2.5 is 10 sixteenths in, so step index 10 plays as note 50. The old note's off has to
    // come first, as both events fall on sample 0.
    const auto events = render (sequence, 1000, 1000, 48000.0, playingHost (120.0, 48000.0, 2.5));
    const std::vector<Event> expected { { 0, false, 40, 0 }, { 0, true, 50, 100 } };
    EXPECT_EQ (events, expected);
}

TEST_F (Playback, TempoIsClampedAndFallsBackToTheInternalTempo)
{
    struct Case
    {
        std::optional<double> hostBpm;
        double expectedBpm;
    };
    // The host tempo is limited to 1..999 BPM. A host that reports no tempo gets the internal 150,
    // but one that reports NaN gets 96.
    const Case cases[] = { { 0.0, 1.0 }, { 2000.0, 999.0 }, { std::nullopt, 150.0 },
                           { std::numeric_limits<double>::quiet_NaN(), 96.0 }, { 60.0, 60.0 } };

    for (const auto& c : cases)
    {
        sequence.resetPlayback();
        host.setAllSteps (100, 50);
        host.setPattern (hostClock, 150.0f, sixteenth, 16, 40, 0);
        const auto transport = [&] (int64_t)
        {
            juce::AudioPlayHead::PositionInfo info;
            info.setIsPlaying (true);
            if (c.hostBpm)
                info.setBpm (*c.hostBpm);
            return std::optional (info); // no beat position: the sequencer counts on
        };
        // A sixteenth is a quarter of a beat, so 60 BPM gives 12000 samples and the 1 BPM limit
        // gives 720000.
        const double stepSamples = 0.25 * 60.0 / c.expectedBpm * 48000.0;
        // The extra 4096 samples make sure that the start of the second step is inside the render.
        const auto ons = only (render (sequence, (int64_t) stepSamples + 4096, 4096, 48000.0, transport), true);
        ASSERT_GE (ons.size(), 2u);
        EXPECT_EQ (ons[1].sample, (int64_t) std::llround (stepSamples)) << c.expectedBpm;
        EXPECT_DOUBLE_EQ (sequence.hostTempo.load(), c.expectedBpm);
    }
}

TEST_F (Playback, ShorterLengthKeepsTheRunningStepCount)
{
    numberedSteps (50);
    host.setPattern (internal, 120.0f, sixteenth, 16, 40, 0);

    // Up to the middle of step number 11 (pattern step 12).
    auto events = render (sequence, 11 * 6000 + 3000, 500);
    EXPECT_EQ (only (events, true).back().note, 40 + 11);
    EXPECT_EQ (sequence.currentStep.load(), 11);

    host.set ("seqLength", 8.0f);
    // Continues from the previous render without a reset; the last argument only offsets the
    // reported sample times to match.
    events = render (sequence, 6000, 500, 48000.0, {}, 11 * 6000 + 3000);
    const auto ons = only (events, true);
    ASSERT_EQ (ons.size(), 1u);
    // The step count runs on and is wrapped by the new length: step number 12 modulo 8 is 4, which
    // gives note 44. A restart at step 1 would give 40.
    EXPECT_EQ (ons[0], (Event { 12 * 6000, true, 40 + 4, 100 }));
}

TEST_F (Playback, BlockSizeDoesNotChangeTheEvents)
{
    // Swing, repeats, long and short gates on an odd length.
    host.setAllSteps (0, 60);
    host.setStep (0, 0, 110, 99);
    host.setStep (1, 7, 90, 30, 3);
    host.setStep (2, 12, 80, 60, 2);
    host.setStep (4, -5, 70, 99, 4);
    host.setStep (5, 3, 60, 5);
    host.setStep (6, 10, 127, 75, 2);

    // The first block size, 4096, supplies the reference and the others must match it event for
    // event. In Host mode each block gets its own beat position, so rounding must not move an
    // event either.
    for (const int clock : { internal, hostClock })
    {
        std::vector<Event> reference;
        for (const int blockSize : { 4096, 512, 64, 7, 1 })
        {
            sequence.resetPlayback();
            host.setPattern (clock, 133.3f, 5, 7, 50, 37);
            // Beat 1.7 is 10.2 steps of a sixth of a beat, so host playback begins inside a step,
            // not on its edge.
            const auto transport = clock == hostClock ? playingHost (133.3, 48000.0, 1.7) : HostPosition {};
            const auto events = render (sequence, 480000, blockSize, 48000.0, transport);
            if (reference.empty())
            {
                reference = events;
                EXPECT_GT (reference.size(), 400u);
                expectMonophonic (reference);
            }
            else
            {
                EXPECT_EQ (events, reference) << "clock " << clock << ", block size " << blockSize;
            }
        }
    }
}
