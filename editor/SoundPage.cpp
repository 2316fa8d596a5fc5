/*
 * Builds one control per entry of a page table row, then shows, places and paints the two boxes of
 * one view at a time. Controls of the other views stay alive but hidden, and byIndex leads from a
 * control index to its control. A view change runs through showView, which stores the index first,
 * then sets visibility, layout and repaint, since those later steps read the view from
 * shownView(). Painting takes fresh values from the processor, so a moved slider needs only a
 * repaint of the curve strip.
 */
#include "SoundPage.h"

#include "Fonts.h"
#include "Palette.h"
#include "Skin.h"

namespace mirn
{
namespace
{
using juce::Rectangle;

// The strip of the preview curves, which a change of their controls repaints.
const Rectangle<int> previewStrip { 16, 293, 948, 49 };
// All the page paints, between the tabs and the keyboard strip.
const Rectangle<int> pageArea { 0, 281, 980, 262 };

// Where the boxes and their controls sit: lower on a page of effect modules,
// which has the module selector and a preset box above them.
struct Geometry
{
    // Both layouts end at the same heights: boxes at 293 + 239 = 318 + 214 = 532, sliders at 371 +
    // 149 = 394 + 126 = 520. Moving a top means changing the matching height.
    float boxTop, boxHeight;
    int labelY, sliderY, sliderHeight;
};

constexpr Geometry previewGeometry { 293.0f, 239.0f, 349, 371, 149 };
constexpr Geometry moduleGeometry { 318.0f, 214.0f, 372, 394, 126 };

const Geometry& geometryOf (const SoundView& view) noexcept
{
    return view.showsModules() ? moduleGeometry : previewGeometry;
}

// Boxes are 470 wide, so a step of 478 leaves a gap of 8.
constexpr float boxStep = 478.0f;   // from the first box to the second

// Where control j of a box that holds `count` sits across the page: four
// fill the box, five sit closer.
struct Column
{
    int x, width;
};

Column controlColumn (int box, int j, int count) noexcept
{
    // A count other than five gets the spacing for four. Control 2 of four in the second box sits
    // at 478 + 25 + 228 = 731; the last of five in the first box runs from 21 + 368 = 389 to 481,
    // inside the box edge at 486.
    const bool five = count == 5;
    return { (int) boxStep * box + (five ? 21 + 92 * j : 25 + 114 * j), five ? 92 : 108 };
}
} // namespace

SoundPage::SoundPage (MirnProcessor& owner, const PageRow& pageRow) : processor (owner), row (pageRow)
{
    // The second argument keeps the child controls clickable.
    setInterceptsMouseClicks (false, true);

    const auto& table = soundParameters();
    for (const auto& v : row.views)
        for (int b = 0; b < 2; ++b)
            for (int index : v.boxes[(size_t) b].controls)
            {
                // The clock division takes its id from here instead of the table. Both kinds of id
                // must exist in the processor, since the result of getParameter is dereferenced.
                const char* id = index == echoSyncControl ? "echoSync" : table[(size_t) index].id;
                // Each control lives on the heap, so its address in byIndex stays good when the
                // vector grows.
                auto& c = *controls.emplace_back (std::make_unique<ParameterControl>());
                c.attach (*processor.parameters.getParameter (id), index, boxAccent (b));
                addChildComponent (c.slider);
                addChildComponent (c.label);
                // An index may appear once per page: a second control for it would replace the
                // first here, and the first would then stay hidden.
                byIndex[(size_t) index] = &c;
                if (v.boxes[(size_t) b].preview != Preview::none)
                    c.slider.onValueChange = [this] { repaint (previewStrip); }; // nothing while the page is hidden
            }

    // The first view decides for the whole row. This block follows the loop because findControl
    // reads byIndex, and precedes showView (0) because that sets up the echo readout and the
    // preset boxes.
    if (row.views.front().showsModules())
    {
        modules = std::make_unique<ModulePresetControls> (processor);
        if (auto* echoTime = findControl (param::echoTime))
            modules->setEchoTimeControl (&echoTime->slider);
        // modulePage() is used directly as an index into row.views, so the selector's order and
        // the table's views must agree.
        modules->onModulePageChanged = [this] { showView (modules->modulePage()); };
        addAndMakeVisible (modules->moduleSelector);
        for (auto& box : modules->presetBoxes)
            addAndMakeVisible (box);
        addChildComponent (modules->echoReadout);
    }

    showView (0);
}

std::unique_ptr<juce::AccessibilityHandler> SoundPage::createAccessibilityHandler()
{
    // A layer of the window, not a group of its own: its controls are the window's.
    return createIgnoredAccessibilityHandler (*this);
}

// Hides every control and then shows those of the new view, so it need not know which view was
// shown before. The index is used as given and must lie within row.views.
void SoundPage::showView (int index)
{
    view = index;
    for (auto& c : controls)
    {
        c->slider.setVisible (false);
        c->label.setVisible (false);
    }
    for (const auto& box : shownView().boxes)
        for (int control : box.controls)
        {
            byIndex[(size_t) control]->slider.setVisible (true);
            byIndex[(size_t) control]->label.setVisible (true);
        }

    if (modules != nullptr)
    {
        modules->echoReadout.setVisible (shownView().showsEcho());
        modules->refreshModulePresets();
    }
    // resized() places only the shown view's controls, so a view that appears needs its layout now
    // although the page size is unchanged.
    resized();
    repaint (pageArea);
}

void SoundPage::refresh()
{
    if (modules != nullptr)
        modules->refreshModulePresets();
}

void SoundPage::setFocusOrder()
{
    // Counting starts at 1, as JUCE reads 0 as no explicit order. With modules and four controls
    // in each box, the selector gets 1, the first preset box 2, its controls 3 to 6, the second
    // preset box 7 and its controls 8 to 11.
    int position = 1;
    if (modules != nullptr)
        modules->moduleSelector.setExplicitFocusOrder (position++);

    // Every view numbers its own controls; only the shown one takes focus.
    for (const auto& v : row.views)
    {
        int next = position;
        for (int b = 0; b < 2; ++b)
        {
            if (modules != nullptr)
                modules->presetBoxes[b].setExplicitFocusOrder (next++);
            for (int control : v.boxes[(size_t) b].controls)
                byIndex[(size_t) control]->slider.setExplicitFocusOrder (next++);
        }
    }
}

void SoundPage::resized()
{
    const auto& v = shownView();
    const auto& geometry = geometryOf (v);
    for (int b = 0; b < 2; ++b)
    {
        const auto& box = v.boxes[(size_t) b];
        const int count = (int) box.controls.size();
        for (int j = 0; j < count; ++j)
        {
            const auto column = controlColumn (b, j, count);
            auto& c = *byIndex[(size_t) box.controls[(size_t) j]];
            c.label.setBounds (column.x, geometry.labelY, column.width, 24);
            c.slider.setBounds (column.x, geometry.sliderY, column.width, geometry.sliderHeight);
        }
    }

    if (modules != nullptr)
    {
        // The selector ends at 285 + 28 = 313, above the boxes' top at 318; the preset boxes end
        // at 356, above the labels at 372.
        modules->moduleSelector.setBounds (164, 285, 250, 28);
        modules->echoReadout.setBounds (435, 285, 516, 28);
        for (int i = 0; i < 2; ++i)
            modules->presetBoxes[i].setBounds (252 + 478 * i, 328, 216, 28);
    }
}

void SoundPage::paint (juce::Graphics& g)
{
    // Repaints elsewhere in the window can reach this page too; they stop here before values are
    // read or curves computed.
    if (! g.getClipBounds().intersects (pageArea))
        return;

    const auto& v = shownView();
    const auto& geometry = geometryOf (v);

    // Filled only for a view without modules. A module view leaves it as constructed, so the boxes
    // of such a view must have no preview curve.
    ParameterSnapshot snapshot;
    if (! v.showsModules())
    {
        float values[numSoundParameters];
        processor.soundValues (values);
        std::copy (std::begin (values), std::end (values), snapshot.values.begin());
    }
    else
    {
        Skin::drawSectionTitle (g, "EFFECT MODULES", 22.0f, 289.0f, palette::blue);
    }

    for (int b = 0; b < 2; ++b)
        paintBox (g, b, geometry.boxTop, geometry.boxHeight, snapshot);
}

void SoundPage::paintBox (juce::Graphics& g, int b, float top, float height, const ParameterSnapshot& values) const
{
    const auto& box = shownView().boxes[(size_t) b];
    const float x = 16.0f + boxStep * (float) b;
    const Rectangle<float> area (x, top, 470.0f, height);
    juce::ColourGradient fill = juce::ColourGradient::vertical (palette::boxTop, area.getY(), palette::boxBottom,
                                                                area.getBottom());
    fill.addColour (0.3, palette::pageFill);
    g.setGradientFill (fill);
    g.fillRoundedRectangle (area, 10.0f);
    g.setColour (palette::boxOutline);
    g.drawRoundedRectangle (area, 10.0f, 1.0f);

    const auto accent = boxAccent (b);
    Skin::drawDot (g, x + 19.0f, top + 24.0f, accent);

    g.setColour (palette::text);
    g.setFont (skinFont (21.0f, true));
    g.drawText (box.title, Rectangle<float> (47.0f + boxStep * (float) b, top + 7.0f, 237.0f, 34.0f),
                juce::Justification::centredLeft, true);

    g.setColour (palette::boxOutline);
    g.fillRect (x + 15.0f, top + 48.0f, 440.0f, 1.0f);

    if (box.preview == Preview::none)
        return;

    // The curve sits at fixed heights that do not follow the top argument: they fit a box top of
    // 293, between that edge and the divider at 341.
    const auto curve = previewCurve (box.preview, values);
    const float x0 = 296.0f + boxStep * (float) b;
    juce::Path path;
    for (int n = 0; n < previewPoints; ++n)
    {
        // A curve value of 1 lands at 317.5 - 14 = 303.5 and -1 at 331.5, within the strip that a
        // control's change repaints.
        const juce::Point<float> point (x0 + (float) n, 317.5f - 14.0f * curve[(size_t) n]);
        if (n == 0)
            path.startNewSubPath (point);
        else
            path.lineTo (point);
    }

    g.setColour (palette::outline.withMultipliedAlpha (0.6f));
    g.drawLine (x0, 317.5f, x0 + 171.0f, 317.5f, 0.7f);
    g.setColour (accent.withMultipliedAlpha (0.12f));
    g.strokePath (path, juce::PathStrokeType (4.0f));
    g.setColour (accent);
    g.strokePath (path, juce::PathStrokeType (1.35f, juce::PathStrokeType::curved));

    // The fill comes after the strokes: once closed, the path has sides and a floor at 334 that a
    // stroke would draw too. The source mix stays a bare line.
    if (box.preview != Preview::sourceMix)
    {
        path.lineTo (x0 + 170.0f, 334.0f);
        path.lineTo (x0, 334.0f);
        path.closeSubPath();
        g.setGradientFill (juce::ColourGradient::vertical (accent.withMultipliedAlpha (0.18f), 301.0f,
                                                           accent.withAlpha (0.0f), 334.0f));
        g.fillPath (path);
    }
}
} // namespace mirn
