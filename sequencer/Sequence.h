#pragma once

// The step sequencer: a 32-step pattern held entirely in parameters, played on
// the internal or the host clock, recorded from played keys, saved as pattern
// files and exported as MIDI files.

#include "common/ParameterInfo.h"
#include "common/ParameterView.h"
#include "sequencer/FactoryPatterns.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

namespace mirn
{
struct PatternGrid;

class Sequence
{
public:
    enum Setting
    {
        clockSetting, tempoSetting, divisionSetting, lengthSetting, rootSetting, swingSetting,
        numSettings
    };
    enum StepField
    {
        pitchField, velocityField, gateField, repeatsField, octaveField,
        numStepFields
    };
    enum Clock
    {
        clockOff, clockInternal, clockHost
    };

    static constexpr int numParameters = numSettings + numPatternSteps * numStepFields; // 166

    // Appends the 166 sequencer parameters in host order: the six settings,
    // then pitch, velocity, gate and repeats of steps 1..32, then the 32 octaves.
    static void describeParameters (ParameterInfos& infos);

    static juce::StringArray divisionNames();
    static juce::String settingParameterId (int setting);
    // step 0..31, field 0..4: step index 4 and field 2 give "step5gate".
    static juce::String stepParameterId (int step, int field);

    // The folders for pattern files and dragged MIDI clips.
    static juce::File patternFolder();
    static juce::File clipFolder();

    explicit Sequence (juce::AudioProcessorValueTreeState& parameters);

    // Audio thread: empties midiOut and fills it with this block's notes.
    // position is the host position for the block, or nullptr for none.
    void renderBlock (juce::MidiBuffer& midiOut, int numSamples, double sampleRate,
                      const juce::AudioPlayHead::PositionInfo* position);
    // Returns to idle without sending MIDI; only while no block is processed.
    void resetPlayback();

    // Audio thread: offers a played note-on to the armed step.
    void recordKey (int note, int velocity) noexcept;

    // Any thread: step index 0..31 from the raw parameter values.
    StepValues readStep (int step) const noexcept;
    // Any thread: a setting's plain value.
    float readSetting (Setting setting) const noexcept { return parameters.read (setting); }

    // Message thread. setParameterValue sets one of the sequencer's own
    // parameters ("seqTempo", "step5gate"); other ids are ignored.
    void setParameterValue (const juce::String& id, float plainValue);
    void loadFactoryPattern (int index);
    int findFactoryPattern() const; // index of the equal factory pattern, or -1

    void applyRecordedKeys();
    void writeRecordedKeys (juce::ValueTree& state) const;
    void clearRecordedKeys() noexcept;
    bool validateState (const juce::ValueTree& state) const;

    bool savePattern (const juce::File& file) const;
    bool loadPattern (const juce::File& file);
    juce::MemoryBlock midiFileBytes() const; // the standard MIDI file of the pattern; empty on failure
    bool writeMidiFile (const juce::File& file) const;
    juce::File exportDragClip (const juce::File& folder) const; // no file on failure

    std::atomic<int> currentStep { -1 }; // step under the play position; -1 when idle
    std::atomic<int> recordStep { -1 };  // step that receives played keys; -1 when off
    std::atomic<double> hostTempo { 96.0 };

private:
    static constexpr int stepHandle (int step, int field) { return numSettings + step * numStepFields + field; }
    static juce::String handleId (int handle);

    struct RecordedKey
    {
        int pitch;
        int octave;
        int velocity;
    };
    static RecordedKey decodeRecordedKey (int slot) noexcept;

    int readInt (int handle) const noexcept { return parameters.readInt (handle); }
    PatternGrid readGrid() const noexcept;
    void setHandleValue (int handle, float plainValue);
    bool valueTextFits (int handle, const juce::String& text) const;
    void endSoundingNote (juce::MidiBuffer& midiOut, int sample);
    void stopPlayback (juce::MidiBuffer& midiOut);

    ParameterView<numParameters> parameters;
    std::array<std::atomic<int>, numPatternSteps> recordedKeys {};

    // Playback state, audio thread only.
    double lastEndBeat = 0.0;
    double noteOffBeat = 0.0;
    int soundingNote = -1;
    int lastClockMode = clockOff;
    bool running = false;
};
} // namespace mirn
