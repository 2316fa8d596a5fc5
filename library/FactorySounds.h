#pragma once

// The built-in bank of 108 factory sounds in 15 families.

#include "common/SoundParameters.h"

#include <array>
#include <span>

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

// One value of a factory sound's source row. Unused entries name param::count.
struct SoundSetting
{
    param::Index parameter = param::count;
    float value = 0.0f;
};

// A factory sound as the bank's source table writes it: the values in which
// it differs from the parameters' defaults, by parameter. "master" is never
// among them: the output level belongs to the session.
struct FactorySoundRow
{
    const char* family;
    const char* name;
    float trimDb;
    const char* description;
    SoundSetting settings[numSoundParameters - 1];
};

// The source rows in bank order, from which factorySounds() is built.
std::span<const FactorySoundRow, numFactorySounds> factorySoundRows() noexcept;

// Neighbours as the previous/next buttons step through the bank; both wrap,
// and a user sound (-1) steps to the last or the first factory sound.
int previousFactorySound (int currentIndex) noexcept;
int nextFactorySound (int currentIndex) noexcept;
} // namespace mirn
