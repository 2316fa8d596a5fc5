/*
 * Checks the chord and scale tables, and the pitch-class arithmetic around them, against values
 * spelled out here. A chord travels from formula text to semitone offsets above its root, then to
 * a 12-bit mask with one bit per pitch class, which is turned to a root and held against a scale's
 * mask. The tests follow that path and also pin some entries to their positions, so inserting or
 * reordering table rows fails here even when each row is right. They only read the tables and can
 * run in any order.
 */
#include "harmony/Catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

using namespace mirn;

namespace
{
// What one row of the chord table must hold; the row's size and mask are derived from the offsets
// instead of being listed again.
struct ExpectedChord
{
    const char* formula;
    std::vector<int> semitones;
};

// Each catalogue formula with the offsets it must parse to, in catalogue order.
const ExpectedChord expectedChords[] = {
    { "1 3 5", { 0, 4, 7 } },
    { "1 ♭3 5", { 0, 3, 7 } },
    { "1 ♭3 ♭5", { 0, 3, 6 } },
    { "1 3 ♯5", { 0, 4, 8 } },
    { "1 2 5", { 0, 2, 7 } },
    { "1 4 5", { 0, 5, 7 } },
    { "1 3 ♭5", { 0, 4, 6 } },
    { "1 3 5 6", { 0, 4, 7, 9 } },
    { "1 ♭3 5 6", { 0, 3, 7, 9 } },
    { "1 3 5 7", { 0, 4, 7, 11 } },
    { "1 3 5 ♭7", { 0, 4, 7, 10 } },
    { "1 ♭3 5 ♭7", { 0, 3, 7, 10 } },
    { "1 ♭3 5 7", { 0, 3, 7, 11 } },
    { "1 ♭3 ♭5 ♭7", { 0, 3, 6, 10 } },
    { "1 ♭3 ♭5 ♭♭7", { 0, 3, 6, 9 } },
    { "1 4 5 ♭7", { 0, 5, 7, 10 } },
    { "1 2 5 ♭7", { 0, 2, 7, 10 } },
    { "1 4 5 7", { 0, 5, 7, 11 } },
    { "1 3 ♭5 ♭7", { 0, 4, 6, 10 } },
    { "1 3 ♯5 ♭7", { 0, 4, 8, 10 } },
    { "1 3 ♯5 7", { 0, 4, 8, 11 } },
    { "1 3 ♭5 7", { 0, 4, 6, 11 } },
    { "1 3 5 9", { 0, 4, 7, 14 } },
    { "1 ♭3 5 9", { 0, 3, 7, 14 } },
    { "1 3 5 11", { 0, 4, 7, 17 } },
    { "1 ♭3 5 11", { 0, 3, 7, 17 } },
    { "1 3 5 ♯11", { 0, 4, 7, 18 } },
    { "1 3 5 6 9", { 0, 4, 7, 9, 14 } },
    { "1 ♭3 5 6 9", { 0, 3, 7, 9, 14 } },
    { "1 3 5 7 9", { 0, 4, 7, 11, 14 } },
    { "1 3 5 ♭7 9", { 0, 4, 7, 10, 14 } },
    { "1 ♭3 5 ♭7 9", { 0, 3, 7, 10, 14 } },
    { "1 ♭3 5 7 9", { 0, 3, 7, 11, 14 } },
    { "1 ♭3 ♭5 ♭7 9", { 0, 3, 6, 10, 14 } },
    { "1 3 5 ♭7 ♭9", { 0, 4, 7, 10, 13 } },
    { "1 3 5 ♭7 ♯9", { 0, 4, 7, 10, 15 } },
    { "1 4 5 ♭7 9", { 0, 5, 7, 10, 14 } },
    { "1 4 5 ♭7 ♭9", { 0, 5, 7, 10, 13 } },
    { "1 3 ♭5 ♭7 9", { 0, 4, 6, 10, 14 } },
    { "1 3 ♯5 ♭7 9", { 0, 4, 8, 10, 14 } },
    { "1 3 ♯5 7 9", { 0, 4, 8, 11, 14 } },
    { "1 3 ♭5 ♭7 ♭9", { 0, 4, 6, 10, 13 } },
    { "1 3 ♯5 ♭7 ♭9", { 0, 4, 8, 10, 13 } },
    { "1 3 ♭5 ♭7 ♯9", { 0, 4, 6, 10, 15 } },
    { "1 3 ♯5 ♭7 ♯9", { 0, 4, 8, 10, 15 } },
    { "1 3 5 ♭7 ♭9 ♯9", { 0, 4, 7, 10, 13, 15 } },
    { "1 3 5 ♭7 ♯11", { 0, 4, 7, 10, 18 } },
    { "1 3 5 7 ♯11", { 0, 4, 7, 11, 18 } },
    { "1 ♭3 5 ♭7 11", { 0, 3, 7, 10, 17 } },
    { "1 3 5 ♭7 9 11", { 0, 4, 7, 10, 14, 17 } },
    { "1 ♭3 5 ♭7 9 11", { 0, 3, 7, 10, 14, 17 } },
    { "1 3 5 7 9 11", { 0, 4, 7, 11, 14, 17 } },
    { "1 3 5 ♭7 9 ♯11", { 0, 4, 7, 10, 14, 18 } },
    { "1 3 5 7 9 ♯11", { 0, 4, 7, 11, 14, 18 } },
    { "1 3 5 ♭7 13", { 0, 4, 7, 10, 21 } },
    { "1 3 5 ♭7 ♭13", { 0, 4, 7, 10, 20 } },
    { "1 3 5 ♭7 ♭9 ♭13", { 0, 4, 7, 10, 13, 20 } },
    { "1 3 5 ♭7 9 13", { 0, 4, 7, 10, 14, 21 } },
    { "1 4 5 ♭7 9 13", { 0, 5, 7, 10, 14, 21 } },
    { "1 ♭3 5 ♭7 9 11 13", { 0, 3, 7, 10, 14, 17, 21 } },
    { "1 3 5 7 9 13", { 0, 4, 7, 11, 14, 21 } },
    { "1 3 5 ♭7 9 ♯11 13", { 0, 4, 7, 10, 14, 18, 21 } },
    { "1 3 5 7 9 ♯11 13", { 0, 4, 7, 11, 14, 18, 21 } },
    { "1 5", { 0, 7 } },
    { "1 4 ♭7", { 0, 5, 10 } },
    { "1 4 ♭7 ♭10", { 0, 5, 10, 15 } },
    { "1 5 9", { 0, 7, 14 } },
    { "1 2 ♭5", { 0, 2, 6 } },
    { "1 4 ♭5", { 0, 5, 6 } },
    { "1 2 ♯5", { 0, 2, 8 } },
    { "1 4 ♯5", { 0, 5, 8 } },
    { "1 3 7", { 0, 4, 11 } },
    { "1 3 ♭7", { 0, 4, 10 } },
    { "1 ♭3 ♭7", { 0, 3, 10 } },
    { "1 ♭3 7", { 0, 3, 11 } },
    { "1 3 6", { 0, 4, 9 } },
    { "1 ♭3 6", { 0, 3, 9 } },
};

// Builds the mask independently of the catalogue by folding each offset into one octave: { 0, 4,
// 7, 14 } sets bits 0, 4, 7 and 2, which is 0x95. Offsets that fold to the same pitch class share
// a bit. They must not be negative, because the remainder would be negative too and cannot be used
// as a shift.
PitchClassMask expectedMask (const std::vector<int>& offsets)
{
    PitchClassMask mask = 0;
    for (const int s : offsets)
        mask |= (PitchClassMask) (1u << (s % 12));
    return mask;
}
} // namespace

TEST (Catalogue, EveryChordParsesToItsSemitonesAndMask)
{
    const auto& chords = chordCatalogue();
    ASSERT_EQ (chords.size(), (size_t) numChords);
    // Both sizes are asserted before the loop because it uses one index for both tables; with a
    // shorter list of expectations it would read past the end.
    ASSERT_EQ (std::size (expectedChords), (size_t) numChords);

    for (size_t i = 0; i < chords.size(); ++i)
    {
        SCOPED_TRACE (i);
        // Compares bytes, so an accidental must have the same encoding here as in the catalogue.
        EXPECT_STREQ (chords[i].formula, expectedChords[i].formula);
        EXPECT_EQ (chords[i].semitones, expectedChords[i].semitones);
        EXPECT_EQ (chords[i].size, (int) expectedChords[i].semitones.size());
        EXPECT_EQ (chords[i].mask, expectedMask (expectedChords[i].semitones));
        EXPECT_GT (std::strlen (chords[i].description), 20u);
    }
}

TEST (Catalogue, ChordOrderThatTheSearchReliesOn)
{
    const auto& chords = chordCatalogue();
    const char* firstTriads[] = { "Major triad", "Minor triad", "Diminished triad",
                                  "Augmented triad", "Suspended second", "Suspended fourth" };
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ (chords[(size_t) i].name, firstTriads[i]);

    // Collects the positions of the smallest and largest chords. A row inserted before position 63
    // moves the lone two-note chord, 1 5, and so fails here.
    std::vector<int> twoNote, sevenNote;
    for (int i = 0; i < numChords; ++i)
    {
        if (chords[(size_t) i].size == 2)
            twoNote.push_back (i);
        if (chords[(size_t) i].size == 7)
            sevenNote.push_back (i);
        EXPECT_GE (chords[(size_t) i].size, 2);
        EXPECT_LE (chords[(size_t) i].size, 7);
    }
    EXPECT_EQ (twoNote, (std::vector<int> { 63 }));
    EXPECT_EQ (sevenNote, (std::vector<int> { 59, 61, 62 }));

    EXPECT_STREQ (chords[0].symbol, "");
    EXPECT_STREQ (chords[13].symbol, "m7\u266D5");
    EXPECT_STREQ (chords[62].symbol, "maj13(\u266F11)");
    EXPECT_STREQ (chords[76].name, "Minor sixth without fifth");
}

TEST (Catalogue, FormulaAccidentalsArePrefixesAndMayRepeat)
{
    EXPECT_EQ (parseChordFormula ("1 \u266D3 \u266D5 \u266D\u266D7"), (std::vector<int> { 0, 3, 6, 9 }));
    EXPECT_EQ (parseChordFormula ("1 4 \u266D7 \u266D10"), (std::vector<int> { 0, 5, 10, 15 }));
    EXPECT_EQ (parseChordFormula ("1 3 5 \u266D7 9 \u266F11 13"), (std::vector<int> { 0, 4, 7, 10, 14, 18, 21 }));
    // An accidental counts only in front of its number: two sharps raise 1 from 0 to 2, while the
    // flat after 9 is ignored and leaves 14.
    EXPECT_EQ (parseChordFormula ("\u266F\u266F1 9\u266D"), (std::vector<int> { 2, 14 }));
}

TEST (Catalogue, ScalesAreWellFormed)
{
    const auto& scales = scaleCatalogue();
    ASSERT_EQ (scales.size(), (size_t) numScales);

    // Repeated names collapse in the set, so its size at the end proves that all names differ.
    std::set<std::string> names;
    for (size_t i = 0; i < scales.size(); ++i)
    {
        SCOPED_TRACE (i);
        const auto& s = scales[i];
        names.insert (s.name);
        // Stops the test on a list that is too short, so front and back below never touch an empty
        // one.
        ASSERT_GE (s.intervals.size(), 5u);
        ASSERT_LE (s.intervals.size(), 12u);
        EXPECT_EQ (s.intervals.front(), 0);
        // Strictly rising from 0 and ending at 11 or lower means no interval repeats or leaves the
        // octave, so the mask has exactly one bit per interval.
        for (size_t k = 1; k < s.intervals.size(); ++k)
            EXPECT_LT (s.intervals[k - 1], s.intervals[k]);
        EXPECT_LE (s.intervals.back(), 11);
        EXPECT_EQ (s.mask(), expectedMask (s.intervals));
        EXPECT_GT (std::strlen (s.summary), 10u);
        // The limits count bytes, not characters; a sharp or flat sign takes three in UTF-8.
        EXPECT_GE (std::strlen (s.note), 100u);
        EXPECT_LE (std::strlen (s.note), 200u);
    }
    EXPECT_EQ (names.size(), (size_t) numScales);

    EXPECT_STREQ (scales[0].name, "Major / Ionian");
    // Bits 0, 2, 4, 5, 7, 9 and 11, the major scale with its root at bit 0.
    EXPECT_EQ (scales[0].mask(), 0xAB5);
    EXPECT_STREQ (scales[13].family, "Harmonic Minor Modes");
    EXPECT_EQ (scales[28].intervals, (std::vector<int> { 0, 2, 4, 7, 9 }));
    EXPECT_STREQ (scales[36].name, "Diminished (Half\u2013Whole)");
    EXPECT_STREQ (scales[51].name, "Hexatonic \u266D2 \u266F5");
    EXPECT_EQ (scales[51].intervals, (std::vector<int> { 0, 1, 3, 5, 8, 9 }));
}

TEST (Catalogue, EveryChordFitsChromaticAtEveryRoot)
{
    // With all twelve bits set, a chord can only fail if turning it to a root pushes a bit past 11
    // without wrapping. At root 11, for example, a major third must land on (11 + 4) % 12 = 3.
    const auto chromatic = scaleCatalogue()[39].mask();
    EXPECT_EQ (chromatic, 0xFFF);
    for (const auto& chord : chordCatalogue())
        for (int root = 0; root < 12; ++root)
            EXPECT_TRUE (chordFits (chord.mask, root, chromatic)) << chord.name << " at " << root;
}

TEST (Catalogue, FitTestFoldsCompoundIntervals)
{
    // Formula 1 3 5 9: the ninth, 14 semitones up, folds to bit 2.
    const auto& add9 = chordCatalogue()[22];
    EXPECT_EQ (add9.mask, (1 << 0) | (1 << 2) | (1 << 4) | (1 << 7));

    const auto major = scaleCatalogue()[0].mask();
    const auto pentatonic = scaleCatalogue()[28].mask();
    EXPECT_TRUE (chordFits (add9.mask, 0, major));   // C add9 in C major
    // Moved up by 2, bits 0, 2, 4 and 7 become 2, 4, 6 and 9; only 6 is outside the major scale,
    // and one missing note is enough to refuse the chord.
    EXPECT_FALSE (chordFits (add9.mask, 2, major));  // D add9 needs F sharp
    EXPECT_TRUE (chordFits (add9.mask, 0, pentatonic));
    EXPECT_FALSE (chordFits (add9.mask, 9, pentatonic)); // A add9 needs C sharp
}

TEST (Catalogue, MasksRotateAndPitchClassesWrap)
{
    // The C++ remainder of -1 by 12 is -1, so negative notes need an extra wrap to land in 0 to
    // 11.
    EXPECT_EQ (pitchClass (-1), 11);
    EXPECT_EQ (pitchClass (-12), 0);
    EXPECT_EQ (pitchClass (127), 7);
    // Turning moves bits upwards and wraps at twelve: bit 0 up by 11 reaches bit 11, and bit 11 up
    // by 1 returns to bit 0. A whole octave in either direction changes nothing.
    EXPECT_EQ (rotateMask (0x001, 11), 0x800);
    EXPECT_EQ (rotateMask (0x800, 1), 0x001);
    EXPECT_EQ (rotateMask (0x091, -12), 0x091);
    EXPECT_EQ (rotateMask (scaleCatalogue()[0].mask(), 2), 0xAD6); // D major: D E F# G A B C#
}

TEST (Catalogue, NoteNamesUseSharpsWhateverTheOctave)
{
    EXPECT_STREQ (noteName (1), "C\u266F");
    EXPECT_STREQ (noteName (61), "C\u266F");
    // -11 wraps to pitch class 1, the same as 61 = 5 * 12 + 1.
    EXPECT_STREQ (noteName (-11), "C\u266F");
    EXPECT_STREQ (noteName (70), "A\u266F");
    EXPECT_STREQ (noteName (64), "E");
    // Note 131 lies above the MIDI range and must still get a name.
    EXPECT_STREQ (noteName (12 * 10 + 11), "B");
}
