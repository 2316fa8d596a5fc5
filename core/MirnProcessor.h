#pragma once

// The object the host drives. It owns the parameter tree, the harmony engine,
// the sequencer, the synthesis engine and the identity of the current sound.
// Audio-thread work is processBlock() and what it calls; everything else runs
// on the message thread.

#include "common/KeyboardInput.h"
#include "common/ParameterView.h"
#include "common/SoundParameters.h"
#include "engine/Engine.h"
#include "harmony/HarmonyEngine.h"
#include "harmony/NoteRouter.h"
#include "sequencer/Sequence.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <functional>
#include <optional>

namespace mirn::state
{
struct Use;
}

class MirnProcessor : public juce::AudioProcessor, private mirn::NoteTarget
{
public:
    static constexpr int maxScratch = 256;
    static constexpr int minEditorWidth = 840;   // editor widths kept in a session
    static constexpr int maxEditorWidth = 1764;
    static constexpr double minTailSeconds = 150.0; // the tail reported to the host
    static constexpr int keyboardEventBytes = 4096;    // reserved for each keyboard's events
    static constexpr int sequencerEventBytes = 32768;  // reserved for the sequencer's events
    static_assert (keyboardEventBytes >= mirn::KeyboardInput::drainedBytes);
    static constexpr int maxSessionBytes = 1048576; // larger session blocks are refused unread; ours are about 12 KB

    // Makes the window for a processor. The plug-in entry passes the one that
    // makes the instrument's editor; without one (tests, tools) the processor
    // shows the framework's generic view of its parameters.
    using EditorFactory = std::function<juce::AudioProcessorEditor* (MirnProcessor&)>;

    explicit MirnProcessor (EditorFactory editorFactory = {});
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

    // Diagnostics (any thread): passes the engine silenced because they held
    // values that were not finite numbers (Engine::nonFiniteRecoveries).
    uint32_t nonFiniteRecoveries() const noexcept { return engine.nonFiniteRecoveries(); }
    // Test hook, only while no block is processed: a fault in the engine's state.
    void injectEngineFaultForTesting (mirn::Engine::FaultSite site) noexcept { engine.injectNonFiniteForTesting (site); }

    // Factory sounds, sound variation, state document and sound files.
    void loadFactorySound (int index);
    void loadRandomFactorySound();
    void evolveSound();
    // Evolve with given steps (normalised units): timbre moves spectrum and
    // cutoff, motion moves drift, wander and period, room moves space and bloom.
    void evolveSound (float timbre, float motion, float room);
    juce::ValueTree buildState();
    // Migrates, validates and applies a document as the given use (mirn::state::session,
    // soundFile or soundSnapshot); false and nothing changed when it is refused.
    bool applyState (juce::ValueTree document, const mirn::state::Use& use, const juce::String& name = {});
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
    // What prepareToPlay and reset both do: forget every key, waiting tone,
    // pattern position, meter and held note.
    void resetPlayState();

    std::optional<juce::AudioPlayHead::PositionInfo> hostPosition (int clock, int sync) const;
    mirn::ParameterSnapshot takeSnapshot() const noexcept;
    void publishMeters (const juce::AudioBuffer<float>& buffer);

    // Where the note router plays: the engine, step recording and the output bus.
    void noteOn (int channel, int note, float velocity, int keySlot, uint64_t serial) override;
    void noteOff (int channel, int keySlot, uint64_t serial) override;
    void controller (int channel, int number, int value) override;
    void pitchBend (int channel, int value) override;
    void channelPressure (int channel, float pressure) override;
    void recordKey (int note, int velocity) override;
    void render (int start, int count) override;

    mirn::NoteRouter router { harmony, *this };
    double sampleRate = 48000.0;
    mirn::KeyboardInput keyboardInput { keyboardState };
    mirn::KeyboardInput padInput { padKeyboardState };
    juce::MidiBuffer keyboardEvents;
    juce::MidiBuffer padEvents;
    juce::MidiBuffer sequencerEvents;
    juce::AudioBuffer<float>* output = nullptr; // the bus of the block being played
    mirn::ParameterView<mirn::numSoundParameters> sound;
    std::atomic<float>* echoSyncValue = nullptr;

public:
    juce::CriticalSection soundLock;

private:
    juce::String soundName;
    mirn::Engine engine;
    float scratchLeft[maxScratch] {};
    float scratchRight[maxScratch] {};
    EditorFactory editorFactory;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MirnProcessor)
};
