#pragma once

// The synthesis engine: 24 voices, 16 channels of controller state, the
// smoothed sound parameters and the effects chain. Every member function runs
// on the audio thread and none allocates after prepare().

#include "ParameterSnapshot.h"
#include "effects/EffectsChain.h"

#include <atomic>
#include <cstdint>

namespace mirn
{
struct HeldNoteMask
{
    uint64_t words[2] {};
};

class Engine
{
public:
    static constexpr int numVoices = 24;
    static constexpr int numChannels = 16;
    static constexpr int maxPass = 32;

    Engine();

    void prepare (double sampleRate, const ParameterSnapshot& snapshot, float trimDb);
    void reset();
    void setParameters (const ParameterSnapshot& snapshot, float trimDb);

    void noteOn (int channel, int note, float velocity, int keySlot, uint64_t serial);
    void noteOff (int channel, int keySlot, uint64_t serial);
    void controller (int channel, int number, int value);
    void pitchBend (int channel, int value);
    void channelPressure (int channel, float pressure);

    // Overwrites both arrays with the next numSamples of output.
    void render (float* left, float* right, int numSamples);

    HeldNoteMask heldNotes() const noexcept;
    int activeVoiceCount() const noexcept;

    std::atomic<float> orbitDisplayPhase { 0.0f };

private:
    float sampleRate = 48000.0f;
    ParameterSnapshot target, current;
    EffectsChain effects;
};

} // namespace mirn
