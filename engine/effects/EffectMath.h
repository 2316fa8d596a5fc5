#pragma once

// Small helpers shared by the effects: one-pole and glide coefficients, LFO
// phases, and the mix level that counts as "on".

#include "engine/RenderPass.h"
#include "engine/Simd.h"
#include "engine/SlowPhase.h"

#include <algorithm>
#include <cmath>

namespace mirn
{
constexpr double twoPi = 6.283185307179586;

// Low cut on the echo and diffusion sends, and the glide of their delay times.
constexpr double sendLowCutHz = 115.0;
constexpr double delayGlideSeconds = 0.085;

// g for state += (input - state) * g, a one-pole low-pass at hz.
inline double onePoleCoefficient (double hz, double sampleRate) noexcept
{
    return 1.0 - std::exp (-twoPi * hz / sampleRate);
}

// g for value += (target - value) * g, a glide with the given time constant.
inline double glideCoefficient (double seconds, double sampleRate) noexcept
{
    return 1.0 - std::exp (-1.0 / (seconds * sampleRate));
}

// Advances an LFO phase by n samples of increment cycles each.
inline void advancePhase (SlowPhase& phase, double increment, int n) noexcept
{
    for (int i = 0; i < n; ++i)
        phase.advance (increment);
}

// Per-sample values of one pass, with room to read them four at a time
// (declare them alignas (16)).
constexpr int lanePassLength = maxPassLength + simd::Sse2::width - 1;

// The LFO phase at each of the n samples of a pass (zeros after them), and
// the phase moved on past the pass.
inline void passPhases (SlowPhase& phase, double increment, int n, float* phases) noexcept
{
    for (int i = 0; i < n; ++i)
    {
        phases[i] = phase.value();
        phase.advance (increment);
    }
    std::fill (phases + n, phases + lanePassLength, 0.0f);
}

// Above this mix fraction an effect counts as switched on.
constexpr float effectOnThreshold = 0.00001f;

} // namespace mirn
