#include "Saturation.h"

#include "EffectMath.h"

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

void Saturation::prepare (float sampleRate) noexcept
{
    blockerG = std::tan (3.141592653589793 * blockerHz / (double) sampleRate);
    blockerScale = 1.0 / (1.0 + blockerG * blockerDamping + blockerG * blockerG);
}

void Saturation::clear() noexcept
{
    state[0] = {};
    state[1] = {};
}

void Saturation::setPass (const ParameterSnapshot& current, float sampleRate) noexcept
{
    drive = std::pow (2.0f, current[param::satDrive] / 6.0206f);
    bias = current[param::satBias] * 0.009f;
    biasCurve = softCurve (bias);
    compensation = 1.0f / std::sqrt (drive);
    toneCoefficient = (float) onePoleCoefficient (current[param::satTone], sampleRate);
    mix = current[param::satMix] / 100.0f;
}

float Saturation::process (int channel, float input) noexcept
{
    auto& s = state[channel];
    const float x = drive * input;
    const float mid = (x + s.previous) * 0.5f + bias;
    s.previous = x;

    // Averaging the curve at the sample and at the half-sample midpoint softens
    // aliasing; subtracting the curve at the bias removes the offset it adds.
    const float y = ((softCurve (x + bias) + softCurve (mid)) * 0.5f - biasCurve) * compensation;
    s.lowpass += (y - s.lowpass) * toneCoefficient;
    return input + (blockOffset (s, s.lowpass) - input) * mix;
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
