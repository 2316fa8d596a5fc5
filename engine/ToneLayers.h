#pragma once

// The sound of one voice: Foundation sine, the two Mirn spectral oscillators,
// the Corona pair and the Stardust noise, the two-stage low-pass and the
// envelope, summed into the engine's output for one pass.

#include "Modulation.h"
#include "ParameterSnapshot.h"
#include "Voice.h"
#include "Wavetables.h"

namespace mirn
{
// Engine-wide values shared by every voice of one pass.
struct PassConstants
{
    const Wavetables* tables = nullptr;
    float sampleRate = 48000.0f;
    float attackStep = 0.0f;    // Arrival ramp increment per sample
    float releaseFactor = 1.0f; // Departure level factor per sample
    float bloomStep = 0.0f;     // Corona bloom ramp increment per sample
    float tailDecay = 0.0f;     // stolen-voice tail factor per sample
};

PassConstants makePassConstants (const Wavetables& tables, const ParameterSnapshot& current, float sampleRate,
                                 float tailDecay) noexcept;

// The table band for the higher of the two Mirn frequencies: the fewest
// harmonics (2^band) whose highest one still reaches 0.46 of the rate, or all
// 64 for low notes.
int mirnBand (float highestMirnFrequency, float sampleRate) noexcept;

// Adds n samples of the voice to left and right and advances its state.
void renderVoice (Voice& voice, const VoiceModulation& modulation, const ParameterSnapshot& current,
                  const PassConstants& pass, float* left, float* right, int n) noexcept;

} // namespace mirn
