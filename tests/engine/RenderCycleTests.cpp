/*
 * Checks how the engine cuts a render call into passes, smooths parameters once per pass, stops
 * running when silent and starts again on a note. Several tests watch the orbit's displayed phase,
 * which moves only while passes run, and so use a sound with orbit depth above zero. Others read
 * the smoothed parameters, where a change arrives at once in an idle engine but over several
 * passes in a sounding one.
 */
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace enginetest;

namespace
{
// Share of the remaining distance covered in a pass of n samples with an 18 ms time constant. For
// 32 samples at 48 kHz it is 1 - exp (-32 / 864) = 0.0364.
float coefficient (int n, double rate = 48000.0) { return (float) (1.0 - std::exp (-n / (0.018 * rate))); }
} // namespace

TEST (RenderCycle, OneHundredSamplesRunAsPassesOf32_32_32And4)
{
    auto quiet = soloLayer (param::foundation, 0.0f);
    auto loud = soloLayer (param::foundation, 100.0f);
    // All three engines get the same warm-up and the same jump in level, so any later difference
    // comes from how the 100 samples are divided.
    auto whole = makeEngine (quiet), split = makeEngine (quiet), other = makeEngine (quiet);
    // 22 cycles of the 220 Hz Foundation: full envelope, phase back at zero.
    for (auto* e : { whole.get(), split.get(), other.get() })
    {
        e->noteOn (0, 69, 1.0f, 69, 1);
        render (*e, 4800);
        e->setParameters (loud, 0.0f);
    }

    std::vector<float> a (100), b (100), c (100), right (100);
    whole->render (a.data(), right.data(), 100);
    for (int offset : { 0, 32, 64 })
        split->render (b.data() + offset, right.data(), 32);
    split->render (b.data() + 96, right.data(), 4);
    // Calls of 25 samples end their passes at 25, 50 and 75, so the gain steps at other places
    // than in the whole render.
    for (int offset = 0; offset < 100; offset += 25)
        other->render (c.data() + offset, right.data(), 25);

    // The remaining distances multiply to exp (-100 / 864) = 0.891, giving about 10.9. Any other
    // division of 100 samples ends at the same value, which is why the samples themselves are
    // compared below.
    const float expected = 100.0f - 100.0f * std::pow (1.0f - coefficient (32), 3.0f) * (1.0f - coefficient (4));
    EXPECT_NEAR (whole->smoothedParameters()[param::foundation], expected, 1e-3f);
    EXPECT_EQ (a, b);
    EXPECT_NE (a, c);
    // Within a pass the gain holds: the first pass is a sine scaled by one constant.
    const float passGain = 100.0f * coefficient (32) * 0.008f * 0.26f;
    for (int i = 1; i < 32; ++i)
        EXPECT_NEAR (a[(size_t) i], passGain * std::sin (2.0 * std::numbers::pi * 220.0 * i / 48000.0), 1e-5) << i;
}

TEST (RenderCycle, TheEngineGoesIdleAfterTheSilenceLimitAndWakesOnTheNextNote)
{
    struct Case
    {
        float echoTimeMs;
        double limitSeconds; // max (echo time + 0.2 s, 1.6 s)
    };
    // 60 ms + 0.2 s is only 0.26 s, so the floor of 1.6 s applies; 3000 ms + 0.2 s gives 3.2 s.
    for (const Case c : { Case { 60.0f, 1.6 }, Case { 3000.0f, 3.2 } })
    {
        auto sound = soloLayer (param::foundation);
        sound[param::fall] = 0.1f;
        sound[param::orbitDepth] = 50.0f; // the display phase shows when passes run
        sound[param::period] = 1.0f;
        sound[param::echoTime] = c.echoTimeMs;
        auto engine = makeEngine (sound);
        engine->noteOn (0, 69, 1.0f, 69, 1);
        render (*engine, 4800);
        engine->noteOff (0, 69, 1);

        std::vector<float> left (32), right (32);
        // Sample counts at the end of a pass; a freedAt of zero means that the voice is still
        // active.
        size_t samples = 0, freedAt = 0, lastMoved = 0;
        float lastPhase = engine->orbitDisplayPhase.load();
        float peakAfterFree = 0.0f;
        while (samples < seconds (c.limitSeconds + 1.0))
        {
            engine->render (left.data(), right.data(), 32);
            samples += 32;
            // The pass in which the voice is freed may still hold its tail, so the peak is taken
            // from the following pass on.
            if (freedAt == 0 && engine->activeVoiceCount() == 0)
                freedAt = samples;
            else if (freedAt != 0)
                peakAfterFree = std::max (peakAfterFree, peakAbs (left, 0, 32));
            if (engine->orbitDisplayPhase.load() != lastPhase)
                lastMoved = samples;
            lastPhase = engine->orbitDisplayPhase.load();
        }
        // The subtraction below is unsigned and means nothing unless the voice was freed.
        ASSERT_NE (freedAt, 0u);
        EXPECT_EQ (peakAfterFree, 0.0f);
        EXPECT_NEAR ((double) (lastMoved - freedAt) / 48000.0, c.limitSeconds, 2 * 32 / 48000.0) << c.echoTimeMs;

        engine->noteOn (0, 69, 1.0f, 69, 2);
        render (*engine, 64);
        EXPECT_NE (engine->orbitDisplayPhase.load(), lastPhase);
    }
}

TEST (RenderCycle, WhileIdleNothingMovesAndOutputIsZero)
{
    auto sound = transparentSound();
    sound[param::orbitDepth] = 100.0f;
    auto engine = makeEngine (sound);
    const auto out = render (*engine, 48000);
    EXPECT_EQ (peakAbs (out.left, 0, out.size()), 0.0f);
    EXPECT_EQ (engine->orbitDisplayPhase.load(), 0.0f);
}

TEST (RenderCycle, SampleRatesBelow8000AreRaisedTo8000)
{
    auto engine = makeEngine (soloLayer (param::foundation), 4000.0);
    EXPECT_EQ (engine->effectiveSampleRate(), 8000.0f);
    engine->noteOn (0, 69, 1.0f, 69, 1);
    // Had the engine run at 4000 Hz, the tone read at 8 kHz would appear at 440 Hz, outside the
    // searched range.
    const auto out = render (*engine, 16384 + 800);
    // Read at 8 kHz the Foundation of A4 sits at 220 Hz.
    EXPECT_NEAR (spectrum (out.left, 800, 16384, 8000.0).peakFrequency (100, 400), 220.0, 0.1);
}

TEST (RenderCycle, ResetSilencesEverythingAndRestartsTheNoteCounter)
{
    auto sound = transparentSound();
    sound[param::orbitDepth] = 100.0f;
    auto engine = makeEngine (sound);
    engine->noteOn (0, 60, 1.0f, 60, 1);
    // Controller 64 is the sustain pedal. Left down, it would keep the note below from releasing.
    engine->controller (0, 64, 127);
    render (*engine, 4800);
    EXPECT_NE (engine->orbitDisplayPhase.load(), 0.0f);

    engine->reset();
    EXPECT_EQ (engine->activeVoiceCount(), 0);
    EXPECT_EQ (engine->orbitDisplayPhase.load(), 0.0f);
    EXPECT_EQ (peakAbs (render (*engine, 4800).left, 0, 4800), 0.0f);
    engine->noteOn (0, 60, 1.0f, 60, 1);
    engine->noteOff (0, 60, 1);
    // Without the restart this second note would have counted on from the first.
    EXPECT_EQ (engine->voices()[0].age, 1u);
    EXPECT_TRUE (engine->voices()[0].releasing); // the pedal went up with the reset
}

TEST (RenderCycle, EchoTimeJumpsWhileIdleAndGlidesWhileSounding)
{
    auto sound = soloLayer (param::foundation);
    auto engine = makeEngine (sound);
    sound[param::echoTime] = 900.0f;
    engine->setParameters (sound, 0.0f);
    EXPECT_EQ (engine->smoothedParameters()[param::echoTime], 900.0f);

    engine->noteOn (0, 69, 1.0f, 69, 1);
    // One pass with a held note, so that the next change meets a sounding engine.
    render (*engine, 32);
    sound[param::echoTime] = 1200.0f;
    engine->setParameters (sound, 0.0f);
    EXPECT_EQ (engine->smoothedParameters()[param::echoTime], 900.0f);
    render (*engine, 32);
    // Setting the value moved nothing; the first pass then covers 0.0364 of 300 ms, reaching about
    // 910.9 ms.
    EXPECT_NEAR (engine->smoothedParameters()[param::echoTime], 900.0f + 300.0f * coefficient (32), 1e-3f);
}
