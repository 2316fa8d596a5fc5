/*
 * Connects two preset boxes to the effect modules of the chosen pair. Picking a pair stores its
 * index in page and rebuilds the boxes, which also caches both modules' parameter pointers in
 * shown. Applying and matching presets read that cache, so a rebuild must follow each change of
 * page. After a preset is applied, the boxes are selected again from the current values, so those
 * values decide what a box shows, not the last click.
 */
#include "ModulePresets.h"

#include "Fonts.h"
#include "Palette.h"
#include "common/ParameterGesture.h"

namespace mirn
{
ModulePresetControls::ModulePresetControls (MirnProcessor& owner) : processor (owner)
{
    echoSyncParameter = processor.parameters.getParameter ("echoSync");
    echoSyncValue = processor.parameters.getRawParameterValue ("echoSync");
    jassert (echoSyncParameter != nullptr && echoSyncValue != nullptr);

    moduleSelector.setName ("Space modules");
    moduleSelector.setTitle ("Space modules");
    for (int i = 0; i < numModulePairs; ++i)
        moduleSelector.addItem (modulePairs()[(size_t) i].name, i + 1);
    moduleSelector.setSelectedId (1, juce::dontSendNotification);
    moduleSelector.onChange = [this]
    {
        const int selected = moduleSelector.getSelectedId();
        // Id 0 means no selection. Item ids are the pair's index plus one, so id 2 shows page 1.
        if (selected < 1)
            return;
        page = juce::jlimit (0, numModulePairs - 1, selected - 1);
        rebuildModulePresetBoxes();
        // Called last, so the listener already finds the new page and rebuilt boxes.
        if (onModulePageChanged)
            onModulePageChanged();
    };

    for (int i = 0; i < 2; ++i)
    {
        presetBoxes[i].setTextWhenNothingSelected ("Custom");
        presetBoxes[i].onChange = [this, i] { applyModulePreset (i, presetBoxes[i].getSelectedId()); };
    }

    echoReadout.setFont (skinFont (13.0f));
    echoReadout.setJustificationType (juce::Justification::centredRight);
    echoReadout.setColour (juce::Label::textColourId, palette::soft);

    rebuildModulePresetBoxes();
}

void ModulePresetControls::rebuildModulePresetBoxes()
{
    const auto& table = soundParameters();

    for (int i = 0; i < 2; ++i)
    {
        const auto& module = effectModules()[(size_t) shownModule (i)];
        auto& slot = shown[(size_t) i];
        // Clearing the whole slot leaves null pointers past the new module's rowCount, not those
        // of the module shown before.
        slot = {};
        slot.module = &module;
        for (int r = 0; r < module.rowCount; ++r)
        {
            const char* id = table[(size_t) (module.firstRow + r)].id;
            slot.parameters[(size_t) r] = processor.parameters.getParameter (id);
            slot.values[(size_t) r] = processor.parameters.getRawParameterValue (id);
            jassert (slot.parameters[(size_t) r] != nullptr && slot.values[(size_t) r] != nullptr);
        }

        auto& box = presetBoxes[i];
        const juce::String name (module.name);
        box.clear (juce::dontSendNotification);
        box.setName (name + " presets");
        box.setTitle (name + " presets");
        box.setTooltip ("Choose a preset for " + name);
        for (int b = 0; b < presetsPerModule; ++b)
            box.addItem (module.presets[(size_t) b].name, b + 1);
    }

    refreshModulePresets();
}

void ModulePresetControls::applyModulePreset (int box, int item)
{
    // An empty selection arrives here as item 0 and must write nothing, because "Custom" has no
    // values to apply.
    if (box < 0 || box > 1 || item < 1 || item > presetsPerModule)
        return;

    const auto& slot = shown[(size_t) box];
    const auto& preset = slot.module->presets[(size_t) (item - 1)];

    for (int r = 0; r < slot.module->rowCount; ++r)
        setInOneGesture (*slot.parameters[(size_t) r], preset.values[(size_t) r]);

    // The clock division is not one of the module's rows, so the loop above does not reach it.
    if (slot.module->setsEchoDivision())
        setInOneGesture (*echoSyncParameter, (float) preset.echoDivision);

    refreshModulePresets();
}

int ModulePresetControls::currentEchoDivision() const noexcept
{
    // A choice parameter's raw value is its index; readers truncate it.
    return (int) echoSyncValue->load();
}

void ModulePresetControls::refreshModulePresets()
{
    const int division = currentEchoDivision();

    for (int i = 0; i < 2; ++i)
    {
        const auto& slot = shown[(size_t) i];
        std::array<float, maxModuleRows> values {};
        for (int r = 0; r < slot.module->rowCount; ++r)
            values[(size_t) r] = slot.values[(size_t) r]->load();

        // Box ids start at 1, so a match at index 3 selects id 4, while -1 becomes id 0, the empty
        // selection that shows "Custom". Notification stays off because onChange would apply the
        // preset again.
        const int match = matchingModulePreset (shownModule (i), values, division);
        presetBoxes[i].setSelectedId (match + 1, juce::dontSendNotification);
    }

    // The clock division and its readout belong to the pair holding the echo.
    if (! shown[0].module->setsEchoDivision() && ! shown[1].module->setsEchoDivision())
        return;

    // Set before the early return below, so a newly assigned slider gets its state even when the
    // readout text is current.
    if (echoTimeControl != nullptr)
        echoTimeControl->setEnabled (division == 0);

    const double bpm = processor.currentBpm.load();
    // Both remembered values start at -1, which no choice index equals, so the first pass always
    // builds the text.
    if (division == readoutDivision && bpm == readoutBpm)
        return;

    readoutDivision = division;
    readoutBpm = bpm;
    echoReadout.setText (echoReadoutText (division, bpm), juce::dontSendNotification);
}
} // namespace mirn
