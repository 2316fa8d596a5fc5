#pragma once

// Soft saturation with drive compensation, asymmetry and a tone low-pass,
// blended in parallel with the dry signal.

#include "engine/ParameterSnapshot.h"

namespace mirn
{
class Saturation
{
public:
    void clear() noexcept;

    // Per-pass values from the smoothed parameters.
    void setPass (const ParameterSnapshot& current, float sampleRate) noexcept;

    float process (int channel, float input) noexcept;

private:
    struct ChannelState
    {
        float lowpass = 0.0f;
        float previous = 0.0f;
    };

    ChannelState state[2];
    float drive = 1.0f;
    float bias = 0.0f;
    float biasCurve = 0.0f;
    float compensation = 1.0f;
    float toneCoefficient = 1.0f;
    float mix = 0.0f;
};

} // namespace mirn
