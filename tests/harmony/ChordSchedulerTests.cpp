/*
 * Checks when the delayed tones of a chord start, with a small harness in the renderer's place.
 * play() hands the scheduler a note set and its gaps, and render() moves the scheduler's clock
 * forward piece by piece. Both pass a callback that logs each started tone with the clock's
 * reading at that moment, and the tests compare those readings with the expected sample times. A
 * tone is logged at the right time only if the clock stands exactly on its due sample when
 * startDueTones() runs.
 */
#include "harmony/ChordScheduler.h"

#include <gtest/gtest.h>

#include <vector>

using mirn::ChordScheduler;
using mirn::NoteSet;

namespace
{
struct Started
{
    int64_t time;
    int channel;
    int note;
    int keySlot;
    uint64_t serial;
    float velocity;
};

// Drives a scheduler the way the processor's render loop does: render up to
// the next due tone or the block end, advance the clock, start what is due.
struct Harness
{
    ChordScheduler scheduler;
    std::vector<Started> started;

    auto noteOn()
    {
        // The clock is read when the callback runs, not when it is made. The callback holds a
        // pointer to this harness, so it must not outlive it.
        return [this] (int channel, int note, float velocity, int keySlot, uint64_t serial)
        { started.push_back ({ scheduler.sampleClock(), channel, note, keySlot, serial, velocity }); };
    }

    void play (std::initializer_list<int> notes, std::initializer_list<float> gapList, double rate = 48000.0,
               int channel = 0, int keySlot = 60, uint64_t serial = 1, float velocity = 0.5f)
    {
        NoteSet set;
        for (const int n : notes)
            set.add (n);
        // gapList may hold at most seven entries, in seconds. Entries left out stay 0, which
        // starts a tone together with the one before it.
        float gaps[7] {};
        int i = 0;
        for (const float g : gapList)
            gaps[i++] = g;
        scheduler.schedule (set, channel, keySlot, serial, velocity, gaps, rate, noteOn());
    }

    void render (int64_t samples, int blockSize)
    {
        while (samples > 0)
        {
            const int block = (int) std::min<int64_t> (samples, blockSize);
            int rendered = 0;
            while (rendered < block)
            {
                int stop = block;
                const int64_t due = scheduler.nextDueTime();
                // A negative due time means nothing waits, so the whole block is rendered. A tone
                // due exactly at the block's end is not started here but at the start of the next
                // block, where the clock reads the same.
                if (due >= 0 && due - scheduler.sampleClock() < block - rendered)
                    stop = rendered + (int) std::max<int64_t> (due - scheduler.sampleClock(), 0);
                // Nothing left to render before the stop means a tone is due now. Starting it must
                // take it off the waiting list, or this loop would never move on.
                if (stop > rendered)
                {
                    scheduler.advanceClock (stop - rendered);
                    rendered = stop;
                }
                else
                {
                    scheduler.startDueTones (noteOn());
                }
            }
            samples -= block;
        }
    }

    std::vector<int64_t> timesOf (int note) const
    {
        std::vector<int64_t> times;
        for (const auto& s : started)
            if (s.note == note)
                times.push_back (s.time);
        return times;
    }
};
} // namespace

TEST (ChordScheduler, TonesStartOnTheirSampleWhateverTheBlockSize)
{
    // After the first 100 samples the tones are due at 24100. A block of 24000 ends exactly there,
    // and one of 30000 has the sample inside it.
    for (const int blockSize : { 1, 7, 32, 512, 4096, 24000, 30000 })
    {
        SCOPED_TRACE (blockSize);
        Harness h;
        h.render (100, blockSize);
        h.play ({ 67, 60, 64 }, { 0.5f, 0.0f });
        // The lowest note starts inside schedule() itself, before anything more is rendered. The
        // others wait: 100 + 0.5 * 48000 = 24100.
        ASSERT_EQ (h.started.size(), 1u);
        EXPECT_EQ (h.started[0].note, 60);
        EXPECT_EQ (h.scheduler.nextDueTime(), 24100);

        h.render (60000, blockSize);
        EXPECT_EQ (h.timesOf (60), std::vector<int64_t> { 100 });
        EXPECT_EQ (h.timesOf (64), std::vector<int64_t> { 24100 });
        EXPECT_EQ (h.timesOf (67), std::vector<int64_t> { 24100 });
        EXPECT_FALSE (h.scheduler.hasWaitingTones());
        EXPECT_EQ (h.scheduler.nextDueTime(), -1);
    }
}

TEST (ChordScheduler, PassesTheKeyThroughAndUsesEachGap)
{
    Harness h;
    h.play ({ 40, 41, 42, 43, 44, 45, 46, 47, 48 }, { 0.001f, 0.002f, 0.003f, 0.004f, 0.005f, 0.006f, 0.007f }, 1000.0,
            3, 170, 42, 0.25f);
    h.render (100, 16);

    // Running sums of the gaps at one sample per millisecond: 0, 0 + 1, 1 + 2, 3 + 3, up to 21 + 7
    // = 28.
    const int64_t expected[] = { 0, 1, 3, 6, 10, 15, 21, 28 };
    ASSERT_EQ (h.started.size(), 8u); // the ninth tone would be an eighth waiting tone
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ (h.started[(size_t) i].note, 40 + i);
        EXPECT_EQ (h.started[(size_t) i].time, expected[i]);
        EXPECT_EQ (h.started[(size_t) i].channel, 3);
        EXPECT_EQ (h.started[(size_t) i].keySlot, 170);
        EXPECT_EQ (h.started[(size_t) i].serial, 42u);
        EXPECT_EQ (h.started[(size_t) i].velocity, 0.25f);
    }
}

TEST (ChordScheduler, TonesAfterTheEighthReuseTheLastGap)
{
    Harness h;
    // The zero gap starts 40 and 41 together, so seven tones wait and the ninth note still fits.
    // Notes 42 to 46 follow at 1 to 5, 47 at 5 + 4 = 9 and 48, with the same gap again, at 13.
    h.play ({ 40, 41, 42, 43, 44, 45, 46, 47, 48 }, { 0.0f, 0.001f, 0.001f, 0.001f, 0.001f, 0.001f, 0.004f }, 1000.0);
    h.render (100, 5);
    ASSERT_EQ (h.started.size(), 9u);
    EXPECT_EQ (h.timesOf (41), std::vector<int64_t> { 0 });
    EXPECT_EQ (h.timesOf (46), std::vector<int64_t> { 5 });
    EXPECT_EQ (h.timesOf (47), std::vector<int64_t> { 9 });
    EXPECT_EQ (h.timesOf (48), std::vector<int64_t> { 13 });
}

TEST (ChordScheduler, GapsRoundHalvesAwayFromZero)
{
    Harness h;
    h.play ({ 60, 62, 64 }, { 0.25f, 0.2f }, 2.0); // 0.5 and 0.4 samples
    h.render (4, 1);
    EXPECT_EQ (h.timesOf (62), std::vector<int64_t> { 1 });
    EXPECT_EQ (h.timesOf (64), std::vector<int64_t> { 1 });
}

TEST (ChordScheduler, EmptyAndSingleSetsStoreNothing)
{
    Harness h;
    h.play ({}, { 1.0f });
    h.play ({ 60 }, { 1.0f });
    EXPECT_EQ (h.started.size(), 1u);
    EXPECT_EQ (h.scheduler.waitingChords(), 0);
    EXPECT_EQ (h.scheduler.nextDueTime(), -1);
}

TEST (ChordScheduler, CancelDropsOnlyThatKeyPress)
{
    Harness h;
    h.play ({ 60, 64 }, { 0.01f }, 48000.0, 0, 60, 1);
    h.play ({ 62, 65 }, { 0.01f }, 48000.0, 0, 62, 1);
    h.play ({ 70, 74 }, { 0.01f }, 48000.0, 0, 70, 7);
    h.render (100, 64);
    // Keys 60 and 62 share channel and serial, so only the slot keeps note 65 from being cancelled
    // too.
    h.scheduler.cancel (0, 60, 1);
    h.scheduler.cancel (0, 70, 6); // an older press of that key: nothing waits for it
    h.scheduler.cancel (1, 62, 1); // other channel
    h.render (1000, 64);

    EXPECT_TRUE (h.timesOf (64).empty());
    EXPECT_EQ (h.timesOf (65), std::vector<int64_t> { 480 });
    EXPECT_EQ (h.timesOf (74), std::vector<int64_t> { 480 });
}

TEST (ChordScheduler, CancelChannelKeepsOtherChannels)
{
    Harness h;
    for (int k = 0; k < 3; ++k)
        h.play ({ 50 + k, 60 + k, 70 + k }, { 1.0f, 1.0f }, 48000.0, 4, 50 + k, 1);
    h.play ({ 40, 45 }, { 1.0f }, 48000.0, 5, 40, 1);
    h.render (1000, 256);
    h.scheduler.cancelChannel (4);
    h.render (200000, 256);

    // Four lowest tones at once, three on channel 4 and one on channel 5, and then note 45.
    ASSERT_EQ (h.started.size(), 5u);
    EXPECT_EQ (h.timesOf (45), std::vector<int64_t> { 48000 });
    EXPECT_EQ (h.scheduler.waitingChords(), 0);
}

TEST (ChordScheduler, TheOldestOf128WaitingChordsMakesRoom)
{
    Harness h;
    constexpr int full = ChordScheduler::maxWaitingChords;
    // Note 0 starts at once and the other note waits, so each call adds one waiting chord. The
    // clock stands still, so all are due at 48000 and only their order tells which is oldest.
    for (int k = 0; k < full; ++k)
        h.play ({ 0, 1 + k % 100 }, { 1.0f }, 48000.0, k % 16, k, (uint64_t) k);
    EXPECT_EQ (h.scheduler.waitingChords(), full);

    h.scheduler.cancel (0, 0, 0);   // chord 0 leaves; chord 1 is now the oldest
    h.play ({ 0, 101 }, { 1.0f }, 48000.0, 0, 500, 500);
    EXPECT_EQ (h.scheduler.waitingChords(), full);
    // The chord before this one took the place freed by the cancel, so this one pushes out chord
    // 1. Serials 2 to 127, 500 and 501 remain, 128 in all.
    h.play ({ 0, 102 }, { 1.0f }, 48000.0, 0, 501, 501);
    EXPECT_EQ (h.scheduler.waitingChords(), full);

    h.started.clear();
    // One sample more than the due time, because render() leaves a tone due exactly at its end
    // unstarted.
    h.render (48001, 512);
    EXPECT_EQ (h.started.size(), (size_t) full);
    for (const auto& s : h.started)
    {
        EXPECT_NE (s.serial, 0u);
        EXPECT_NE (s.serial, 1u);
        EXPECT_EQ (s.time, 48000);
    }
}

TEST (ChordScheduler, ClearEmptiesAndRestartsTheClock)
{
    Harness h;
    h.render (1234, 100);
    h.play ({ 60, 64 }, { 1.0f });
    h.scheduler.clear();
    EXPECT_EQ (h.scheduler.sampleClock(), 0);
    EXPECT_EQ (h.scheduler.nextDueTime(), -1);
    // Runs well past 1234 + 48000, where note 64 would have started without the clear.
    h.render (100000, 1000);
    EXPECT_EQ (h.started.size(), 1u);
}
