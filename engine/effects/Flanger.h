#pragma once

// A swept comb filter per channel with signed feedback ("Resonance").

#include "engine/ParameterSnapshot.h"
#include "engine/SlowPhase.h"
#include "DelayLine.h"

namespace mirn
{
class Flanger
{
public:
    void allocate (float sampleRate);

    // Zeroes the delay memory; the phase keeps running.
    void clear() noexcept;

    void resetPhase() noexcept { phase = {}; }

    void setPass (const ParameterSnapshot& current) noexcept;

    // Runs both channels of a pass of n <= maxPassLength samples in place.
    void process (float* left, float* right, int n) noexcept;

    // Moves the sweep on by n samples, as a pass does.
    void advance (int n) noexcept;

private:
    DelayLine lines[2];
    const float* sine = nullptr;
    float sampleRate = 48000.0f;
    SlowPhase phase;
    double increment = 0.0; // cycles per sample
    float sweep = 0.0f;
    float feedback = 0.0f;
    float wetShare = 0.0f;
};

} // namespace mirn
