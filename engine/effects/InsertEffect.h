#pragma once

// The shape every insert effect of the chain (saturation, chorus, flanger)
// has: prepare() sizes its memory for the rate, clear() forgets what it
// holds, setPass() takes the pass's values from a small settings struct of
// its own (filled by EffectsChain, in the parameters' own units) and
// process() runs both channels of a pass of at most maxPassLength samples in
// place. Only prepare() allocates.

#include "engine/RenderPass.h"

#include <concepts>

namespace mirn
{
template <typename Effect>
concept InsertEffect = requires (Effect effect, const typename Effect::Settings& settings, float* samples, int n,
                                 float sampleRate)
{
    effect.prepare (sampleRate);
    { effect.clear() } noexcept;
    { effect.setPass (settings) } noexcept;
    { effect.process (samples, samples, n) } noexcept;
    // The mix fraction (0..1) the chain switches the effect on and off by.
    { settings.mixFraction() } noexcept -> std::same_as<float>;
};
} // namespace mirn
