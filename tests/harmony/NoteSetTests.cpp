/*
 * Checks that a note set keeps only notes 0 to 127, ignores others on add and remove, and is
 * walked upwards until -1.
 */
#include "harmony/NoteSet.h"

#include <gtest/gtest.h>

#include <vector>

using mirn::NoteSet;

TEST (NoteSet, KeepsOnlyMidiNotesAndIteratesAcrossBothWords)
{
    NoteSet set;
    for (const int n : { -1, -200, 128, 1000, 0, 63, 64, 127, 70 })
        set.add (n);
    EXPECT_EQ (set.count(), 5);
    EXPECT_FALSE (set.contains (-1));
    EXPECT_FALSE (set.contains (128));

    std::vector<int> members;
    for (int n = set.lowest(); n >= 0; n = set.nextAbove (n))
        members.push_back (n);
    EXPECT_EQ (members, (std::vector<int> { 0, 63, 64, 70, 127 }));
    EXPECT_EQ (set.nextAbove (-50), 0);
    EXPECT_EQ (set.nextAbove (127), -1);
    // One bit for each note modulo 12: 0 gives 0, 63 gives 3, 64 gives 4, 70 gives 10 and 127
    // gives 7.
    EXPECT_EQ (set.pitchClasses(), (1 << 0) | (1 << 3) | (1 << 4) | (1 << 10) | (1 << 7));

    set.remove (0);
    set.remove (200);
    EXPECT_EQ (set.lowest(), 63);
    EXPECT_TRUE (NoteSet {}.empty());
    EXPECT_EQ (NoteSet {}.lowest(), -1);
}
