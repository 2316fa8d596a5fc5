// Cost of the effects chain on its own, as a fraction of one core.

#include "BenchSupport.h"
#include "engine/effects/EffectsChain.h"

#include <cmath>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int passSize = 32;

std::vector<float> noise (uint32_t seed)
{
    std::vector<float> x (blockSize);
    for (auto& v : x)
    {
        seed = seed * 1664525u + 1013904223u;
        v = 0.3f * ((float) (seed >> 8) / 8388608.0f - 1.0f);
    }
    return x;
}

void runChain (benchmark::State& state, const mirn::ParameterSnapshot& params)
{
    mirn::EffectsChain chain;
    chain.prepare ((float) sampleRate);
    chain.reset (params);

    const auto noiseLeft = noise (1);
    const auto noiseRight = noise (2);
    std::vector<float> left (blockSize), right (blockSize);
    float tidePhase = 0.0f;

    for (auto _ : state)
    {
        left = noiseLeft;
        right = noiseRight;
        for (int start = 0; start < blockSize; start += passSize)
        {
            chain.process (left.data() + start, right.data() + start, passSize, params, tidePhase, 1.0f);
            tidePhase += (float) passSize / (float) (71.0 * sampleRate);
            tidePhase -= std::floor (tidePhase);
        }
        benchmark::DoNotOptimize (left.data());
        benchmark::DoNotOptimize (right.data());
    }
    mirn::bench::reportCoreFraction (state, blockSize, sampleRate);
}

void BM_EffectsChainEverythingOn (benchmark::State& state)
{
    auto p = mirn::ParameterSnapshot::defaults();
    p[mirn::param::roomMix] = 40.0f;
    p[mirn::param::chorusMix] = 40.0f;
    p[mirn::param::satMix] = 40.0f;
    p[mirn::param::flangerMix] = 40.0f;
    runChain (state, p);
}
BENCHMARK (BM_EffectsChainEverythingOn);

// The default sound: echo and diffusion network only.
void BM_EffectsChainDefaultSends (benchmark::State& state)
{
    runChain (state, mirn::ParameterSnapshot::defaults());
}
BENCHMARK (BM_EffectsChainDefaultSends);

// Every send and mix at 0, so no tail ever starts: what the chain costs while
// voices play through it and it has nothing to add.
void BM_EffectsChainSendsOffTailsEnded (benchmark::State& state)
{
    auto p = mirn::ParameterSnapshot::defaults();
    p[mirn::param::echo] = 0.0f;
    p[mirn::param::space] = 0.0f;
    runChain (state, p);
}
BENCHMARK (BM_EffectsChainSendsOffTailsEnded);

// One effect at a time, every other send and mix at 0: where the chain's time goes.
void BM_EffectsChainOneEffect (benchmark::State& state)
{
    struct Effect
    {
        const char* name;
        int parameter;
        float value;
    };
    constexpr Effect effects[] = {
        { "hall", mirn::param::roomMix, 40.0f },      { "chorus", mirn::param::chorusMix, 40.0f },
        { "saturation", mirn::param::satMix, 40.0f }, { "flanger", mirn::param::flangerMix, 40.0f },
        { "echo", mirn::param::echo, 50.0f },         { "diffusion network", mirn::param::space, 50.0f },
    };
    const Effect& effect = effects[state.range (0)];
    auto p = mirn::ParameterSnapshot::defaults();
    p[mirn::param::echo] = 0.0f;
    p[mirn::param::space] = 0.0f;
    p[effect.parameter] = effect.value;
    state.SetLabel (effect.name);
    runChain (state, p);
}
BENCHMARK (BM_EffectsChainOneEffect)->DenseRange (0, 5);
} // namespace

BENCHMARK_MAIN();
