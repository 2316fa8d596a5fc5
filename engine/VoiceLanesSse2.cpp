#include "VoiceLanes.h"
#include "VoicePaths.h"

namespace mirn
{
void renderVoicesSse2 (Voice* const* voices, const LayerSetup* setups, int count, const PassConstants& pass,
                       float* left, float* right, int n) noexcept
{
    renderVoiceLanes<simd::Sse2, simd::Sse2> (voices, setups, count, pass, left, right, n);
}
} // namespace mirn
