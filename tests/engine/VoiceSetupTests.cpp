// The lane setup of the vector paths gives every voice exactly the values of
// the one-voice-at-a-time reference, bit for bit: a last-bit difference in a
// phase increment would drift a held note's phase away from the reference.

#include "engine/Modulation.h"
#include "engine/VoiceSetup.h"
#include "engine/Wavetables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>

namespace
{
using namespace mirn;

struct Situation
{
    const char* what;
    float sampleRate;
    int voices;
    // Parameters at a random point of their range (else the defaults), and
    // channels with random bend, wheel, pressure and expression (else at rest).
    bool randomParameters;
    bool movedChannels;
};

// This and the next two functions draw from one shared generator. Adding, dropping or reordering a
// draw changes every random case that follows.
ParameterSnapshot parametersFor (const Situation& situation, std::mt19937& random)
{
    auto p = ParameterSnapshot::defaults();
    if (situation.randomParameters)
        for (int i = 0; i < numSoundParameters; ++i)
        {
            const auto& row = soundParameters()[(size_t) i];
            // The value is a plain float anywhere between the row's limits, not rounded to steps.
            p[i] = std::uniform_real_distribution<float> (row.minimum, row.maximum) (random);
        }
    return p;
}

std::array<ChannelState, 16> channelsFor (const Situation& situation, std::mt19937& random)
{
    std::array<ChannelState, 16> channels {};
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    // About a quarter of the channels get a bend of exactly 0; for the rest 2u - 1 spreads the
    // draw from -1 to 1. Without random movement the channels keep their initial values and
    // nothing is drawn.
    if (situation.movedChannels)
        for (auto& c : channels)
        {
            // Some channels keep a centred wheel: that is the reference's own branch.
            c.pitchBend = unit (random) < 0.25f ? 0.0f : 2.0f * unit (random) - 1.0f;
            c.modWheel = unit (random);
            c.pressure = unit (random);
            c.expression = unit (random);
        }
    return channels;
}

std::vector<Voice> voicesFor (const Situation& situation, std::mt19937& random)
{
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    std::vector<Voice> voices ((size_t) situation.voices);
    for (auto& v : voices)
    {
        v.active = true;
        // The channel indexes the array of 16 channel states, so it must stay within 0 to 15. With
        // 24 voices some must share a channel.
        v.channel = (int) (random() % 16);
        v.note = (int) (random() % 128);
        // Equal temperament around note 69: note 81 gives 880 Hz, note 57 gives 220 Hz.
        v.frequency = 440.0f * std::exp2 ((float) (v.note - 69) / 12.0f);
        v.velocityGain = 0.16f + 0.84f * unit (random);
        v.voicePhase = unit (random);
    }
    return voices;
}

bool sameBits (const LayerSetup& a, const LayerSetup& b)
{
    // Comparing bytes is stricter than comparing floats, as it tells 0.0 from -0.0. Padding would
    // bring in bytes of no meaning, and a field added to the struct stops the build here until the
    // count is adapted.
    static_assert (sizeof (LayerSetup) == 19 * sizeof (float), "compared as a whole: no padding");
    return std::memcmp (&a, &b, sizeof (LayerSetup)) == 0;
}
} // namespace

TEST (VoiceSetup, LanesGiveTheReferenceValuesBitForBit)
{
    const Situation situations[] = {
        { .what = "default sound, 24 voices", .sampleRate = 48000.0f, .voices = 24, .randomParameters = false, .movedChannels = false },
        { .what = "a group of one", .sampleRate = 44100.0f, .voices = 1, .randomParameters = true, .movedChannels = true },
        { .what = "groups of four and three", .sampleRate = 48000.0f, .voices = 7, .randomParameters = true, .movedChannels = true },
        { .what = "lowest rate", .sampleRate = 8000.0f, .voices = 24, .randomParameters = true, .movedChannels = true },
        { .what = "highest rate", .sampleRate = 384000.0f, .voices = 24, .randomParameters = true, .movedChannels = true },
        { .what = "96 kHz, channels at rest", .sampleRate = 96000.0f, .voices = 13, .randomParameters = true, .movedChannels = false },
    };

    const Wavetables& tables = wavetables();
    // A fixed seed repeats the same cases on each run with the same standard library, so the round
    // and voice named in a failure can be found again.
    std::mt19937 random (18);
    for (const auto& situation : situations)
        for (int round = 0; round < 200; ++round)
        {
            const auto current = parametersFor (situation, random);
            const auto channels = channelsFor (situation, random);
            auto voices = voicesFor (situation, random);
            // These point into voices, which must not grow or be reassigned while the lanes are
            // set up from them.
            std::vector<const Voice*> pointers;
            for (const auto& v : voices)
                pointers.push_back (&v);

            const float orbitPhase = std::uniform_real_distribution<float> (0.0f, 1.0f) (random);
            // The orbit is computed from the same parameters and phase that are stored next to it,
            // so the inputs agree with each other.
            const ModulationInputs inputs { channels.data(), &current, computeOrbit (current, orbitPhase), orbitPhase,
                                            std::uniform_real_distribution<float> (0.0f, 1.0f) (random) };
            const PassConstants pass { .tables = &tables, .sampleRate = situation.sampleRate };

            // In groups of eight lanes, as the widest path takes them.
            for (int first = 0; first < situation.voices; first += LayerLanes::maxLanes)
            {
                // The last group may be smaller: 13 voices give one group of eight and one of
                // five. Lanes beyond count hold no voice and are not compared.
                const int count = std::min (LayerLanes::maxLanes, situation.voices - first);
                LayerLanes lanes;
                setUpVoicesInLanes (pointers.data() + first, count, inputs, pass, lanes);
                for (int l = 0; l < count; ++l)
                {
                    const Voice& v = voices[(size_t) (first + l)];
                    // Lane l has to hold voice first + l; in the second group lane 2 is voice 10.
                    // Both sides get the same inputs and constants, so a mismatch comes from the
                    // setup itself.
                    ASSERT_TRUE (sameBits (setUpVoice (v, inputs, pass), lanes.lane (l)))
                        << situation.what << ", round " << round << ", voice " << first + l << " (note " << v.note << ")";
                }
            }
        }
}
