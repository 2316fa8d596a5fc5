/*
 * One text area, the bounds less the border, serves both the width test and the drawing, so the
 * tooltip and the ellipsis agree.
 */
#include "ChoiceText.h"

namespace mirn
{
juce::Rectangle<int> ChoiceText::textArea() const { return getBorderSize().subtractedFrom (getLocalBounds()); }

bool ChoiceText::isShortened() const
{
    const auto area = textArea();
    // An area without size counts as not shortened, which leaves the label's ordinary tooltip in
    // place.
    return ! area.isEmpty() && getFont().getStringWidthFloat (getText()) > (float) area.getWidth();
}

juce::String ChoiceText::getTooltip()
{
    return isShortened() ? getText() : juce::Label::getTooltip();
}

void ChoiceText::paint (juce::Graphics& g)
{
    g.fillAll (findColour (backgroundColourId));
    if (isBeingEdited())
        return;

    g.setColour (findColour (textColourId).withMultipliedAlpha (isEnabled() ? 1.0f : 0.5f));
    g.setFont (getFont());
    g.drawText (getText(), textArea(), getJustificationType(), true);
}
} // namespace mirn
