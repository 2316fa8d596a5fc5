#pragma once

#include "common/SoundParameters.h"

#include <array>

namespace mirn
{
// The 42 sound values in table order and in each parameter's own unit (percent
// as 0..100, Hz, seconds, ms, cents, octaves, dB, degrees), never normalised.
struct ParameterSnapshot
{
    std::array<float, numSoundParameters> values {};

    float& operator[] (int index) noexcept { return values[(size_t) index]; }
    float operator[] (int index) const noexcept { return values[(size_t) index]; }

    static ParameterSnapshot defaults() noexcept
    {
        ParameterSnapshot s;
        for (int i = 0; i < numSoundParameters; ++i)
            s[i] = soundParameters()[(size_t) i].defaultValue;
        return s;
    }
};
} // namespace mirn
