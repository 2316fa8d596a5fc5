#include "Flanger.h"

#include "EffectMath.h"
#include "engine/TableLanes.h"

namespace mirn
{
void Flanger::allocate (float rate)
{
    sampleRate = rate;
    sine = wavetables().sine;
    for (auto& line : lines)
        line.allocate (5 + (int) std::floor (0.021 * rate));
}

void Flanger::clear() noexcept
{
    for (auto& line : lines)
        line.clear();
}

void Flanger::setPass (const ParameterSnapshot& current) noexcept
{
    increment = (double) current[param::flangerRate] / (double) sampleRate;
    sweep = current[param::flangerDepth] * 0.0005f;
    feedback = current[param::flangerFeedback] / 100.0f;
    wetShare = current[param::flangerMix] / 100.0f * 0.54f;
}

void Flanger::process (float* left, float* right, int n) noexcept
{
    using V = simd::Sse2;
    // The phase of each sample of the pass, then each channel's comb delays
    // four samples at a time.
    alignas (16) float phases[lanePassLength];
    passPhases (phase, increment, n, phases);

    float* channels[2] = { left, right };
    for (int c = 0; c < 2; ++c)
    {
        // The comb delay sweeps from 0.45 ms to 0.45 ms + the excursion, plus one sample.
        alignas (16) float delays[lanePassLength];
        const V::Float offset = V::set ((float) c * 0.22f);
        for (int i = 0; i < n; i += V::width)
        {
            const V::Float p = V::add (offset, V::load (phases + i));
            const V::Float swept = V::add (V::mul (V::add (sineCycleLanes (sine, p), V::set (1.0f)), V::set (sweep)),
                                           V::set (0.00045f));
            V::store (delays + i, V::add (V::mul (swept, V::set (sampleRate)), V::set (1.0f)));
        }

        auto& line = lines[c];
        float* x = channels[c];
        for (int i = 0; i < n; ++i)
        {
            const float input = x[i];
            const float v = line.read (delays[i]);
            line.write (v * feedback + input);
            x[i] = input + (v - input) * wetShare;
        }
    }
}

void Flanger::advance (int n) noexcept
{
    advancePhase (phase, increment, n);
}

} // namespace mirn
