#pragma once

// The fixed chain after the voice sum: saturation, chorus, flanger, hall, echo,
// diffusion network, width, output gain and limiter. All delay memory is sized
// in prepare(); process() never allocates.

#include "../ParameterSnapshot.h"

namespace mirn
{
class EffectsChain
{
public:
    // Sizes every delay line for the rate and computes the fixed coefficients.
    void prepare (float sampleRate);

    // Silences all effect state; the echo delays and pre-delay are set from the
    // given (smoothed) values without gliding.
    void reset (const ParameterSnapshot& current);

    // Sets both echo delays at once from an echo time in ms (used while idle).
    void jumpEchoTime (float echoTimeMs);

    // Runs the chain in place on one pass of n <= 32 samples.
    void process (float* left, float* right, int n, const ParameterSnapshot& current,
                  float tidePhase, float trimGain);

    // Current (gliding) left echo delay in samples.
    double echoDelayLeft() const noexcept { return echoDelayLeftSamples; }

private:
    float sampleRate = 48000.0f;
    double echoDelayLeftSamples = 0.0;
};

} // namespace mirn
