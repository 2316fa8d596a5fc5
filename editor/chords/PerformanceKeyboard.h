#pragma once

// The on-screen keyboard along the bottom of the editor. It plays into the
// processor's keyboardState (the lock-free keyboard input carries its keys to
// the audio thread), marks the tones of the current scale with a stripe (the
// tonic amber, the others blue) and draws every note that the synthesizer is
// sounding, after harmony and strumming, as pressed. Message thread only; a
// tick that finds nothing new neither allocates nor repaints.

#include "core/MirnProcessor.h"
#include "harmony/Catalogue.h"
#include "harmony/NoteSet.h"

#include <juce_audio_utils/juce_audio_utils.h>

class PerformanceKeyboard : public juce::MidiKeyboardComponent
{
public:
    explicit PerformanceKeyboard (MirnProcessor&);

    // Called by the editor's timer on every tick: reads the sounding notes,
    // the tonic and the scale, and repaints the keys that changed.
    void updateFromProcessor();

    // Applies "keyboardKeys" and "keyboardOctave" to the shown range; the
    // octave box is enabled except at 128 keys, which show every note.
    void updateKeyboardRange (juce::Component& octaveBox);

    void drawWhiteNote (int note, juce::Graphics&, juce::Rectangle<float> area, bool isDown, bool isOver,
                        juce::Colour lineColour, juce::Colour textColour) override;
    void drawBlackNote (int note, juce::Graphics&, juce::Rectangle<float> area, bool isDown, bool isOver,
                        juce::Colour noteFillColour) override;

private:
    juce::Colour markerColour (int note) const;
    void drawOctaveName (juce::Graphics&, int note, juce::Rectangle<float> key) const;
    void drawMarkerAndDot (juce::Graphics&, juce::Rectangle<float> area, juce::Colour marker, bool down) const;
    void repaintKeys (mirn::NoteSet changed);

    MirnProcessor& processor;
    std::atomic<float>* tonicValue = nullptr;
    std::atomic<float>* scaleValue = nullptr;
    std::atomic<float>* keysValue = nullptr;
    std::atomic<float>* octaveValue = nullptr;

    mirn::NoteSet soundingNotes;
    mirn::PitchClassMask scaleMask = 0; // of the shown scale, tonic at bit 0
    int tonic = -1;
    int scaleIndex = -1;
    int shownKeys = -1;
    int shownOctave = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PerformanceKeyboard)
};
