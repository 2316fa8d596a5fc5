#pragma once

// The editor's five pages as data. Each row gives a page its tab (text and
// icon) and, for the three sound pages, the boxes they show with the
// controls each box holds, left to right. Layers and Motion show one view of
// two boxes; the Space page shows one view per pair of effect modules, from
// the module table (library/EffectModulePresets.h). A new page is a value of
// Page and a row here; a new control is an entry in its box. Message thread;
// the table is built once on first use.

#include "common/SoundParameters.h"
#include "editor/PreviewPlots.h"

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <vector>

namespace mirn
{
enum class Page
{
    layers,
    motion,
    space,
    chords,
    steps
};

constexpr int numPages = (int) Page::steps + 1;

// The controls of the sound pages are numbered by the sound table's rows;
// the echo's clock division, which has no row, comes after them.
constexpr int echoSyncControl = numSoundParameters;
constexpr int numSoundControls = numSoundParameters + 1;

struct SoundBox
{
    juce::String title;
    Preview preview = Preview::none;   // the curve drawn under the title
    std::vector<int> controls;         // left to right
    int module = -1;                   // the effect module whose presets it offers, or -1
};

// What a sound page shows at one time: two boxes side by side.
struct SoundView
{
    std::array<SoundBox, 2> boxes;

    // An effect-module view: a preset box over each box, the controls lower.
    bool showsModules() const noexcept { return boxes[0].module >= 0; }
    // The echo's view, with the clock division and the readout of its times.
    bool showsEcho() const noexcept;
};

struct PageRow
{
    Page page;
    const char* tab;
    juce::Path (*icon)();            // the tab's icon, in an 18 x 18 box
    std::vector<SoundView> views;    // empty for the Chords and Steps pages

    bool isSoundPage() const noexcept { return ! views.empty(); }
};

const std::array<PageRow, numPages>& pageTable();
const PageRow& pageRow (Page);

// The accent of the first and the second box of a sound page: its dot, its
// curve and its controls.
juce::Colour boxAccent (int box);
} // namespace mirn
