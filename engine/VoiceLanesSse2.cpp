/*
 * Runs the lane kernel with SSE2 as both the wide and the narrow instruction set.
 */
#include "VoiceLanes.h"
#include "VoicePaths.h"

namespace mirn
{
void renderVoicesSse2 (Voice* const* voices, int count, const ModulationInputs& inputs, const PassConstants& pass,
                       float* left, float* right, int n) noexcept
{
    renderVoiceLanes<simd::Sse2, simd::Sse2> (voices, count, inputs, pass, left, right, n);
}
} // namespace mirn
