// The slow oscillators keep their cycle and the slow ramps (Arrival,
// Departure, Corona bloom) their time whatever the host's block size and
// sample rate: a pass of one sample moves them as far as one of 32 does, and
// a step far below a float's resolution near 1 still counts in full.

#include "EngineTestSupport.h"

#include <gtest/gtest.h>

using namespace enginetest;

namespace
{
// Renders whole blocks for about the given time and returns the samples
// rendered; every call ends on a pass of the same length.
size_t renderInBlocks (mirn::Engine& engine, double seconds, double rate, int block)
{
    std::vector<float> left ((size_t) block), right ((size_t) block);
    const auto blocks = (size_t) std::llround (seconds * rate / block);
    for (size_t i = 0; i < blocks; ++i)
        engine.render (left.data(), right.data(), block);
    return blocks * (size_t) block;
}

double cyclesBetween (float from, float to) { return to >= from ? to - from : to + 1.0 - from; }

// The left channel of note 69 played from the first sample for the given
// time in blocks, its key released after the block that reaches releaseAt.
std::vector<float> playNote (const ParameterSnapshot& sound, double rate, int block, double seconds,
                             double releaseAt = 1.0e9)
{
    auto engine = makeEngine (sound, rate);
    engine->noteOn (0, 69, 1.0f, 69, 1);
    const auto total = (size_t) std::llround (seconds * rate);
    std::vector<float> left (total + (size_t) block), right ((size_t) block);
    bool held = true;
    for (size_t done = 0; done < total; done += (size_t) block)
    {
        engine->render (left.data() + done, right.data(), block);
        if (held && (double) (done + (size_t) block) >= releaseAt * rate)
        {
            engine->noteOff (0, 69, 1);
            held = false;
        }
    }
    return left;
}

// Amplitude of the partial at hz over the 40 ms around time t.
double amplitudeAt (const std::vector<float>& x, double t, double rate, double hz)
{
    const size_t size = (size_t) std::llround (0.04 * rate);
    return toneAmplitude (x, (size_t) std::llround (t * rate) - size / 2, size, rate, hz);
}

// The ramp position 0..1 at which (3 - 2r) r^2 reaches level.
double smoothStepInverse (double level)
{
    double low = 0.0, high = 1.0;
    for (int i = 0; i < 60; ++i)
    {
        const double r = 0.5 * (low + high);
        ((3.0 - 2.0 * r) * r * r < level ? low : high) = r;
    }
    return 0.5 * (low + high);
}
} // namespace

TEST (PassLength, OrbitAndTideKeepTheirCycleAtEveryBlockSizeAndRate)
{
    constexpr float period = 150.0f; // the longest: the smallest steps
    for (const double rate : { 44100.0, 48000.0, 96000.0, 192000.0 })
        for (const int block : { 1, 17, 64, 512 })
        {
            SCOPED_TRACE (testing::Message() << rate << " Hz, blocks of " << block);
            auto sound = soloLayer (param::foundation);
            sound[param::orbitDepth] = 50.0f;
            sound[param::period] = 1.0f;
            auto engine = makeEngine (sound, rate);
            engine->noteOn (0, 60, 1.0f, 60, 1);

            // A fast cycle carries both phases past one half, where a float
            // phase is coarsest; then the long period settles.
            renderInBlocks (*engine, 1.6, rate, block);
            sound[param::period] = period;
            engine->setParameters (sound, 0.0f);
            renderInBlocks (*engine, 0.4, rate, block);
            ASSERT_GT (engine->orbitDisplayPhase.load(), 0.5f);
            ASSERT_GT (engine->tideDisplayPhase(), 0.5f);

            const float orbitFrom = engine->orbitDisplayPhase.load(), tideFrom = engine->tideDisplayPhase();
            const size_t measured = renderInBlocks (*engine, 1.0, rate, block);
            const double orbitCycle = (double) measured / rate / cyclesBetween (orbitFrom, engine->orbitDisplayPhase.load());
            const double tideCycle = (double) measured / rate / cyclesBetween (tideFrom, engine->tideDisplayPhase());
            EXPECT_NEAR (orbitCycle / period, 1.0, 1.0e-4);
            EXPECT_NEAR (tideCycle / (1.637 * period + 1.3), 1.0, 1.0e-4);
        }
}

TEST (PassLength, ArrivalDepartureAndBloomKeepTheirTimesAtEveryRate)
{
    // The longest times: the smallest steps. Each reading is turned into the
    // time at which the ramp stands where it was measured.
    constexpr double rise = 24.0, fall = 40.0, bloom = 35.0;
    constexpr double foundationHz = 220.0; // note 69, an octave down
    struct Setting
    {
        double rate;
        int block;
    };
    for (const auto [rate, block] : { Setting { 44100.0, 512 }, Setting { 48000.0, 512 }, Setting { 96000.0, 512 },
                                      Setting { 192000.0, 17 } })
    {
        SCOPED_TRACE (testing::Message() << rate << " Hz, blocks of " << block);
        auto foundation = soloLayer (param::foundation);
        const double full = amplitudeAt (playNote (foundation, rate, block, 0.2), 0.1, rate, foundationHz);

        foundation[param::fall] = (float) fall;
        const auto departing = playNote (foundation, rate, block, 20.1, 0.05);
        const double releasedAt = std::ceil (0.05 * rate / block) * block / rate;
        for (const double after : { 10.0, 20.0 })
        {
            const double db = decibels (amplitudeAt (departing, releasedAt + after, rate, foundationHz) / full);
            EXPECT_NEAR (-db / 60.0 * fall / after, 1.0, 1.0e-4) << "Departure, " << after << " s";
        }

        foundation[param::rise] = (float) rise;
        const auto arriving = playNote (foundation, rate, block, 0.9 * rise + 0.05);
        for (const double share : { 0.25, 0.5, 0.75, 0.9 })
        {
            const double t = share * rise;
            const double level = amplitudeAt (arriving, t, rate, foundationHz) / full;
            EXPECT_NEAR (smoothStepInverse (level) * rise / t, 1.0, 1.0e-4) << "Arrival, " << share;
        }

        auto corona = soloLayer (param::halo);
        const double coronaHz = 440.0 * corona[param::haloTune];
        corona[param::bloom] = 0.02f;
        const double fullCorona = amplitudeAt (playNote (corona, rate, block, 0.2), 0.1, rate, coronaHz);
        corona[param::bloom] = (float) bloom;
        const auto blooming = playNote (corona, rate, block, 0.95 * bloom + 0.05);
        for (const double share : { 0.25, 0.5, 0.75, 0.95 })
        {
            const double t = share * bloom;
            const double ramp = amplitudeAt (blooming, t, rate, coronaHz) / fullCorona;
            EXPECT_NEAR (ramp * bloom / t, 1.0, 1.0e-4) << "bloom, " << share;
        }
    }
}
