#pragma once

// Band-limited spectral tables and the sine table shared by every engine and by
// the waveform preview. Built once per process on first use and read-only after.
//
// Four spectra (soft silk, strings, reeds, hollow choir) x seven bands, band b
// holding 2^b harmonics. Each table has 2048 points of one cycle plus a guard
// point equal to point 0, so an interpolated read never needs to wrap.

#include "ParameterSnapshot.h"

#include <cstdint>

namespace mirn
{
constexpr int tableSize = 2048;
constexpr int numSpectra = 4;
constexpr int numBands = 7;

struct Wavetables
{
    float spectral[numSpectra][numBands][tableSize + 1];
    float sine[tableSize + 1];
};

// Builds the tables on the first call (thread-safe) and returns them.
const Wavetables& wavetables();

// Interpolated read of one table at a phase in cycles (phase >= 0).
inline float lookup (const float* table, float phase) noexcept
{
    const float x = phase * (float) tableSize;
    const int whole = (int) x;
    const int i = whole & (tableSize - 1);
    const float fraction = x - (float) whole;
    return table[i] + (table[i + 1] - table[i]) * fraction;
}

// Sine of one cycle per unit of p, read from the sine table at frac(p).
float sin1 (float p) noexcept;

// One Foundation cycle (two cycles of the played note) of the voice's waveform
// for a position x in [0, 1), from the Foundation, Mirn, Corona, Spectrum and
// Corona ratio values; the widest band, without drift, noise or filter.
float waveformPreview (const ParameterSnapshot& values, float x) noexcept;

} // namespace mirn
