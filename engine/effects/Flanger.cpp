#include "Flanger.h"

#include "EffectMath.h"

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
    increment = current[param::flangerRate] / sampleRate;
    sweep = current[param::flangerDepth] * 0.0005f;
    feedback = current[param::flangerFeedback] / 100.0f;
    wetShare = current[param::flangerMix] / 100.0f * 0.54f;
}

float Flanger::process (int channel, float input) noexcept
{
    const float p = (float) channel * 0.22f + phase;
    // The comb delay sweeps from 0.45 ms to 0.45 ms + the excursion, plus one sample.
    const float delay = ((sineCycle (sine, p) + 1.0f) * sweep + 0.00045f) * sampleRate + 1.0f;
    auto& line = lines[channel];
    const float v = line.read (delay);
    line.write (v * feedback + input);
    return input + (v - input) * wetShare;
}

void Flanger::advance() noexcept
{
    advancePhase (phase, increment);
}

} // namespace mirn
