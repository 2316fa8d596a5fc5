#pragma once

// One of the sound pages (Layers, Motion, Space), built from its row of the
// page table: the two boxes of the view it shows, each with its title, its
// curve or preset box and its controls. The Space page has one view per pair
// of effect modules, chosen in its "Space modules" box, and shows the echo
// readout with the echo's pair. The page lies over the whole design space of
// the window, so everything on it is placed in design units, and takes no
// clicks itself. Message thread only; it learns of parameter changes from its
// controls and from refresh(), which finds nothing new without allocating.

#include "core/MirnProcessor.h"
#include "editor/ModulePresets.h"
#include "editor/PageTable.h"
#include "editor/ParameterControl.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <vector>

namespace mirn
{
class SoundPage : public juce::Component
{
public:
    SoundPage (MirnProcessor&, const PageRow&);

    Page page() const noexcept { return row.page; }

    // The control of a sound-table row or of the echo's clock division, when
    // this page holds it.
    ParameterControl* findControl (int index) noexcept { return byIndex[(size_t) index]; }

    // Brings the preset boxes and the echo readout up to date: when the page
    // is shown, and on each editor tick while it is shown.
    void refresh();

    // Numbers the page's focusable parts in reading order.
    void setFocusOrder();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    const SoundView& shownView() const noexcept { return row.views[(size_t) view]; }
    void showView (int index);
    void paintBox (juce::Graphics&, int box, float top, float height, const ParameterSnapshot&) const;

    MirnProcessor& processor;
    const PageRow& row;
    std::vector<std::unique_ptr<ParameterControl>> controls;
    std::array<ParameterControl*, numSoundControls> byIndex {};
    std::unique_ptr<ModulePresetControls> modules;   // a page of effect modules only
    int view = 0;
};
} // namespace mirn
