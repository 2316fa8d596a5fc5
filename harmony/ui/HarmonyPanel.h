#pragma once

// The "Chords" page: harmony setup, chord timing, the eight pads and the
// chord bank dialogs. Message thread only.

#include "core/MirnProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

class HarmonyPanel : public juce::Component
{
public:
    explicit HarmonyPanel (MirnProcessor&);
    ~HarmonyPanel() override;

    // Called by the editor's timer while the page is shown.
    void refresh();
    // Sends a note-off for every sounding pad.
    void releaseAllPads();
    void fileBank (bool save);

private:
    MirnProcessor& processor;
};
