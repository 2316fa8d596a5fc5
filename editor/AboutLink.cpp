/*
 * Draws a web address as a centred link in the given colour, with a rounded outline around its
 * text while it holds the keyboard focus.
 */
#include "InstrumentAbout.h"

#include "Fonts.h"

namespace talvence
{
InstrumentAbout::Link::Link (const juce::String& address, juce::Colour colour)
    : juce::HyperlinkButton (address, juce::URL (address)), accent (colour)
{
    setColour (textColourId, accent);
    setFont (mirn::skinFont (14.0f), false, juce::Justification::centred);
}

void InstrumentAbout::Link::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    juce::HyperlinkButton::paintButton (g, highlighted, down);

    if (hasKeyboardFocus (false))
    {
        // Around the address itself, which stands centred in the row.
        const float width = mirn::skinFont (14.0f).getStringWidthFloat (getButtonText()) + 14.0f;
        const auto ring = getLocalBounds().toFloat().withSizeKeepingCentre (width, (float) getHeight() - 1.5f);
        g.setColour (accent.withMultipliedAlpha (0.8f));
        // The intersection narrows the ring for an address wider than the row, so its sides stay
        // inside the component.
        g.drawRoundedRectangle (ring.getIntersection (getLocalBounds().toFloat().reduced (0.75f)), 4.0f, 1.0f);
    }
}
} // namespace talvence
