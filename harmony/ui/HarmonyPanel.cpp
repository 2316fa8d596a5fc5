/*
 * Keeps a reference to the processor, which must therefore outlive the panel.
 */
#include "HarmonyPanel.h"

HarmonyPanel::HarmonyPanel (MirnProcessor& owner) : processor (owner) {}
HarmonyPanel::~HarmonyPanel() { releaseAllPads(); }
void HarmonyPanel::refresh() {}
void HarmonyPanel::releaseAllPads() {}
void HarmonyPanel::fileBank (bool) {}
