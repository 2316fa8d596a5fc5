#pragma once

// The maker's about box: a card over the whole editor with the instrument's
// name, maker, version and links, opened by its "ABOUT" button, which the
// editor places among its own controls. Message thread only.

#include <juce_gui_basics/juce_gui_basics.h>

namespace talvence
{
class InstrumentAbout : public juce::Component
{
public:
    class GlassButton : public juce::TextButton
    {
    public:
        GlassButton (const juce::String& buttonText, juce::Colour accent);

    private:
        juce::Colour accent;
    };

    InstrumentAbout (juce::Colour accent, const juce::String& extraText);

    GlassButton& getOpenButton() noexcept { return openButton; }

private:
    juce::Colour accent;
    juce::String extraText;
    GlassButton openButton;
};
} // namespace talvence
