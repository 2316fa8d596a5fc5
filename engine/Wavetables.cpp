/*
 * Adds up sine partials into one cycle per spectrum and band, scaled to a peak of 1, plus a plain
 * sine. build() takes each partial's level from amplitude() and its starting phase from
 * phaseOffset(). sin1() and waveformPreview() fetch the tables through wavetables(), so the first
 * caller of any of them pays for the whole build, including its allocations.
 */
#include "Wavetables.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace mirn
{
namespace
{
// Level of harmonic k, counted from 1, before the peak scaling. Case 2 holds the even harmonics at
// 0.045 of the odd ones' curve; the default lifts two regions, around harmonics 4 and 9.
double amplitude (int spectrum, int k)
{
    const double kd = (double) k;
    switch (spectrum)
    {
        case 0: return std::pow (0.35, kd - 1.0) / kd;
        case 1: return 1.0 / std::pow (kd, 1.21);
        case 2: return ((k % 2 == 1) ? 1.0 : 0.045) / std::pow (kd, 0.98);
        default:
        {
            const double a = (kd - 4.1) / 1.45;
            const double b = (kd - 9.2) * 0.5;
            return (1.5 * std::exp (-a * a) + 0.26 + 0.95 * std::exp (-b * b)) / std::pow (kd, 1.15);
        }
    }
}

double phaseOffset (int k)
{
    return k == 1 ? 0.0 : 0.22 * std::sin (1.7 * (double) k);
}

std::unique_ptr<Wavetables> build()
{
    auto tables = std::make_unique<Wavetables>();
    // 2 pi as the single-precision constant, widened.
    const double twoPi = (double) 6.2831854820251465f;
    std::vector<double> sum (tableSize);

    for (int s = 0; s < numSpectra; ++s)
    {
        for (int b = 0; b < numBands; ++b)
        {
            const int harmonics = 1 << b;
            std::fill (sum.begin(), sum.end(), 0.0);

            for (int k = 1; k <= harmonics; ++k)
            {
                const double a = amplitude (s, k);
                const double phi = phaseOffset (k);
                for (int l = 0; l < tableSize; ++l)
                    sum[(size_t) l] += a * std::sin (twoPi * (double) k * (double) l / (double) tableSize + phi);
            }

            float* table = tables->spectral[s][b];
            float peak = 0.0f;
            for (int l = 0; l < tableSize; ++l)
            {
                table[l] = (float) sum[(size_t) l];
                peak = std::fmax (peak, std::fabs (table[l]));
            }
            for (int l = 0; l < tableSize; ++l)
                table[l] /= peak;
            // Copied after the division, or the guard point would hold an unscaled value and the
            // last interpolated step would jump.
            table[tableSize] = table[0];
        }
    }

    for (int i = 0; i < tableSize; ++i)
        tables->sine[i] = (float) std::sin (twoPi * (double) i / (double) tableSize);
    tables->sine[tableSize] = tables->sine[0];

    return tables;
}
} // namespace

const Wavetables& wavetables()
{
    // A function-local static is initialised exactly once, even when the audio
    // thread and the editor ask at the same time.
    static const std::unique_ptr<Wavetables> instance = build();
    return *instance;
}

float sin1 (float p) noexcept
{
    // frac (p) without a call to floor, which the baseline instruction set lacks.
    float fraction = p - (float) (int64_t) p;
    // The cast truncates towards zero, so p = -0.25 leaves -0.25 here and becomes 0.75. A tiny
    // negative p can round up to exactly 1, which lookup() masks back to point 0.
    if (fraction < 0.0f)
        fraction += 1.0f;
    return lookup (wavetables().sine, fraction);
}

float waveformPreview (const ParameterSnapshot& values, float x) noexcept
{
    const Wavetables& t = wavetables();
    const float m = values[param::spectrum] * 0.03f;
    // The cap keeps station + 1 a valid spectrum: a value of 100 gives m = 3, station 2 and q = 1,
    // the last spectrum in full.
    const int station = std::min ((int) m, numSpectra - 2);
    const float q = m - (float) station;
    const int band = numBands - 1;

    const float low = lookup (t.spectral[station][band], 2.0f * x);
    const float mirn = (low + (lookup (t.spectral[station + 1][band], 2.0f * x) - low) * q) * values[param::cloud] * 0.007f;
    const float foundation = lookup (t.sine, x) * values[param::foundation] * 0.006f;
    const float coronaPhase = 2.0f * x * values[param::haloTune];
    const float corona = (lookup (t.sine, coronaPhase) + 0.34f * lookup (t.sine, coronaPhase * 1.503f)) * values[param::halo] * 0.003f;
    return mirn + foundation + corona;
}

} // namespace mirn
