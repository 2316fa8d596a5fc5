/*
 * Checks the about box from outside: its names and properties, its answers to clicks and keys, and
 * the pixels it paints. The fixture puts the box and the open button it supplies into a plain
 * editor component inside a desktop window, because focus, modality and accessibility are tested.
 * A test opens the box either through clickAbout(), which needs the message loop, or directly with
 * open(). Expected positions are absolute pixels for a 980 x 660 editor, except in the test that
 * shows it again at 300 x 200, so a change to the card's layout touches several tests.
 */
#include "InteractionSupport.h"
#include "UiTestSupport.h"

#include "editor/Fonts.h"
#include "editor/InstrumentAbout.h"
#include "editor/Skin.h"

#include <memory>

namespace
{
const juce::Colour accent { 0xff9ec4ff };

// The accent colour fails here, with red 158 and green 196, so accent text is never counted as
// white.
bool isNearWhite (juce::Colour c) { return c.getRed() > 200 && c.getGreen() > 200 && c.getBlue() > 200; }
// The accent passes with blue 255 against red 158, a gap of 97. White and greys have no gap and
// fail.
bool isAccentLike (juce::Colour c) { return c.getBlue() > 200 && c.getBlue() > c.getRed() + 50; }

// Clipping first means an area partly outside the image counts its visible part, and one wholly
// outside gives 0.
int countPixels (const juce::Image& image, juce::Rectangle<int> area, bool (*test) (juce::Colour))
{
    int n = 0;
    area = area.getIntersection (image.getBounds());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += test (image.getPixelAt (x, y)) ? 1 : 0;
    return n;
}

// The editor as far as the about box sees it: the box over the whole window
// and its "ABOUT" button among the header's controls.
class AboutBox : public ::testing::Test
{
protected:
    // SetUp calls this, and the small-editor test calls it again after dropping the first window.
    // The second round of adds changes nothing, since JUCE ignores a child that already has this
    // parent.
    void show (int width, int height)
    {
        editor.setLookAndFeel (&skin);
        editor.addAndMakeVisible (about.getOpenButton());
        // Added after the button, so the box lies above it, and without being made visible, so
        // each test starts with it hidden.
        editor.addChildComponent (about);
        editor.setSize (width, height);
        about.setBounds (editor.getLocalBounds());
        // At width 980 the button spans x 893 to 969, 11 pixels short of the right edge.
        about.getOpenButton().setBounds (width - 87, 10, 76, 32);
        screen = std::make_unique<OnScreen> (editor, juce::Rectangle<int> (0, 0, width, height));
    }

    void SetUp() override { show (980, 660); }

    // The box leaves its modal state while its window still exists. Tests that closed it
    // themselves come through close() a second time, so close() has to accept a box that is
    // already hidden.
    void TearDown() override
    {
        about.close();
        screen.reset();
        editor.setLookAndFeel (nullptr);
    }

    void clickAbout()
    {
        // triggerClick() posts a message instead of calling the handler, so nothing has happened
        // until the loop runs.
        about.getOpenButton().triggerClick();
        pumpMessages (30);
    }

    juce::Button& closeButton() { return *dynamic_cast<juce::Button*> (about.findChildWithID ("close-about")); }

    // Returns the links in child order, which the small-editor test relies on for links()[0]. The
    // close button is also a juce::Button, hence the cast to the narrower type.
    juce::Array<juce::HyperlinkButton*> links()
    {
        juce::Array<juce::HyperlinkButton*> found;
        for (auto* child : about.getChildren())
            if (auto* link = dynamic_cast<juce::HyperlinkButton*> (child))
                found.add (link);
        return found;
    }

    // Members are destroyed in reverse order: the window lets go of the editor first, and the skin
    // outlives the components that paint with it.
    mirn::Skin skin;
    juce::Component editor;
    talvence::InstrumentAbout about { accent, "Space Ambient Synthesizer" };
    std::unique_ptr<OnScreen> screen;
};
} // namespace

TEST_F (AboutBox, IsHiddenNamedAndDescribedForScreenReaders)
{
    EXPECT_FALSE (about.isVisible());
    EXPECT_EQ (about.getComponentID(), "instrument-about");
    EXPECT_EQ (about.getTitle(), "About Wendral KX12 II");
    // The version comes from the build's macro, so a new version number needs no edit here.
    EXPECT_EQ (about.getDescription(),
               "Wendral KX12 II by Talvence Audio. Version " WENDRAL_VERSION " / 2027 reissue. Space Ambient Synthesizer");
    // As a focus container the box keeps Tab moving among its own controls.
    EXPECT_TRUE (about.isKeyboardFocusContainer());

    auto& open = about.getOpenButton();
    EXPECT_EQ (open.getButtonText(), "ABOUT");
    EXPECT_EQ (open.getComponentID(), "open-about");
    // JUCE gives a component a handler only when it is in a window, which the fixture provides.
    // The spoken title is fuller than the button's text.
    ASSERT_NE (open.getAccessibilityHandler(), nullptr);
    EXPECT_EQ (open.getAccessibilityHandler()->getTitle(), "About Wendral KX12 II");

    EXPECT_EQ (closeButton().getButtonText(), "CLOSE");
    EXPECT_EQ (closeButton().getTitle(), "Close About");

    const auto found = links();
    ASSERT_EQ (found.size(), 2);
    for (auto* link : found)
    {
        EXPECT_TRUE (link->isVisible());
        EXPECT_TRUE (link->getURL().toString (false).startsWith ("https://talvence.example/"));
        EXPECT_EQ (link->getButtonText(), link->getURL().toString (false)) << "each link shows its address";
        EXPECT_EQ (link->findColour (juce::HyperlinkButton::textColourId), accent);
    }
    EXPECT_NE (found[0]->getURL(), found[1]->getURL());
}

TEST_F (AboutBox, OpensModalWithFocusOnCloseAndGivesFocusBackToAbout)
{
    clickAbout();
    ASSERT_TRUE (about.isVisible());
    EXPECT_TRUE (about.isCurrentlyModal (false));
    EXPECT_TRUE (closeButton().hasKeyboardFocus (false));

    // The posted click reaches the button although the open box covers it, so this runs the
    // opening path a second time. The modal count must stay at 1.
    clickAbout();   // ABOUT while open does nothing
    EXPECT_TRUE (about.isVisible());
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 1);
    EXPECT_TRUE (closeButton().hasKeyboardFocus (false));

    EXPECT_FALSE (about.keyPressed (juce::KeyPress ('a'))) << "other keys pass on";

    // Escape as the window delivers it: to the focused "CLOSE", then up to the box.
    ASSERT_NE (editor.getPeer(), nullptr);
    EXPECT_TRUE (editor.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (about.isVisible());
    EXPECT_FALSE (about.isCurrentlyModal (false));
    EXPECT_TRUE (about.getOpenButton().hasKeyboardFocus (false));

    // Called directly, since the window would not send keys to a hidden box. Returning false
    // leaves Escape to others.
    EXPECT_FALSE (about.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey))) << "Escape while hidden";
    EXPECT_FALSE (about.isVisible());

    clickAbout();
    closeButton().triggerClick();
    pumpMessages (30);
    EXPECT_FALSE (about.isVisible());
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
    EXPECT_TRUE (about.getOpenButton().hasKeyboardFocus (false));
}

TEST_F (AboutBox, AReleaseClosesOnlyWhenPressAndReleaseAreBothOutsideTheCard)
{
    // In a 980 x 660 editor the card is (275, 192, 430, 275).
    const juce::Point<float> outside { 100.0f, 100.0f }, farOutside { 900.0f, 600.0f }, onCard { 400.0f, 300.0f };
    // The card is centred: (980 - 430) / 2 = 275 across and (660 - 275) / 2 = 192 down, rounded.
    // It covers x 275 to 704 and y 192 to 466, so the corner case tests its first pixel.
    const struct
    {
        const char* what;
        juce::Point<float> down, up;
        bool closes;
    } cases[] = {
        { "click on the darkened editor", outside, outside, true },
        { "drag across the card, both ends outside", outside, farOutside, true },
        { "drag from the card to outside", onCard, outside, false },
        { "drag from outside onto the card", outside, onCard, false },
        { "click on the card", onCard, onCard, false },
        { "click on the card's corner pixel", { 275.0f, 192.0f }, { 275.0f, 192.0f }, false },
    };

    for (const auto& c : cases)
    {
        about.open();
        // The event carries both positions, so no mouseDown() is needed. Mind the order: the
        // release point goes first, while the table lists the press first.
        about.mouseUp (mouseEventAt (about, c.up, c.down));
        EXPECT_EQ (! about.isVisible(), c.closes) << c.what;
        // Cases that leave the box open must not affect the next one.
        about.close();
    }
}

TEST_F (AboutBox, PaintsTheDarkenedEditorAndTheCardWithItsRowsAndLinks)
{
    about.open();
    // The box is painted alone, so the alpha of its darkening can be read from the picture. The
    // editor's picture is for people to look at.
    const auto image = snapshot (about);
    savePictureIfAsked (snapshot (editor), "about-open");

    const auto card = juce::Rectangle<int> (275, 192, 430, 275);
    EXPECT_NEAR (image.getPixelAt (50, 50).getAlpha(), 0.68 * 255, 2) << "the editor is darkened";
    // x 490 is the middle of the card and y 471 lies just under its bottom edge at 467. The shadow
    // adds to the darkening, so alpha is higher there.
    EXPECT_GT (image.getPixelAt (490, card.getBottom() + 4).getAlpha(), image.getPixelAt (50, 50).getAlpha())
        << "shadow below the card";
    EXPECT_EQ (image.getPixelAt (card.getX() + 20, card.getY() + 140).getAlpha(), 255) << "the card is opaque";

    // Rows from the column's top at (299, 210): name 34, maker 22, gap 7, version 24, gap 7, text 22, notice 22.
    EXPECT_GT (countPixels (image, { 299, 210, 382, 34 }, isNearWhite), 100) << "product name";
    EXPECT_GT (countPixels (image, { 299, 273, 382, 24 }, isAccentLike), 40) << "version line in the accent";
    EXPECT_GT (countPixels (image, { 299, 304, 382, 22 }, isNearWhite), 40) << "description";
    EXPECT_GT (countPixels (image, { 299, 357, 382, 46 }, isAccentLike), 80) << "links in the accent";
    EXPECT_EQ (countPixels (image, { 299, 326, 382, 22 }, isAccentLike), 0) << "the notice line is not a link";
}

TEST_F (AboutBox, InASmallEditorTheCardIsCentredAndClipped)
{
    screen.reset();
    show (300, 200);
    about.open();

    // (300 - 430) / 2 = -65 and (200 - 275) / 2 = -37, rounded toward zero.
    EXPECT_EQ (talvence::InstrumentAbout::cardBounds (about.getLocalBounds()), juce::Rectangle<int> (-65, -37, 430, 275));
    // The link keeps its place in the card, 24 pixels in and 165 down: -65 + 24 = -41 and -37 +
    // 165 = 128.
    EXPECT_EQ (links()[0]->getBounds(), juce::Rectangle<int> (-41, 128, 382, 23));
    EXPECT_EQ (closeButton().getBounds(), juce::Rectangle<int> (100, 200, 100, 30)) << "below the window";

    const auto image = snapshot (about);
    savePictureIfAsked (image, "about-small-editor");
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 255) << "the card covers the whole small window";
    // The name row starts 18 pixels below the card's top, at -19, and is 34 high, so its last 15
    // pixels are in view.
    EXPECT_GT (countPixels (image, { 0, 0, 300, 15 }, isNearWhite), 30) << "the lower part of the name row shows";
}

TEST_F (AboutBox, GlassButtonsBrightenWhenHoveredAndPressed)
{
    talvence::InstrumentAbout::GlassButton button ("CLOSE", accent);
    button.setBounds (0, 0, 100, 30);

    // Setting the state directly avoids needing a real mouse over the button.
    const auto paintIn = [&] (juce::Button::ButtonState state)
    {
        button.setState (state);
        return snapshot (button);
    };
    const auto normal = paintIn (juce::Button::buttonNormal);
    const auto over = paintIn (juce::Button::buttonOver);
    const auto down = paintIn (juce::Button::buttonDown);

    // Away from the text, in the glow between the centre and the edge.
    const auto glow = [] (const juce::Image& i) { return i.getPixelAt (12, 15).getBlue(); };
    EXPECT_LT (glow (normal), glow (over));
    EXPECT_LT (glow (over), glow (down));

    const auto outline = [] (const juce::Image& i) { return i.getPixelAt (50, 1).getAlpha(); };
    EXPECT_GT (outline (over), outline (normal) + 40);

    // This area leaves out the button's edges, so the outline cannot be counted as text.
    EXPECT_GT (countPixels (normal, { 20, 5, 60, 20 }, isNearWhite), 20) << "the text";
}

TEST_F (AboutBox, TheLinksShowWhichOneHasTheKeyboardFocus)
{
    clickAbout();
    auto found = links();
    ASSERT_EQ (found.size(), 2);

    // The outline stands left of the centred address, where no text is.
    const auto outlineInk = [] (juce::HyperlinkButton& link)
    {
        const auto image = snapshot (link);
        // Repeats the link's own centring with the same font and size. If the link's font changes,
        // this must follow, or the strip from 9 to 5 pixels left of the text will miss the outline
        // or hit letters.
        const int textLeft = (link.getWidth() - (int) mirn::skinFont (14.0f).getStringWidthFloat (link.getButtonText())) / 2;
        return countPixels (image, { textLeft - 9, 0, 5, link.getHeight() }, isAccentLike);
    };
    for (auto* link : found)
    {
        EXPECT_EQ (outlineInk (*link), 0) << link->getButtonText();
        link->grabKeyboardFocus();
        EXPECT_TRUE (link->hasKeyboardFocus (false));
        EXPECT_GT (outlineInk (*link), 8) << link->getButtonText();
        // Moving the focus elsewhere proves that the outline also goes away again.
        closeButton().grabKeyboardFocus();
        EXPECT_EQ (outlineInk (*link), 0) << link->getButtonText();
    }
}
