// Cost of the synthesis engine at 48 kHz in blocks of 512 samples with 0, 1, 8
// and 24 held voices on the default sound with the effect sends turned off,
// on the widest code path of the CPU, and 24 voices on the scalar reference
// and the SSE2 path.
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

void renderHeldVoices (benchmark::State& state)
{
    auto snapshot = mirn::ParameterSnapshot::defaults();
    snapshot[mirn::param::echo] = 0.0f;
    snapshot[mirn::param::space] = 0.0f;

    // The second argument picks the voices' code path (0 scalar, 1 SSE2, 2 AVX2).
    const auto path = (mirn::simd::Path) state.range (1);
    if (! mirn::simd::supports (path))
    {
        state.SkipWithError ("this CPU cannot run the path");
        return;
    }
    mirn::simd::setDefaultPath (path);
    auto owned = std::make_unique<mirn::Engine>(); // large; kept off the stack
    mirn::simd::setDefaultPath (mirn::simd::bestPath());
    auto& engine = *owned;
    engine.prepare (rate, snapshot, 0.0f);
    const int voices = (int) state.range (0);
    for (int i = 0; i < voices; ++i)
        engine.noteOn (i % 16, 36 + 2 * i, 0.8f, 36 + 2 * i, 1);

    std::vector<float> left (blockSize), right (blockSize);
    for (int i = 0; i < 200; ++i) // past the first passes
        engine.render (left.data(), right.data(), blockSize);

    for (auto _ : state)
    {
        engine.setParameters (snapshot, 0.0f);
        engine.render (left.data(), right.data(), blockSize);
        benchmark::DoNotOptimize (left.data());
        benchmark::ClobberMemory();
    }
    mirn::bench::reportCoreFraction (state, blockSize, rate);
    state.counters["voices"] = engine.activeVoiceCount();
}
} // namespace

BENCHMARK (renderHeldVoices)
    ->ArgsProduct ({ { 0, 1, 8, 24 }, { (int) mirn::simd::bestPath() } })
    ->Args ({ 24, (int) mirn::simd::Path::scalar })
    ->Args ({ 24, (int) mirn::simd::Path::sse2 })
    ->MinTime (2.0);

BENCHMARK_MAIN();
