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
} // namespace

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
    return input + (s.lowpass - input) * mix;
}

} // namespace mirn
