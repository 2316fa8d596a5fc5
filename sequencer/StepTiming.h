#pragma once

// Step divisions and the swung step grid shared by playback and MIDI export.

#include "FactoryPatterns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace mirn
{
struct StepDivision
{
    const char* label;
    double beatsPerStep; // quarter-note beats
};

inline constexpr std::array<StepDivision, 8> stepDivisions { {
    { "1/4", 1.0 },
    { "1/8", 0.5 },
    { "1/16", 0.25 },
    { "1/32", 0.125 },
    { "1/8 triplet", 1.0 / 3.0 },
    { "1/16 triplet", 1.0 / 6.0 },
    { "Dotted 1/8", 0.75 },
    { "Dotted 1/16", 0.375 },
} };

inline double beatsPerStep (int division) noexcept
{
    const auto index = (size_t) std::clamp (division, 0, (int) stepDivisions.size() - 1);
    return stepDivisions[index].beatsPerStep;
}

// The timeline of a pattern in beats. Step number k (negative allowed) plays
// pattern step k mod length.
struct PatternGrid
{
    double stepBeats;
    double swing; // share of a step, 0..0.65
    int length;
    int root;

    // Odd steps start later by the swing share of a step, so even steps grow
    // and odd steps shrink by the same amount.
    double stepStart (int64_t k) const noexcept
    {
        return (double) k * stepBeats + ((k & 1) != 0 ? stepBeats * swing : 0.0);
    }

    int patternStep (int64_t k) const noexcept { return (int) (((k % length) + length) % length); }

    // The hits of a step are spread evenly over its swung span.
    double hitSpan (int64_t k, const StepValues& step) const noexcept
    {
        return (stepStart (k + 1) - stepStart (k)) / step.repeats;
    }

    int noteOf (const StepValues& step) const noexcept
    {
        return std::clamp (root + step.pitch + 12 * step.octave, 0, 127);
    }

    static bool sounds (const StepValues& step) noexcept { return step.velocity > 0 && step.repeats > 0; }
};
} // namespace mirn
