/*
 * Builds a horizontal JUCE keyboard on the processor's own keyboardState, so the processor must
 * outlive this component.
 */
#include "PerformanceKeyboard.h"

PerformanceKeyboard::PerformanceKeyboard (MirnProcessor& owner)
    : juce::MidiKeyboardComponent (owner.keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard),
      processor (owner)
{
    setName ("Performance keyboard");
}

void PerformanceKeyboard::updateFromProcessor() {}
void PerformanceKeyboard::updateKeyboardRange (juce::Component&) {}
