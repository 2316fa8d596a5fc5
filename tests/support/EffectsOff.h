#pragma once

// The settings under which the effects chain passes the voice sum through
// unchanged: nothing sent into the echo, the diffusion network or the hall,
// every insert off, width 100 % and output at 0 dB. Tests that measure the
// voices alone start from these.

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

inline ParameterSnapshot withEffectsOff (ParameterSnapshot snapshot = ParameterSnapshot::defaults())
{
    for (const auto& s : effectsOff)
        snapshot[s.index] = s.value;
    return snapshot;
}
} // namespace mirn::test
