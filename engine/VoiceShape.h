#pragma once

// The numbers that shape what a voice plays in a pass: how the orbit and tide
// readings move its pitch, spectrum, filter, pan and level, and the gains and
// placement of its layers. The scalar setup (modulateVoice, setUpVoice) and
// its lane version read them from here, so the two cannot drift apart.

namespace mirn::voiceShape
{
// Each voice reads the orbit as t = sin1 (orbit phase + voice phase) and the
// tide as w = sin1 (tideVoiceRatio x voice phase + tide phase + tideOffset).
constexpr float tideVoiceRatio = 0.79f;
constexpr float tideOffset = 0.37f;

// Drift depth: the orbit point's drift plus the wheel's share, capped.
constexpr float wheelDrift = 0.48f;
constexpr float maxDriftDepth = 1.3f;
// Cents the two Mirn oscillators drift by per unit of depth, through t and w.
constexpr float driftCentsA = 7.0f;
constexpr float driftCentsB = 9.0f;

// Spectral morph: t and w per unit of depth, and channel pressure.
constexpr float orbitMorph = 0.63f;
constexpr float tideMorph = 0.25f;
constexpr float pressureMorph = 0.45f;

// Octaves the cutoff moves by at full pressure and full wheel.
constexpr float pressureFilter = 1.8f;
constexpr float wheelFilter = 0.7f;

// Stereo travel and amplitude tide per percent of their parameters.
constexpr float travelPerPercent = 0.0026f;
constexpr float tidePerPercent = 0.0048f;

// The level of one voice before its layers.
constexpr float voiceLevel = 0.26f;

// Layer gains per percent of their levels (Mirn, Corona, Foundation, Stardust),
// and the fixed gain of the upper partial that rides 1.503 times the Corona.
constexpr float mirnGain = 0.0067f;
constexpr float coronaGain = 0.0055f;
constexpr float foundationGain = 0.008f;
constexpr float noiseGain = 0.00052f;
constexpr float upperGain = 0.34f;
constexpr float upperRatio = 1.503f;

// Placement: each Mirn oscillator sits mostly on one side, the Corona near
// the centre; the stereo travel moves all of them.
constexpr float mirnNearSide = 0.75f;
constexpr float mirnFarSide = 0.25f;
constexpr float coronaSide = 0.87f;

// A component fades from full at 0.44 of the rate to silence at 0.48.
constexpr float fadeEnd = 0.48f;
constexpr float fadeSlope = 25.0f;
// The highest Mirn harmonic reaches this share of the rate.
constexpr float bandReach = 0.46f;
// The low-pass cutoff stays between 35 Hz and 0.43 of the rate.
constexpr float minCutoffHz = 35.0f;
constexpr float maxCutoffShare = 0.43f;
} // namespace mirn::voiceShape
