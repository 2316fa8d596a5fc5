// Cost of the synthesis engine at 48 kHz in blocks of 512 samples with 1, 8
// and 24 held voices on the default sound with the effect sends turned off.
// "fraction of one core" is CPU time divided by the duration of the rendered audio.

#include "engine/Engine.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <vector>

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

double processSeconds()
{
    timespec t {};
    clock_gettime (CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double) t.tv_sec + 1.0e-9 * (double) t.tv_nsec;
}

void renderHeldVoices (benchmark::State& state)
{
    auto snapshot = mirn::ParameterSnapshot::defaults();
    snapshot[mirn::param::echo] = 0.0f;
    snapshot[mirn::param::space] = 0.0f;

    static mirn::Engine engine; // large; kept off the stack
    engine.prepare (rate, snapshot, 0.0f);
    const int voices = (int) state.range (0);
    for (int i = 0; i < voices; ++i)
        engine.noteOn (i % 16, 36 + 2 * i, 0.8f, 36 + 2 * i, 1);

    std::vector<float> left (blockSize), right (blockSize);
    for (int i = 0; i < 200; ++i) // past the first passes
        engine.render (left.data(), right.data(), blockSize);

    const double cpuStart = processSeconds();
    int64_t blocks = 0;
    for (auto _ : state)
    {
        engine.setParameters (snapshot, 0.0f);
        engine.render (left.data(), right.data(), blockSize);
        benchmark::DoNotOptimize (left.data());
        benchmark::ClobberMemory();
        ++blocks;
    }
    const double cpu = processSeconds() - cpuStart;
    const double audio = (double) blocks * blockSize / rate;
    state.counters["fraction of one core"] = cpu / audio;
    state.counters["voices"] = engine.activeVoiceCount();
}
} // namespace

BENCHMARK (renderHeldVoices)->Arg (1)->Arg (8)->Arg (24)->MinTime (2.0);

BENCHMARK_MAIN();
