#pragma once

// "Drag MIDI": a text button that starts one external drag per press once the
// mouse has moved more than 4 pixels from the press. Message thread only;
// allocates nothing after construction.

#include "SequencePanel.h"

class SequencePanel::DragButton : public juce::TextButton
{
public:
    DragButton();

    std::function<void()> onDragStart;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

private:
    bool dragStarted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DragButton)
};
