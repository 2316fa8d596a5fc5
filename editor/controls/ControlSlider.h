#pragma once

// A knob or slider on a parameter that handles as musicians expect of a
// professional instrument:
// - a drag moves the value by the distance moved, and with Shift held a
//   tenth as far, whenever Shift goes down or up during the drag;
// - a double-click returns the parameter's default;
// - one Tab stop: the arrow keys step 1 % of the travel (0.1 % with Shift),
//   Page Up and Down 10 %, Home and End go to the ends; Return or a typed
//   digit opens the value box, whose text is read with the control's unit;
// - a right-click opens the host's menu for the parameter, or our own;
// - every change reaches the host as a gesture.
// Focused from the keyboard (or used from it), it shows a ring in the skin's
// blue; a click alone shows none. Message thread only.

#include "editor/controls/ParameterAttachments.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace mirn
{
class ControlSlider : public juce::Slider
{
public:
    static constexpr double fineDragFactor = 0.1;

    ControlSlider();
    ~ControlSlider() override;

    // Binds the slider to the parameter (replacing any earlier one): value,
    // gestures, value text, the default that a double-click returns, and the
    // unit in which typed text is read ("%", "Hz", "s", ...; empty for none).
    void attach (juce::RangedAudioParameter&, const juce::String& unit);
    juce::RangedAudioParameter* getParameter() const noexcept { return parameter; }

    // Opens the value box, starting it with this text in place of the value.
    void openValueBox (const juce::String& startText = {});

    // Moves the value by this share of the travel, in one gesture; a step too
    // small to change the value moves it by one interval.
    void step (double proportion);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;
    void focusOfChildComponentChanged (FocusChangeType) override;
    void lookAndFeelChanged() override;
    void paintOverChildren (juce::Graphics&) override;

    bool showsFocusRing() const noexcept { return focusRing; }

private:
    double dragExtent() const;
    void setInOneGesture (double value);
    juce::Label* valueBox() const;

    std::unique_ptr<SliderAttachment> attachment;
    juce::RangedAudioParameter* parameter = nullptr;
    juce::String unit;

    void showFocusRing (bool show);

    bool focusRing = false;
    double dragProportion = 0.0;   // unsnapped, so fine moves add up below the interval
    juce::Point<float> lastDragPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlSlider)
};
} // namespace mirn
