#pragma once

// The built-in bank of 108 factory sounds in 15 families.

#include "common/SoundParameters.h"

#include <array>

namespace mirn
{
struct FactorySound
{
    const char* family;
    const char* name;
    const char* description;
    std::array<float, numSoundParameters> values; // plain values in table order
    float trimDb;
};

constexpr int numFactorySounds = 108;

// Built once on first use, read-only afterwards. Families are contiguous runs.
const std::array<FactorySound, numFactorySounds>& factorySounds();

// Neighbours as the previous/next buttons step through the bank; both wrap,
// and a user sound (-1) steps to the last or the first factory sound.
int previousFactorySound (int currentIndex) noexcept;
int nextFactorySound (int currentIndex) noexcept;
} // namespace mirn
