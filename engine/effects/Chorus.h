#pragma once

// Two modulated taps per channel on a short delay line; the right channel's
// modulation runs at a phase offset ("Stereo phase").

#include "engine/ParameterSnapshot.h"
#include "DelayLine.h"

namespace mirn
{
class Chorus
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
    float tapDelay1 = 0.0f; // centre delays of the two taps
    float tapDelay2 = 0.0f;
    float phase = 0.0f;
    float increment = 0.0f;
    float depth = 0.0f;
    float channelOffset = 0.0f;
    float wetShare = 0.0f;
};

} // namespace mirn
