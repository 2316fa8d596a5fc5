#include "Chorus.h"

#include "EffectMath.h"

namespace mirn
{
void Chorus::allocate (float rate)
{
    sampleRate = rate;
    sine = wavetables().sine;
    tapDelay1 = 0.028f * rate;
    tapDelay2 = 0.017f * rate;
    for (auto& line : lines)
        line.allocate (5 + (int) std::floor (0.052 * rate));
}

void Chorus::clear() noexcept
{
    for (auto& line : lines)
        line.clear();
}

void Chorus::setPass (const ParameterSnapshot& current) noexcept
{
    increment = current[param::chorusRate] / sampleRate;
    depth = current[param::chorusDepth] * 0.001f * sampleRate;
    channelOffset = current[param::chorusSpread] / 360.0f;
    wetShare = current[param::chorusMix] / 100.0f * 0.72f;
}

float Chorus::process (int channel, float input) noexcept
{
    const float p = (float) channel * channelOffset + phase;
    auto& line = lines[channel];
    const float tap1 = line.read (sineCycle (sine, p + 0.37f) * depth + tapDelay1);
    const float tap2 = line.read (sineCycle (sine, p) * depth + tapDelay2);
    line.write (input);

    const float wet = 0.55f * tap2 + 0.45f * tap1;
    return input + (wet - input) * wetShare;
}

void Chorus::advance() noexcept
{
    advancePhase (phase, increment);
}

} // namespace mirn
