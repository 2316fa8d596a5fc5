/*
 * Runs a modal box that its owner lays over the editor: opening shows it, makes it modal and moves
 * the keyboard focus in; closing undoes this and hands the focus to the open button. The card has
 * a fixed size and is placed by one function, which layout, painting and the test for outside
 * clicks share, so the three agree. The open button is a member here, but the owner adds it to its
 * own controls.
 */
#include "InstrumentAbout.h"

#include "Fonts.h"
#include "Palette.h"

namespace talvence
{
namespace
{
constexpr int cardWidth = 430;
constexpr int cardHeight = 275;

const char* const productName = "Wendral KX12 II";
const char* const makerName = "Talvence Audio";
// Joined as adjacent literals, so WENDRAL_VERSION must be a quoted string.
const char* const version = "Version " WENDRAL_VERSION;
const char* const edition = "2027 reissue";
const char* const noticeLine = "Copyright 2027 Talvence Audio. Free software under the GNU GPL 3.";
const char* const productAddress = "https://talvence.example/wendral-kx12-ii";
const char* const supportAddress = "https://talvence.example/support";
} // namespace

InstrumentAbout::InstrumentAbout (juce::Colour colour, const juce::String& text)
    : accent (colour),
      extraText (text),
      openButton ("ABOUT", colour),
      closeButton ("CLOSE", colour),
      productLink (productAddress, colour),
      supportLink (supportAddress, colour)
{
    setComponentID ("instrument-about");
    setTitle (juce::String ("About ") + productName);
    setDescription (juce::String (productName) + " by " + makerName + ". " + version + " / " + edition + ". " + extraText);
    // Keeps Tab moving among the links and the close button instead of on into the editor.
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);

    openButton.setComponentID ("open-about");
    openButton.setTitle (getTitle());
    openButton.onClick = [this] { open(); };

    for (auto* link : { &productLink, &supportLink })
        addAndMakeVisible (*link);

    closeButton.setComponentID ("close-about");
    closeButton.setTitle ("Close About");
    closeButton.onClick = [this] { close(); };
    addAndMakeVisible (closeButton);

    setVisible (false);
}

juce::Rectangle<int> InstrumentAbout::cardBounds (juce::Rectangle<int> box) noexcept
{
    // In the 980 by 660 box the editor gives it, the card lands at 275, 192. A box smaller than
    // the card gives a negative offset.
    return { box.getX() + (box.getWidth() - cardWidth) / 2, box.getY() + (box.getHeight() - cardHeight) / 2,
             cardWidth, cardHeight };
}

void InstrumentAbout::open()
{
    if (isVisible())
        return;

    // Shown first, because only a component on screen can take the focus. The modal state is told
    // neither to take the focus itself nor to delete this box when it ends.
    setVisible (true);
    toFront (false);
    enterModalState (false, nullptr, false);
    if (isShowing())
        closeButton.grabKeyboardFocus();
}

void InstrumentAbout::close()
{
    if (! isVisible())
        return;

    // Ended before hiding, so visibilityChanged finds no modal state left to end.
    exitModalState (0);
    setVisible (false);
    if (openButton.isShowing())
        openButton.grabKeyboardFocus();
}

void InstrumentAbout::visibilityChanged()
{
    // Hidden by its owner while open: a hidden box must not go on blocking input.
    if (! isVisible() && isCurrentlyModal (false))
        exitModalState (0);
}

void InstrumentAbout::mouseUp (const juce::MouseEvent& e)
{
    // Both the press and the release must be outside: a drag that starts on the card and ends
    // beyond it leaves the box open.
    const auto card = cardBounds (getLocalBounds()).toFloat();
    if (! card.contains (e.mouseDownPosition) && ! card.contains (e.position))
        close();
}

bool InstrumentAbout::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() != juce::KeyPress::escapeKey || ! isVisible())
        return false;

    close();
    return true;
}

void InstrumentAbout::resized()
{
    const auto card = cardBounds (getLocalBounds());
    productLink.setBounds (card.getX() + 24, card.getY() + 165, 382, 23);
    supportLink.setBounds (card.getX() + 24, card.getY() + 188, 382, 23);
    // 165 on either side of a 100 wide button centres it in the card's 430.
    closeButton.setBounds (card.getX() + 165, card.getY() + 237, 100, 30);
}

void InstrumentAbout::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withMultipliedAlpha (0.68f));

    const auto card = cardBounds (getLocalBounds());
    const auto cardArea = card.toFloat();

    g.setColour (juce::Colours::black.withMultipliedAlpha (0.42f));
    g.fillRoundedRectangle (cardArea.translated (0.0f, 8.0f), 18.0f);

    juce::ColourGradient fill (palette::cardBase.interpolatedWith (accent, 0.14f), cardArea.getTopLeft(), palette::cardBase,
                               cardArea.getBottomRight(), false);
    fill.addColour (0.48, palette::cardBase.interpolatedWith (accent, 0.07f));
    g.setGradientFill (fill);
    g.fillRoundedRectangle (cardArea, 18.0f);

    g.setColour (accent.withMultipliedAlpha (0.36f));
    g.drawRoundedRectangle (cardArea, 18.0f, 1.5f);
    g.setColour (juce::Colours::white.withMultipliedAlpha (0.16f));
    g.drawRoundedRectangle (cardArea.reduced (3.0f), 15.0f, 1.0f);

    // Rows from the top of the text column; a row never takes more height than is left.
    juce::Rectangle<int> column (card.getX() + 24, card.getY() + 18, 382, 239);
    // The rows and gaps below add up to 138, so text that starts 18 under the card's top ends at
    // 156, clear of the first link at 165.
    const auto row = [&] (int height, const juce::String& text, float fontHeight, juce::Colour colour)
    {
        const auto area = column.removeFromTop (height);
        if (area.isEmpty())
            return;
        g.setFont (mirn::skinFont (fontHeight));
        g.setColour (colour);
        g.drawText (text, area, juce::Justification::centred, false);
    };

    row (34, productName, 26.0f, palette::nameText);
    row (22, juce::String ("by ") + makerName, 15.0f, palette::makerText);
    column.removeFromTop (7);
    row (24, juce::String (version) + "  /  " + edition, 15.0f, accent);
    column.removeFromTop (7);
    row (22, extraText, 15.0f, palette::nameText);
    row (22, noticeLine, 14.0f, palette::makerText);
}
} // namespace talvence
