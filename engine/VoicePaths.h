#pragma once

// The voice renderers of the three code paths, all with one signature: set
// up each of `count` voices for this pass and add n samples of it to left and
// right. The scalar path is the reference that the vector paths are tested
// against; the engine runs the widest path the CPU supports. Audio thread;
// none of them allocates.

#include "Simd.h"
#include "ToneLayers.h"
#include "VoiceSetup.h"

namespace mirn
{
using VoiceRenderer = void (*) (Voice* const* voices, int count, const ModulationInputs& inputs,
                                const PassConstants& pass, float* left, float* right, int n) noexcept;

// The reference: one voice at a time, sample by sample.
void renderVoicesScalar (Voice* const* voices, int count, const ModulationInputs& inputs, const PassConstants& pass,
                         float* left, float* right, int n) noexcept;

void renderVoicesSse2 (Voice* const* voices, int count, const ModulationInputs& inputs, const PassConstants& pass,
                       float* left, float* right, int n) noexcept;

// Only on a CPU for which simd::supports (simd::Path::avx2) holds.
void renderVoicesAvx2 (Voice* const* voices, int count, const ModulationInputs& inputs, const PassConstants& pass,
                       float* left, float* right, int n) noexcept;

inline VoiceRenderer voiceRenderer (simd::Path path) noexcept
{
    switch (path)
    {
        case simd::Path::scalar: return renderVoicesScalar;
        case simd::Path::sse2: return renderVoicesSse2;
        case simd::Path::avx2: return renderVoicesAvx2;
    }
    return renderVoicesSse2;
}
} // namespace mirn
