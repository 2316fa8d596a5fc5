#pragma once

// Two modulated taps per channel on a short delay line; the right channel's
// modulation runs at a phase offset ("Stereo phase").

#include "engine/ParameterSnapshot.h"
#include "engine/SlowPhase.h"
#include "DelayLine.h"

namespace mirn
{
class Chorus
{
public:
    void allocate (float sampleRate);

    // Zeroes the delay memory; the phase keeps running.
    void clear() noexcept;

    void resetPhase() noexcept { phase = {}; }

    void setPass (const ParameterSnapshot& current) noexcept;

    // Runs both channels of a pass of n <= maxPassLength samples in place.
    void process (float* left, float* right, int n) noexcept;

    // Moves the modulation on by n samples, as a pass does.
    void advance (int n) noexcept;

private:
    DelayLine lines[2];
    const float* sine = nullptr;
    float sampleRate = 48000.0f;
    float tapDelay1 = 0.0f; // centre delays of the two taps
    float tapDelay2 = 0.0f;
    SlowPhase phase;
    double increment = 0.0; // cycles per sample
    float depth = 0.0f;
    float channelOffset = 0.0f;
    float wetShare = 0.0f;
};

} // namespace mirn
