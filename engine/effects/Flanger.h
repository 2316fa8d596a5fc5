#pragma once

// A swept comb filter per channel with signed feedback ("Resonance"). Audio
// thread, except prepare(); never allocates after it.

#include "ModulatedDelay.h"

namespace mirn
{
class Flanger
{
public:
    struct Settings
    {
        float mix;          // percent
        float rateHz;
        float depthMs;      // range of the moving comb delay
        float feedback;     // percent, signed

        float mixFraction() const noexcept { return mix / 100.0f; }
    };

    void prepare (float sampleRate) { core.prepare (sampleRate, 0.021); }

    // Zeroes the delay memory; the sweep keeps running.
    void clear() noexcept { core.clear(); }
    void resetPhase() noexcept { core.resetPhase(); }

    void setPass (const Settings&) noexcept;

    // Runs both channels of a pass of n <= maxPassLength samples in place.
    void process (float* left, float* right, int n) noexcept;

    // Moves the sweep on by n samples, as a pass does.
    void advance (int n) noexcept { core.advance (n); }

private:
    ModulatedDelay core;
    float sweep = 0.0f;
    float feedback = 0.0f;
    float wetShare = 0.0f;
};

} // namespace mirn
