#pragma once

// The "Steps" page: the pattern as 32 cells, step editing, transport,
// recording, pattern files, MIDI export and drag-out. Message thread only.

#include "core/MirnProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

class SequencePanel : public juce::Component
{
public:
    explicit SequencePanel (MirnProcessor&);

    // Called by the editor's 12 Hz timer while the page is shown.
    void refresh();

private:
    MirnProcessor& processor;
};
