#pragma once

// Soft saturation with drive compensation, asymmetry and a tone low-pass,
// blended in parallel with the dry signal. The asymmetric curve shifts the
// mean of any signal it shapes, so the saturated branch passes a DC-blocking
// high-pass before the blend. Audio thread; never allocates.

#include "engine/RenderPass.h"

namespace mirn
{
class Saturation
{
public:
    struct Settings
    {
        float mix;       // percent
        float driveDb;
        float toneHz;    // the low-pass on the saturated branch
        float bias;      // asymmetry, percent

        float mixFraction() const noexcept { return mix / 100.0f; }
    };

    // Fixed coefficients for the sample rate.
    void prepare (float sampleRate) noexcept;

    void clear() noexcept;

    void setPass (const Settings&) noexcept;

    // Runs both channels of a pass of n <= maxPassLength samples in place.
    void process (float* left, float* right, int n) noexcept;

private:
    struct ChannelState
    {
        float lowpass = 0.0f;
        float previous = 0.0f;
        double blockerBand = 0.0; // DC blocker integrator states
        double blockerLow = 0.0;
    };

    void shape (const float* input, int n, float& previous, float* y) const noexcept;
    float blockOffset (ChannelState& s, float y) noexcept;

    ChannelState state[2];
    float sampleRate = 48000.0f;
    float drive = 1.0f;
    float bias = 0.0f;
    float biasCurve = 0.0f;
    float compensation = 1.0f;
    float toneCoefficient = 1.0f;
    float mix = 0.0f;
    double blockerG = 0.0;     // DC blocker: tan (pi fc / sr)
    double blockerScale = 1.0; // 1 / (1 + g / Q + g^2)
};

} // namespace mirn
