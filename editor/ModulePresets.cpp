#include "ModulePresets.h"

namespace mirn
{
ModulePresetControls::ModulePresetControls (MirnProcessor& owner) : processor (owner)
{
    moduleSelector.setName ("Space modules");
}

void ModulePresetControls::rebuildModulePresetBoxes() { refreshModulePresets(); }
void ModulePresetControls::refreshModulePresets() {}
void ModulePresetControls::applyModulePreset (int, int) {}
} // namespace mirn
