/*
 * Turns a table of chord spellings into the chord list that the harmony engine searches and plays.
 * Each row holds only text; buildChords runs the row's formula through parseChordFormula and
 * derives the pitch-class mask and the tone count from the result, so those can't drift from the
 * spelling. chordCatalogue keeps the finished list for the life of the program. noteName stands
 * apart from this and only supplies root names for labels.
 */
#include "Catalogue.h"

#include <algorithm>
#include <cstring>

namespace mirn
{
namespace
{
// The hand-written part of a ChordDef. The formula is the single source for the semitones, mask
// and size, so a chord is corrected by editing its formula alone. The pointers are copied into the
// catalogue as they are, which works because they point at string literals.
struct ChordRow
{
    const char* symbol;
    const char* name;
    const char* formula;
    const char* description;
};

// Row order is behaviour, not just layout. chooseScaleChord takes the first row that has the
// wanted size and fits the scale: for four tones on the fifth degree of a major scale, with no
// preferred chord, row 7 (1 3 5 6) fits and wins before row 10 (1 3 5 ♭7) is reached. The chord
// parameter stores a row index and a pad stores the index plus one, so inserting or moving a row
// changes what saved settings mean. The number of rows must equal numChords, because the search
// runs to that constant and not to the size of the list.
const ChordRow chordRows[] = {
    /*  0 */ { "", "Major triad", "1 3 5",
               "The major third defines its quality. The perfect fifth gives the chord a stable frame." },
    /*  1 */ { "m", "Minor triad", "1 ♭3 5",
               "The minor third gives the chord its darker quality over the same perfect fifth." },
    /*  2 */ { "dim", "Diminished triad", "1 ♭3 ♭5",
               "Two stacked minor thirds enclose a diminished fifth. It is the triad on the seventh degree of the major scale." },
    /*  3 */ { "aug", "Augmented triad", "1 3 ♯5",
               "Two stacked major thirds form a symmetric triad that divides the octave into three equal parts." },
    /*  4 */ { "sus2", "Suspended second", "1 2 5",
               "The second replaces the third, so the chord is neither major nor minor." },
    /*  5 */ { "sus4", "Suspended fourth", "1 4 5",
               "The fourth replaces the third and often resolves down to it." },
    /*  6 */ { "(♭5)", "Major triad with flat fifth", "1 3 ♭5",
               "A major third with a diminished fifth. All three tones belong to the whole-tone scale." },
    /*  7 */ { "6", "Major sixth", "1 3 5 6",
               "A major triad with an added major sixth, a softer alternative to the major seventh." },
    /*  8 */ { "m6", "Minor sixth", "1 ♭3 5 6",
               "A minor triad with a major sixth, the tonic chord of Dorian and melodic minor." },
    /*  9 */ { "maj7", "Major seventh", "1 3 5 7",
               "A major triad with a major seventh a half step below the octave." },
    /* 10 */ { "7", "Dominant seventh", "1 3 5 ♭7",
               "A major triad with a minor seventh. The tritone between its third and seventh pulls toward resolution." },
    /* 11 */ { "m7", "Minor seventh", "1 ♭3 5 ♭7",
               "A minor triad with a minor seventh. Often the ii chord of a major ii–V–I progression." },
    /* 12 */ { "m(maj7)", "Minor-major seventh", "1 ♭3 5 7",
               "A minor triad with a major seventh, the tonic chord of harmonic and melodic minor." },
    /* 13 */ { "m7♭5", "Half-diminished seventh", "1 ♭3 ♭5 ♭7",
               "A diminished triad with a minor seventh. Often the ii chord of a minor ii–V–i progression." },
    /* 14 */ { "dim7", "Fully diminished seventh", "1 ♭3 ♭5 ♭♭7",
               "Three stacked minor thirds divide the octave into four equal parts." },
    /* 15 */ { "7sus4", "Dominant seventh sus4", "1 4 5 ♭7",
               "A dominant seventh with the fourth in place of the third." },
    /* 16 */ { "7sus2", "Dominant seventh sus2", "1 2 5 ♭7",
               "A dominant seventh with the second in place of the third." },
    /* 17 */ { "maj7sus4", "Major seventh sus4", "1 4 5 7",
               "A major seventh chord with the fourth in place of the third." },
    /* 18 */ { "7♭5", "Dominant seventh with flat fifth", "1 3 ♭5 ♭7",
               "A dominant seventh with a lowered fifth. It contains two tritones." },
    /* 19 */ { "7♯5", "Dominant seventh with sharp fifth", "1 3 ♯5 ♭7",
               "A dominant seventh with a raised fifth, often leading to a chord a fifth below." },
    /* 20 */ { "maj7♯5", "Augmented major seventh", "1 3 ♯5 7",
               "An augmented triad with a major seventh, at home in Lydian augmented." },
    /* 21 */ { "maj7♭5", "Major seventh with flat fifth", "1 3 ♭5 7",
               "A major seventh chord with a lowered fifth, close to the Lydian sound." },
    /* 22 */ { "add9", "Major added ninth", "1 3 5 9",
               "A major triad with an added ninth and no seventh." },
    /* 23 */ { "madd9", "Minor added ninth", "1 ♭3 5 9",
               "A minor triad with an added ninth and no seventh." },
    /* 24 */ { "add11", "Major added eleventh", "1 3 5 11",
               "A major triad with an added eleventh, which rubs against the third from an octave above." },
    /* 25 */ { "madd11", "Minor added eleventh", "1 ♭3 5 11",
               "A minor triad with an added eleventh, an open and mellow sound." },
    /* 26 */ { "add♯11", "Major added sharp eleventh", "1 3 5 ♯11",
               "A major triad with a raised eleventh, the signature colour of Lydian." },
    /* 27 */ { "6/9", "Major six-nine", "1 3 5 6 9",
               "A major sixth chord with an added ninth. Its pentatonic tones give a calm, stable sound." },
    /* 28 */ { "m6/9", "Minor six-nine", "1 ♭3 5 6 9",
               "A minor sixth chord with an added ninth, typical of Dorian harmony." },
    /* 29 */ { "maj9", "Major ninth", "1 3 5 7 9",
               "A major seventh chord with a ninth on top." },
    /* 30 */ { "9", "Dominant ninth", "1 3 5 ♭7 9",
               "A dominant seventh with a major ninth." },
    /* 31 */ { "m9", "Minor ninth", "1 ♭3 5 ♭7 9",
               "A minor seventh chord with a major ninth." },
    /* 32 */ { "m(maj9)", "Minor-major ninth", "1 ♭3 5 7 9",
               "A minor-major seventh chord with a ninth on top." },
    /* 33 */ { "m9♭5", "Half-diminished ninth", "1 ♭3 ♭5 ♭7 9",
               "A half-diminished seventh chord with a natural ninth, drawn from Locrian ♮2." },
    /* 34 */ { "7(♭9)", "Dominant seventh with flat ninth", "1 3 5 ♭7 ♭9",
               "A dominant seventh with a minor ninth. Above the root its tones form a diminished seventh chord." },
    /* 35 */ { "7(♯9)", "Dominant seventh with sharp ninth", "1 3 5 ♭7 ♯9",
               "A dominant seventh with a raised ninth that clashes with the major third." },
    /* 36 */ { "9sus4", "Dominant ninth sus4", "1 4 5 ♭7 9",
               "A dominant ninth with the fourth in place of the third." },
    /* 37 */ { "7sus4(♭9)", "Dominant sus4 with flat ninth", "1 4 5 ♭7 ♭9",
               "A suspended dominant with a minor ninth, drawn from the Phrygian mode." },
    /* 38 */ { "9♭5", "Dominant ninth with flat fifth", "1 3 ♭5 ♭7 9",
               "A dominant ninth with a lowered fifth. All its tones belong to the whole-tone scale." },
    /* 39 */ { "9♯5", "Dominant ninth with sharp fifth", "1 3 ♯5 ♭7 9",
               "A dominant ninth with a raised fifth. All its tones belong to the whole-tone scale." },
    /* 40 */ { "maj9♯5", "Augmented major ninth", "1 3 ♯5 7 9",
               "An augmented major seventh chord with a ninth on top." },
    /* 41 */ { "7(♭5♭9)", "Dominant flat fifth and flat ninth", "1 3 ♭5 ♭7 ♭9",
               "A dominant seventh with both the fifth and the ninth lowered." },
    /* 42 */ { "7(♯5♭9)", "Dominant sharp fifth and flat ninth", "1 3 ♯5 ♭7 ♭9",
               "A dominant seventh with a raised fifth and a lowered ninth, drawn from the altered scale." },
    /* 43 */ { "7(♭5♯9)", "Dominant flat fifth and sharp ninth", "1 3 ♭5 ♭7 ♯9",
               "A dominant seventh with a lowered fifth and a raised ninth." },
    /* 44 */ { "7(♯5♯9)", "Dominant sharp fifth and sharp ninth", "1 3 ♯5 ♭7 ♯9",
               "A dominant seventh with a raised fifth and a raised ninth, a common altered sound." },
    /* 45 */ { "7(♭9♯9)", "Dominant with both altered ninths", "1 3 5 ♭7 ♭9 ♯9",
               "A dominant seventh carrying both the lowered and the raised ninth." },
    /* 46 */ { "7(♯11)", "Dominant seventh with sharp eleventh", "1 3 5 ♭7 ♯11",
               "A dominant seventh with a raised eleventh, drawn from Lydian dominant." },
    /* 47 */ { "maj7(♯11)", "Major seventh with sharp eleventh", "1 3 5 7 ♯11",
               "A major seventh chord with a raised eleventh, the tonic chord of Lydian." },
    /* 48 */ { "m7(add11)", "Minor seventh added eleventh", "1 ♭3 5 ♭7 11",
               "A minor seventh chord with an eleventh and no ninth." },
    /* 49 */ { "11", "Dominant eleventh", "1 3 5 ♭7 9 11",
               "A dominant ninth with an eleventh. The eleventh clashes with the third, so players often leave the third out." },
    /* 50 */ { "m11", "Minor eleventh", "1 ♭3 5 ♭7 9 11",
               "A minor ninth chord with an eleventh. All six tones blend without a clash." },
    /* 51 */ { "maj11", "Major eleventh", "1 3 5 7 9 11",
               "A major ninth chord with an eleventh a half step above the third." },
    /* 52 */ { "9(♯11)", "Dominant ninth with sharp eleventh", "1 3 5 ♭7 9 ♯11",
               "A dominant ninth with a raised eleventh." },
    /* 53 */ { "maj9(♯11)", "Major ninth with sharp eleventh", "1 3 5 7 9 ♯11",
               "A major ninth chord with a raised eleventh." },
    /* 54 */ { "7(add13)", "Dominant seventh added thirteenth", "1 3 5 ♭7 13",
               "A dominant seventh with a thirteenth and no ninth." },
    /* 55 */ { "7(♭13)", "Dominant seventh with flat thirteenth", "1 3 5 ♭7 ♭13",
               "A dominant seventh with a lowered thirteenth, drawn from Mixolydian ♭6." },
    /* 56 */ { "7(♭9♭13)", "Dominant flat ninth and flat thirteenth", "1 3 5 ♭7 ♭9 ♭13",
               "A dominant seventh with a lowered ninth and thirteenth, the dominant chord of a minor key." },
    /* 57 */ { "13", "Dominant thirteenth", "1 3 5 ♭7 9 13",
               "A dominant ninth with a thirteenth. The eleventh is left out." },
    /* 58 */ { "13sus4", "Dominant thirteenth sus4", "1 4 5 ♭7 9 13",
               "A dominant thirteenth with the fourth in place of the third." },
    /* 59 */ { "m13", "Minor thirteenth", "1 ♭3 5 ♭7 9 11 13",
               "All seven tones of the Dorian mode stacked in thirds." },
    /* 60 */ { "maj13", "Major thirteenth", "1 3 5 7 9 13",
               "A major ninth chord with a thirteenth. The eleventh is left out." },
    /* 61 */ { "13(♯11)", "Dominant thirteenth with sharp eleventh", "1 3 5 ♭7 9 ♯11 13",
               "All seven tones of Lydian dominant stacked in thirds." },
    /* 62 */ { "maj13(♯11)", "Major thirteenth with sharp eleventh", "1 3 5 7 9 ♯11 13",
               "All seven tones of the Lydian mode stacked in thirds." },
    /* 63 */ { "5", "Power chord", "1 5",
               "Root and fifth only, neither major nor minor." },
    /* 64 */ { "quartal", "Quartal chord", "1 4 ♭7",
               "Two stacked perfect fourths." },
    /* 65 */ { "quartal4", "Four-note quartal chord", "1 4 ♭7 ♭10",
               "Three stacked perfect fourths." },
    /* 66 */ { "quintal", "Quintal chord", "1 5 9",
               "Two stacked perfect fifths." },
    /* 67 */ { "sus2(♭5)", "Suspended second with flat fifth", "1 2 ♭5",
               "A suspended second with a lowered fifth." },
    /* 68 */ { "sus4(♭5)", "Suspended fourth with flat fifth", "1 4 ♭5",
               "A suspended fourth with a lowered fifth a half step above it." },
    /* 69 */ { "sus2(♯5)", "Suspended second with sharp fifth", "1 2 ♯5",
               "A suspended second with a raised fifth." },
    /* 70 */ { "sus4(♯5)", "Suspended fourth with sharp fifth", "1 4 ♯5",
               "A suspended fourth with a raised fifth." },
    /* 71 */ { "maj7(no5)", "Major seventh without fifth", "1 3 7",
               "A major seventh chord without its fifth. Root, third and seventh carry the quality." },
    /* 72 */ { "7(no5)", "Dominant seventh without fifth", "1 3 ♭7",
               "A dominant seventh without its fifth, a common shell voicing." },
    /* 73 */ { "m7(no5)", "Minor seventh without fifth", "1 ♭3 ♭7",
               "A minor seventh chord without its fifth." },
    /* 74 */ { "m(maj7)(no5)", "Minor-major seventh without fifth", "1 ♭3 7",
               "A minor-major seventh chord without its fifth." },
    /* 75 */ { "6(no5)", "Major sixth without fifth", "1 3 6",
               "A major sixth chord without its fifth." },
    /* 76 */ { "m6(no5)", "Minor sixth without fifth", "1 ♭3 6",
               "A minor sixth chord without its fifth. Its third and sixth form a tritone." },
};

// Keeps the table order, so an index into the result is also an index into chordRows. It runs
// once, from the static in chordCatalogue.
std::vector<ChordDef> buildChords()
{
    std::vector<ChordDef> chords;
    for (const auto& row : chordRows)
    {
        auto semitones = parseChordFormula (row.formula);
        // The mask folds all tones into one octave while the semitones keep their real height. For
        // "1 3 5 9" the offsets are 0, 4, 7 and 14; the 14 becomes bit 2, giving bits 0, 2, 4 and
        // 7. Scale tests use the mask, and placing notes uses the offsets.
        const auto mask = maskOf (semitones);
        // Counts formula tokens. This is the number that the tone-count setting is compared with.
        const int size = (int) semitones.size();
        // The mask and size must be taken before this line, since the move leaves the local vector
        // without its tones.
        chords.push_back ({ row.symbol, row.name, row.formula, row.description, std::move (semitones), mask, size });
    }
    return chords;
}

// In UTF-8 each sign takes three bytes, and parseChordFormula relies on both having the same
// length: it measures only the flat and steps by that amount for either. The formulas in the table
// must hold the signs in the same encoding, or the byte comparison finds no accidental and the
// tone stays natural.
constexpr const char* flat = "\u266D";
constexpr const char* sharp = "\u266F";
} // namespace

// Splits the formula at single spaces and handles each token in two passes: the digits give a
// degree of the major scale, then each leading accidental moves it by a semitone. "1 ♭3 ♭5 ♭♭7"
// becomes 0, 3, 6, 9. The offsets stay in formula order and are not sorted, so "1 3 5 ♭7 13 9"
// would put 21 before 14; code that needs the top tone has to search for it. An empty string gives
// an empty list, and a null pointer is not allowed.
std::vector<int> parseChordFormula (const char* formula)
{
    // Semitones of the seven major-scale degrees above the root; accidentals are counted from
    // these.
    static constexpr int major[7] = { 0, 2, 4, 5, 7, 9, 11 };
    const size_t accidentalBytes = std::strlen (flat);
    std::vector<int> semitones;

    for (const char* token = formula; *token != 0;)
    {
        // The last token has no space after it, so its end is the terminating zero.
        const char* end = std::strchr (token, ' ');
        if (end == nullptr)
            end = token + std::strlen (token);

        int degree = 0;
        // Skips whatever is not a digit, so the accidentals in front need no special care here: no
        // byte of a multi-byte UTF-8 character falls in the range '0' to '9'. Two-digit degrees
        // build up as usual, "13" going from 1 to 13.
        for (const char* c = token; c < end; ++c)
            if (*c >= '0' && *c <= '9')
                degree = degree * 10 + (*c - '0');

        // Degrees count from 1 and the table from 0. The max keeps a token without digits from
        // giving step -1 and a negative table index; it is read as the root instead.
        const int step = std::max (degree, 1) - 1;
        // Every seven degrees add an octave. For 13, step is 12, so the table entry is major[5] =
        // 9 and the octave part is 12, which gives 21.
        int offset = major[step % 7] + 12 * (step / 7);
        // Accidentals stand before the digits and may repeat: "♭♭7" starts at 11 and ends at 9.
        // The bound keeps the comparison inside the token, so a bare "7" or "13" is too short to
        // enter the loop, and the first piece that is neither sign ends it.
        for (const char* c = token; c + accidentalBytes <= end; c += accidentalBytes)
        {
            if (std::strncmp (c, flat, accidentalBytes) == 0)
                --offset;
            else if (std::strncmp (c, sharp, accidentalBytes) == 0)
                ++offset;
            else
                break;
        }
        semitones.push_back (offset);

        // Steps over one space, or stays on the terminating zero, which ends the outer loop.
        token = *end == ' ' ? end + 1 : end;
    }
    return semitones;
}

// The list is a function-local static, so the first caller builds it and C++ makes concurrent
// first calls wait for that. Being built on demand, it can also be used from the initialisers of
// other globals. References and indexes taken from it stay valid, since nothing changes it
// afterwards.
const std::vector<ChordDef>& chordCatalogue()
{
    static const std::vector<ChordDef> chords = buildChords();
    return chords;
}

// The octave is ignored and negative notes wrap upwards: 61 gives C♯ and -1 gives B. The text is
// UTF-8, so it has to be converted with fromUTF8, as padLabel does.
const char* noteName (int note) noexcept
{
    static constexpr const char* names[12] = { "C", "C\u266F", "D", "D\u266F", "E", "F",
                                               "F\u266F", "G", "G\u266F", "A", "A\u266F", "B" };
    return names[pitchClass (note)];
}
} // namespace mirn
