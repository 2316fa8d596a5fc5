#pragma once

// Maps one played key to the notes that sound: the key itself, a scale note, a
// fixed or scale chord, or one of eight pad chords.

#include "NoteSet.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace mirn
{
class HarmonyEngine
{
public:
    // Appends the harmony parameter group to the layout.
    static void addParameters (juce::AudioProcessorValueTreeState::ParameterLayout& layout);

    explicit HarmonyEngine (juce::AudioProcessorValueTreeState& parameters);

    // Audio thread. padIndex is -1 for an ordinary key, 0..7 for a pad.
    NoteSet notesForKey (int key, int padIndex) const noexcept;

    // The seven current chord gaps in seconds ("chordGap2".."chordGap8").
    void chordGaps (float (&gaps)[7]) const noexcept;

private:
    juce::AudioProcessorValueTreeState& parameters;
};
} // namespace mirn
