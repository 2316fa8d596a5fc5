#include "HarmonyEngine.h"

namespace mirn
{
void HarmonyEngine::addParameters (juce::AudioProcessorValueTreeState::ParameterLayout&) {}

HarmonyEngine::HarmonyEngine (juce::AudioProcessorValueTreeState& tree) : parameters (tree) {}

NoteSet HarmonyEngine::notesForKey (int key, int) const noexcept
{
    NoteSet notes;
    notes.add (key);
    return notes;
}

void HarmonyEngine::chordGaps (float (&gaps)[7]) const noexcept
{
    for (auto& g : gaps)
        g = 0.0f;
}
} // namespace mirn
