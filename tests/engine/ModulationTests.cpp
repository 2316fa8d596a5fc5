/*
 * Plays held notes through a freshly built engine and compares the rendered audio, or the phase
 * the engine displays, with closed-form values for bloom, tide, orbit, pitch bend, expression and
 * velocity. Most tests solo one layer, so a measured level or frequency has a single source. The
 * sound is set before the engine is built, the note starts next, and rendering comes last. The
 * orbit's reach is checked without audio, by calling its function directly.
 */
#include "EngineTestSupport.h"

#include "engine/Modulation.h"

#include <gtest/gtest.h>

using namespace enginetest;

namespace
{
// Level of a held 220 Hz Foundation (note 69) as the RMS over windows of
// exactly 11 cycles, relative to its full level without tide.
std::vector<double> foundationEnvelope (const Stereo& out, double rate)
{
    // 0.05 s of 220 Hz is 11 whole cycles (400 samples at 8 kHz, 2400 at 48 kHz), so the RMS
    // carries no ripple from a cut cycle.
    const size_t window = (size_t) std::llround (0.05 * rate);
    // 0.208 is the peak of the sine at level 100, and dividing by the root of two turns it into an
    // RMS.
    const double full = 0.208 / std::sqrt (2.0);
    std::vector<double> levels;
    // An incomplete window at the end is dropped; entry i covers the time from 0.05 i to 0.05 (i +
    // 1) seconds.
    for (size_t from = 0; from + window <= out.size(); from += window)
        levels.push_back (rms (out.left, from, from + window) / full);
    return levels;
}
} // namespace

TEST (Modulation, CoronaBloomIsHalfwayAfterHalfTheBloomTime)
{
    auto sound = soloLayer (param::halo);
    sound[param::bloom] = 35.0f;
    auto engine = makeEngine (sound);
    engine->noteOn (0, 69, 1.0f, 69, 1);
    const auto out = render (*engine, seconds (36.0));
    const auto level = [&] (double t) { return rms (out.left, seconds (t - 0.05), seconds (t + 0.05)); };
    // Read after the 35 s bloom has ended. Dividing by it cancels the layer's gain and leaves only
    // the ramp.
    const double full = level (35.9);
    // The ramp is linear: 17.5 / 35 gives 0.5 and 8.75 / 35 gives 0.25.
    EXPECT_NEAR (level (17.5) / full, 0.5, 0.005);
    EXPECT_NEAR (level (8.75) / full, 0.25, 0.005);
    EXPECT_NEAR (level (35.0) / full, 1.0, 0.005);
}

TEST (Modulation, FullTideTakesAVoiceDownTo004OfItsLevelAndBackToFull)
{
    // Tide cycle 1.637 x 10 + 1.3 = 17.67 s; rendered at 8 kHz to keep it short.
    constexpr double rate = 8000.0;
    auto sound = soloLayer (param::foundation);
    sound[param::tide] = 100.0f;
    sound[param::period] = 10.0f;
    auto engine = makeEngine (sound, rate);
    engine->noteOn (0, 69, 1.0f, 69, 1);
    const auto levels = foundationEnvelope (render (*engine, seconds (18.0, rate)), rate);
    // The first window holds the note's onset, which would otherwise pass for the tide's low
    // point.
    const auto [low, high] = std::minmax_element (levels.begin() + 1, levels.end());
    EXPECT_NEAR (*low, 0.04, 0.002);
    EXPECT_NEAR (*high, 1.0, 0.002);
}

TEST (Modulation, OrbitPeriodIsPeriodSecondsAndTideIs1637TimesPlus13)
{
    auto sound = soloLayer (param::foundation);
    sound[param::orbitDepth] = 100.0f;
    sound[param::period] = 43.0f;
    auto engine = makeEngine (sound);
    engine->noteOn (0, 69, 1.0f, 69, 1);
    // The displayed phase is one pass behind the rendered time. 43 / 4 s is 516000 samples,
    // exactly 16125 passes of 32, so the lag is one full pass.
    const double pass = 32.0 / 48000.0;
    render (*engine, seconds (43.0 / 4.0));
    EXPECT_NEAR (engine->orbitDisplayPhase.load(), (43.0 / 4.0 - pass) / 43.0, 1e-6);
    render (*engine, seconds (43.0 / 4.0));
    EXPECT_NEAR (engine->orbitDisplayPhase.load(), (43.0 / 2.0 - pass) / 43.0, 1e-6);

    // The tide on the audio: with tide 100 the level is 0.52 + 0.48 w, so it
    // crosses 0.52 upward once per tide cycle. Rendered at 8 kHz.
    constexpr double rate = 8000.0;
    sound[param::tide] = 100.0f;
    auto tideEngine = makeEngine (sound, rate);
    tideEngine->noteOn (0, 69, 1.0f, 69, 1);
    const auto levels = foundationEnvelope (render (*tideEngine, seconds (150.0, rate)), rate);
    std::vector<double> upward;
    // Each level belongs to the middle of its window, so the crossing is interpolated between two
    // middles. Levels 0.50 and 0.54 at i = 10 give 0.05 x (9.5 + 0.5) = 0.5 s.
    for (size_t i = 1; i < levels.size(); ++i)
        if (levels[i - 1] < 0.52 && levels[i] >= 0.52)
            upward.push_back (0.05 * ((double) i - 0.5 + (0.52 - levels[i - 1]) / (levels[i] - levels[i - 1])));
    // The cycle is 71.69 s, so 150 s holds two upward crossings; the next line indexes both.
    ASSERT_GE (upward.size(), 2u);
    EXPECT_NEAR (upward[1] - upward[0], 1.637 * 43.0 + 1.3, 0.05);
}

TEST (Modulation, OrbitDepthZeroLeavesTheDisplayPhaseAlone)
{
    auto engine = makeEngine (soloLayer (param::foundation));
    engine->noteOn (0, 69, 1.0f, 69, 1);
    render (*engine, seconds (2.0));
    EXPECT_EQ (engine->orbitDisplayPhase.load(), 0.0f);
}

TEST (Modulation, XYOrbitReachesTowardEachEdgeByDepthTimesTheRoomLeft)
{
    struct Case
    {
        float spectrum, drift, depth, phase;
        float expectedSpectrum, expectedDrift; // percent
    };
    // Spectrum follows the sine and Drift the cosine of the phase. With Drift 20, depth 50 and
    // phase 0.5, the room below is 20, half of it is 10, and Drift lands on 10.
    const Case cases[] = {
        { 50, 50, 100, 0.25f, 100, 50 }, // sine +1: Spectrum to the top edge
        { 50, 50, 100, 0.75f, 0, 50 },   // sine -1: to the bottom edge
        { 90, 20, 100, 0.75f, 0, 20 },   // the full downward reach of 0.9
        { 90, 20, 100, 0.0f, 90, 100 },  // cosine +1: Drift to the top
        { 90, 20, 50, 0.5f, 90, 10 },    // cosine -1 at half depth: half the room below
        { 30, 40, 0, 0.25f, 30, 40 },    // no depth: the point stays
    };
    for (const Case& c : cases)
    {
        auto values = ParameterSnapshot::defaults();
        values[param::spectrum] = c.spectrum;
        values[param::drift] = c.drift;
        values[param::orbitDepth] = c.depth;
        const auto point = mirn::computeOrbit (values, c.phase);
        // Spectrum's 0 to 100 percent maps to 0 to 3 across the four tables, so 50 percent is 1.5.
        EXPECT_NEAR (point.spectralOffset, 3.0f * c.expectedSpectrum / 100.0f, 1e-4f) << c.spectrum << " " << c.phase;
        EXPECT_NEAR (point.driftDepth, c.expectedDrift / 100.0f, 1e-4f) << c.drift << " " << c.phase;
        EXPECT_EQ (point.orbiting, c.depth > 0.0f);
    }
}

TEST (Modulation, PitchBendRaisesOnlyItsChannelByTwoSemitones)
{
    auto engine = makeEngine (soloLayer (param::foundation, 50.0f));
    engine->noteOn (0, 69, 1.0f, 69, 1);
    engine->noteOn (1, 57, 1.0f, 57, 1);
    // The largest 14-bit bend value; the centre is 8192. It is sent after both notes began, so it
    // has to reach a voice already sounding.
    engine->pitchBend (0, 16383);
    const size_t size = 1 << 16;
    const auto out = render (*engine, 4800 + size);
    const auto s = spectrum (out.left, 4800, size, 48000.0);
    // Two semitones are a sixth of an octave. The range above the centre is 8191 steps, not 8192,
    // so the full bend is 199.98 cents.
    const double bendRatio = std::pow (2.0, (16383 - 8192) / 8192.0 / 6.0);
    EXPECT_NEAR (s.peakFrequency (235, 260), 220.0 * bendRatio, 0.02);
    EXPECT_NEAR (cents (bendRatio), 200.0, 0.05);
    EXPECT_NEAR (s.peakFrequency (100, 120), 110.0, 0.02);
    EXPECT_LT (s.maxIn (215, 225), 1e-5); // nothing left at the unbent pitch
}

TEST (Modulation, ExpressionAndVelocityScaleTheVoice)
{
    struct Case
    {
        float velocity;
        int expression;
        double expected; // relative to full velocity and expression
    };
    // A velocity close to zero still gives 0.16 of the level, while expression scales in plain
    // proportion to its value out of 127.
    for (const Case c : { Case { 1.0f, 127, 1.0 }, Case { 0.0001f, 127, 0.16 }, Case { 1.0f, 64, 64.0 / 127.0 } })
    {
        auto engine = makeEngine (soloLayer (param::foundation));
        engine->controller (0, 11, c.expression);
        engine->noteOn (0, 69, c.velocity, 69, 1);
        // Only the last window is compared, well after the onset.
        const auto levels = foundationEnvelope (render (*engine, seconds (0.5)), 48000.0);
        EXPECT_NEAR (levels.back(), c.expected, 0.002) << c.velocity << " " << c.expression;
    }
}
