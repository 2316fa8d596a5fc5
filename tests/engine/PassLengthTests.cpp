// The slow oscillators keep their cycle whatever the host's block size and
// sample rate: a pass of one sample moves them as far as one of 32 does.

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
