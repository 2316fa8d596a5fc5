/*
 * Keeps two comparison slots and one undo snapshot as serialised state blocks. The processor holds
 * the sound being heard; a slot is written when it is left or copied to, and read back through
 * restoreSoundSnapshot.
 */
#include "SoundSlots.h"

#include "MirnProcessor.h"

namespace mirn
{
SoundSlots::SoundSlots (MirnProcessor& p) : processor (p) {}

bool SoundSlots::selectSlot (int s)
{
    // An index outside 0..1 is refused in the same way as the current slot.
    if (s == current || s < 0 || s > 1)
        return false;

    // The slot being left is stored before the other is recalled, since the recall overwrites the
    // live sound.
    processor.getStateInformation (slots[current]);
    // An empty slot keeps the current sound; it receives it at the next switch away.
    if (! slots[s].isEmpty())
        processor.restoreSoundSnapshot (slots[s]);
    current = s;
    return true;
}

juce::String SoundSlots::copyToOtherSlot()
{
    processor.getStateInformation (slots[1 - current]);
    return current == 0 ? "Sound A copied to B." : "Sound B copied to A.";
}

juce::String SoundSlots::copyButtonText() const { return current == 0 ? "A > B" : "B > A"; }

void SoundSlots::rememberForUndo() { processor.getStateInformation (undoSnapshot); }

void SoundSlots::inspire()
{
    // The snapshot must precede the change and the serial must be read after it. undo is then
    // offered only while soundSerial still has the value this step left.
    rememberForUndo();
    processor.loadRandomFactorySound();
    undoSerial = processor.soundSerial.load();
}

void SoundSlots::evolve()
{
    rememberForUndo();
    processor.evolveSound();
    undoSerial = processor.soundSerial.load();
}

void SoundSlots::undo()
{
    if (canUndo())
        processor.restoreSoundSnapshot (undoSnapshot);
}

bool SoundSlots::canUndo() const
{
    return ! undoSnapshot.isEmpty() && processor.soundSerial.load() == undoSerial;
}
} // namespace mirn
