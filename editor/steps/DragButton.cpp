/*
 * Latches one drag per press: mouseDown re-arms the flag, and the first left-button move beyond
 * the threshold sets it and calls onDragStart.
 */
#include "DragButton.h"

namespace
{
constexpr int dragThreshold = 4; // pixels the mouse must move beyond
}

SequencePanel::DragButton::DragButton() : juce::TextButton ("Drag MIDI")
{
    setTitle (getName());
    setTooltip ("Drag the current trigger pattern onto a MIDI track.");
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

void SequencePanel::DragButton::mouseDown (const juce::MouseEvent& e)
{
    dragStarted = false;
    juce::TextButton::mouseDown (e);
}

void SequencePanel::DragButton::mouseDrag (const juce::MouseEvent& e)
{
    juce::TextButton::mouseDrag (e);
    if (dragStarted || ! e.mods.isLeftButtonDown() || e.getDistanceFromDragStart() <= dragThreshold)
        return;
    // Set before the callback, so a move delivered while the callback runs cannot start a second
    // drag.
    dragStarted = true;
    if (onDragStart != nullptr)
        onDragStart();
}
