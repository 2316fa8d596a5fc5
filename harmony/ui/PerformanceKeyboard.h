#pragma once

// The on-screen keyboard along the bottom of the editor: plays into the
// processor's keyboard state and shows the scale and the sounding notes.
// Message thread only.

#include "core/MirnProcessor.h"

#include <juce_audio_utils/juce_audio_utils.h>

class PerformanceKeyboard : public juce::MidiKeyboardComponent
{
public:
    explicit PerformanceKeyboard (MirnProcessor&);

    // Called by the editor's timer on every tick; repaints only on change.
    void updateFromProcessor();
    // Applies "keyboardKeys" and "keyboardOctave"; the octave box is enabled
    // except at 128 keys.
    void updateKeyboardRange (juce::Component& octaveBox);

private:
    MirnProcessor& processor;
};
