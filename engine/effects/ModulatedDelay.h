#pragma once

// The core that chorus and flanger share: one short delay line per channel
// and a sine LFO in cycles that keeps running while the memory is cleared.
// A pass takes the LFO phase of each of its samples; an effect turns those
// into the delays it reads, four samples at a time, and does its own reading,
// writing and mixing per channel. Audio thread, except prepare().

#include "DelayLine.h"
#include "EffectMath.h"
#include "engine/TableLanes.h"

namespace mirn
{
class ModulatedDelay
{
public:
    using V = simd::Sse2;

    // Lines of 5 + floor (longestSeconds x rate) samples, zero-filled.
    void prepare (float sampleRate, double longestSeconds);

    // Zeroes the delay memory; the LFO keeps running.
    void clear() noexcept;

    void resetPhase() noexcept { phase = {}; }
    void setRate (float hz) noexcept { increment = (double) hz / (double) sampleRate; }

    // Moves the LFO on by n samples, as a pass does.
    void advance (int n) noexcept { advancePhase (phase, increment, n); }

    float rate() const noexcept { return sampleRate; }

    // The LFO sine at each phase of p (cycles, never negative), four lanes at a time.
    V::Float sine (V::Float p) const noexcept { return sineCycleLanes (sineTable, p); }

    // Runs a pass of n <= maxPassLength samples: moves the LFO on and calls
    // channel (c, phases, line, samples) for c = 0 (left) and 1 (right), with
    // the LFO phase of each sample of the pass, read four at a time (zeros
    // after the n-th).
    template <typename Channel>
    void process (float* left, float* right, int n, Channel&& channel) noexcept
    {
        alignas (16) float phases[lanePassLength];
        passPhases (phase, increment, n, phases);
        channel (0, phases, lines[0], left);
        channel (1, phases, lines[1], right);
    }

private:
    DelayLine lines[2];
    const float* sineTable = nullptr;
    float sampleRate = 48000.0f;
    SlowPhase phase;
    double increment = 0.0; // cycles per sample
};
} // namespace mirn
