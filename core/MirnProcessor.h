#pragma once

// The object the host drives. It owns the parameter tree, the harmony engine,
// the sequencer, the synthesis engine and the identity of the current sound.
// Audio-thread work is processBlock() and what it calls; everything else runs
// on the message thread.

#include "../engine/Engine.h"
#include "../harmony/ChordScheduler.h"
#include "../harmony/HarmonyEngine.h"
#include "../sequencer/Sequence.h"
#include "KeyboardInput.h"
#include "SoundParameters.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

class MirnProcessor : public juce::AudioProcessor
{
public:
    static constexpr int numKeySlots = 264;   // notes, +128 for pads, +136 for the sequencer
    static constexpr int padSlotOffset = 128;
    static constexpr int sequencerSlotOffset = 136;
    static constexpr int maxScratch = 256;
    static constexpr int minEditorWidth = 840;   // editor widths kept in a session
    static constexpr int maxEditorWidth = 1764;
    static constexpr int maxSessionBytes = 1048576; // larger session blocks are refused unread; ours are about 12 KB

    MirnProcessor();
    ~MirnProcessor() override;

    //==========================================================================
    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool supportsMPE() const override;
    bool isMidiEffect() const override;
    void reset() override;
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int) override;
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    //==========================================================================
    // Sound identity (message thread).
    juce::String currentSoundName() const;
    void setSoundIdentity (const juce::String& name, int factory, float trim);
    void soundValues (float (&values)[mirn::numSoundParameters]) const;

    // Where the engine's orbit stands now, 0..1 of a turn (any thread).
    float orbitDisplayPhase() const noexcept { return engine.orbitDisplayPhase.load (std::memory_order_relaxed); }

    // Factory sounds, sound variation, state document and sound files.
    void loadFactorySound (int index);
    void loadRandomFactorySound();
    void evolveSound();
    // Evolve with given steps (normalised units): timbre moves spectrum and
    // cutoff, motion moves drift, wander and period, room moves space and bloom.
    void evolveSound (float timbre, float motion, float room);
    juce::ValueTree buildState();
    bool applyState (juce::ValueTree document, bool asSession, const juce::String& name, bool liveOnly);
    bool restoreSoundSnapshot (const juce::MemoryBlock& block);
    bool saveSoundFile (const juce::File& file);
    bool loadSoundFile (const juce::File& file);
    static juce::File userSoundFolder();
    static juce::File legacySoundFolder();

    //==========================================================================
    // Members in construction order.
    std::atomic<double> currentBpm { 96.0 };
    juce::AudioProcessorValueTreeState parameters;
    mirn::HarmonyEngine harmony;
    juce::MidiKeyboardState keyboardState;
    juce::MidiKeyboardState padKeyboardState;
    std::atomic<uint64_t> heldNotesMask[2] { { 0 }, { 0 } };
    std::atomic<int> editorWidth { 1120 };
    mirn::Sequence sequence;
    std::atomic<float> peakLevels[2] { { 0.0f }, { 0.0f } };
    std::atomic<int> activeVoices { 0 };
    std::atomic<int> soundSerial { 0 };

    std::atomic<int> factoryIndex { 0 };
    std::atomic<float> trimDb { 0.0f };

private:
    struct KeyCounter
    {
        uint64_t onCount = 0;
        uint64_t offCount = 0;
    };

    void renderUpTo (juce::AudioBuffer<float>& buffer, int& rendered, int position);
    void renderInto (juce::AudioBuffer<float>& buffer, int start, int count);
    void dispatch (const juce::MidiMessage& message, int source);
    void clearKeyCounters() noexcept;
    void publishMeters (const juce::AudioBuffer<float>& buffer);
    mirn::ParameterSnapshot takeSnapshot() const noexcept;

    std::array<std::array<KeyCounter, numKeySlots>, 16> keyCounters {};
    mirn::ChordScheduler chordScheduler;
    double sampleRate = 48000.0;
    mirn::KeyboardInput keyboardInput { keyboardState };
    mirn::KeyboardInput padInput { padKeyboardState };
    juce::MidiBuffer keyboardEvents;
    juce::MidiBuffer padEvents;
    juce::MidiBuffer sequencerEvents;
    std::atomic<float>* echoSyncValue = nullptr;
    std::array<std::atomic<float>*, mirn::numSoundParameters> rawSoundValues {};
    std::atomic<float>* seqClockValue = nullptr;
    std::atomic<float>* seqTempoValue = nullptr;

public:
    juce::CriticalSection soundLock;

private:
    juce::String soundName;
    mirn::Engine engine;
    float scratchLeft[maxScratch] {};
    float scratchRight[maxScratch] {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MirnProcessor)
};
