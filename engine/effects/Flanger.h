#pragma once

// A swept comb filter per channel with signed feedback ("Resonance").

#include "engine/ParameterSnapshot.h"
#include "DelayLine.h"

namespace mirn
{
class Flanger
{
public:
    void allocate (float sampleRate);

    // Zeroes the delay memory; the phase keeps running.
    void clear() noexcept;

    void resetPhase() noexcept { phase = 0.0f; }

    void setPass (const ParameterSnapshot& current) noexcept;

    float process (int channel, float input) noexcept;

    // Called once after both channels of a sample.
    void advance() noexcept;

private:
    DelayLine lines[2];
    const float* sine = nullptr;
    float sampleRate = 48000.0f;
    float phase = 0.0f;
    float increment = 0.0f;
    float sweep = 0.0f;
    float feedback = 0.0f;
    float wetShare = 0.0f;
};

} // namespace mirn
