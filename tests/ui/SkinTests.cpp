// The skin drawn into images: what the pixels show for tabs, buttons, combo
// boxes and rotary sliders.

#include "UiTestSupport.h"

#include "editor/Fonts.h"
#include "editor/PageTab.h"
#include "editor/Palette.h"
#include "editor/Skin.h"

#include <cmath>

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;

// Width of the columns holding at least one pixel that passes the test.
template <typename Test>
int inkWidth (const juce::Image& image, juce::Rectangle<int> area, Test&& test)
{
    // The bounds start inverted, so a search without a hit ends at zero: for x 4 and width 152,
    // left stays 156 and right 3, and the clamp turns -152 into 0.
    int left = area.getRight(), right = area.getX() - 1;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (test (image.getPixelAt (x, y)))
            {
                left = juce::jmin (left, x);
                right = juce::jmax (right, x);
            }
    return juce::jmax (0, right - left + 1);
}

// Brightness is the largest channel as a fraction of 255, so pixels pass from about 153 up,
// whatever their hue.
bool isBright (juce::Colour c) { return c.getAlpha() > 0 && c.getBrightness() > 0.6f; }

struct Skinned
{
    mirn::Skin skin;

    template <typename ComponentType>
    juce::Image paint (ComponentType& component)
    {
        // The component borrows the skin only while it is painted. Clearing it before returning
        // leaves no component referring to the skin when the skin is destroyed.
        component.setLookAndFeel (&skin);
        auto image = snapshot (component);
        component.setLookAndFeel (nullptr);
        return image;
    }
};
} // namespace

// Calls the background drawing directly instead of painting the tab, so the label never reaches
// the image. Each case starts from a fully transparent image, which makes any pixel with alpha a
// part of the background.
TEST (Skin, PageTabDrawsABackgroundOnlyWhenOnHoveredOrFocused)
{
    struct Case
    {
        bool on, highlighted, anyPixel, amberUnderline;
    };
    const Case cases[] {
        { .on = false, .highlighted = false, .anyPixel = false, .amberUnderline = false },
        { .on = false, .highlighted = true, .anyPixel = true, .amberUnderline = false },
        { .on = true, .highlighted = false, .anyPixel = true, .amberUnderline = true },
    };

    mirn::Skin skin;
    mirn::PageTab tab (mirn::Page::layers);
    tab.setBounds (0, 0, 114, 44);

    for (const auto& c : cases)
    {
        tab.setToggleState (c.on, juce::dontSendNotification);
        juce::Image image (juce::Image::ARGB, 114, 44, true);
        juce::Graphics g (image);
        skin.drawButtonBackground (g, tab, juce::Colours::red, c.highlighted, false);

        bool any = false;
        for (int y = 0; y < 44 && ! any; ++y)
            for (int x = 0; x < 114 && ! any; ++x)
                any = image.getPixelAt (x, y).getAlpha() != 0;
        EXPECT_EQ (any, c.anyPixel) << "on " << c.on << " highlighted " << c.highlighted;

        // The underline bar sits two units above the bottom of the shrunk bounds.
        const auto underline = image.getPixelAt (57, 42);
        // The alpha bound matters as well as the colour: a faint amber tint could match in its
        // channels while hardly showing.
        EXPECT_EQ (channelDistance (underline, mirn::palette::amber) < 40 && underline.getAlpha() > 200, c.amberUnderline);
    }
}

TEST (Skin, DisabledButtonTextIsMutedWhateverItsToggleState)
{
    Skinned s;
    juce::TextButton button ("SAVE");
    button.setBounds (0, 0, 120, 48);
    button.setEnabled (false);

    for (bool on : { false, true })
    {
        button.setToggleState (on, juce::dontSendNotification);
        const auto image = s.paint (button);

        // The six-pixel inset keeps the button's edge out of both counts. Pixels inside the
        // strokes must match the muted grey almost exactly, while none may have red above 160; the
        // grey's own red is 120.
        int exact = 0, bright = 0;
        for (int y = 6; y < 42; ++y)
            for (int x = 6; x < 114; ++x)
            {
                const auto c = image.getPixelAt (x, y);
                exact += channelDistance (c, juce::Colour (0xff788398)) <= 2 ? 1 : 0;
                bright += c.getRed() > 0xa0 ? 1 : 0;
            }
        EXPECT_GT (exact, 20) << "toggle " << on;
        EXPECT_EQ (bright, 0) << "toggle " << on;
    }
}

TEST (Skin, ButtonsOf43PixelsAndMoreUseTheLargeBoldFont)
{
    Skinned s;
    const juce::String text ("MOON");
    struct Case
    {
        int height;
        juce::Font font;
    };
    // Neighbouring heights on either side of the switch, so moving the threshold by one pixel in
    // either direction fails a case.
    const Case cases[] { { 42, mirn::skinFont (14.5f) }, { 43, mirn::skinFont (18.0f, true) } };

    for (const auto& c : cases)
    {
        juce::TextButton button (text);
        button.setBounds (0, 0, 160, c.height);
        const auto font = s.skin.getTextButtonFont (button, c.height);
        EXPECT_FLOAT_EQ (font.getHeight(), c.font.getHeight());
        EXPECT_EQ (font.isBold(), c.font.isBold());

        // The painted text is as wide as that font sets it.
        const auto image = s.paint (button);
        const int width = inkWidth (image, { 4, 4, 152, c.height - 8 }, isBright);
        // The font's width includes the blank space beside the outer letters, which the bright
        // columns do not, so the two agree only within a few pixels.
        EXPECT_NEAR (width, c.font.getStringWidthFloat (text), 3.0) << c.height;
    }
}

TEST (Skin, TheSoundLibraryBoxUsesTheBoldFont)
{
    Skinned s;
    const juce::String text ("Nebula Harbour");
    struct Case
    {
        const char* name;
        juce::Font font;
    };
    // Text and bounds are the same in both cases; only the component's name differs, and that name
    // is what selects the font.
    const Case cases[] { { "Sound library", mirn::skinFont (16.0f, true) }, { "Keyboard size", mirn::skinFont (15.0f) } };

    for (const auto& c : cases)
    {
        juce::ComboBox box (c.name);
        box.addItem (text, 1);
        box.setSelectedId (1, juce::dontSendNotification);
        box.setBounds (0, 0, 232, 32);
        const auto image = s.paint (box);

        // Columns 2 to 201 of 232 are searched, so anything bright at the right end of the box
        // cannot widen the measured text.
        const int width = inkWidth (image, { 2, 4, 200, 24 }, isBright);
        EXPECT_NEAR (width, c.font.getStringWidthFloat (text), 3.0) << c.name;
        EXPECT_EQ (s.skin.getComboBoxFont (box).isBold(), c.font.isBold()) << c.name;
    }
}

// Samples one pixel on each of the 33 ticks and counts the lit ones. The first tick is lit even at
// the minimum, so the count is 1 + 32 * value: 0.5 gives 17.
TEST (Skin, RotaryScaleLightsTheTicksUpToTheValue)
{
    Skinned s;
    juce::Slider knob (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    knob.setRange (0.0, 1.0);
    knob.setRotaryParameters (1.22f * pi, 2.78f * pi, true);
    knob.setColour (juce::Slider::rotarySliderFillColourId, mirn::palette::amber);
    knob.setBounds (0, 0, 300, 300);

    // The scale's centre lies two pixels below the middle of the component, and its radius is
    // 121.2 pixels. Both have to follow the skin's geometry, or the samples miss the ticks.
    const juce::Point<float> centre (150.0f, 152.0f);
    const float r = 0.404f * 300.0f;

    struct Case
    {
        double value;
        int lit;
    };
    for (const auto& c : { Case { 0.0, 1 }, Case { 0.5, 17 }, Case { 1.0, 33 } })
    {
        knob.setValue (c.value, juce::dontSendNotification);
        const auto image = s.paint (knob);

        int lit = 0;
        for (int i = 0; i <= 32; ++i)
        {
            const float a = 1.22f * pi + 1.56f * pi * (float) i / 32.0f;
            // Every fourth tick is sampled a little further out, at about 138.8 pixels from the
            // centre instead of 135.1.
            const float radius = (i % 4 == 0 ? 1.145f : 1.115f) * r;
            // Angles run clockwise from the top, hence sine for x and minus cosine for y. Tick 16
            // has the angle 2 pi, straight up, and is read in row 13.
            const auto pixel = image.getPixelAt ((int) std::floor (centre.x + std::sin (a) * radius),
                                                 (int) std::floor (centre.y - std::cos (a) * radius));
            // A sample that misses its tick would otherwise pass for an unlit one, so a
            // transparent pixel ends the test.
            ASSERT_GT (pixel.getAlpha(), 0) << "tick " << i << " not found";
            // The fill colour is amber, so a lit tick has more red than blue.
            lit += pixel.getRed() > pixel.getBlue() ? 1 : 0;
        }
        EXPECT_EQ (lit, c.lit) << "value " << c.value;
    }
}
