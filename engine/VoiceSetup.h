#pragma once

// The per-pass setup of the sounding voices: each voice's modulation and the
// values its layers hold for one pass. setUpVoice() takes one voice and is
// the reference; setUpVoicesInLanes() sets up the voices of one lane group
// four at a time in SSE2 lanes with the same operations in the same order and
// the same portable exp2 and exp, so every value comes out bit for bit the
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

// The reference setup of one voice.
LayerSetup setUpVoice (const Voice& voice, const ModulationInputs& inputs, const PassConstants& pass) noexcept;

// The LayerSetup values of the voices of one lane group, lane by lane, as
// the vector kernels read them.
struct alignas (32) LayerLanes
{
    static constexpr int maxLanes = 8;
    uint32_t tableLow[maxLanes], tableHigh[maxLanes];
    uint32_t incA[maxLanes], incB[maxLanes], incF[maxLanes], incC[maxLanes], incU[maxLanes];
    float morph[maxLanes];
    float mirnALeft[maxLanes], mirnARight[maxLanes], mirnBLeft[maxLanes], mirnBRight[maxLanes];
    float coronaLeft[maxLanes], coronaRight[maxLanes];
    float gainF[maxLanes], gainU[maxLanes], gainN[maxLanes], filter[maxLanes], amplitude[maxLanes];

    LayerSetup lane (int l) const noexcept;
};

// Lanes 0 to count - 1 for voices[0] to voices[count - 1] (count at most
// maxLanes); the lanes after them repeat the last voice up to a multiple of four.
void setUpVoicesInLanes (const Voice* const* voices, int count, const ModulationInputs& inputs,
                         const PassConstants& pass, LayerLanes& lanes) noexcept;

} // namespace mirn
