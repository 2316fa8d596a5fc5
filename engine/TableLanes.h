#pragma once

// Table reads of Wavetables.h four at a time in SSE2 lanes, with the same
// operations as their scalar forms, so each lane gives exactly the value the
// scalar read gives. Any thread; never allocates.

#include "Simd.h"
#include "Wavetables.h"

namespace mirn
{
// lookup (table, phase) per lane, for the phases it takes (at least 0).
inline simd::Sse2::Float lookupLanes (const float* table, simd::Sse2::Float phase) noexcept
{
    using V = simd::Sse2;
    const auto x = V::mul (phase, V::set ((float) tableSize));
    const auto whole = V::truncate (x);
    return V::lookup (table, V::andInt (whole, V::setInt (tableSize - 1)), V::sub (x, V::toFloat (whole)));
}

// The sine of one cycle per unit at frac (p), for the effects' LFOs. Their
// phases and offsets are never negative, so truncation gives the fractional
// part; p must lie in [0, 2^31).
inline simd::Sse2::Float sineCycleLanes (const float* sine, simd::Sse2::Float p) noexcept
{
    using V = simd::Sse2;
    return lookupLanes (sine, V::sub (p, V::toFloat (V::truncate (p))));
}
} // namespace mirn
