#pragma once

// Two modulated taps per channel on a short delay line; the right channel's
// modulation runs at a phase offset ("Stereo phase"). Audio thread, except
// prepare(); never allocates after it.

#include "ModulatedDelay.h"

namespace mirn
{
class Chorus
{
public:
    struct Settings
    {
        float mix;         // percent
        float rateHz;
        float depthMs;     // peak modulation distance
        float spreadDegrees;

        float mixFraction() const noexcept { return mix / 100.0f; }
    };

    void prepare (float sampleRate);

    // Zeroes the delay memory; the modulation keeps running.
    void clear() noexcept { core.clear(); }
    void resetPhase() noexcept { core.resetPhase(); }

    void setPass (const Settings&) noexcept;

    // Runs both channels of a pass of n <= maxPassLength samples in place.
    void process (float* left, float* right, int n) noexcept;

    // Moves the modulation on by n samples, as a pass does.
    void advance (int n) noexcept { core.advance (n); }

private:
    ModulatedDelay core;
    float tapDelay1 = 0.0f; // centre delays of the two taps
    float tapDelay2 = 0.0f;
    float depth = 0.0f;
    float channelOffset = 0.0f;
    float wetShare = 0.0f;
};

} // namespace mirn
