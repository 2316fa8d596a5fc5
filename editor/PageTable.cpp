/*
 * Builds the fixed table that gives each page its tab text, its icon function and the boxes of
 * controls it shows. The Layers and Motion boxes are written out here, while the Space views are
 * derived from the effect module and module pair tables and follow changes made there. Icons are
 * stored as function pointers, and each call draws a new path.
 */
#include "PageTable.h"

#include "Palette.h"
#include "library/EffectModulePresets.h"

namespace mirn
{
namespace
{
// The tab icons.
juce::Path stackedLayers()
{
    juce::Path p;
    p.startNewSubPath (0.0f, 5.0f);
    p.lineTo (9.0f, 1.0f);
    p.lineTo (18.0f, 5.0f);
    p.lineTo (9.0f, 9.0f);
    p.closeSubPath();
    // Two open chevrons under the closed diamond, the edges of lower sheets; the second reaches
    // down to y 17.
    for (float g : { 9.0f, 13.0f })
    {
        p.startNewSubPath (0.0f, g);
        p.lineTo (9.0f, g + 4.0f);
        p.lineTo (18.0f, g);
    }
    return p;
}

juce::Path twoWaves()
{
    juce::Path p;
    p.startNewSubPath (0.0f, 10.0f);
    // The control points lie far outside the icon box, but the curve only bends towards them. The
    // second wave is the same curve moved down by 5.
    p.cubicTo (5.0f, -12.0f, 12.0f, 29.0f, 18.0f, 7.0f);
    p.startNewSubPath (0.0f, 15.0f);
    p.cubicTo (5.0f, -7.0f, 12.0f, 34.0f, 18.0f, 12.0f);
    return p;
}

juce::Path ringedPlanet()
{
    juce::Path p;
    p.addEllipse (2.0f, 2.0f, 14.0f, 14.0f);
    p.addEllipse (-2.0f, 6.0f, 22.0f, 6.0f);
    // Both ellipses are centred on (9, 9), so turning about that point tilts the ring by about 30
    // degrees and leaves the circle unchanged.
    p.applyTransform (juce::AffineTransform::rotation (-0.52f, 9.0f, 9.0f));
    return p;
}

juce::Path keyboard()
{
    juce::Path p;
    p.addRoundedRectangle (0.0f, 2.0f, 18.0f, 14.0f, 2.0f);
    for (float x : { 6.0f, 12.0f })
    {
        p.startNewSubPath (x, 2.0f);
        p.lineTo (x, 16.0f);
        p.addRectangle (x - 1.0f, 2.0f, 2.0f, 7.0f);
    }
    return p;
}

juce::Path stepPattern()
{
    juce::Path p;
    const float xs[] { 0.0f, 4.7f, 9.4f, 14.1f };
    const float tops[] { 11.0f, 2.0f, 8.0f, 5.0f };
    // The height is 16 minus the top, so the bars share a baseline at y 16: a top of 11 gives a
    // bar 5 high.
    for (int i = 0; i < 4; ++i)
        p.addRoundedRectangle (xs[i], tops[i], 2.1f, 16.0f - tops[i], 0.8f);
    return p;
}

// The box of an effect module on the Space page: the module's rows, and in
// the echo's box the clock division beside the time it sets and the field
// width, which belongs to no module, last.
std::vector<int> moduleControls (int module)
{
    const auto& m = effectModules()[(size_t) module];
    std::vector<int> controls;
    for (int row = m.firstRow; row < m.firstRow + m.rowCount; ++row)
    {
        controls.push_back (row);
        if (row == param::echoTime)
            controls.push_back (echoSyncControl);
    }
    if (m.setsEchoDivision())
        controls.push_back (param::width);
    return controls;
}

SoundView sideBySide (SoundBox first, SoundBox second)
{
    return { { std::move (first), std::move (second) } };
}

SoundBox moduleBox (int module)
{
    return { .title = effectModules()[(size_t) module].name, .preview = Preview::none,
             .controls = moduleControls (module), .module = module };
}

std::vector<SoundView> moduleViews()
{
    std::vector<SoundView> views;
    // Keeps the order of modulePairs(), so view n shows the pair that ModulePresetControls calls
    // page n.
    for (const auto& pair : modulePairs())
        views.push_back (sideBySide (moduleBox (pair.modules[0]), moduleBox (pair.modules[1])));
    return views;
}
} // namespace

bool SoundView::showsEcho() const noexcept
{
    // Boxes without a module hold -1, so the sign is tested before the value is used as an index.
    for (const auto& box : boxes)
        if (box.module >= 0 && effectModules()[(size_t) box.module].setsEchoDivision())
            return true;
    return false;
}

const std::array<PageRow, numPages>& pageTable()
{
    using namespace param;
    // Rows must stand in the order of Page, because pageRow uses the enum value as the index.
    // Being local, the table is built on the first call and not during static initialisation, when
    // the module tables it reads might not be ready.
    static const std::array<PageRow, numPages> table {{
        { Page::layers, "Layers", stackedLayers, { sideBySide (
              { "Source mix", Preview::sourceMix, { foundation, cloud, halo, spectrum } },
              { "Spectral colour", Preview::spectralColour, { detune, cutoff, haloTune, air } }) } },
        { Page::motion, "Motion", twoWaves, { sideBySide (
              { "Envelope & orbit", Preview::envelopeAndOrbit, { rise, fall, period, drift } },
              { "Modulation depths", Preview::modulationDepths, { sweep, tide, bloom, wander } }) } },
        { Page::space, "Space", ringedPlanet, moduleViews() },
        { Page::chords, "Chords", keyboard, {} },
        { Page::steps, "Steps", stepPattern, {} },
    }};
    return table;
}

const PageRow& pageRow (Page page) { return pageTable()[(size_t) page]; }

juce::Colour boxAccent (int box) { return box == 0 ? palette::amber : palette::blue; }
} // namespace mirn
