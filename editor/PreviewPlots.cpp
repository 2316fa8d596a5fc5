/*
 * Samples the chosen preview's formula at evenly spaced positions from 0 to 1, both ends included.
 */
#include "PreviewPlots.h"

#include "engine/Wavetables.h"

#include <algorithm>
#include <cmath>

namespace mirn
{
namespace
{
constexpr float twoPi = 6.28318530718f;

float height (Preview kind, const ParameterSnapshot& v, float p) noexcept
{
    switch (kind)
    {
        case Preview::sourceMix:
            return waveformPreview (v, p - std::floor (p));   // one period: p = 1 is p = 0

        case Preview::spectralColour:
        {
            // t is the feedback coefficient of a one-pole low-pass at 48 kHz; the returned height
            // is its power response.
            const float t = std::exp (-twoPi * v[param::cutoff] / 48000.0f);
            // p runs logarithmically from 40 Hz at 0 to 20 kHz at 1.
            const float u = std::sin (std::pow (500.0f, p) * 40.0f * 3.14159265359f / 48000.0f);
            const float w = (1.0f - t) * (1.0f - t);
            return 1.8f * w / (4.0f * t * u * u + w) - 0.9f;
        }

        case Preview::envelopeAndOrbit:
        {
            const float rise = v[param::rise], fall = v[param::fall];
            const float time = (rise + 4.0f + fall) * p;
            const float a = std::min (time / rise, 1.0f);
            // The fall starts 4 after the rise ends. -6.907755 is ln 0.001, so p = 1 lands on a
            // thousandth of the peak.
            const float decay = std::exp (-6.907755f * std::max (time - rise - 4.0f, 0.0f) / fall);
            return decay * 1.8f * a * a * (3.0f - 2.0f * a) - 0.9f;
        }

        case Preview::modulationDepths:
            // The box spans 60 units of time: a period of 20 shows three cycles.
            return std::sin (twoPi * 60.0f * p / v[param::period]) * v[param::sweep] / 3.0f;

        case Preview::none:
            break;
    }
    return 0.0f;
}
} // namespace

std::array<float, previewPoints> previewCurve (Preview kind, const ParameterSnapshot& values) noexcept
{
    std::array<float, previewPoints> curve {};
    for (int n = 0; n < previewPoints; ++n)
        curve[(size_t) n] = height (kind, values, (float) n / (float) (previewPoints - 1));
    return curve;
}
} // namespace mirn
