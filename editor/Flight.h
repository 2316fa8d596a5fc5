#pragma once

// The Flight path pad: an XY pad for "spectrum" and "drift" that also draws
// the orbit around the chosen point. Message thread only.

#include "MirnEditor.h"

class MirnEditor::Flight : public juce::Component, public juce::SettableTooltipClient
{
public:
    explicit Flight (MirnProcessor&);

    // Called by the editor's timer; repaints only when a shown value changed.
    void refresh();

private:
    MirnProcessor& processor;
};
