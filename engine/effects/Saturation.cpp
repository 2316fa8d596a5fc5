#include "Saturation.h"

#include "EffectMath.h"
#include "engine/Simd.h"

#include <cmath>

namespace mirn
{
namespace
{
// A smooth curve with unit slope at 0 that approaches +-1.
inline float softCurve (float u) noexcept
{
    return u / std::sqrt (u * u + 1.0f);
}

// The DC blocker: a second-order Butterworth high-pass low enough to leave
// 20 Hz within 0.01 dB, and (blended half and half with the dry signal)
// within 0.1 dB.
constexpr double blockerHz = 4.0;
constexpr double blockerDamping = 1.4142135623730951; // 1 / Q

// Below this the blocker's states are zero, so that silence in gives exact
// silence out and the engine's silence detection sees it.
constexpr double negligibleState = 1.0e-15;
} // namespace

void Saturation::prepare (float rate) noexcept
{
    sampleRate = rate;
    blockerG = std::tan (3.141592653589793 * blockerHz / (double) sampleRate);
    blockerScale = 1.0 / (1.0 + blockerG * blockerDamping + blockerG * blockerG);
}

void Saturation::clear() noexcept
{
    state[0] = {};
    state[1] = {};
}

void Saturation::setPass (const Settings& settings) noexcept
{
    drive = std::pow (2.0f, settings.driveDb / 6.0206f);
    bias = settings.bias * 0.009f;
    biasCurve = softCurve (bias);
    compensation = 1.0f / std::sqrt (drive);
    toneCoefficient = (float) onePoleCoefficient (settings.toneHz, sampleRate);
    mix = settings.mixFraction();
}

void Saturation::process (float* left, float* right, int n) noexcept
{
    float* channels[2] = { left, right };
    alignas (16) float shaped[2][maxPassLength];
    for (int c = 0; c < 2; ++c)
        shape (channels[c], n, state[c].previous, shaped[c]);

    // The tone low-pass and the offset removal, both channels side by side.
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 2; ++c)
        {
            auto& s = state[c];
            s.lowpass += (shaped[c][i] - s.lowpass) * toneCoefficient;
            const float input = channels[c][i];
            channels[c][i] = input + (blockOffset (s, s.lowpass) - input) * mix;
        }
}

// The curve of each sample of one channel, four at a time. Averaging it at
// the sample and at the half-sample midpoint softens aliasing; subtracting
// the curve at the bias removes the offset it adds.
void Saturation::shape (const float* input, int n, float& previous, float* y) const noexcept
{
    using V = simd::Sse2;
    const auto curve = [] (V::Float u) { return V::div (u, V::sqrt (V::add (V::mul (u, u), V::set (1.0f)))); };

    // x[i + 1] is the driven sample i, x[0] the last one of the pass before.
    alignas (16) float x[maxPassLength + V::width] {};
    x[0] = previous;
    for (int i = 0; i < n; ++i)
        x[i + 1] = drive * input[i];
    previous = x[n];

    for (int i = 0; i < n; i += V::width)
    {
        const V::Float driven = V::loadUnaligned (x + i + 1);
        const V::Float mid = V::add (V::mul (V::add (driven, V::loadUnaligned (x + i)), V::set (0.5f)), V::set (bias));
        const V::Float sum = V::add (curve (V::add (driven, V::set (bias))), curve (mid));
        V::store (y + i, V::mul (V::sub (V::mul (sum, V::set (0.5f)), V::set (biasCurve)), V::set (compensation)));
    }
}

// Trapezoidal state-variable high-pass, in double precision: at a few hertz
// the poles sit so close to 1 that float states would add audible noise.
float Saturation::blockOffset (ChannelState& s, float y) noexcept
{
    const double g = blockerG;
    const double high = ((double) y - (blockerDamping + g) * s.blockerBand - s.blockerLow) * blockerScale;
    const double band = g * high + s.blockerBand;
    s.blockerBand = g * high + band;
    s.blockerLow += 2.0 * g * band;
    if (std::fabs (s.blockerBand) + std::fabs (s.blockerLow) < negligibleState)
        s.blockerBand = s.blockerLow = 0.0;
    return (float) high;
}

} // namespace mirn
