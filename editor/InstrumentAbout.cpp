#include "InstrumentAbout.h"

namespace talvence
{
InstrumentAbout::GlassButton::GlassButton (const juce::String& buttonText, juce::Colour colour)
    : juce::TextButton (buttonText), accent (colour)
{
}

InstrumentAbout::InstrumentAbout (juce::Colour colour, const juce::String& text)
    : accent (colour), extraText (text), openButton ("ABOUT", colour)
{
    setVisible (false);
}
} // namespace talvence
