/*
 * Turns one index into a finished slider and label: attach picks the layout, colours and names,
 * then binds the parameter and installs the text formatter last.
 */
#include "ParameterControl.h"

#include "Fonts.h"
#include "Palette.h"
#include "PageTable.h"
#include "ValueText.h"
#include "common/SoundParameters.h"

namespace mirn
{
namespace
{
constexpr float pi = juce::MathConstants<float>::pi;
} // namespace

void ParameterControl::attach (juce::RangedAudioParameter& parameter, int index, juce::Colour accent)
{
    // This index has no row in the sound table, so the table lookup below stays behind this test.
    const bool echoSync = index == echoSyncControl;
    const bool linear = index == param::master || index == param::orbitDepth;

    slider.setComponentID (parameter.getParameterID());
    if (linear)
    {
        slider.setSliderStyle (juce::Slider::LinearHorizontal);
        slider.setTextBoxStyle (juce::Slider::TextBoxRight, false, index == param::master ? 61 : 43, 24);
    }
    else
    {
        slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        // Clockwise from twelve o'clock, 219.6 to 500.4 degrees: a sweep of 280.8 degrees centred
        // on 2 pi, so the middle position points straight up.
        slider.setRotaryParameters (1.22f * pi, 2.78f * pi, true);
        slider.setTextBoxStyle (juce::Slider::TextBoxBelow, echoSync, 79, 24);
    }
    slider.setColour (juce::Slider::rotarySliderFillColourId, accent);
    slider.setColour (juce::Slider::textBoxTextColourId, index == param::master ? palette::text : accent);
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
    slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colours::transparentBlack);

    juce::String name, tooltip, unit;
    if (echoSync)
    {
        name = "Clock division";
        tooltip = "Echo timing. D = dotted, T = triplet. Free uses Echo time in milliseconds.";
    }
    else
    {
        const auto& row = soundParameters()[(size_t) index];
        name = row.name;
        tooltip = row.description;
        unit = row.unit;
    }
    slider.setTooltip (tooltip);
    slider.setName (name);
    slider.setTitle (name);

    // Only the visible label is shortened; the slider's name and title keep the full text.
    label.setText (index == param::orbitDepth ? "Orbit" : name, juce::dontSendNotification);
    label.setFont (skinFont (index == param::orbitDepth ? 13.5f : 16.0f));
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::textColourId, palette::text);
    label.setInterceptsMouseClicks (false, false);

    slider.attach (parameter, unit);
    // Assigned after attach, so this formatter is the one in force whatever attach sets.
    // updateText then rewrites the box, which assigning the function does not do by itself.
    slider.textFromValueFunction = [index] (double value) { return controlValueText (index, value); };
    slider.updateText();
}
} // namespace mirn
