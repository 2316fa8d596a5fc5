#pragma once

// The editor's sound comparison tools: two slots "A" and "B" holding whole
// state documents, a copy between them, and a one-step undo of the last
// Inspire or Evolve. Recalling a slot or the undo snapshot changes only the
// sound; the pattern, the harmony settings and the output level stay live.

#include <juce_core/juce_core.h>

class MirnProcessor;

namespace mirn
{
class SoundSlots
{
public:
    explicit SoundSlots (MirnProcessor& processor);

    // Stores the current sound into the slot being left and recalls slot s
    // (0 = A, 1 = B) when it holds one. Returns false when s is already current.
    bool selectSlot (int s);

    // Stores the current sound into the other slot; returns the status message.
    juce::String copyToOtherSlot();
    juce::String copyButtonText() const;

    void inspire();
    void evolve();
    void undo();

    // True while nothing has changed the sound since the last Inspire or Evolve.
    bool canUndo() const;

    int currentSlot() const noexcept { return current; }
    const juce::MemoryBlock& slot (int s) const { return slots[s]; }

private:
    void rememberForUndo();

    MirnProcessor& processor;
    juce::MemoryBlock slots[2];
    int current = 0;
    juce::MemoryBlock undoSnapshot;
    int undoSerial = -1;
};
} // namespace mirn
