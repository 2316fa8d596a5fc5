/*
 * Draws the about box's buttons as glass tinted with one accent colour, the tint growing from rest
 * through hover or keyboard focus to a press.
 */
#include "InstrumentAbout.h"

#include "Fonts.h"
#include "Palette.h"

namespace talvence
{
InstrumentAbout::GlassButton::GlassButton (const juce::String& buttonText, juce::Colour colour)
    : juce::TextButton (buttonText), accent (colour)
{
}

void InstrumentAbout::GlassButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto area = getLocalBounds().toFloat().reduced (1.5f);
    const bool lit = highlighted || hasKeyboardFocus (true);
    const float strength = down ? 0.42f : (lit ? 0.28f : 0.16f);

    // The radius runs to a corner, so all four corners end in the plain base. At rest the accent's
    // share falls from 0.16 at the centre to about 0.061 at 62 per cent of the way, then to none.
    juce::ColourGradient fill (palette::glassBase.interpolatedWith (accent, strength), area.getCentre(), palette::glassBase,
                               area.getTopRight(), true);
    fill.addColour (0.62, palette::glassBase.interpolatedWith (accent, strength * 0.38f));
    g.setGradientFill (fill);
    g.fillRoundedRectangle (area, 5.0f);

    g.setColour (accent.withMultipliedAlpha (lit ? 0.95f : 0.52f));
    g.drawRoundedRectangle (area, 5.0f, 1.0f);

    auto font = mirn::skinFont (14.0f);
    font.setExtraKerningFactor (0.11f);
    g.setFont (font);
    g.setColour (palette::glassText);
    g.drawText (getButtonText(), getLocalBounds(), juce::Justification::centred, false);
}
} // namespace talvence
