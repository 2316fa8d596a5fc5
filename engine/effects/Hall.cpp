#include "Hall.h"

#include "EffectMath.h"

namespace mirn
{
void Hall::prepare (float sampleRate)
{
    reverb.setSampleRate (sampleRate);
}

void Hall::reset() noexcept
{
    reverb.reset();
    active = false;
}

void Hall::process (float* left, float* right, int n, const ParameterSnapshot& current) noexcept
{
    const float mix = current[param::roomMix] / 100.0f;
    if (mix <= effectOnThreshold)
    {
        if (active)
            reset();
        return;
    }

    juce::Reverb::Parameters p;
    p.roomSize = current[param::roomSize] * 0.85f / 100.0f + 0.12f;
    p.damping = current[param::roomTone] * 0.0098f;
    p.wetLevel = 0.38f * mix;
    p.dryLevel = (1.0f - 0.65f * mix) * 0.5f;
    p.width = current[param::roomWidth] / 100.0f;
    p.freezeMode = 0.0f;
    reverb.setParameters (p);
    reverb.processStereo (left, right, n);
    active = true;
}

} // namespace mirn
