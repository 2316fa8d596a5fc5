/*
 * Checks saturation, chorus, flanger and hall through the whole effects chain, each switched on by
 * its own mix over otherwise dry parameters. Saturation is fed sines and judged by the level of
 * single frequencies, while chorus and flanger get one impulse whose copies are located and
 * weighed. The last two tests cover the mix as a switch: turning it to 0 must clear an effect's
 * memory, and leaving it at 0 must make the other settings irrelevant. Processing overwrites the
 * signal in place, so a test that needs its input again works on a copy.
 */
#include "ChainRig.h"

#include <gtest/gtest.h>

namespace mirn::test
{
namespace
{
constexpr float rate = 48000.0f;

ParameterSnapshot withSaturation (float drive, float bias, float tone)
{
    // Starts from the dry set, so the saturation stage is the only effect that can colour the
    // result.
    auto p = dryParameters();
    p[param::satMix] = 100.0f;
    p[param::satDrive] = drive;
    p[param::satBias] = bias;
    p[param::satTone] = tone;
    return p;
}

Signal sine (double hz, float amplitude, double seconds)
{
    Signal s ((size_t) (seconds * rate));
    addSine (s.left, 0, s.size(), hz, rate, amplitude);
    addSine (s.right, 0, s.size(), hz, rate, amplitude);
    return s;
}

// Amplitude of the left output at hz, measured after the first 0.1 s.
double outputAt (ChainRig& rig, Signal& s, double hz)
{
    rig.process (s);
    // Skipping 4800 samples keeps the start-up of the filters out of the measurement. With half a
    // second of signal, 19200 samples remain, which hold whole cycles of the frequencies used
    // here.
    const size_t start = (size_t) (0.1 * rate);
    return toneAmplitude (s.left, start, s.size() - start, hz, rate);
}
} // namespace

// At amplitude 0.01 the curve is practically straight, so the gain shows the tone filter alone.
// One pole at 300 Hz passes about 300/5000 = 0.06 of a 5 kHz sine, inside the 0.03 to 0.1 of the
// last row.
TEST (Saturation, SmallSignalsPassThroughTheToneFilter)
{
    struct Case
    {
        double hz;
        float tone;
        double minGain, maxGain;
    };
    for (const Case c : { Case { 200.0, 18000.0f, 0.99, 1.01 },   // s(u) ~ u
                          Case { 5000.0, 18000.0f, 0.9, 1.01 },
                          Case { 5000.0, 300.0f, 0.03, 0.1 } })  // one pole at 300 Hz
    {
        ChainRig rig (rate, withSaturation (0.0f, 0.0f, c.tone));
        auto s = sine (c.hz, 0.01f, 0.5);
        const double gain = outputAt (rig, s, c.hz) / 0.01;
        EXPECT_GT (gain, c.minGain) << c.hz << " Hz, tone " << c.tone;
        EXPECT_LT (gain, c.maxGain) << c.hz << " Hz, tone " << c.tone;
    }
}

// A curve symmetrical about zero creates only odd harmonics; bias shifts the working point and
// brings in even ones. For a 500 Hz sine the second harmonic lies at 1000 Hz and the third at 1500
// Hz.
TEST (Saturation, DriveAddsOddHarmonicsAndAsymmetryEvenOnes)
{
    for (const float bias : { 0.0f, 75.0f })
    {
        ChainRig rig (rate, withSaturation (30.0f, bias, 18000.0f));
        auto s = sine (500.0, 0.5f, 0.5);
        rig.process (s);
        const size_t start = (size_t) (0.1 * rate);
        const size_t count = s.size() - start;
        const double fundamental = toneAmplitude (s.left, start, count, 500.0, rate);
        // Taken relative to the fundamental, so the limits do not depend on the stage's overall
        // gain.
        const double second = toneAmplitude (s.left, start, count, 1000.0, rate) / fundamental;
        const double third = toneAmplitude (s.left, start, count, 1500.0, rate) / fundamental;

        EXPECT_GT (third, 0.05) << "bias " << bias;
        if (bias == 0.0f)
            EXPECT_LT (second, 1.0e-3);
        else
            EXPECT_GT (second, 0.02);
    }
}

// Bias moves the working point away from zero, which would leave a constant offset on silent input
// unless it is taken out again. Exactly 0 is required from the first sample, so a start-up click
// fails too.
TEST (Saturation, AsymmetryOnSilenceStaysSilent)
{
    for (const float bias : { -75.0f, 75.0f })
    {
        ChainRig rig (rate, withSaturation (9.0f, bias, 6800.0f));
        Signal s (4800);
        rig.process (s);
        EXPECT_EQ (peak (s.left, 0, s.size()) + peak (s.right, 0, s.size()), 0.0) << "bias " << bias;
    }
}

TEST (Chorus, FullMixKeepsDryShareAndTwoTaps)
{
    auto p = dryParameters();
    p[param::chorusMix] = 100.0f;
    // A small depth keeps both taps close to their centre delays, within reach of the summing
    // window below.
    p[param::chorusDepth] = 0.1f;
    ChainRig rig (rate, p);
    Signal s ((size_t) (0.06 * rate));
    s.left[0] = 0.5f;
    rig.process (s);

    // A delay between two samples spreads the impulse over its neighbours, so a single sample
    // would read too low. Adding up 17 samples around the expected place recovers the tap's gain.
    auto sumAround = [&] (double seconds)
    {
        const size_t centre = (size_t) (seconds * rate);
        double sum = 0.0;
        for (size_t i = centre - 8; i <= centre + 8; ++i)
            sum += s.left[i];
        return sum;
    };
    EXPECT_NEAR (s.left[0], 0.5 * 0.28, 1.0e-6);
    // The wet share of 0.72 is split 0.55 to 0.45 between taps at 17 and 28 ms, about samples 816
    // and 1344. The expected sums are 0.198 and 0.162.
    EXPECT_NEAR (sumAround (0.017), 0.5 * 0.72 * 0.55, 0.005);
    EXPECT_NEAR (sumAround (0.028), 0.5 * 0.72 * 0.45, 0.005);
}

TEST (Flanger, CombDelayAndSignedResonance)
{
    for (const float resonance : { 0.0f, 50.0f, -50.0f })
    {
        auto p = dryParameters();
        p[param::flangerMix] = 100.0f;
        p[param::flangerDepth] = 1.0f;
        p[param::flangerFeedback] = resonance;
        ChainRig rig (rate, p);
        // Under 11 ms long, so the sweep has hardly moved from its starting phase when the echoes
        // are measured.
        Signal s (512);
        s.left[0] = 0.5f;
        rig.process (s);

        // At phase 0 the comb delay is 0.45 ms + half the excursion + 1 sample.
        const double delay = 0.00095 * rate + 1.0;
        auto sumAround = [&] (double centre)
        {
            double sum = 0.0;
            // The delay is 46.6 samples, so the windows cover 43 to 49 for the first echo and 90
            // to 96 for the second, and they never overlap.
            for (auto i = (size_t) centre - 3; i <= (size_t) centre + 3; ++i)
                sum += s.left[i];
            return sum;
        };
        EXPECT_NEAR (s.left[0], 0.5 * 0.46, 1.0e-6);
        EXPECT_NEAR (sumAround (delay), 0.5 * 0.54, 0.003) << "resonance " << resonance;
        // The second echo has been round the feedback path once, so it carries the sign of the
        // resonance: 0.135 at 50, -0.135 at -50 and nothing at 0.
        EXPECT_NEAR (sumAround (2.0 * delay), 0.5 * 0.54 * resonance / 100.0, 0.003) << "resonance " << resonance;
    }
}

// Each effect is heard on noise, then the input falls silent. Left on, the
// effect still sounds from its memory; switched off for one pass and back on,
// it must start from silence.
TEST (EffectGating, SwitchingOffClearsMemory)
{
    struct Case
    {
        const char* name;
        int mixParameter;
    };
    for (const Case c : { Case { "saturation", param::satMix }, Case { "chorus", param::chorusMix },
                          Case { "flanger", param::flangerMix }, Case { "hall", param::roomMix } })
    {
        // The run left on is the control: it proves the effect still had something to sound,
        // without which the zero after switching off would mean nothing.
        for (const bool switchOff : { false, true })
        {
            auto p = dryParameters();
            p[c.mixParameter] = 100.0f;
            // A low tone setting and strong feedback lengthen the memory of saturation and
            // flanger, so that both still sound one pass after the noise ends.
            p[param::satTone] = 300.0f;
            p[param::flangerFeedback] = 82.0f;
            ChainRig rig (rate, p);
            Signal s ((size_t) (0.4 * rate));
            // Rounded down to a multiple of 32, here 14400, so the noise ends on a full pass.
            const size_t silence = (size_t) (0.3 * rate) / 32 * 32;
            addNoise (s.left, 0, silence, 0.5f, 3);
            addNoise (s.right, 0, silence, 0.5f, 4);
            rig.process (s, 0, silence);
            if (switchOff)
            {
                rig.params[c.mixParameter] = 0.0f;
                // Exactly one pass sees the mix at 0, the shortest time off that this rig can
                // produce.
                rig.process (s, silence, 32);
                rig.params[c.mixParameter] = 100.0f;
            }
            else
            {
                rig.process (s, silence, 32);
            }
            rig.process (s, silence + 32, s.size() - silence - 32);

            // Both runs are measured from the same sample, after the pass in which the switch may
            // have been off.
            const double after = peak (s.left, silence + 32, s.size()) + peak (s.right, silence + 32, s.size());
            if (switchOff)
                EXPECT_EQ (after, 0.0) << c.name;
            else
                EXPECT_GT (after, 1.0e-4) << c.name;
        }
    }
}

// With its mix at 0 an effect is bypassed exactly, whatever its other settings.
TEST (EffectGating, ZeroMixIsAnExactBypass)
{
    Signal input ((size_t) (0.2 * rate));
    addNoise (input.left, 0, input.size(), 0.6f, 5);
    addNoise (input.right, 0, input.size(), 0.6f, 6);

    auto render = [&] (const ParameterSnapshot& p)
    {
        ChainRig rig (rate, p);
        // Copied because the rig writes its output over the signal, and the input is needed for
        // the next run and the comparison.
        Signal s = input;
        rig.process (s);
        return s;
    };

    const auto dry = render (dryParameters());
    // Establishes first that the dry chain returns its input, so that matching it below really
    // means a bypass.
    for (size_t i = 0; i < dry.size(); ++i)
        ASSERT_NEAR (dry.left[i], input.left[i], 1.0e-7) << i;

    auto p = dryParameters();
    p[param::satDrive] = 30.0f;
    p[param::satBias] = 75.0f;
    p[param::satTone] = 300.0f;
    p[param::chorusDepth] = 10.0f;
    p[param::flangerFeedback] = -82.0f;
    p[param::roomSize] = 100.0f;
    p[param::roomTone] = 0.0f;
    const auto bypassed = render (p);
    // Compares every sample without tolerance; even a trace of a bypassed effect would show.
    EXPECT_EQ (bypassed.left, dry.left);
    EXPECT_EQ (bypassed.right, dry.right);
}

} // namespace mirn::test
