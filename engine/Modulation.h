#pragma once

// The slow motion of the instrument: the orbit and tide oscillators, the XY
// orbit of Spectrum and Drift, and the per-voice values derived from them and
// from the channel's wheel, pressure and bend. All of it is evaluated once per
// render pass.

#include "ChannelState.h"
#include "ParameterSnapshot.h"
#include "Voice.h"

namespace mirn
{
// Spectrum and Drift after the XY orbit, as the voices read them.
struct OrbitPoint
{
    float spectralOffset = 0.0f; // 0..3, morph position before modulation
    float driftDepth = 0.0f;     // 0..1
    bool orbiting = false;       // the orbit moves the point (depth above zero)
};

OrbitPoint computeOrbit (const ParameterSnapshot& current, float orbitPhase) noexcept;

// What one voice plays during one pass.
struct VoiceModulation
{
    float frequency = 0.0f;      // note frequency after pitch bend, Hz
    float frequencyA = 0.0f;     // Mirn A, Hz
    float frequencyB = 0.0f;     // Mirn B, Hz
    float morph = 0.0f;          // spectral morph position, unclamped
    float filterExponent = 0.0f; // octaves added to the cutoff
    float travel = 0.0f;         // stereo travel J
    float amplitude = 0.0f;      // G: tide, velocity, the voice level and expression
};

VoiceModulation modulateVoice (const Voice& voice, const ChannelState& channel, const OrbitPoint& orbit,
                               const ParameterSnapshot& current, float orbitPhase, float tidePhase) noexcept;

// Cycle lengths in seconds of the two slow oscillators for an orbit period.
inline float orbitCycleSeconds (float period) noexcept { return period; }
inline float tideCycleSeconds (float period) noexcept { return 1.637f * period + 1.3f; }

// The share of a cycle lasting cycleSeconds that n samples cover.
inline double phaseStep (int n, float cycleSeconds, float sampleRate) noexcept
{
    return (double) n / ((double) cycleSeconds * (double) sampleRate);
}

} // namespace mirn
