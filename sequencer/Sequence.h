#pragma once

// The step sequencer: a 32-step pattern held entirely in parameters, played on
// the internal or the host clock.

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

namespace mirn
{
class Sequence
{
public:
    // Appends the 166 sequencer parameters to the layout.
    static void addParameters (juce::AudioProcessorValueTreeState::ParameterLayout& layout);

    explicit Sequence (juce::AudioProcessorValueTreeState& parameters);

    // Audio thread: empties midiOut and fills it with this block's notes.
    // position is the host position for the block, or nullptr for none.
    void renderBlock (juce::MidiBuffer& midiOut, int numSamples, double sampleRate,
                      const juce::AudioPlayHead::PositionInfo* position);
    void resetPlayback();

    // Audio thread: offers a played note-on to the armed step.
    void recordKey (int note, int velocity) noexcept;

    // Message thread.
    void writeRecordedKeys (juce::ValueTree& state) const;
    void clearRecordedKeys() noexcept;
    bool validateState (const juce::ValueTree& state) const;
    void setParameterValue (const juce::String& id, float plainValue);

    std::atomic<int> currentStep { -1 };
    std::atomic<int> recordStep { -1 };

private:
    juce::AudioProcessorValueTreeState& parameters;
};
} // namespace mirn
