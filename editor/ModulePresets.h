#pragma once

// The Space page's effect modules two at a time: the module selector, one
// preset box per shown module and the echo readout. The editor owns one of
// these, places its components and calls it from its timer. Message thread only.

#include "core/MirnProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace mirn
{
class ModulePresetControls
{
public:
    explicit ModulePresetControls (MirnProcessor&);

    int modulePage() const noexcept { return page; }
    void rebuildModulePresetBoxes();
    void refreshModulePresets();
    void applyModulePreset (int box, int item);

    // The editor's "echoTime" slider, enabled only while the echo is free-running.
    void setEchoTimeControl (juce::Component* control) noexcept { echoTimeControl = control; }
    // Called after the selector picked another pair; the editor shows page 2 again.
    std::function<void()> onModulePageChanged;

    juce::ComboBox moduleSelector;
    juce::ComboBox presetBoxes[2];
    juce::Label echoReadout;

private:
    MirnProcessor& processor;
    juce::Component* echoTimeControl = nullptr;
    int page = 0;
};
} // namespace mirn
