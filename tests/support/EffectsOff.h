#pragma once

// The settings under which the effects chain passes the voice sum through
// unchanged: nothing sent into the echo, the diffusion network or the hall,
// every insert off, width 100 % and output at 0 dB. Tests that measure the
// voices alone start from these. And the opposite: every effect at its most.

#include "engine/ParameterSnapshot.h"

namespace mirn::test
{
struct SoundSetting
{
    int index;
    float value;
};

inline constexpr SoundSetting effectsOff[] = {
    { param::echo, 0.0f },      { param::space, 0.0f },      { param::roomMix, 0.0f },
    { param::satMix, 0.0f },    { param::chorusMix, 0.0f },  { param::flangerMix, 0.0f },
    { param::width, 100.0f },   { param::master, 0.0f },
};

// Every effect on, with the longest and most resonant settings.
inline ParameterSnapshot withEveryEffectAtItsMost()
{
    auto p = ParameterSnapshot::defaults();
    p[param::echo] = 100.0f;
    p[param::feedback] = 82.0f;
    p[param::echoTime] = 1400.0f;
    p[param::space] = 100.0f;
    p[param::decay] = 30.0f;
    p[param::damping] = 0.0f;
    p[param::roomMix] = 100.0f;
    p[param::roomSize] = 100.0f;
    p[param::chorusMix] = 100.0f;
    p[param::satMix] = 100.0f;
    p[param::satDrive] = 30.0f;
    p[param::satBias] = 75.0f;
    p[param::flangerMix] = 100.0f;
    p[param::flangerFeedback] = -82.0f;
    p[param::master] = 6.0f;
    p[param::width] = 140.0f;
    return p;
}

inline ParameterSnapshot withEffectsOff (ParameterSnapshot snapshot = ParameterSnapshot::defaults())
{
    for (const auto& s : effectsOff)
        snapshot[s.index] = s.value;
    return snapshot;
}
} // namespace mirn::test
