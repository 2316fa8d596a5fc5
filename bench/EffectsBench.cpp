// Cost of the effects chain and of an idle processor, as a fraction of one
// core: CPU time divided by the duration of the audio produced.

#include "core/MirnProcessor.h"
#include "engine/effects/EffectsChain.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int passSize = 32;

void reportCoreFraction (benchmark::State& state)
{
    const double audioSeconds = (double) state.iterations() * blockSize / sampleRate;
    state.counters["core_fraction"] = benchmark::Counter (audioSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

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
    reportCoreFraction (state);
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

void BM_ProcessorIdleBlock (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    MirnProcessor processor;
    processor.setPlayConfigDetails (0, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (auto _ : state)
    {
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    reportCoreFraction (state);
}
BENCHMARK (BM_ProcessorIdleBlock);

} // namespace

BENCHMARK_MAIN();
