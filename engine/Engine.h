#pragma once

// The synthesis engine: 24 voices, 16 channels of controller state, the
// smoothed sound parameters and the effects chain. Every member function runs
// on the audio thread and none allocates after prepare().

#include "ChannelState.h"
#include "ParameterSnapshot.h"
#include "RenderPass.h"
#include "Simd.h"
#include "SlowPhase.h"
#include "ToneLayers.h"
#include "Voice.h"
#include "Wavetables.h"
#include "effects/EffectsChain.h"

#include <array>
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
    static constexpr int maxPass = maxPassLength;
    static constexpr float lowestSampleRate = 8000.0f;

    // The echo's repeats stay audible for this many seconds per millisecond
    // of echo time; the output goes on at least that long after the last voice.
    static constexpr double echoTailSecondsPerMs = 0.075;
    static constexpr double minIdleTailSeconds = 94.0;

    Engine();

    void prepare (double sampleRate, const ParameterSnapshot& snapshot, float trimDb);
    void reset();
    // A value in the snapshot that is not a finite number keeps the previous one.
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

    // Read-only views for displays and diagnostics.
    const std::array<Voice, numVoices>& voices() const noexcept { return voiceRecords; }
    const ParameterSnapshot& smoothedParameters() const noexcept { return current; }
    float effectiveSampleRate() const noexcept { return sampleRate; }
    float tideDisplayPhase() const noexcept { return tidePhase.value(); }

    std::atomic<float> orbitDisplayPhase { 0.0f };

    // A pass whose output holds a sample that is not a finite number is
    // silenced, and whatever holds such a value (voices, effect memory,
    // smoothed values) is cleared before the next pass. This counts those
    // recoveries, for diagnostics; nothing is logged.
    uint32_t nonFiniteRecoveries() const noexcept { return recoveries.load (std::memory_order_relaxed); }

    // Test hook: puts a NaN where a fault would, into the filters of every
    // sounding voice or into the input of the effects in the next pass.
    enum class FaultSite
    {
        voices,
        effects
    };
    void injectNonFiniteForTesting (FaultSite site) noexcept;

private:
    void renderPass (float* left, float* right, int n);
    void renderVoices (float* left, float* right, int n);
    void smooth (int n);
    void detectSilence (const float* left, const float* right, int n);
    void recoverFromNonFinite (float* left, float* right, int n) noexcept;
    void updateTrim (float trimDb);
    void jumpEchoTimeIfIdle();
    int chooseVoice() const noexcept;
    void release (Voice& voice) noexcept;

    const Wavetables& tables;
    const simd::Path path = simd::defaultPath(); // the voices' code path, fixed at construction
    float sampleRate = 48000.0f;
    ParameterSnapshot target, current;
    std::array<Voice, numVoices> voiceRecords {};
    std::array<ChannelState, numChannels> rawChannels {}, smoothedChannels {};

    uint64_t noteCounter = 0;
    float trimDb = 0.0f;
    float trimGainTarget = 1.0f, trimGainCurrent = 1.0f;
    std::array<float, maxPass + 1> smoothingCoefficient {};
    float tailDecay = 0.0f;
    EnvelopeSteps envelopeSteps;
    int64_t tailCountdown = 0;
    int64_t silentSamples = 0;
    SlowPhase orbitPhase, tidePhase;
    std::atomic<uint32_t> recoveries { 0 };
    bool faultInEffectsInput = false;

    EffectsChain effects;
};

} // namespace mirn
