#pragma once

// The Space page's effect modules two at a time: the module selector, one
// preset box per shown module and the echo readout. The Space page owns one
// of these, places its public components and calls refreshModulePresets
// when it is shown and on the editor's ticks. The preset
// boxes learn of parameter changes only by that polling. Message thread only;
// a refresh that finds nothing new changes no component.

#include "controls/ChoiceBox.h"
#include "core/MirnProcessor.h"
#include "library/EffectModulePresets.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

namespace mirn
{
class ModulePresetControls
{
public:
    explicit ModulePresetControls (MirnProcessor&);

    // The module pair shown (an index of modulePairs()), and the module of preset box 0 or 1.
    int modulePage() const noexcept { return page; }
    int shownModule (int box) const noexcept { return modulePairs()[(size_t) page].modules[(size_t) box]; }

    // Fills both preset boxes for the current module page, then refreshes them.
    void rebuildModulePresetBoxes();
    // Selects in each box the preset that the current values match ("Custom"
    // when none does) and brings the echo readout up to date.
    void refreshModulePresets();
    // Applies preset item 1..8 of box 0 or 1, each value as one host gesture.
    void applyModulePreset (int box, int item);

    // The page's "echoTime" slider, enabled only while the echo is free-running.
    void setEchoTimeControl (juce::Component* control) noexcept { echoTimeControl = control; }
    // Called after the selector picked another pair; the page shows it.
    std::function<void()> onModulePageChanged;

    ChoiceBox moduleSelector;
    ChoiceBox presetBoxes[2];
    juce::Label echoReadout;

private:
    struct ShownModule
    {
        const EffectModule* module = nullptr;
        std::array<juce::RangedAudioParameter*, maxModuleRows> parameters {};
        std::array<std::atomic<float>*, maxModuleRows> values {};
    };

    int currentEchoDivision() const noexcept;

    MirnProcessor& processor;
    juce::Component::SafePointer<juce::Component> echoTimeControl;
    juce::RangedAudioParameter* echoSyncParameter = nullptr;
    std::atomic<float>* echoSyncValue = nullptr;
    std::array<ShownModule, 2> shown;
    int page = 0;

    // What the echo readout's text was made from, so a tick builds it only on change.
    int readoutDivision = -1;
    double readoutBpm = -1.0;
};
} // namespace mirn
