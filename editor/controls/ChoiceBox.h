#pragma once

// A combo box that handles as musicians expect: Return or Space opens its list
// and the arrow keys choose (Page Up and Down a tenth of the list, Home and
// End its ends); the mouse wheel steps through the choices; while the list is
// open, typing the first letters of an entry jumps to it; and a right-click on
// a box bound to a parameter opens the host's menu for it, or our own.
// Long lists open in columns (the skin's menu options). Message thread only.

#include "editor/controls/ParameterAttachments.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace mirn
{
class ChoiceBox : public juce::ComboBox
{
public:
    explicit ChoiceBox (const juce::String& name = {});
    ~ChoiceBox() override;

    // Binds the box to the parameter, whose choices must already be its items.
    void attach (juce::RangedAudioParameter&);
    // The parameter a right-click offers the menu of, for a box that sets it
    // without being attached; null for none.
    void setMenuParameter (juce::RangedAudioParameter* p) noexcept { menuParameter = p; }

    // Selects the enabled item this many places away, stopping at the ends.
    void moveSelection (int places);

    void showPopup() override;
    void lookAndFeelChanged() override;
    bool keyPressed (const juce::KeyPress&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    class TypeAhead;

    std::unique_ptr<mirn::ComboBoxAttachment> attachment;
    juce::RangedAudioParameter* menuParameter = nullptr;
    std::unique_ptr<TypeAhead> typeAhead;
    float wheelTravel = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChoiceBox)
};
} // namespace mirn
