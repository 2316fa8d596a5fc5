#pragma once

// One sound control of the editor: a slider on a parameter and the label
// under it. Rotary for every row except "master" and "orbitDepth", which are
// horizontal. Message thread only.

#include "controls/ControlSlider.h"

namespace mirn
{
struct ParameterControl
{
    // Styles the slider and label for control index (a sound table row, or
    // numSoundParameters for "echoSync") in its accent and attaches the parameter.
    void attach (juce::RangedAudioParameter& parameter, int index, juce::Colour accent);

    ControlSlider slider;
    juce::Label label;
};
} // namespace mirn
