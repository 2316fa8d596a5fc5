#pragma once

// Shared by the benchmark programs: the cost of rendering audio expressed as a
// fraction of one core, i.e. CPU time divided by the duration of the audio.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace mirn::bench
{
inline void reportCoreFraction (benchmark::State& state, int64_t samplesPerIteration, double sampleRate)
{
    const double audioSeconds = (double) state.iterations() * (double) samplesPerIteration / sampleRate;
    // A rate counter divides by CPU time; inverted it is CPU seconds per audio second.
    state.counters["fraction of one core"] =
        benchmark::Counter (audioSeconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
} // namespace mirn::bench
