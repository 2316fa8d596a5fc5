#pragma once

// The menu that a right-click on a control bound to a parameter opens: the
// host's own menu for that parameter (automation, MIDI learn and whatever else
// the host offers) where the host provides one to the editor, otherwise a
// small menu of our own with "Set to default" and, for a control that takes
// typed values, "Enter value...". Message thread only.

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

namespace mirn
{
// Opens the menu for a right-click at position (in the control's coordinates).
// typeValue opens the control's value box; empty for a control without one.
void showParameterMenu (juce::Component& control, juce::RangedAudioParameter&, juce::Point<float> position,
                        std::function<void()> typeValue = {});

// For a control that sets several parameters (the Flight path pad): one
// submenu per parameter, each the host's items followed by our own.
void showParametersMenu (juce::Component& control, const juce::Array<juce::RangedAudioParameter*>&,
                         juce::Point<float> position);
} // namespace mirn
