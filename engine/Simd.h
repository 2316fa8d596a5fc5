#pragma once

// The instruction-set layer of the engine: one struct per instruction set with
// the few vector operations the voice kernels use, and the choice of the best
// set that this CPU can run, made once per process. SSE2 is the baseline of
// every x86-64 CPU; the AVX2 + FMA set is compiled with a per-function target,
// so the library itself needs no machine flags. Any thread; never allocates.

#include <immintrin.h>

#include <cstdint>

namespace mirn::simd
{
// Four lanes of 32 bits.
struct Sse2
{
    static constexpr int width = 4;
    using Float = __m128;
    using Int = __m128i;

    static Float load (const float* p) noexcept { return _mm_load_ps (p); }
    static void store (float* p, Float v) noexcept { _mm_store_ps (p, v); }
    static Int loadInt (const uint32_t* p) noexcept { return _mm_load_si128 ((const __m128i*) p); }
    static void storeInt (uint32_t* p, Int v) noexcept { _mm_store_si128 ((__m128i*) p, v); }
    static Float set (float x) noexcept { return _mm_set1_ps (x); }
    static Int setInt (uint32_t x) noexcept { return _mm_set1_epi32 ((int) x); }

    static Float add (Float a, Float b) noexcept { return _mm_add_ps (a, b); }
    static Float sub (Float a, Float b) noexcept { return _mm_sub_ps (a, b); }
    static Float mul (Float a, Float b) noexcept { return _mm_mul_ps (a, b); }
    static Float mulAdd (Float a, Float b, Float c) noexcept { return _mm_add_ps (_mm_mul_ps (a, b), c); }
    static Float min (Float a, Float b) noexcept { return _mm_min_ps (a, b); }
    static Float abs (Float a) noexcept { return _mm_andnot_ps (_mm_set1_ps (-0.0f), a); }
    static Float less (Float a, Float b) noexcept { return _mm_cmplt_ps (a, b); }
    // Lanes of a where mask is set, else lanes of b.
    static Float select (Float mask, Float a, Float b) noexcept
    {
        return _mm_or_ps (_mm_and_ps (mask, a), _mm_andnot_ps (mask, b));
    }

    static Int addInt (Int a, Int b) noexcept { return _mm_add_epi32 (a, b); }
    static Int andInt (Int a, Int b) noexcept { return _mm_and_si128 (a, b); }
    template <int bits>
    static Int shiftRight (Int a) noexcept { return _mm_srli_epi32 (a, bits); }
    // Low 32 bits of each lane's product (SSE2 has no 32-bit lane multiply).
    static Int mulInt (Int a, Int b) noexcept
    {
        const __m128i even = _mm_mul_epu32 (a, b);
        const __m128i odd = _mm_mul_epu32 (_mm_srli_epi64 (a, 32), _mm_srli_epi64 (b, 32));
        return _mm_unpacklo_epi32 (_mm_shuffle_epi32 (even, _MM_SHUFFLE (0, 0, 2, 0)),
                                   _mm_shuffle_epi32 (odd, _MM_SHUFFLE (0, 0, 2, 0)));
    }
    // Signed lanes to float.
    static Float toFloat (Int a) noexcept { return _mm_cvtepi32_ps (a); }

    // Linear interpolation of base[index], base[index + 1] by fraction, per lane.
    static Float lookup (const float* base, Int index, Float fraction) noexcept
    {
        alignas (16) uint32_t at[4];
        storeInt (at, index);
        // Each 64-bit load fetches a point and its right neighbour.
        const __m128i pair0 = _mm_loadl_epi64 ((const __m128i*) (base + at[0]));
        const __m128i pair1 = _mm_loadl_epi64 ((const __m128i*) (base + at[1]));
        const __m128i pair2 = _mm_loadl_epi64 ((const __m128i*) (base + at[2]));
        const __m128i pair3 = _mm_loadl_epi64 ((const __m128i*) (base + at[3]));
        const __m128 lanes01 = _mm_castsi128_ps (_mm_unpacklo_epi64 (pair0, pair1));
        const __m128 lanes23 = _mm_castsi128_ps (_mm_unpacklo_epi64 (pair2, pair3));
        const __m128 here = _mm_shuffle_ps (lanes01, lanes23, _MM_SHUFFLE (2, 0, 2, 0));
        const __m128 next = _mm_shuffle_ps (lanes01, lanes23, _MM_SHUFFLE (3, 1, 3, 1));
        return _mm_add_ps (here, _mm_mul_ps (_mm_sub_ps (next, here), fraction));
    }
};

#define WENDRAL_AVX2 __attribute__ ((target ("avx2,fma"), always_inline))

// Eight lanes of 32 bits, with fused multiply-add and gathers.
struct Avx2
{
    static constexpr int width = 8;
    using Float = __m256;
    using Int = __m256i;

    WENDRAL_AVX2 static Float load (const float* p) noexcept { return _mm256_load_ps (p); }
    WENDRAL_AVX2 static void store (float* p, Float v) noexcept { _mm256_store_ps (p, v); }
    WENDRAL_AVX2 static Int loadInt (const uint32_t* p) noexcept { return _mm256_load_si256 ((const __m256i*) p); }
    WENDRAL_AVX2 static void storeInt (uint32_t* p, Int v) noexcept { _mm256_store_si256 ((__m256i*) p, v); }
    WENDRAL_AVX2 static Float set (float x) noexcept { return _mm256_set1_ps (x); }
    WENDRAL_AVX2 static Int setInt (uint32_t x) noexcept { return _mm256_set1_epi32 ((int) x); }

    WENDRAL_AVX2 static Float add (Float a, Float b) noexcept { return _mm256_add_ps (a, b); }
    WENDRAL_AVX2 static Float sub (Float a, Float b) noexcept { return _mm256_sub_ps (a, b); }
    WENDRAL_AVX2 static Float mul (Float a, Float b) noexcept { return _mm256_mul_ps (a, b); }
    WENDRAL_AVX2 static Float mulAdd (Float a, Float b, Float c) noexcept { return _mm256_fmadd_ps (a, b, c); }
    WENDRAL_AVX2 static Float min (Float a, Float b) noexcept { return _mm256_min_ps (a, b); }
    WENDRAL_AVX2 static Float abs (Float a) noexcept { return _mm256_andnot_ps (_mm256_set1_ps (-0.0f), a); }
    WENDRAL_AVX2 static Float less (Float a, Float b) noexcept { return _mm256_cmp_ps (a, b, _CMP_LT_OQ); }
    WENDRAL_AVX2 static Float select (Float mask, Float a, Float b) noexcept { return _mm256_blendv_ps (b, a, mask); }

    WENDRAL_AVX2 static Int addInt (Int a, Int b) noexcept { return _mm256_add_epi32 (a, b); }
    WENDRAL_AVX2 static Int andInt (Int a, Int b) noexcept { return _mm256_and_si256 (a, b); }
    template <int bits>
    WENDRAL_AVX2 static Int shiftRight (Int a) noexcept { return _mm256_srli_epi32 (a, bits); }
    WENDRAL_AVX2 static Int mulInt (Int a, Int b) noexcept { return _mm256_mullo_epi32 (a, b); }
    WENDRAL_AVX2 static Float toFloat (Int a) noexcept { return _mm256_cvtepi32_ps (a); }

    WENDRAL_AVX2 static Float lookup (const float* base, Int index, Float fraction) noexcept
    {
        // Two gathers of four 64-bit pairs (a point and its right neighbour).
        const __m256i low = _mm256_i32gather_epi64 ((const long long*) base, _mm256_castsi256_si128 (index), 4);
        const __m256i high = _mm256_i32gather_epi64 ((const long long*) base, _mm256_extracti128_si256 (index, 1), 4);
        const __m256 a = _mm256_castsi256_ps (low), b = _mm256_castsi256_ps (high);
        // Within each 128-bit half: lanes 0 1 4 5 | 2 3 6 7; then put them in order.
        const __m256 hereMixed = _mm256_shuffle_ps (a, b, _MM_SHUFFLE (2, 0, 2, 0));
        const __m256 nextMixed = _mm256_shuffle_ps (a, b, _MM_SHUFFLE (3, 1, 3, 1));
        const __m256 here = _mm256_castpd_ps (_mm256_permute4x64_pd (_mm256_castps_pd (hereMixed), _MM_SHUFFLE (3, 1, 2, 0)));
        const __m256 next = _mm256_castpd_ps (_mm256_permute4x64_pd (_mm256_castps_pd (nextMixed), _MM_SHUFFLE (3, 1, 2, 0)));
        return _mm256_fmadd_ps (_mm256_sub_ps (next, here), fraction, here);
    }
};

#undef WENDRAL_AVX2

// The code paths of the engine's voices: the scalar reference and the two
// vector paths.
enum class Path
{
    scalar,
    sse2,
    avx2
};

// Whether this CPU (and its operating system) can run the path.
bool supports (Path path) noexcept;

// The widest path this CPU runs, found once.
Path bestPath() noexcept;

// The path that engines created from now on use: bestPath() unless a test
// has chosen another (a path this CPU cannot run is ignored).
Path defaultPath() noexcept;
void setDefaultPath (Path path) noexcept;

} // namespace mirn::simd
