// Cost of the synthesis engine at 48 kHz in blocks of 512 samples with 0, 1, 8
// and 24 held voices on the default sound with the effect sends turned off,
// on the widest code path of the CPU, and 24 voices on the scalar reference
// and the SSE2 path; then 24 voices that stay in their Arrival and Corona
// bloom (the longest times, notes restarted every 20 s), where the envelope
// and bloom ramps run on every sample, on the same three paths.
// "fraction of one core" is CPU time divided by the duration of the rendered
// audio; (fraction at 24 - fraction at 0) / (24 x 48000) is the cost of one
// voice-sample.

#include "BenchSupport.h"
#include "engine/Engine.h"

#include <memory>
#include <vector>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

mirn::ParameterSnapshot sendsOff()
{
    auto snapshot = mirn::ParameterSnapshot::defaults();
    snapshot[mirn::param::echo] = 0.0f;
    snapshot[mirn::param::space] = 0.0f;
    return snapshot;
}

// An engine on the given code path (0 scalar, 1 SSE2, 2 AVX2), or none when
// the CPU cannot run it.
std::unique_ptr<mirn::Engine> engineOnPath (benchmark::State& state, int64_t pathArgument,
                                            const mirn::ParameterSnapshot& snapshot)
{
    const auto path = (mirn::simd::Path) pathArgument;
    if (! mirn::simd::supports (path))
    {
        state.SkipWithError ("this CPU cannot run the path");
        return nullptr;
    }
    mirn::simd::setDefaultPath (path);
    auto engine = std::make_unique<mirn::Engine>(); // large; kept off the stack
    mirn::simd::setDefaultPath (mirn::simd::bestPath());
    engine->prepare (rate, snapshot, 0.0f);
    return engine;
}

void playVoices (mirn::Engine& engine, int voices)
{
    for (int i = 0; i < voices; ++i)
        engine.noteOn (i % 16, 36 + 2 * i, 0.8f, 36 + 2 * i, 1);
}

void renderHeldVoices (benchmark::State& state)
{
    const auto snapshot = sendsOff();
    auto engine = engineOnPath (state, state.range (1), snapshot);
    if (engine == nullptr)
        return;
    const int voices = (int) state.range (0);
    playVoices (*engine, voices);

    std::vector<float> left (blockSize), right (blockSize);
    for (int i = 0; i < 200; ++i) // past the first passes
        engine->render (left.data(), right.data(), blockSize);

    for (auto _ : state)
    {
        engine->setParameters (snapshot, 0.0f);
        engine->render (left.data(), right.data(), blockSize);
        benchmark::DoNotOptimize (left.data());
        benchmark::ClobberMemory();
    }
    mirn::bench::reportCoreFraction (state, blockSize, rate);
    state.counters["voices"] = engine->activeVoiceCount();
}

void renderRampingVoices (benchmark::State& state)
{
    auto snapshot = sendsOff();
    snapshot[mirn::param::rise] = 24.0f;
    snapshot[mirn::param::bloom] = 35.0f;
    auto engine = engineOnPath (state, state.range (0), snapshot);
    if (engine == nullptr)
        return;

    constexpr int blocksPerRestart = (int) (20.0 * rate / blockSize);
    std::vector<float> left (blockSize), right (blockSize);
    int block = 0;
    for (auto _ : state)
    {
        if (block++ % blocksPerRestart == 0)
        {
            engine->reset();
            playVoices (*engine, mirn::Engine::numVoices);
        }
        engine->setParameters (snapshot, 0.0f);
        engine->render (left.data(), right.data(), blockSize);
        benchmark::DoNotOptimize (left.data());
        benchmark::ClobberMemory();
    }
    mirn::bench::reportCoreFraction (state, blockSize, rate);
}
} // namespace

BENCHMARK (renderHeldVoices)
    ->ArgsProduct ({ { 0, 1, 8, 24 }, { (int) mirn::simd::bestPath() } })
    ->Args ({ 24, (int) mirn::simd::Path::scalar })
    ->Args ({ 24, (int) mirn::simd::Path::sse2 })
    ->MinTime (2.0);

BENCHMARK (renderRampingVoices)
    ->Arg ((int) mirn::simd::bestPath())
    ->Arg ((int) mirn::simd::Path::scalar)
    ->Arg ((int) mirn::simd::Path::sse2)
    ->MinTime (2.0);

BENCHMARK_MAIN();
