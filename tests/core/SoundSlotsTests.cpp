/*
 * Drives the A/B sound slots and the one-step undo around Inspire and Evolve through a real
 * processor. The processor holds the one live state: each test changes it directly, makes a slot
 * call, then reads the processor back to see what the call replaced and what it left alone.
 * Recalling a slot or undoing brings back the sound with its name, factory index and trim, while
 * master keeps its live value.
 */
#include "StateTestSupport.h"

#include "core/SoundSlots.h"

using namespace statetest;

class SoundSlots : public ProcessorTest
{
protected:
    MirnProcessor processor;
    // Bound to the processor above, so it must be declared after it: members are built in this
    // order and destroyed in reverse.
    mirn::SoundSlots slots { processor };
};

TEST_F (SoundSlots, SwitchingBetweenAAndBRecallsEachSound)
{
    setPlainValue (processor, "spectrum", 20.0f);
    EXPECT_EQ (slots.currentSlot(), 0);
    EXPECT_FALSE (slots.selectSlot (0));

    // The first visit to B keeps the sound.
    const int serial = processor.soundSerial.load();
    ASSERT_TRUE (slots.selectSlot (1));
    EXPECT_EQ (slots.currentSlot(), 1);
    EXPECT_NEAR (plainValue (processor, "spectrum"), 20.0f, 1e-4f);
    // An unchanged serial shows that no sound was applied at all, not merely that an equal one
    // was.
    EXPECT_EQ (processor.soundSerial.load(), serial);

    setPlainValue (processor, "spectrum", 80.0f);
    setPlainValue (processor, "echoSync", 5.0f);
    // Name, index and trim are part of what a slot holds. Changing them on B lets the return to A
    // prove index 0 and the return to B prove a trim of 3.
    processor.setSoundIdentity ("Changed", -1, 3.0f);

    ASSERT_TRUE (slots.selectSlot (0));
    EXPECT_NEAR (plainValue (processor, "spectrum"), 20.0f, 1e-4f);
    EXPECT_EQ (plainValue (processor, "echoSync"), 0.0f);
    EXPECT_EQ (processor.currentSoundName(), "First Light Beyond Sol");
    EXPECT_EQ (processor.factoryIndex.load(), 0);

    // The output level and everything outside the sound stay live.
    setPlainValue (processor, "master", -18.0f);
    // Taken right before the switch, so a difference afterwards can only come from selectSlot.
    const auto live = sessionOnlyValues (processor);
    ASSERT_TRUE (slots.selectSlot (1));
    EXPECT_NEAR (plainValue (processor, "spectrum"), 80.0f, 1e-4f);
    EXPECT_EQ (plainValue (processor, "echoSync"), 5.0f);
    EXPECT_EQ (processor.currentSoundName(), "Changed");
    EXPECT_EQ (processor.trimDb.load(), 3.0f);
    EXPECT_NEAR (plainValue (processor, "master"), -18.0f, 1e-4f);
    EXPECT_EQ (sessionOnlyValues (processor), live);
}

TEST_F (SoundSlots, CopyFillsTheOtherSlotWithTheCurrentSound)
{
    EXPECT_EQ (slots.copyButtonText(), "A > B");
    setPlainValue (processor, "halo", 61.0f);
    EXPECT_EQ (slots.copyToOtherSlot(), "Sound A copied to B.");

    juce::MemoryBlock current;
    processor.getStateInformation (current);
    EXPECT_EQ (slots.slot (1), current);

    // Moving halo to 5 after the copy separates the two outcomes: 61 can only come from the filled
    // slot, while a first visit to an unfilled one would keep 5.
    setPlainValue (processor, "halo", 5.0f);
    ASSERT_TRUE (slots.selectSlot (1));
    EXPECT_NEAR (plainValue (processor, "halo"), 61.0f, 1e-4f);
    EXPECT_EQ (slots.copyButtonText(), "B > A");
    EXPECT_EQ (slots.copyToOtherSlot(), "Sound B copied to A.");
}

TEST_F (SoundSlots, UndoAfterInspireRestoresTheSoundAndKeepsMaster)
{
    processor.loadFactorySound (5);
    // An edit on top of factory sound 5 means that undo cannot pass by simply loading sound 5
    // again.
    setPlainValue (processor, "cutoff", 1234.0f);
    const auto before = captureState (processor);
    EXPECT_FALSE (slots.canUndo());

    slots.inspire();
    EXPECT_NE (processor.factoryIndex.load(), 5);
    EXPECT_TRUE (slots.canUndo());

    setPlainValue (processor, "master", -21.0f);
    slots.undo();
    EXPECT_EQ (processor.currentSoundName(), before.name);
    EXPECT_EQ (processor.factoryIndex.load(), 5);
    EXPECT_EQ (processor.trimDb.load(), before.trim);
    EXPECT_NEAR (plainValue (processor, "cutoff"), 1234.0f, 1e-3f);
    EXPECT_NEAR (plainValue (processor, "master"), -21.0f, 1e-4f);

    // One step only: undo is spent until the next Inspire or Evolve.
    EXPECT_FALSE (slots.canUndo());
    const auto afterUndo = captureState (processor);
    slots.undo();
    EXPECT_EQ (captureState (processor), afterUndo);
}

TEST_F (SoundSlots, AnyOtherSoundChangeDisablesUndo)
{
    slots.evolve();
    EXPECT_TRUE (slots.canUndo());
    processor.loadFactorySound (8);
    EXPECT_FALSE (slots.canUndo());

    const auto afterFactory = captureState (processor);
    slots.undo();
    EXPECT_EQ (captureState (processor), afterFactory);

    slots.evolve();
    EXPECT_TRUE (slots.canUndo());
    // Ending in the slot where Evolve was used does not bring undo back.
    ASSERT_TRUE (slots.selectSlot (1));
    ASSERT_TRUE (slots.selectSlot (0));
    EXPECT_FALSE (slots.canUndo());
}
