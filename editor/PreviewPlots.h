#pragma once

// The small curves in the boxes of the Layers and Motion pages: the voice's
// waveform, the low-pass response, the envelope and the filter orbit, each as
// 171 points across the box. Any thread; no allocation.

#include "engine/ParameterSnapshot.h"

#include <array>

namespace mirn
{
constexpr int previewPoints = 171;

enum class Preview
{
    none,
    sourceMix,          // the voice's waveform
    spectralColour,     // the low-pass response
    envelopeAndOrbit,   // the envelope
    modulationDepths    // the filter orbit
};

// Heights of the curve at p = n / 170, n = 0..170, about -0.9..0.9.
std::array<float, previewPoints> previewCurve (Preview, const ParameterSnapshot&) noexcept;
} // namespace mirn
