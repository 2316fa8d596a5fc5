#pragma once

// Four consecutive samples of an oscillator at once. Phases are 32-bit
// fractions of a cycle, so they wrap for free: the top 11 bits index a
// 2048-point table with a guard point, the low 21 bits interpolate. The
// instrument targets x86-64, where SSE2 is always present.

#include <emmintrin.h>

#include <cmath>
#include <cstdint>

namespace mirn
{
namespace phase
{
constexpr int fractionBits = 32 - 11;

inline uint32_t fromCycles (float cycles) noexcept
{
    const double fraction = (double) cycles - std::floor ((double) cycles);
    return (uint32_t) (int64_t) (fraction * 4294967296.0 + 0.5); // 2^32 wraps to 0
}

// Back to cycles in [0, 1): 24 bits keep the float strictly below 1.
inline float toCycles (uint32_t p) noexcept
{
    return (float) (p >> 8) * (1.0f / 16777216.0f);
}
} // namespace phase

// The phases of four consecutive samples of one oscillator.
struct PhaseLanes
{
    __m128i phases;
    __m128i step; // four samples' increment

    PhaseLanes (uint32_t start, uint32_t increment) noexcept
        : phases (_mm_set_epi32 ((int) (start + 3u * increment), (int) (start + 2u * increment),
                                 (int) (start + increment), (int) start)),
          step (_mm_set1_epi32 ((int) (increment * 4u)))
    {
    }

    void advance() noexcept { phases = _mm_add_epi32 (phases, step); }
};

// Table positions of four lanes: whole indices and interpolation fractions.
struct TablePoints
{
    alignas (16) uint32_t index[4];
    __m128 fraction;

    explicit TablePoints (__m128i phases) noexcept
    {
        _mm_store_si128 ((__m128i*) index, _mm_srli_epi32 (phases, phase::fractionBits));
        const __m128i low = _mm_and_si128 (phases, _mm_set1_epi32 ((1 << phase::fractionBits) - 1));
        fraction = _mm_mul_ps (_mm_cvtepi32_ps (low), _mm_set1_ps (1.0f / (float) (1 << phase::fractionBits)));
    }
};

// Linear interpolation of table t at four positions.
inline __m128 readTable (const float* t, const TablePoints& p) noexcept
{
    // Each 64-bit load fetches a point and its right neighbour.
    const __m128i pair0 = _mm_loadl_epi64 ((const __m128i*) (t + p.index[0]));
    const __m128i pair1 = _mm_loadl_epi64 ((const __m128i*) (t + p.index[1]));
    const __m128i pair2 = _mm_loadl_epi64 ((const __m128i*) (t + p.index[2]));
    const __m128i pair3 = _mm_loadl_epi64 ((const __m128i*) (t + p.index[3]));
    const __m128 lanes01 = _mm_castsi128_ps (_mm_unpacklo_epi64 (pair0, pair1));
    const __m128 lanes23 = _mm_castsi128_ps (_mm_unpacklo_epi64 (pair2, pair3));
    const __m128 here = _mm_shuffle_ps (lanes01, lanes23, _MM_SHUFFLE (2, 0, 2, 0));
    const __m128 next = _mm_shuffle_ps (lanes01, lanes23, _MM_SHUFFLE (3, 1, 3, 1));
    return _mm_add_ps (here, _mm_mul_ps (_mm_sub_ps (next, here), p.fraction));
}

} // namespace mirn
