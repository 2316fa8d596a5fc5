#pragma once

// 2^x and e^x for the per-pass voice setup, in plain double arithmetic: the
// same result on every platform (the C libraries' functions differ in their
// last bits, and some cost several times as much as others), within a tenth
// of a float ulp before the final rounding. Any thread; never allocates.

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace mirn::portable
{
// 2^t, rounded once to float: 2^n from the exponent bits times a degree-7
// polynomial of 2^f on f in [-0.5, 0.5].
inline float exp2Of (double t) noexcept
{
    if (! (t < 129.0))
        return t != t ? std::numeric_limits<float>::quiet_NaN() : std::numeric_limits<float>::infinity();
    if (t < -160.0)
        return 0.0f;

    constexpr double roundingShift = 0x1.8p52;   // adding it rounds to an integer in the low bits
    const double shifted = t + roundingShift;
    const int64_t n = std::bit_cast<int64_t> (shifted) - std::bit_cast<int64_t> (roundingShift);
    const double f = t - (shifted - roundingShift);

    // The Taylor series of e^(f ln 2): the first term left out is below 6e-9.
    double p = 1.5252733804059841e-05;
    p = p * f + 1.5403530393381608e-04;
    p = p * f + 1.3333558146428443e-03;
    p = p * f + 9.6181291076284772e-03;
    p = p * f + 5.5504108664821580e-02;
    p = p * f + 2.4022650695910071e-01;
    p = p * f + 6.9314718055994531e-01;
    p = p * f + 1.0;
    return (float) (p * std::bit_cast<double> ((uint64_t) (n + 1023) << 52));
}

inline float exp2 (float x) noexcept { return exp2Of ((double) x); }

inline float exp (float x) noexcept { return exp2Of ((double) x * 1.4426950408889634); }
} // namespace mirn::portable
