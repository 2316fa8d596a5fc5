/*
 * Paints the editor's standard controls by overriding the hooks JUCE calls while it lays out and
 * draws components. The constructor fills the colour table that stock JUCE drawing and the tooltip
 * code read, while most painting here takes palette colours directly. A text button is painted in
 * two passes, background then text, and both look at the button's kind and state. Some methods
 * must agree on measurements: the combo box arrow with its label bounds, and the tooltip's size
 * with its painted text. Small helpers for circles, arcs and glows serve the larger drawing
 * methods.
 */
#include "Skin.h"

#include "FavouriteStar.h"
#include "Fonts.h"
#include "PageTab.h"
#include "Palette.h"
#include "controls/ChoiceText.h"
#include "controls/ComboBoxMenu.h"

#include <cmath>

namespace
{
using juce::Colour;
namespace palette = mirn::palette;

// Shared by buttons, the glow's clip, combo boxes and tooltips, so their rounded shapes stay in
// step.
constexpr float corner = 5.0f;

const juce::PathStrokeType iconStroke (1.4f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

// The tab of a page, or null for any other button.
const mirn::PageTab* asTab (const juce::Component& c) { return dynamic_cast<const mirn::PageTab*> (&c); }

// Spans 1 to 15 both ways, so moving it up by 8 centres it on a line. The lens edge meets the
// diagonal at about 9.5; the handle starts at 10, close enough for the stroke width to close the
// gap.
juce::Path magnifierIcon()
{
    juce::Path p;
    p.addEllipse (1.0f, 1.0f, 10.0f, 10.0f);
    p.startNewSubPath (10.0f, 10.0f);
    p.lineTo (15.0f, 15.0f);
    return p;
}

// Three soft amber lights inside the rounded body of a button that is on.
void drawGlow (juce::Graphics& g, juce::Rectangle<float> b)
{
    // Restores the caller's clip on return; without it, the outline and text drawn afterwards
    // would be cut to the glow's shape.
    juce::Graphics::ScopedSaveState saved (g);
    juce::Path clip;
    clip.addRoundedRectangle (b.reduced (1.0f), corner);
    g.reduceClipRegion (clip);

    const auto light = palette::amber.withMultipliedAlpha (0.107f);
    // The radius follows the width while the centres are fractions of both sides. A button 100
    // wide gets lights centred at x 37, 56 and 68, each reaching 33 outwards.
    const float radius = 0.33f * b.getWidth();
    const juce::Point<float> offsets[] { { -0.13f, 0.08f }, { 0.06f, -0.06f }, { 0.18f, 0.13f } };
    for (auto d : offsets)
    {
        const juce::Point<float> centre (b.getX() + b.getWidth() * (0.5f + d.x), b.getY() + b.getHeight() * (0.5f + d.y));
        // The outer stop is the same amber at zero alpha, so the light fades out without drifting
        // towards another hue.
        g.setGradientFill (juce::ColourGradient (light, centre, light.withAlpha (0.0f), centre.translated (radius, 0.0f), true));
        g.fillRect (b);
    }
}

// Point at angle a (clockwise from twelve o'clock) and radius r around c.
juce::Point<float> onCircle (juce::Point<float> c, float a, float r)
{
    // y grows downwards, hence the minus: a = 0 gives the point straight above c, and a = pi / 2
    // the point to its right.
    return { c.x + std::sin (a) * r, c.y - std::cos (a) * r };
}

// addCentredArc measures angles the same way as onCircle, so the knob's arcs, ticks and pointer
// line up when given the same angle.
juce::Path arc (juce::Point<float> c, float r, float from, float to)
{
    juce::Path p;
    p.addCentredArc (c.x, c.y, r, r, 0.0f, from, to, true);
    return p;
}

void fillCircle (juce::Graphics& g, juce::Point<float> c, float diameter)
{
    g.fillEllipse (juce::Rectangle<float> (diameter, diameter).withCentre (c));
}
} // namespace

namespace mirn
{
// These are defaults for the whole look and feel. A colour set on a component itself still wins,
// which is how ParameterControl gives a slider its own accent and text colour. Ids not listed keep
// their LookAndFeel_V4 values.
Skin::Skin()
{
    using namespace mirn::palette;
    const std::pair<int, Colour> scheme[] {
        { juce::PopupMenu::backgroundColourId, panel },
        { juce::PopupMenu::textColourId, text },
        { juce::PopupMenu::highlightedBackgroundColourId, palette::menuHighlight },
        { juce::PopupMenu::highlightedTextColourId, text },
        { juce::ComboBox::backgroundColourId, deep },
        { juce::ComboBox::outlineColourId, outline },
        { juce::ComboBox::textColourId, text },
        { juce::Label::textColourId, text },
        { juce::TextButton::textColourOffId, soft },
        { juce::TextButton::textColourOnId, amber },
        { juce::TextEditor::backgroundColourId, deep },
        { juce::TextEditor::outlineColourId, outline },
        { juce::TextEditor::textColourId, text },
        { juce::TextEditor::highlightColourId, palette::textHighlight },
        { juce::TextEditor::focusedOutlineColourId, blue },
        { juce::Slider::textBoxTextColourId, blue },
        { juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack },
        { juce::Slider::textBoxBackgroundColourId, palette::textBoxBackground },
        { juce::Slider::thumbColourId, amber },
        { juce::Slider::trackColourId, blue },
        { juce::TooltipWindow::backgroundColourId, panel },
        { juce::TooltipWindow::textColourId, text },
        { juce::TooltipWindow::outlineColourId, outline },
        { juce::AlertWindow::backgroundColourId, panel },
        { juce::AlertWindow::textColourId, text },
        { juce::AlertWindow::outlineColourId, outline },
    };
    for (const auto& [id, colour] : scheme)
        setColour (id, colour);
}

void Skin::drawSectionTitle (juce::Graphics& g, const juce::String& text, float x, float y, juce::Colour colour)
{
    auto font = mirn::skinFont (12.0f, true);
    // Extra spacing is a fraction of the font height, so it scales if the size changes. The text
    // is drawn as passed; capitals are up to the caller.
    font.setExtraKerningFactor (0.11f);
    g.setFont (font);
    g.setColour (colour);
    g.drawText (text, juce::Rectangle<float> (x, y, 345.0f, 20.0f), juce::Justification::centredLeft, false);
}

void Skin::drawDot (juce::Graphics& g, float x, float y, juce::Colour colour)
{
    g.setColour (colour);
    g.fillEllipse (x - 3.0f, y - 3.0f, 6.0f, 6.0f);
}

//==============================================================================
void Skin::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                             bool highlighted, bool down)
{
    using namespace mirn::palette;
    // The inset leaves room for the one-pixel outline, half of which falls outside the rectangle
    // it follows.
    const auto b = button.getLocalBounds().toFloat().reduced (0.65f);
    const bool on = button.getToggleState();
    // Keyboard focus counts like hovering, so a control reached with the keyboard shows the same
    // highlight.
    const bool active = highlighted || button.hasKeyboardFocus (true);

    if (asTab (button) != nullptr)
    {
        // An idle tab has no body of its own: whatever lies behind it shows through.
        if (! on && ! active)
            return;

        // Amber wins over blue, so a selected tab keeps its amber tint when hovered or focused.
        // The tint rises from nothing at the top to 12 per cent of the colour at the bottom.
        const auto tint = on ? amber : blue;
        g.setGradientFill (juce::ColourGradient::vertical (tint.withAlpha (0.0f), b.getY(),
                                                           tint.withMultipliedAlpha (0.12f), b.getBottom()));
        g.fillRect (b);
        if (on)
        {
            drawGlow (g, b);
            g.setColour (amber.withMultipliedAlpha (0.43f));
            g.drawRoundedRectangle (b.reduced (1.0f), corner, 0.8f);
            g.setColour (amber);
            g.fillRoundedRectangle (b.getX() + 6.0f, b.getBottom() - 2.0f, b.getWidth() - 12.0f, 2.0f, 1.0f);
        }
        return;
    }

    // c1 is the bottom colour and c2 the top one while the button is up. Pressing swaps the two
    // ends, which makes the face look pushed in.
    const auto c1 = on ? palette::buttonOnBottom : palette::buttonOffBottom;
    const auto c2 = on ? palette::buttonOnTop : (active ? palette::buttonActiveTop : palette::buttonOffTop);
    juce::ColourGradient fill = juce::ColourGradient::vertical (down ? c1 : c2, b.getY(), down ? c2 : c1, b.getBottom());
    // An extra stop just above the middle, 68 per cent of the way from c2 to c1. It stays put when
    // the ends swap.
    fill.addColour (0.46, c2.interpolatedWith (c1, 0.68f));
    g.setGradientFill (fill);
    g.fillRoundedRectangle (b, corner);

    if (on)
        drawGlow (g, b);

    // The on state decides first, so hover and focus change the outline only of a button that is
    // off.
    g.setColour (on ? amber.withMultipliedAlpha (0.82f) : (active ? blue : palette::buttonOutline));
    g.drawRoundedRectangle (b, corner, 1.0f);

    g.setColour (juce::Colours::white.withAlpha (on ? 0.16f : 0.07f));
    // A thin light line under the top edge, kept about 5 from either side so that it stays clear
    // of the rounded corners.
    g.fillRect (5.0f, 2.0f, b.getRight() - 10.0f, 1.0f);
}

juce::Font Skin::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // Height 42 still gets the small font and 43 the large one. drawButtonText asks here too for
    // plain buttons, so text measured through this hook matches what is painted.
    return buttonHeight < 43 ? mirn::skinFont (14.5f) : mirn::skinFont (18.0f, true);
}

void Skin::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool highlighted, bool down)
{
    using namespace mirn::palette;
    const bool on = button.getToggleState();
    // The first match wins: a disabled button looks disabled even when it is on, and an on button
    // stays amber under the mouse.
    const auto colour = ! button.isEnabled() ? palette::disabledText
                      : on                   ? amber
                      : highlighted || down  ? juce::Colours::white
                                             : palette::buttonText;
    const auto bounds = button.getLocalBounds().toFloat();
    const auto centre = bounds.getCentre();
    const auto id = button.getComponentID();
    const auto text = button.getButtonText();

    // The star is chosen by component ID and drawn from the toggle state alone; the colour worked
    // out above is not used for it.
    if (id == "star")
    {
        mirn::drawFavouriteStar (g, centre, on);
        return;
    }

    // The button text itself is the marker here, so changing it from a single angle bracket turns
    // the button back into a plain text one.
    if (text == "<" || text == ">")
    {
        // The sign of s mirrors the shape: for "<" the tip lies 2.3 left of centre and the open
        // ends 2.3 right, and for ">" the reverse.
        const float s = text == "<" ? 2.3f : -2.3f;
        juce::Path chevron;
        chevron.startNewSubPath (centre.x + s, centre.y - 5.0f);
        chevron.lineTo (centre.x - s, centre.y);
        chevron.lineTo (centre.x + s, centre.y + 5.0f);
        g.setColour (colour);
        g.strokePath (chevron, juce::PathStrokeType (1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        return;
    }

    const auto* tab = asTab (button);
    // Tabs and the search button share one layout, an icon at a fixed left offset with the text
    // after it. They differ in icon, offsets and font size.
    if (tab != nullptr || id == "search")
    {
        auto icon = tab != nullptr ? mirn::pageRow (tab->page()).icon() : magnifierIcon();
        icon.applyTransform (tab != nullptr ? juce::AffineTransform::translation (16.0f, centre.y - 9.0f)
                                 : juce::AffineTransform::translation (10.0f, centre.y - 8.0f));
        g.setColour (colour);
        g.strokePath (icon, iconStroke);

        // Capped at the button's width: a search button 28 wide is left with an empty text area
        // and shows its icon alone.
        const float indent = juce::jmin (bounds.getWidth(), tab != nullptr ? 43.0f : 31.0f);
        g.setFont (mirn::skinFont (tab != nullptr ? 16.5f : 14.5f, true));
        g.drawText (text, bounds.withTrimmedLeft (indent), juce::Justification::centredLeft, false);
        return;
    }

    g.setColour (colour);
    g.setFont (getTextButtonFont (button, button.getHeight()));
    // Only plain buttons shorten long text with an ellipsis; the icon branch above draws without
    // one.
    g.drawText (text, bounds.reduced (2.0f, 0.0f), juce::Justification::centred, true);
}

//==============================================================================
void Skin::drawComboBox (juce::Graphics& g, int width, int height, bool down, int, int, int, int,
                                     juce::ComboBox& box)
{
    using namespace mirn::palette;
    const auto body = juce::Rectangle<float> ((float) width, (float) height).reduced (0.6f);
    g.setColour (palette::inset);
    g.fillRoundedRectangle (body, corner);

    // Passing true counts child components. The text label covers most of the box, so without it
    // the outline would drop back while the pointer is over the text.
    const bool active = down || box.isMouseOver (true) || box.hasKeyboardFocus (true);
    g.setColour (active ? blue : outline);
    g.drawRoundedRectangle (body, corner, 1.0f);

    const float w = (float) width;
    const float mid = (float) height * 0.5f;
    juce::Path arrow;
    // The arrow sits at fixed distances from the right edge, 18 to 10, and the button rectangle
    // JUCE passes is ignored. positionComboBoxText has to leave this strip free.
    arrow.startNewSubPath (w - 18.0f, mid - 1.8f);
    arrow.lineTo (w - 14.0f, mid + 2.2f);
    arrow.lineTo (w - 10.0f, mid - 1.8f);
    g.setColour (box.isEnabled() ? soft : outline);
    g.strokePath (arrow, iconStroke);
}

juce::Font Skin::getComboBoxFont (juce::ComboBox& box)
{
    // The box is recognised by its component name, so renaming it loses the larger font. The label
    // and the placeholder text both take their font from here.
    return box.getName() == "Sound library" ? mirn::skinFont (16.0f, true) : mirn::skinFont (15.0f);
}

void Skin::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The label ends 21 from the right edge, 3 before the arrow begins. In a box 200 wide it
    // covers 9 to 179 and the arrow 182 to 190.
    label.setBounds (9, 0, box.getWidth() - 30, box.getHeight());
    label.setBorderSize ({});
    label.setFont (getComboBoxFont (box));
}

void Skin::drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box, juce::Label& label)
{
    g.setColour (palette::soft);
    g.setFont (getComboBoxFont (box));
    // Uses the label's bounds, which have no border inside them, so the placeholder starts where a
    // chosen item's text would.
    g.drawText (box.getTextWhenNothingSelected(), label.getBounds(), juce::Justification::centredLeft, true);
}

// One line with an ellipsis; a long list in columns.
juce::Label* Skin::createComboBoxTextBox (juce::ComboBox&) { return new mirn::ChoiceText(); }

juce::PopupMenu::Options Skin::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    // The stock options are built first and handed to comboBoxMenuOptions, which has the last word
    // on how the menu opens.
    return mirn::comboBoxMenuOptions (box, LookAndFeel_V4::getOptionsForComboBoxPopupMenu (box, label));
}

//==============================================================================
void Skin::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                         float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                         juce::Slider& slider)
{
    // Vertical, bar and range styles go to the stock drawing; the code below assumes one thumb on
    // a horizontal track.
    if (style != juce::Slider::LinearHorizontal)
    {
        LookAndFeel_V4::drawLinearSlider (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
        return;
    }

    using namespace mirn::palette;
    const float left = (float) x;
    const float cy = (float) y + (float) height * 0.5f;
    g.setColour (palette::linearTrack);
    g.fillRoundedRectangle (left, cy - 2.0f, (float) width, 4.0f, 2.0f);
    g.setColour (blue);
    // The filled part runs from the left end to the thumb. The clamp keeps its width from going
    // negative if the thumb position falls left of the track.
    g.fillRoundedRectangle (left, cy - 2.0f, juce::jmax (0.0f, sliderPos - left), 4.0f, 2.0f);
    g.setColour (palette::thumbShadow);
    // A disc of 14 centred one pixel below the thumb's line. Around the 10.6 thumb it shows 0.7 at
    // the top and 2.7 at the bottom, which reads as a shadow.
    g.fillEllipse (sliderPos - 7.0f, cy - 6.0f, 14.0f, 14.0f);
    g.setColour (slider.isMouseOverOrDragging() ? text : amber);
    g.fillEllipse (sliderPos - 5.3f, cy - 5.3f, 10.6f, 10.6f);
}

void Skin::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float proportion,
                                         float startAngle, float endAngle, juce::Slider& slider)
{
    const juce::Point<float> c ((float) x + (float) width * 0.5f, (float) y + (float) height * 0.5f + 2.0f);
    // The other knob sizes are multiples of r, the radius of the arc. In a 100 x 100 area r is
    // 40.4 and the longest ticks reach 1.2 r, about 48.5, so the scale still fits.
    const float r = 0.404f * (float) juce::jmin (width, height);
    const auto accent = slider.isEnabled() ? slider.findColour (juce::Slider::rotarySliderFillColourId)
                                           : palette::outline;
    const float span = endAngle - startAngle;
    // The pointer angle in radians, clockwise from twelve o'clock. With ParameterControl's range
    // of 1.22 pi to 2.78 pi, a proportion of 0.5 gives 2 pi, straight up.
    const float value = startAngle + proportion * span;

    // Shadow under the knob.
    const juce::Point<float> shadowCentre (c.x, c.y + 5.0f);
    // The gradient's radius equals that of the circle filled next, and its outer colour is fully
    // transparent, so the shadow has no visible edge.
    g.setGradientFill (juce::ColourGradient (palette::knobShadowInner, shadowCentre, palette::knobShadowOuter,
                                             shadowCentre.translated (1.11f * r, 0.0f), true));
    fillCircle (g, shadowCentre, 2.22f * r);

    // Scale: 33 ticks, every fourth longer; lit up to the value.
    for (int i = 0; i <= 32; ++i)
    {
        const float a = startAngle + span * ((float) i / 32.0f);
        const bool major = i % 4 == 0;
        // The small margin keeps rounding from leaving the tick exactly at the value unlit. At
        // proportion 0.5 ticks 0 to 16 are lit; at 0 the first one still is.
        const bool lit = a <= value + 1.0e-5f;
        g.setColour (lit ? accent.withMultipliedAlpha (major ? 0.92f : 0.52f) : palette::tickUnlit);
        g.drawLine (juce::Line<float> (onCircle (c, a, 1.09f * r), onCircle (c, a, (major ? 1.2f : 1.14f) * r)),
                    major ? 1.25f : 0.8f);
    }

    // Arcs: the whole range, a soft halo up to the value, the value itself.
    const juce::PathStrokeType thin (2.7f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    g.setColour (palette::arcTrack);
    g.strokePath (arc (c, r, startAngle, endAngle), thin);
    // At the minimum both value arcs are skipped, so no zero-length stroke with round caps is
    // drawn.
    if (value > startAngle)
    {
        g.setColour (accent.withMultipliedAlpha (0.13f));
        g.strokePath (arc (c, r, startAngle, value), juce::PathStrokeType (6.0f, juce::PathStrokeType::curved,
                                                                          juce::PathStrokeType::rounded));
        g.setColour (accent);
        g.strokePath (arc (c, r, startAngle, value), thin);
    }

    // Body and well.
    const float body = 1.73f * r;
    // Dark at the top left and light at the bottom right, the reverse of the cap's rim. The well
    // covers all but a thin edge of this disc, about 1.5 wide when r is 40.
    g.setGradientFill (juce::ColourGradient (palette::knobBodyTopLeft, c.x - body * 0.5f, c.y - body * 0.5f,
                                             palette::knobBodyBottomRight, c.x + body * 0.5f, c.y + body * 0.5f, false));
    fillCircle (g, c, body);
    g.setColour (palette::knobWell);
    fillCircle (g, c, 1.654f * r);

    // Cap: a bevelled rim, a lit face and fine machined rings.
    const juce::Point<float> capCentre (c.x, c.y - 1.5f);
    const auto cap = juce::Rectangle<float> (1.52f * r, 1.52f * r).withCentre (capCentre);
    juce::ColourGradient rim (palette::capTopLeft, cap.getTopLeft(), palette::capBottomRight, cap.getBottomRight(), false);
    rim.addColour (0.28, palette::capStop1);
    rim.addColour (0.58, palette::capStop2);
    rim.addColour (0.83, palette::capStop3);
    g.setGradientFill (rim);
    g.fillEllipse (cap);

    // A radial gradient centred up and to the left, so the light comes from the same side as on
    // the rim. The face is inset by 1.65, and that margin is the part of the rim left showing.
    juce::ColourGradient face (palette::capFaceLight, c.x - 0.27f * r, c.y - 0.67f * r,
                               palette::boxBottom, c.x + 0.3f * r, c.y + 0.89f * r, true);
    face.addColour (0.46, palette::capFaceMiddle);
    g.setGradientFill (face);
    g.fillEllipse (cap.reduced (1.65f));

    g.setColour (juce::Colours::black.withAlpha (0.075f));
    for (int i = 1; i <= 16; ++i)
    {
        // Ring diameters grow in steps of 0.08 r up to 1.28 r, short of the cap's 1.52 r, so the
        // outer edge stays plain.
        const float d = 0.08f * r * (float) i;
        g.drawEllipse (juce::Rectangle<float> (d, d).withCentre (capCentre), 0.55f);
    }

    // Pointer with its shadow and a dot at the tip.
    const auto inner = onCircle (c, value, 0.33f * r).translated (0.0f, -1.5f);
    // The tip lies at 0.687 r and the cap's edge at 0.76 r. With r at 40 the dot reaches about
    // 29.3 of the cap's 30.4, so the pointer stays on the cap.
    const auto outer = onCircle (c, value, 0.687f * r).translated (0.0f, -1.5f);
    const juce::Line<float> pointer (inner, outer);
    g.setColour (palette::pointerShadow);
    g.drawLine (pointer, 4.5f);
    g.setColour (accent);
    g.drawLine (pointer, 2.5f);
    fillCircle (g, outer, 3.6f);
}

// The stock label is kept for its colours and behaviour, and only its font and border change; the
// slider takes ownership of it. Without a border, a narrow box such as the 43 wide one in
// ParameterControl has its full width for text.
juce::Label* Skin::createSliderTextBox (juce::Slider& slider)
{
    auto* label = LookAndFeel_V4::createSliderTextBox (slider);
    const auto style = slider.getSliderStyle();
    const bool rotary = style == juce::Slider::Rotary || style == juce::Slider::RotaryHorizontalDrag
                     || style == juce::Slider::RotaryVerticalDrag || style == juce::Slider::RotaryHorizontalVerticalDrag;
    label->setFont (mirn::skinFont (15.0f, rotary));
    label->setBorderSize ({});
    return label;
}

//==============================================================================
juce::Font Skin::getPopupMenuFont() { return mirn::skinFont (16.0f); }
juce::Font Skin::getAlertWindowTitleFont() { return mirn::skinFont (17.0f, true); }
juce::Font Skin::getAlertWindowMessageFont() { return mirn::skinFont (15.0f); }
juce::Font Skin::getAlertWindowFont() { return mirn::skinFont (14.5f); }

namespace
{
// Both the measuring and the painting of a tooltip go through this layout, so the text wraps the
// same way in each. Lines are balanced within a width of 400.
juce::TextLayout tooltipLayout (const juce::String& text, juce::Colour colour)
{
    juce::AttributedString s;
    s.setJustification (juce::Justification::centred);
    s.append (text, mirn::skinFont (13.0f), colour);
    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths (s, 400.0f);
    return layout;
}
} // namespace

juce::Rectangle<int> Skin::getTooltipBounds (const juce::String& text, juce::Point<int> screenPosition,
                                                         juce::Rectangle<int> parentArea)
{
    // Only the size is needed here and colour has no effect on it, so any colour will do.
    const auto layout = tooltipLayout (text, juce::Colours::black);
    // Padding of 7 at each side and 3 above and below, rounded down: a layout of 120.6 x 16.2
    // gives a box of 134 x 22.
    const int w = (int) (layout.getWidth() + 14.0f);
    const int h = (int) (layout.getHeight() + 6.0f);
    // The box opens towards the middle of the area, away from the nearer edge. With the pointer at
    // x = 700 in an area 1000 wide, a box of 134 starts at 554 and ends 12 short of the pointer.
    // The final constraint moves it back inside if it still sticks out.
    return juce::Rectangle<int> (screenPosition.x > parentArea.getCentreX() ? screenPosition.x - (w + 12) : screenPosition.x + 24,
                                 screenPosition.y > parentArea.getCentreY() ? screenPosition.y - (h + 6) : screenPosition.y + 6,
                                 w, h)
        .constrainedWithin (parentArea);
}

void Skin::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    const auto bounds = juce::Rectangle<int> (width, height).toFloat();
    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds, corner);
    g.setColour (findColour (juce::TooltipWindow::outlineColourId));
    g.drawRoundedRectangle (bounds.reduced (0.5f), corner, 1.0f);
    // The layout's centred justification places the text in the middle of the box, which shares
    // out the padding added by getTooltipBounds.
    tooltipLayout (text, findColour (juce::TooltipWindow::textColourId)).draw (g, bounds);
}
} // namespace mirn
