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
    static Float loadUnaligned (const float* p) noexcept { return _mm_loadu_ps (p); }
    static void store (float* p, Float v) noexcept { _mm_store_ps (p, v); }
    static Int loadInt (const uint32_t* p) noexcept { return _mm_load_si128 ((const __m128i*) p); }
    static void storeInt (uint32_t* p, Int v) noexcept { _mm_store_si128 ((__m128i*) p, v); }
    static Float set (float x) noexcept { return _mm_set1_ps (x); }
    static Int setInt (uint32_t x) noexcept { return _mm_set1_epi32 ((int) x); }

    static Float add (Float a, Float b) noexcept { return _mm_add_ps (a, b); }
    static Float sub (Float a, Float b) noexcept { return _mm_sub_ps (a, b); }
    static Float mul (Float a, Float b) noexcept { return _mm_mul_ps (a, b); }
    static Float div (Float a, Float b) noexcept { return _mm_div_ps (a, b); }
    static Float sqrt (Float a) noexcept { return _mm_sqrt_ps (a); }
    static Float mulAdd (Float a, Float b, Float c) noexcept { return _mm_add_ps (_mm_mul_ps (a, b), c); }
    static Float min (Float a, Float b) noexcept { return _mm_min_ps (a, b); }
    static Float abs (Float a) noexcept { return _mm_andnot_ps (_mm_set1_ps (-0.0f), a); }
    static Float less (Float a, Float b) noexcept { return _mm_cmplt_ps (a, b); }
    // All bits set where a >= b does not hold, a NaN lane included.
    static Float notGreaterOrEqual (Float a, Float b) noexcept { return _mm_cmpnge_ps (a, b); }
    // Lanes of a where mask is set, else lanes of b.
    static Float select (Float mask, Float a, Float b) noexcept
    {
        return _mm_or_ps (_mm_and_ps (mask, a), _mm_andnot_ps (mask, b));
    }

    static Int addInt (Int a, Int b) noexcept { return _mm_add_epi32 (a, b); }
    static Int andInt (Int a, Int b) noexcept { return _mm_and_si128 (a, b); }
    template <int bits>
    static Int shiftRight (Int a) noexcept { return _mm_srli_epi32 (a, bits); }
    // Signed lanes: all bits set where a < b.
    static Int lessInt (Int a, Int b) noexcept { return _mm_cmplt_epi32 (a, b); }
    static Int selectInt (Int mask, Int a, Int b) noexcept
    {
        return _mm_or_si128 (_mm_and_si128 (mask, a), _mm_andnot_si128 (mask, b));
    }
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
    static Int bitsOf (Float a) noexcept { return _mm_castps_si128 (a); }
    // Float lanes to signed integers, rounded toward zero as a cast rounds.
    static Int truncate (Float a) noexcept { return _mm_cvttps_epi32 (a); }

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

    // Eight 64-bit loads rather than gathers: on the CPUs measured a gather
    // of four pairs costs more than the loads and shuffles that replace it.
    WENDRAL_AVX2 static Float lookup (const float* base, Int index, Float fraction) noexcept
    {
        // The indices two by two, as 64-bit words.
        const __m128i low = _mm256_castsi256_si128 (index), high = _mm256_extracti128_si256 (index, 1);
        const uint64_t at01 = (uint64_t) _mm_cvtsi128_si64 (low), at23 = (uint64_t) _mm_extract_epi64 (low, 1);
        const uint64_t at45 = (uint64_t) _mm_cvtsi128_si64 (high), at67 = (uint64_t) _mm_extract_epi64 (high, 1);
        // Each 64-bit load fetches a point and its right neighbour.
        const __m128 lanes02 = loadPairs (base + (uint32_t) at01, base + (uint32_t) at23);
        const __m128 lanes13 = loadPairs (base + (at01 >> 32), base + (at23 >> 32));
        const __m128 lanes46 = loadPairs (base + (uint32_t) at45, base + (uint32_t) at67);
        const __m128 lanes57 = loadPairs (base + (at45 >> 32), base + (at67 >> 32));
        const __m256 even = _mm256_insertf128_ps (_mm256_castps128_ps256 (lanes02), lanes46, 1);
        const __m256 odd = _mm256_insertf128_ps (_mm256_castps128_ps256 (lanes13), lanes57, 1);
        const __m256 first = _mm256_unpacklo_ps (even, odd);  // here and next of lanes 0 1 | 4 5
        const __m256 second = _mm256_unpackhi_ps (even, odd); // and of lanes 2 3 | 6 7
        const __m256 here = _mm256_shuffle_ps (first, second, _MM_SHUFFLE (1, 0, 1, 0));
        const __m256 next = _mm256_shuffle_ps (first, second, _MM_SHUFFLE (3, 2, 3, 2));
        return _mm256_fmadd_ps (_mm256_sub_ps (next, here), fraction, here);
    }

private:
    // The two floats at a, then the two at b.
    WENDRAL_AVX2 static __m128 loadPairs (const float* a, const float* b) noexcept
    {
        return _mm_loadh_pi (_mm_castsi128_ps (_mm_loadl_epi64 ((const __m128i*) a)), (const __m64*) b);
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
