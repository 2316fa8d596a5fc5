// Values that are not finite numbers: the engine never takes one in from its
// parameters, and when one appears inside it anyway (a fault, put there by
// the test hook) it silences that one pass, clears what held the value and
// plays on cleanly.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace enginetest;

namespace
{
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();
constexpr int pass = mirn::Engine::maxPass;

bool allFinite (const Stereo& out)
{
    for (size_t i = 0; i < out.size(); ++i)
        if (! std::isfinite (out.left[i]) || ! std::isfinite (out.right[i]))
            return false;
    return true;
}

// Every effect at its most, so that each effect's memory takes the value in.
ParameterSnapshot everyEffectOn()
{
    auto s = mirn::test::withEveryEffectAtItsMost();
    s[param::rise] = 0.015f;
    return s;
}

void playChord (mirn::Engine& engine, int firstSlot)
{
    int slot = firstSlot;
    for (int note : { 48, 55, 62, 67 })
        engine.noteOn (0, note, 0.8f, slot++, 1);
}
} // namespace

TEST (NonFinite, ParametersThatAreNotNumbersKeepTheirPreviousValues)
{
    auto sound = everyEffectOn();
    auto engine = makeEngine (sound);
    playChord (*engine, 0);
    render (*engine, seconds (0.2));
    const auto before = engine->smoothedParameters();

    // Every parameter at once, including those that index tables and delays.
    for (const float bad : { notANumber, inf, -inf })
    {
        auto poisoned = sound;
        for (int i = 0; i < mirn::numSoundParameters; ++i)
            poisoned[i] = bad;
        engine->setParameters (poisoned, bad);
        const auto out = render (*engine, seconds (0.2));
        EXPECT_TRUE (allFinite (out));
        EXPECT_GT (rms (out.left, 0, out.size()), 1.0e-3);
    }
    for (int i = 0; i < mirn::numSoundParameters; ++i)
        EXPECT_FLOAT_EQ (engine->smoothedParameters()[i], before[i]) << mirn::soundParameters()[(size_t) i].id;
    EXPECT_EQ (engine->nonFiniteRecoveries(), 0u);
}

TEST (NonFinite, AFaultInsideTheEngineIsSilencedAndClearedWithinOnePass)
{
    struct Case
    {
        const char* what;
        mirn::Engine::FaultSite site;
        bool chordGoesOn; // the voices that were not poisoned keep playing
    };
    const Case cases[] = {
        { .what = "voices", .site = mirn::Engine::FaultSite::voices, .chordGoesOn = false },
        { .what = "effects", .site = mirn::Engine::FaultSite::effects, .chordGoesOn = true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto engine = makeEngine (everyEffectOn());
        playChord (*engine, 0);
        ASSERT_TRUE (allFinite (render (*engine, seconds (1.0))));

        engine->injectNonFiniteForTesting (c.site);
        const auto faultPass = render (*engine, pass);
        EXPECT_TRUE (allFinite (faultPass));
        EXPECT_EQ (peakAbs (faultPass.left, 0, pass), 0.0f);
        EXPECT_EQ (engine->nonFiniteRecoveries(), 1u);

        // From the next pass on: clean, and the chord sounds or a new one does.
        const auto after = render (*engine, seconds (0.5));
        EXPECT_TRUE (allFinite (after));
        EXPECT_EQ (rms (after.left, 0, after.size()) > 1.0e-3, c.chordGoesOn);
        EXPECT_EQ (engine->activeVoiceCount() > 0, c.chordGoesOn);

        playChord (*engine, 10);
        const auto next = render (*engine, seconds (0.5));
        EXPECT_TRUE (allFinite (next));
        EXPECT_GT (rms (next.left, next.size() / 2, next.size()), 1.0e-3);
        EXPECT_EQ (engine->nonFiniteRecoveries(), 1u);
    }
}
