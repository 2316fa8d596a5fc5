#pragma once

// The maker's about box: a component over the whole editor, hidden until its
// "ABOUT" button (which the editor places among its own controls) opens it.
// Open, it darkens the editor, is modal and shows a centred card with the
// instrument's name, maker, version, a line of text, two links and "CLOSE".
// It closes on "CLOSE", on Escape and on a click outside the card.
// Message thread only.

#include <juce_gui_basics/juce_gui_basics.h>

namespace talvence
{
class InstrumentAbout : public juce::Component
{
public:
    // A text button painted as glass in the about box's accent colour.
    class GlassButton : public juce::TextButton
    {
    public:
        GlassButton (const juce::String& buttonText, juce::Colour accent);

        void paintButton (juce::Graphics&, bool highlighted, bool down) override;

    private:
        juce::Colour accent;
    };

    // A link to one of the maker's sites, in the accent colour, outlined
    // while it has the keyboard focus.
    class Link : public juce::HyperlinkButton
    {
    public:
        Link (const juce::String& address, juce::Colour accent);

        void paintButton (juce::Graphics&, bool highlighted, bool down) override;

    private:
        juce::Colour accent;
    };

    InstrumentAbout (juce::Colour accent, const juce::String& extraText);

    GlassButton& getOpenButton() noexcept { return openButton; }

    void open();
    void close();

    // The card's bounds inside a box of this size; it may reach past the edges.
    static juce::Rectangle<int> cardBounds (juce::Rectangle<int> box) noexcept;

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void resized() override;
    void visibilityChanged() override;

private:
    juce::Colour accent;
    juce::String extraText;
    GlassButton openButton;
    GlassButton closeButton;
    Link productLink;
    Link supportLink;
};
} // namespace talvence
