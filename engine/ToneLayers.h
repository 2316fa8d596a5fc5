#pragma once

// The sound of one voice: Foundation sine, the two Mirn spectral oscillators,
// the Corona pair and the Stardust noise, the two-stage low-pass and the
// envelope. This header holds what every code path shares: the per-pass
// constants, the envelope steps, the per-voice layer values and the
// fixed-point phases. The paths themselves are declared in VoicePaths.h: the
// scalar reference renders one voice at a time, sample by sample; the vector
// paths render several voices at once in the lanes of one register. Audio
// thread; nothing here allocates.

#include "ParameterSnapshot.h"
#include "RenderPass.h"
#include "Simd.h"
#include "Voice.h"
#include "Wavetables.h"

#include <algorithm>
#include <cstdint>

namespace mirn
{
// How the envelope and the Corona bloom move over a pass. Sample i of a pass
// counts from the values its voice had when the pass began: the Arrival and
// bloom ramps have moved on by attackAfter[i] and bloomAfter[i] (i + 1
// steps), and a releasing level has been multiplied by releaseAfter[i] (the
// factor to the power i + 1). No sample builds on the rounded result of the
// one before it, so a step far below a float's resolution near 1 still
// counts in full, and finishEnvelope() carries the values on from pass to
// pass in double precision. Each per-sample value is stored once per lane of
// the widest register, so that the vector paths read it with a plain load.
struct alignas (32) EnvelopeSteps
{
    static constexpr int copies = simd::Avx2::width;
    float attackAfter[maxPassLength][copies] {};
    float bloomAfter[maxPassLength][copies] {};
    float releaseAfter[maxPassLength][copies] {};
    double attackStep = 0.0; // Arrival ramp increment per sample
    double bloomStep = 0.0;  // Corona bloom ramp increment per sample
    double releaseOver[maxPassLength] {}; // releaseAfter in double precision

    // Sets the steps for the smoothed rise, fall and bloom; a call with the
    // values and the rate of the last one has nothing to do.
    void update (const ParameterSnapshot& current, float sampleRate) noexcept;

private:
    float rise = -1.0f, fall = -1.0f, bloom = -1.0f, rate = -1.0f;
};

// Engine-wide values shared by every voice of one pass.
struct PassConstants
{
    const Wavetables* tables = nullptr;
    const EnvelopeSteps* envelope = nullptr;
    float sampleRate = 48000.0f;
    float tailDecay = 0.0f; // stolen-voice tail factor per sample
};

// Moves the voice's envelope and bloom on by the n samples of the pass.
inline void finishEnvelope (Voice& voice, const EnvelopeSteps& steps, int n) noexcept
{
    if (n <= 0)
        return;
    if (voice.releasing)
    {
        voice.level *= steps.releaseOver[n - 1];
    }
    else
    {
        voice.attackRamp = std::min (1.0, voice.attackRamp + (double) n * steps.attackStep);
        voice.level = (3.0 - 2.0 * voice.attackRamp) * voice.attackRamp * voice.attackRamp;
    }
    voice.bloomRamp = std::min (1.0, voice.bloomRamp + (double) n * steps.bloomStep);
}

// Oscillator phases are 32-bit fractions of a cycle, so they wrap for free:
// the top 11 bits index a 2048-point table with a guard point, the low 21
// bits interpolate.
namespace phase
{
constexpr int fractionBits = 32 - 11;
constexpr uint32_t fractionMask = (1u << fractionBits) - 1u;
constexpr float fractionScale = 1.0f / (float) (1 << fractionBits);

inline uint32_t fromCycles (float cycles) noexcept
{
    // Truncation instead of floor: for a negative value the result differs by
    // a whole cycle, which the 32-bit wrap removes.
    const double fraction = (double) cycles - (double) (int64_t) cycles;
    return (uint32_t) (int64_t) (fraction * 4294967296.0 + 0.5); // 2^32 wraps to 0
}
} // namespace phase

// What one voice's layers hold constant for a pass. Tables are given as
// offsets in floats from the first spectral table, so that lanes of one
// register can read different tables.
struct LayerSetup
{
    int32_t tableLow;  // spectral table of the lower morph station
    int32_t tableHigh; // and of the next one
    float morphFraction;
    uint32_t incrementA, incrementB, incrementFoundation, incrementCorona, incrementUpper;
    // Layer gains folded into the stereo placement.
    float mirnALeft, mirnARight, mirnBLeft, mirnBRight, coronaLeft, coronaRight;
    float gainFoundation, gainUpper, gainNoise;
    float filterCoefficient;
    float amplitude; // G
};

// The first float of the tables that LayerSetup's offsets count from, and
// the offset of the sine table.
inline const float* tableBase (const Wavetables& tables) noexcept { return tables.spectral[0][0]; }
inline int32_t sineOffset (const Wavetables& tables) noexcept { return (int32_t) (tables.sine - tableBase (tables)); }

// States that have decayed far below audibility are set to zero so that a
// voice never keeps computing with denormal numbers.
constexpr float negligibleState = 1.0e-20f;

} // namespace mirn
