#include "ChainRig.h"

#include "common/SoundParameters.h"

#include <gtest/gtest.h>

namespace mirn::test
{
namespace
{
constexpr float rate = 48000.0f;

ParameterSnapshot echoParameters (float timeMs, float feedback)
{
    auto p = dryParameters();
    p[param::echo] = 100.0f;
    p[param::echoTime] = timeMs;
    p[param::feedback] = feedback;
    return p;
}
} // namespace

TEST (Echo, RepeatsLeftAtTheTimeAndRightAtThreeQuarters)
{
    struct Case
    {
        int channel;
        size_t expectedDelay;
    };
    // 530 ms and 397.5 ms at 48 kHz.
    for (const Case c : { Case { 0, 25440 }, Case { 1, 19080 } })
    {
        ChainRig rig (rate, echoParameters (530.0f, 0.0f));
        Signal s ((size_t) rig.samples (2.0));
        auto& in = c.channel == 0 ? s.left : s.right;
        auto& other = c.channel == 0 ? s.right : s.left;
        in[0] = 0.5f;
        rig.process (s);

        EXPECT_EQ (peakIndex (in, 1, s.size()), c.expectedDelay) << "channel " << c.channel;
        // Send 0.9 with most of the 115 Hz low state removed, returned at 0.75.
        EXPECT_NEAR (in[c.expectedDelay], 0.5 * 0.9 * 0.75, 0.005);
        // Without feedback there is one repeat and nothing crosses over.
        EXPECT_LT (peak (in, c.expectedDelay + 2, s.size()), 0.01);
        EXPECT_EQ (peak (other, 0, s.size()), 0.0);
    }
}

TEST (Echo, FeedbackCrossesBetweenTheChannels)
{
    ChainRig rig (rate, echoParameters (530.0f, 50.0f));
    Signal s ((size_t) rig.samples (2.0));
    s.left[0] = 0.5f;
    rig.process (s);

    // Left repeat, then the right line's copy of it, then left again.
    EXPECT_EQ (peakIndex (s.left, 1, 40000), 25440u);
    const size_t rightRepeat = peakIndex (s.right, 0, 60000);
    EXPECT_NEAR ((double) rightRepeat, 25440.0 + 19080.0, 2.0);
    const size_t leftAgain = peakIndex (s.left, 40000, s.size());
    EXPECT_NEAR ((double) leftAgain, 25440.0 + 19080.0 + 25440.0, 3.0);

    // Each crossing loses level (feedback 0.5 and the 3700 Hz return filter).
    EXPECT_LT (std::fabs (s.right[rightRepeat]), 0.5 * std::fabs (s.left[25440]));
    EXPECT_GT (std::fabs (s.right[rightRepeat]), 0.05 * std::fabs (s.left[25440]));
    EXPECT_LT (std::fabs (s.left[leftAgain]), std::fabs (s.right[rightRepeat]));
}

TEST (Echo, TimeChangeGlidesWhileSoundingAndJumpsWhenTold)
{
    // An impulse is written with the delay at 1000 ms; 500 ms later the time
    // becomes 530 ms. A jump brings the repeat 30 ms after the change; the
    // 85 ms glide brings it where the falling delay meets the impulse's age.
    const double tau = 0.085;
    double glideOnset = 0.0;
    for (double t = 0.0; t < 0.5; t += 1.0e-6)
        if (t + 0.5 >= 0.53 + 0.47 * std::exp (-t / tau))
        {
            glideOnset = 0.5 + t;
            break;
        }
    ASSERT_GT (glideOnset, 0.62);

    for (const bool jump : { false, true })
    {
        ChainRig rig (rate, echoParameters (1000.0f, 0.0f));
        Signal s ((size_t) rig.samples (1.2));
        s.left[0] = 0.5f;
        const size_t change = (size_t) rig.samples (0.5);
        rig.process (s, 0, change);
        rig.params[param::echoTime] = 530.0f;
        if (jump)
            rig.chain.jumpEchoTime (530.0f);
        rig.process (s, change, s.size() - change);

        const double onset = (double) peakIndex (s.left, 1, s.size()) / rate;
        EXPECT_NEAR (onset, jump ? 0.53 : glideOnset, 0.001) << (jump ? "jump" : "glide");
        if (jump)
        {
            EXPECT_DOUBLE_EQ (rig.chain.echoDelayLeft(), 530.0 * 48.0);
        }
    }
}

TEST (Echo, HighestFeedbackStillDecays)
{
    ChainRig rig (rate, echoParameters (100.0f, 82.0f));
    Signal s ((size_t) rig.samples (12.0));
    s.left[0] = 0.5f;
    s.right[0] = 0.5f;
    rig.process (s);

    const size_t second = (size_t) rate;
    double previous = 1.0;
    for (size_t start = second; start + second <= s.size(); start += second)
    {
        const double level = std::max (peak (s.left, start, start + second), peak (s.right, start, start + second));
        EXPECT_LT (level, previous) << "second " << start / second;
        previous = level;
    }
    EXPECT_GT (peak (s.left, second, 2 * second), 1.0e-3); // repeats keep coming
    EXPECT_LT (previous, 1.0e-6);
}

TEST (Echo, SynchronisedTimes)
{
    struct Case
    {
        int division;
        double bpm;
        double ms;
    };
    for (const Case c : { Case { 11, 120.0, 500.0 },   // "1/4"
                          Case { 17, 10.0, 12000.0 },  // "1/1" would be 24 s
                          Case { 8, 96.0, 312.5 },     // "1/8"
                          Case { 99, 120.0, 2000.0 },  // clamped to the last row
                          Case { 0, 120.0, 1.0 } })    // "Free" has no length
    {
        EXPECT_DOUBLE_EQ (syncedEchoTime (c.division, c.bpm), c.ms) << c.division << " at " << c.bpm;
    }
    EXPECT_STREQ (echoDivisions()[11].text, "1/4");
    EXPECT_STREQ (echoDivisions()[17].text, "1/1");
}

} // namespace mirn::test
