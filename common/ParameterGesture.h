#pragma once

// Parameter changes that the program makes itself (factory sounds, presets,
// variation, panels) reach the host as gestures, so hosts record and undo
// them. A value that is not a finite number changes nothing and reaches
// neither the host nor any listener. Message thread only.

#include <juce_audio_processors/juce_audio_processors.h>

namespace mirn
{
// Begin, set, end: one gesture for one change, in the parameter's own units.
void setInOneGesture (juce::RangedAudioParameter& parameter, float plainValue);

// The same for a value already in the normalised range 0..1.
void setNormalisedInOneGesture (juce::AudioProcessorParameter& parameter, float normalisedValue);

// A gesture that spans many changes, such as a mouse drag: it begins with the
// first change and ends with end(), with the next begin() or on destruction.
class ParameterDrag
{
public:
    ParameterDrag() = default;
    ~ParameterDrag();

    void begin (juce::RangedAudioParameter& parameter);
    void setPlain (float plainValue);
    void setNormalised (float normalisedValue);
    void end();
    bool isActive() const noexcept { return target != nullptr; }

private:
    juce::RangedAudioParameter* target = nullptr;

    JUCE_DECLARE_NON_COPYABLE (ParameterDrag)
};
} // namespace mirn
