// Everything in this file after the target switch is compiled for AVX2 and
// FMA and only ever runs on a CPU that has them. The headers before it are
// compiled for the baseline, so no shared inline function is built with
// instructions that another path could end up calling.
#include "RenderPass.h"
#include "Simd.h"
#include "ToneLayers.h"
#include "VoicePaths.h"

#include <algorithm>
#include <bit>
#include <utility>

#if defined(__clang__)
#pragma clang attribute push (__attribute__ ((target ("avx2,fma"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target ("avx2,fma")
#endif

#include "VoiceLanes.h"

namespace mirn
{
void renderVoicesAvx2 (Voice* const* voices, int count, const ModulationInputs& inputs, const PassConstants& pass,
                       float* left, float* right, int n) noexcept
{
    renderVoiceLanes<simd::Avx2, simd::Sse2> (voices, count, inputs, pass, left, right, n);
}
} // namespace mirn

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
