/*
 * Checks the amplitude envelope of engine voices through arrival, departure, early release and
 * voice stealing. The first three tests play one Foundation note and compare its peak level over
 * time with the expected curve; the last compares two engines that differ only in how a voice was
 * given up.
 */
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace enginetest;

namespace
{
constexpr double rate = 48000.0;
// Foundation of note 69 at full velocity: 100 % x 0.008 x 0.26.
constexpr double fullAmplitude = 0.208;

// Envelope of the 220 Hz Foundation: the peak over one cycle from time t.
double levelAt (const Stereo& out, double t)
{
    // 1 / 215 s is 223 samples, slightly more than the 218.2 of a 220 Hz cycle, so the window
    // holds a full cycle wherever it starts.
    const size_t from = seconds (t);
    return peakAbs (out.left, from, from + seconds (1.0 / 215.0)) / fullAmplitude;
}
} // namespace

TEST (Envelope, ArrivalFollowsASmoothStepToFullLevelAtRise)
{
    auto sound = soloLayer (param::foundation);
    sound[param::rise] = 2.0f;
    auto engine = makeEngine (sound);
    engine->noteOn (0, 69, 1.0f, 69, 1);
    const auto out = render (*engine, seconds (3.0));

    EXPECT_NEAR (levelAt (out, 0.5), 0.15625, 0.01); // (3 - 2r) r^2 at r = 1/4
    EXPECT_NEAR (levelAt (out, 1.0), 0.5, 0.01);
    // Here r = 1.5 / 2 = 3/4, and (3 - 1.5) * 0.5625 = 0.84375.
    EXPECT_NEAR (levelAt (out, 1.5), 0.84375, 0.01);
    EXPECT_NEAR (levelAt (out, 2.0), 1.0, 0.002);
    EXPECT_NEAR (levelAt (out, 2.9), 1.0, 0.002);
}

TEST (Envelope, DepartureFallsSixtyDecibelsInFallAndFreesTheVoiceAtEightyDown)
{
    auto sound = soloLayer (param::foundation);
    sound[param::fall] = 1.5f;
    auto engine = makeEngine (sound);
    engine->noteOn (0, 69, 1.0f, 69, 1);
    // The arrival is long over by now, so the fall starts from full level. This audio is
    // discarded, which makes time zero in out the release.
    render (*engine, seconds (0.5));
    engine->noteOff (0, 69, 1);

    std::vector<float> left (32), right (32);
    Stereo out;
    size_t freedAt = 0;
    for (size_t done = 0; done < seconds (2.5); done += 32)
    {
        // Steps of 32 samples locate the freeing of the voice to within 0.67 ms, inside the 2 ms
        // tolerance below.
        engine->render (left.data(), right.data(), 32);
        out.left.insert (out.left.end(), left.begin(), left.end());
        if (freedAt == 0 && engine->activeVoiceCount() == 0)
            freedAt = done + 32;
    }

    EXPECT_NEAR (decibels (levelAt (out, 0.75)), -30.0, 0.3);
    EXPECT_NEAR (decibels (levelAt (out, 1.5)), -60.0, 0.3);
    // A fall of 60 dB in 1.5 s reaches 80 dB down at 2.0 s. If the voice were never freed, freedAt
    // would stay 0 and fail here.
    EXPECT_NEAR ((double) freedAt / rate, 1.5 * 80.0 / 60.0, 0.002);
    EXPECT_EQ (peakAbs (out.left, freedAt, out.size()), 0.0f);
}

TEST (Envelope, ANoteReleasedDuringArrivalDecaysFromTheLevelItReached)
{
    auto sound = soloLayer (param::foundation);
    sound[param::rise] = 2.0f;
    sound[param::fall] = 2.0f;
    auto engine = makeEngine (sound);
    engine->noteOn (0, 69, 1.0f, 69, 1);
    render (*engine, seconds (1.0));
    engine->noteOff (0, 69, 1);
    const auto out = render (*engine, seconds (1.5));

    EXPECT_NEAR (levelAt (out, 0.0), 0.5, 0.01);
    // Fall sets the slope whatever the starting level: half of the 2 s gives 30 dB below the 0.5
    // reached.
    EXPECT_NEAR (decibels (levelAt (out, 1.0) / 0.5), -30.0, 0.3);
}

TEST (Envelope, AStolenVoiceLeavesItsLastOutputAsATailDecayingInTwoMilliseconds)
{
    // Two engines play the same notes; in one the oldest voice is stolen, in
    // the other it is silenced first (controller 120 on its own channel), so
    // the difference of their outputs is the tail alone.
    auto sound = soloLayer (param::foundation, 12.0f);
    auto stealing = makeEngine (sound), silenced = makeEngine (sound);
    for (auto* e : { stealing.get(), silenced.get() })
    {
        // The oldest note alone uses channel 1, so the controller message below silences it
        // without touching the others.
        e->noteOn (1, 40, 1.0f, 40, 1);
        for (int i = 1; i < mirn::Engine::numVoices; ++i)
            e->noteOn (0, 40 + i, 0.8f, 40 + i, 1);
        render (*e, 4801);
    }
    // Must be read before the next note, which takes over this voice.
    const float lastOut = stealing->voices()[0].lastOut[0];
    ASSERT_GT (std::fabs (lastOut), 0.005f);

    silenced->controller (1, 120, 0);
    for (auto* e : { stealing.get(), silenced.get() })
        e->noteOn (0, 90, 1.0f, 90, 1);
    EXPECT_EQ (stealing->voices()[0].tail[0], lastOut);
    EXPECT_EQ (silenced->voices()[0].tail[0], 0.0f);

    const auto a = render (*stealing, 480), b = render (*silenced, 480);
    // The time constant is 96 samples, so the tail is at about 0.37 of its start at sample 96 and
    // 0.14 at 192.
    const double decay = std::exp (-1.0 / (0.002 * rate));
    for (int i : { 0, 1, 96, 192, 479 })
        EXPECT_NEAR (a.left[(size_t) i] - b.left[(size_t) i], lastOut * std::pow (decay, i), 1e-6) << i;
}
