#pragma once

// One sound control of the editor: a slider on a parameter, the label under
// it and the attachment between them. Rotary for every row except "master"
// and "orbitDepth", which are horizontal. Message thread only.

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace mirn
{
struct ParameterControl
{
    // Styles the slider and label for control index (a sound table row, or
    // numSoundParameters for "echoSync") in its accent and attaches the parameter.
    void attach (juce::RangedAudioParameter& parameter, int index, juce::Colour accent);

    juce::Slider slider;
    juce::Label label;
    std::unique_ptr<juce::SliderParameterAttachment> attachment;
};
} // namespace mirn
