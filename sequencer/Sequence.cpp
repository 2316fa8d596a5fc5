/*
 * Empties the MIDI buffer for each block, returns the step position to idle and sets parameters by
 * id, each as one complete gesture.
 */
#include "Sequence.h"

namespace mirn
{
void Sequence::addParameters (juce::AudioProcessorValueTreeState::ParameterLayout&) {}

Sequence::Sequence (juce::AudioProcessorValueTreeState& tree) : parameters (tree) {}

void Sequence::renderBlock (juce::MidiBuffer& midiOut, int, double, const juce::AudioPlayHead::PositionInfo*)
{
    midiOut.clear();
}

void Sequence::resetPlayback() { currentStep.store (-1); }

void Sequence::recordKey (int, int) noexcept {}

void Sequence::writeRecordedKeys (juce::ValueTree&) const {}

void Sequence::clearRecordedKeys() noexcept {}

bool Sequence::validateState (const juce::ValueTree&) const { return true; }

void Sequence::setParameterValue (const juce::String& id, float plainValue)
{
    // An unknown id yields a null pointer, and nothing is sent.
    if (auto* p = parameters.getParameter (id))
    {
        p->beginChangeGesture();
        // The host is notified in normalised terms, so the plain value is first mapped to 0..1
        // through the parameter's own range.
        p->setValueNotifyingHost (p->convertTo0to1 (plainValue));
        p->endChangeGesture();
    }
}
} // namespace mirn
