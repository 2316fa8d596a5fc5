/*
 * Turns the two slow phases and a channel's controller state into one voice's pitches, morph,
 * filter offset, stereo travel and level for a pass. computeOrbit comes first because
 * modulateVoice reads its OrbitPoint; neither keeps state between calls.
 */
#include "Modulation.h"

#include "PortableMath.h"
#include "VoiceShape.h"
#include "Wavetables.h"

#include <algorithm>
#include <cmath>

namespace mirn
{
namespace
{
// Moves a unit value toward an edge by reading times the room left to it.
float reach (float base, float reading, float depth) noexcept
{
    // With base in 0..1 and reading times depth in -1..1, the result stays in 0..1: from 0.8 at
    // full depth, a reading of 0.5 gives 0.9 and one of -0.5 gives 0.4.
    return base + reading * depth * (reading < 0.0f ? base : 1.0f - base);
}
} // namespace

OrbitPoint computeOrbit (const ParameterSnapshot& current, float orbitPhase) noexcept
{
    float spectrum = current[param::spectrum] / 100.0f;
    float drift = current[param::drift] / 100.0f;
    const float depthPercent = current[param::orbitDepth];
    const bool orbiting = depthPercent > 0.0001f;

    if (orbiting)
    {
        const float depth = depthPercent / 100.0f;
        spectrum = reach (spectrum, sin1 (orbitPhase), depth);
        // A quarter cycle ahead of Spectrum, so the point circles instead of sweeping along a
        // diagonal.
        drift = reach (drift, sin1 (orbitPhase + 0.25f), depth);
    }
    return { 3.0f * spectrum, drift, orbiting };
}

VoiceModulation modulateVoice (const Voice& voice, const ChannelState& channel, const OrbitPoint& orbit,
                               const ParameterSnapshot& current, float orbitPhase, float tidePhase) noexcept
{
    using namespace voiceShape;
    const float t = sin1 (orbitPhase + voice.voicePhase);
    const float w = sin1 (tideVoiceRatio * voice.voicePhase + tidePhase + tideOffset);

    VoiceModulation m;
    // A bend of 1 raises the pitch by a sixth of an octave, two semitones; at zero the exponential
    // is skipped.
    m.frequency = channel.pitchBend != 0.0f ? voice.frequency * portable::exp2 (channel.pitchBend / 6.0f)
                                            : voice.frequency;

    const float depth = std::min (orbit.driftDepth + wheelDrift * channel.modWheel, maxDriftDepth);
    const float halfSeparation = current[param::detune] / 2.0f;
    // Detune is split evenly: at 10 cents, A sits 5 below and B 5 above before drift.
    m.frequencyA = m.frequency * portable::exp2 ((driftCentsA * depth * t - halfSeparation) / 1200.0f);
    m.frequencyB = m.frequency * portable::exp2 ((driftCentsB * depth * w + halfSeparation) / 1200.0f);

    m.morph = (orbitMorph * t + tideMorph * w) * depth + orbit.spectralOffset + pressureMorph * channel.pressure;
    m.filterExponent = t * current[param::sweep] + pressureFilter * channel.pressure + wheelFilter * channel.modWheel;
    m.travel = current[param::wander] * travelPerPercent * w;

    const float tideFactor = 1.0f - current[param::tide] * tidePerPercent * (1.0f - w);
    m.amplitude = tideFactor * voice.velocityGain * voiceLevel * channel.expression;
    return m;
}

} // namespace mirn
