/*
 * Checks how a played key becomes step values. recordKey puts the key into a mailbox for the armed
 * step, and nothing reaches the parameters until applyRecordedKeys runs. Pending keys can also be
 * written into a copy of the state, or be dropped.
 */
#include "SequenceTestHost.h"

using namespace seqtest;

namespace
{
class Recording : public SequenceTest
{
protected:
    void record (int step, int root, int note, int velocity)
    {
        // The root has to be set before recordKey, which measures the key against the root of that
        // moment.
        host.set ("seqRoot", (float) root);
        sequence.recordStep.store (step);
        sequence.recordKey (note, velocity);
    }
};
} // namespace

TEST_F (Recording, OffsetsBeyondTwoOctavesBecomeOctavesRoundedToEven)
{
    struct Case
    {
        int root, note, octave, pitch;
    };
    // Up to 24 semitones either way, the offset is stored as pitch alone. Beyond that, the octave
    // is offset / 12, rounded and limited to -9..9, and the pitch is what remains: 127 - 9 * 12 =
    // 19.
    const Case cases[] = {
        { 45, 75, 2, 6 },   // offset 30: 2.5 octaves round to 2
        { 45, 87, 4, -6 },  // 42: 3.5 rounds to 4
        { 45, 70, 2, 1 },   // 25
        { 45, 69, 0, 24 },  // 24 stays a pitch
        { 45, 21, 0, -24 }, // -24 likewise
        { 45, 15, -2, -6 }, // -30: -2.5 rounds to -2
        { 0, 127, 9, 19 },  // 127: 11 octaves clamp to 9
        { 127, 0, -9, -19 },
    };
    for (const auto& c : cases)
    {
        // Clears the previous case's result, so each row is checked against a fresh step.
        host.setStep (3, 0, 64, 60);
        record (3, c.root, c.note, 100);
        sequence.applyRecordedKeys();
        const auto step = sequence.readStep (3);
        EXPECT_EQ (step.octave, c.octave) << "root " << c.root << " note " << c.note;
        EXPECT_EQ (step.pitch, c.pitch) << "root " << c.root << " note " << c.note;
    }
}

TEST_F (Recording, RestsTakeThePlayedVelocityAndNotesKeepTheirs)
{
    host.setStep (0, 0, 0, 60);
    host.setStep (1, 0, 80, 60);
    record (0, 45, 52, 33);
    record (1, 45, 52, 33);
    sequence.applyRecordedKeys();
    // Only a rest, with velocity 0, takes the played 33. Both steps get pitch 52 - 45 = 7 and keep
    // their gate and repeats.
    EXPECT_EQ (sequence.readStep (0), (mirn::StepValues { 7, 33, 60, 1, 0 }));
    EXPECT_EQ (sequence.readStep (1), (mirn::StepValues { 7, 80, 60, 1, 0 }));
}

TEST_F (Recording, LastKeyWinsAndTheOldRootStays)
{
    record (5, 45, 50, 90);
    record (5, 45, 57, 91);
    host.set ("seqRoot", 60.0f); // after the key was taken
    sequence.applyRecordedKeys();
    // The second key gives 57 - 45 = 12. With the later root of 60 it would have been -3.
    EXPECT_EQ (sequence.readStep (5).pitch, 12);

    // Applying empties the mailbox; an unarmed step records nothing.
    host.setStep (5, 0, 70, 60);
    sequence.applyRecordedKeys();
    sequence.recordStep.store (-1);
    sequence.recordKey (80, 100);
    sequence.applyRecordedKeys();
    EXPECT_EQ (sequence.readStep (5), (mirn::StepValues { 0, 70, 60, 1, 0 }));
}

TEST_F (Recording, PendingKeysAreWrittenIntoAStateCopyAndStayPending)
{
    host.setStep (2, 0, 0, 60);
    host.setStep (9, 3, 77, 60);
    record (2, 45, 80, 55); // offset 35: octave 3, pitch -1
    // A second step is pending at the same time, so each step needs its own place in the mailbox.
    record (9, 45, 50, 99);

    auto state = host.parameters.copyState();
    // With this entry gone, writing must skip the octave and not add a new child.
    state.removeChild (state.getChildWithProperty ("id", "step10octave"), nullptr);
    sequence.writeRecordedKeys (state);

    auto valueOf = [&] (const char* id) { return state.getChildWithProperty ("id", id).getProperty ("value"); };
    EXPECT_EQ ((int) valueOf ("step3pitch"), -1);
    EXPECT_EQ ((int) valueOf ("step3octave"), 3);
    EXPECT_EQ ((int) valueOf ("step3velocity"), 55);
    EXPECT_EQ ((int) valueOf ("step10pitch"), 5);
    EXPECT_EQ ((int) valueOf ("step10velocity"), 77);
    EXPECT_FALSE (state.getChildWithProperty ("id", "step10octave").isValid());
    EXPECT_EQ (sequence.readStep (2).velocity, 0) << "writing into a copy leaves the parameters alone";

    sequence.applyRecordedKeys();
    // The key was still pending after being written into the copy, so it can now be applied to the
    // parameters as well.
    EXPECT_EQ (sequence.readStep (2), (mirn::StepValues { -1, 55, 60, 1, 3 }));

    const auto before = sequence.readStep (4);
    record (4, 45, 80, 99);
    // Drops the pending key, so the apply that follows finds nothing to write.
    sequence.clearRecordedKeys();
    sequence.applyRecordedKeys();
    EXPECT_EQ (sequence.readStep (4), before);
}
