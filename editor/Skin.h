#pragma once

// The editor's look and feel: the dark blue colour scheme and the drawing of
// text buttons (page tabs, the search and favourite buttons, chevrons), combo
// boxes, linear and rotary sliders and the sliders' text boxes. The editor
// installs one for itself and its pages. Message thread only; drawing builds
// small paths and gradients on the fly, nothing is kept between calls.

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirn
{
class Skin : public juce::LookAndFeel_V4
{
public:
    Skin();

    // The small spaced capitals used for section titles ("KEYBOARD", "OUTPUT",
    // "FLIGHT PATH"): left-aligned and vertically centred in a 345 x 20 box.
    static void drawSectionTitle (juce::Graphics&, const juce::String& text, float x, float y, juce::Colour);

    // The small accent dot beside a box title or a caption, centred on (x, y).
    static void drawDot (juce::Graphics&, float x, float y, juce::Colour);

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool highlighted, bool down) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool down,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void drawComboBoxTextWhenNothingSelected (juce::Graphics&, juce::ComboBox&, juce::Label&) override;
    juce::Label* createComboBoxTextBox (juce::ComboBox&) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height,
                           float sliderPos, float minSliderPos, float maxSliderPos,
                           juce::Slider::SliderStyle, juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height,
                           float proportion, float startAngle, float endAngle, juce::Slider&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;

    // Menus, tooltips and questions in the skin's font as well.
    juce::Font getPopupMenuFont() override;
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;
    juce::Rectangle<int> getTooltipBounds (const juce::String& text, juce::Point<int> screenPosition,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

private:
    JUCE_DECLARE_NON_COPYABLE (Skin)
};
} // namespace mirn
