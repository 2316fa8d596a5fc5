#pragma once

// The text shown in a combo box: one line, shortened with an ellipsis when it
// is longer than the box, and then the whole text as its tooltip. The skin
// gives every combo box one. Message thread only.

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirn
{
class ChoiceText : public juce::Label
{
public:
    bool isShortened() const;

    juce::String getTooltip() override;
    void paint (juce::Graphics&) override;

private:
    juce::Rectangle<int> textArea() const;
};
} // namespace mirn
