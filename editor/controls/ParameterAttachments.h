#pragma once

// A slider or a combo box bound to a parameter, like the framework's
// attachments but with one difference: the control always shows the value
// read back from the parameter, never the value a change notification carries.
// Hosts and plug-in wrappers announce values that the parameter did not take
// (one that is not a finite number is ignored, see common/FiniteParameters.h);
// a NaN inside a slider's value would keep the message thread busy for ever,
// an infinity would show an end of the range. Message thread only.

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace mirn
{
class SliderAttachment : private juce::Slider::Listener
{
public:
    SliderAttachment (juce::RangedAudioParameter& parameter, juce::Slider& slider);
    ~SliderAttachment() override;

private:
    void show();
    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    juce::RangedAudioParameter& parameter;
    juce::Slider& slider;
    juce::ParameterAttachment attachment;
    bool showing = false;

    JUCE_DECLARE_NON_COPYABLE (SliderAttachment)
};

class ComboBoxAttachment : private juce::ComboBox::Listener
{
public:
    ComboBoxAttachment (juce::RangedAudioParameter& parameter, juce::ComboBox& box);
    ~ComboBoxAttachment() override;

private:
    void show();
    void comboBoxChanged (juce::ComboBox*) override;

    juce::RangedAudioParameter& parameter;
    juce::ComboBox& box;
    juce::ParameterAttachment attachment;
    bool showing = false;

    JUCE_DECLARE_NON_COPYABLE (ComboBoxAttachment)
};
} // namespace mirn
