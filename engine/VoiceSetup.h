#pragma once

// The per-pass setup of the sounding voices: each voice's modulation and the
// values its layers hold for one pass (LayerSetup). setUpVoices() takes one
// voice at a time and is the reference; setUpVoicesInLanes() takes four
// voices at once in SSE2 lanes with the same operations in the same order and
// the same library exp2 and exp, so every value comes out bit for bit the
// same. That matters most for the phase increments: a difference in their
// last bit would add up over a held note. Audio thread; neither allocates.

#include "ChannelState.h"
#include "Modulation.h"
#include "ToneLayers.h"

namespace mirn
{
// What the voices' modulation reads in one pass besides the voice itself.
struct ModulationInputs
{
    const ChannelState* channels = nullptr; // the smoothed state of each MIDI channel
    const ParameterSnapshot* current = nullptr;
    OrbitPoint orbit;
    float orbitPhase = 0.0f;
    float tidePhase = 0.0f;
};

// The table band for the higher of the two Mirn frequencies: the fewest
// harmonics (2^band) whose highest one still reaches 0.46 of the rate, or all
// 64 for low notes.
int mirnBand (float highestMirnFrequency, float sampleRate) noexcept;

LayerSetup setUpLayers (const VoiceModulation& modulation, const ParameterSnapshot& current,
                        const PassConstants& pass) noexcept;

// setups[i] for voices[i], i < count.
void setUpVoices (const Voice* const* voices, int count, const ModulationInputs& inputs, const PassConstants& pass,
                  LayerSetup* setups) noexcept;
void setUpVoicesInLanes (const Voice* const* voices, int count, const ModulationInputs& inputs,
                         const PassConstants& pass, LayerSetup* setups) noexcept;

} // namespace mirn
