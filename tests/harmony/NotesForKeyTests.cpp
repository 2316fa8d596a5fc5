/*
 * Checks which notes sound for a key or a pad under many harmony settings. Each row of a table
 * becomes a test of its own: its fields are written to the parameters, and the notes that come
 * back are compared with the row's list. A field that a row leaves out keeps its default from
 * KeyCase, so a row reads as those defaults plus its differences. Two sweeps then run over all 128
 * keys, one with untouched parameters and one through every scale with several tonics, tone counts
 * and voicings.
 */
#include "HarmonyFixture.h"

#include "harmony/Catalogue.h"

using mirn::HarmonyEngine;

namespace
{
// Choice indexes as the parameters store them.
constexpr int cMajor = 0, dNaturalMinor = 1, majorPentatonic = 28;
constexpr int majorTriad = 0, minorTriad = 1, majorSeventh = 9, dominantSeventh = 10, majorNinth = 29;
// Apart from auto, the index is one below the number of tones. Auto keeps the preferred shape
// where it fits the scale and otherwise takes a triad: in C major a dominant seventh on 67 plays
// four notes, but on 60 it would need 70, so 60, 64, 67 play.
constexpr int autoTones = 0, twoTones = 1, threeTones = 2, sevenTones = 6;
// The order is the parameter's own, since the value is written to chordVoicing as an index.
enum Voicing { close, open, octaveBass, openBass, colour, openColour };

// The table names these fields in designated initialisers, which C++ accepts only in the order of
// declaration. Moving a field here breaks the rows that use it.
struct KeyCase
{
    const char* what;
    int mode = HarmonyEngine::singleNotes;
    int tonic = 2;
    int scale = dNaturalMinor;
    // Used as it is by a fixed chord, but only a preference for a scale chord: a major triad on 62
    // needs 66, which C major lacks, so 62, 65, 69 play.
    int shape = majorTriad;
    // Counts for chords built from the scale. A fixed shape brings its own number: the major ninth
    // plays five notes although this says three.
    int tones = threeTones;
    // Open lifts the second tone an octave, so 60, 64, 67 becomes 60, 67, 76. Octave bass adds the
    // root an octave below, and colour adds a ninth to a triad or an eleventh to a seventh.
    int voicing = close;
    // Each step lifts the lowest note by octaves to the first free place: in 48, 60, 64, 67 the 48
    // passes the occupied 60 and lands on 72. A step that would go above 127 is not taken, so 120,
    // 124, 127 stays as it is.
    int inversion = 0;
    // On a tie nearest takes the upper note, so 61 in C major gives 62. With no scale note above,
    // it takes the lower one: with tonic 1, key 127 gives 126, where up gives nothing.
    int outside = HarmonyEngine::nearest;
    int key = 60;
    // Counted from 0, with -1 for none. A pad plays its chord even in singleNotes mode, which the
    // rows with a pad leave unchanged.
    int pad = -1;
    // Counted from 0 and running on into the next octave. In the seven-note D minor scale, 8 is
    // the second note one octave up: 50 + 12 + 2 = 64.
    int padDegree1 = 0;
    // 0 builds the chord from the scale; any other value is a shape index plus one. Such a fixed
    // shape may leave the scale, as 54 does in the major seventh on 50.
    int padShape1 = 0;
    // Must be in ascending order, since notes() walks the set upwards. An empty list means the key
    // is silent.
    std::vector<int> expected;
};

using HE = HarmonyEngine;

// A chord that leaves the range 0 to 127 moves by an octave as a whole and keeps its shape. A
// major ninth on 120 would reach 134, so it starts on 108, and an octave bass under key 5 would be
// -7, so the chord moves up to 5, 17, 21, 24.
const KeyCase keyCases[] = {
    { .what = "defaults play the key itself", .key = 61, .expected = { 61 } },
    { .what = "defaults at the bottom", .key = 0, .expected = { 0 } },
    { .what = "defaults at the top", .key = 127, .expected = { 127 } },

    { .what = "scale note in the scale", .mode = HE::scaleNotes, .tonic = 0, .scale = cMajor, .key = 60, .expected = { 60 } },
    { .what = "nearest: upper neighbour wins the tie", .mode = HE::scaleNotes, .tonic = 0, .scale = cMajor, .key = 61, .expected = { 62 } },
    { .what = "up", .mode = HE::scaleNotes, .tonic = 0, .scale = cMajor, .outside = HE::up, .key = 61, .expected = { 62 } },
    { .what = "down", .mode = HE::scaleNotes, .tonic = 0, .scale = cMajor, .outside = HE::down, .key = 61, .expected = { 60 } },
    { .what = "mute", .mode = HE::scaleNotes, .tonic = 0, .scale = cMajor, .outside = HE::mute, .key = 61, .expected = {} },
    { .what = "as played", .mode = HE::scaleNotes, .tonic = 0, .scale = cMajor, .outside = HE::asPlayed, .key = 61, .expected = { 61 } },
    { .what = "up finds nothing above 127", .mode = HE::scaleNotes, .tonic = 1, .scale = cMajor, .outside = HE::up, .key = 127, .expected = {} },
    { .what = "nearest falls back to below at the top", .mode = HE::scaleNotes, .tonic = 1, .scale = cMajor, .key = 127, .expected = { 126 } },
    { .what = "nearest in D minor", .mode = HE::scaleNotes, .key = 66, .expected = { 67 } },
    { .what = "a single note is never inverted", .mode = HE::scaleNotes, .inversion = 2, .key = 62, .expected = { 62 } },

    { .what = "fixed chord on a key outside the scale", .mode = HE::fixedChord, .tonic = 0, .scale = cMajor, .key = 61, .expected = { 61, 65, 68 } },
    { .what = "fixed chord moved down to fit", .mode = HE::fixedChord, .shape = majorNinth, .key = 120, .expected = { 108, 112, 115, 119, 122 } },
    { .what = "fixed minor triad at 127", .mode = HE::fixedChord, .shape = minorTriad, .key = 127, .expected = { 115, 118, 122 } },

    { .what = "scale chord: preferred major does not fit on D", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .key = 62, .expected = { 62, 65, 69 } },
    { .what = "scale chord: diminished on B", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .key = 71, .expected = { 71, 74, 77 } },
    { .what = "scale chord: preferred major on C", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .key = 60, .expected = { 60, 64, 67 } },
    { .what = "scale chord: outside key moves to the nearest root", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .key = 61, .expected = { 62, 65, 69 } },
    { .what = "scale chord: outside key as played is a single note", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .outside = HE::asPlayed, .key = 61, .expected = { 61 } },
    { .what = "scale chord: outside key muted", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .outside = HE::mute, .key = 61, .expected = {} },
    { .what = "auto keeps a fitting preferred seventh", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .shape = dominantSeventh, .tones = autoTones, .key = 67, .expected = { 67, 71, 74, 77 } },
    { .what = "auto falls back to the first fitting triad", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .shape = dominantSeventh, .tones = autoTones, .key = 60, .expected = { 60, 64, 67 } },
    { .what = "seven tones find the minor thirteenth", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .tones = sevenTones, .key = 62, .expected = { 62, 65, 69, 72, 76, 79, 83 } },
    { .what = "seven tones stack scale thirds", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .tones = sevenTones, .key = 71, .expected = { 71, 74, 77, 81, 84, 88, 91 } },
    { .what = "two tones: power chord where it fits", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .tones = twoTones, .key = 60, .expected = { 60, 67 } },
    { .what = "two tones: a scale third where it does not", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .tones = twoTones, .key = 71, .expected = { 71, 74 } },
    { .what = "stacked thirds moved down to fit", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .tones = sevenTones, .key = 119, .expected = { 107, 110, 113, 117, 120, 124, 127 } },

    { .what = "open", .mode = HE::fixedChord, .tonic = 0, .scale = cMajor, .voicing = open, .expected = { 60, 67, 76 } },
    { .what = "octave bass", .mode = HE::fixedChord, .tonic = 0, .scale = cMajor, .voicing = octaveBass, .expected = { 48, 60, 64, 67 } },
    { .what = "open + bass", .mode = HE::fixedChord, .tonic = 0, .scale = cMajor, .voicing = openBass, .expected = { 48, 60, 67, 76 } },
    { .what = "colour tone: the ninth over a triad", .mode = HE::fixedChord, .tonic = 0, .scale = cMajor, .voicing = colour, .expected = { 60, 64, 67, 74 } },
    { .what = "colour tone: the eleventh over a seventh", .mode = HE::fixedChord, .tonic = 0, .scale = cMajor, .shape = majorSeventh, .voicing = colour, .expected = { 60, 64, 67, 71, 77 } },
    { .what = "open + colour", .mode = HE::fixedChord, .tonic = 0, .scale = cMajor, .voicing = openColour, .expected = { 60, 67, 74, 76 } },
    { .what = "open voicing shifted down to fit", .mode = HE::fixedChord, .voicing = open, .key = 120, .expected = { 108, 115, 124 } },
    { .what = "octave bass shifted up at the bottom", .mode = HE::fixedChord, .voicing = octaveBass, .key = 5, .expected = { 5, 17, 21, 24 } },
    { .what = "open scale chord", .mode = HE::scaleChords, .tonic = 0, .scale = cMajor, .voicing = open, .key = 62, .expected = { 62, 69, 77 } },

    { .what = "first inversion", .mode = HE::fixedChord, .inversion = 1, .expected = { 64, 67, 72 } },
    { .what = "second inversion", .mode = HE::fixedChord, .inversion = 2, .expected = { 67, 72, 76 } },
    { .what = "third inversion of a triad", .mode = HE::fixedChord, .inversion = 3, .expected = { 72, 76, 79 } },
    { .what = "third inversion of a seventh", .mode = HE::fixedChord, .shape = majorSeventh, .inversion = 3, .expected = { 71, 72, 76, 79 } },
    { .what = "inversion skips occupied octaves", .mode = HE::fixedChord, .voicing = octaveBass, .inversion = 1, .expected = { 60, 64, 67, 72 } },
    { .what = "inversion stops at the top", .mode = HE::fixedChord, .inversion = 2, .key = 120, .expected = { 120, 124, 127 } },

    { .what = "pad bank: other keys play themselves", .mode = HE::padBank, .key = 49, .expected = { 49 } },
    { .what = "pad bank: key 48 is pad 1", .mode = HE::padBank, .key = 48, .expected = { 50, 53, 57 } },
    { .what = "pad bank: key 60 is pad 8", .mode = HE::padBank, .key = 60, .expected = { 57, 60, 64 } },
    { .what = "pad bank: pads are inverted too", .mode = HE::padBank, .inversion = 1, .key = 48, .expected = { 53, 57, 62 } },
    { .what = "pad 2 from the harmony page", .pad = 1, .expected = { 58, 62, 65 } },
    { .what = "pad with a fixed chord", .pad = 0, .padShape1 = majorSeventh + 1, .expected = { 50, 54, 57, 61 } },
    { .what = "pad degree in the next octave", .pad = 0, .padDegree1 = 8, .expected = { 64, 67, 70 } },
    { .what = "pentatonic degree 5 is the upper tonic", .tonic = 0, .scale = majorPentatonic, .pad = 0, .padDegree1 = 5, .expected = { 60, 64, 67 } },
    { .what = "pad 1 with seven tones stacks thirds", .tones = sevenTones, .pad = 0, .expected = { 50, 53, 57, 60, 64, 67, 70 } },
    { .what = "pad with a fixed chord and voicing", .voicing = openBass, .pad = 0, .padShape1 = minorTriad + 1, .expected = { 38, 50, 57, 65 } },
};

// The fixture already derives from Test, so only the parameter interface is added. Each row gets a
// new fixture and with it a new processor, so no setting carries over to the next row.
class NotesForKey : public HarmonyFixture, public ::testing::WithParamInterface<KeyCase>
{
};

std::string caseName (const ::testing::TestParamInfo<KeyCase>& info)
{
    // GoogleTest accepts only letters, digits and underscores here, and no name twice. Two
    // descriptions that differ only in punctuation would therefore collide.
    std::string name;
    for (const char* c = info.param.what; *c != 0; ++c)
        name += std::isalnum ((unsigned char) *c) ? *c : '_';
    return name;
}
} // namespace

TEST_P (NotesForKey, Plays)
{
    const auto& c = GetParam();
    // Choices are written as their index. Only the first pad has its degree and shape set, so rows
    // that play pad 2 or pad 8 rely on the processor's defaults for those pads.
    set ("playMode", (float) c.mode);
    set ("tonic", (float) c.tonic);
    set ("scale", (float) c.scale);
    set ("chordShape", (float) c.shape);
    set ("chordTones", (float) c.tones);
    set ("chordVoicing", (float) c.voicing);
    set ("chordInversion", (float) c.inversion);
    set ("outsideScale", (float) c.outside);
    set ("padDegree1", (float) c.padDegree1);
    set ("padShape1", (float) c.padShape1);

    EXPECT_EQ (notes (c.key, c.pad), c.expected);
}

INSTANTIATE_TEST_SUITE_P (Harmony, NotesForKey, ::testing::ValuesIn (keyCases), caseName);

namespace
{
using NotesForKeySweep = HarmonyFixture;
} // namespace

TEST_F (NotesForKeySweep, DefaultsPlayEveryKeyItself)
{
    // Nothing is set first, so this tests the parameters' own defaults, while the table's rows
    // write those of KeyCase.
    for (int key = 0; key < 128; ++key)
        EXPECT_EQ (notes (key), std::vector<int> { key });
}

TEST_F (NotesForKeySweep, ScaleChordsUseOnlyScaleTonesInEveryScale)
{
    set ("playMode", (float) HarmonyEngine::scaleChords);
    // The dominant seventh, which fits only some degrees of a scale, so the sweep meets both the
    // preferred shape and its replacements.
    set ("chordShape", 10.0f);
    // outsideScale keeps its default. The checks below need it to move outside keys into the
    // scale: a muted key would give no notes, and one played as it is would fail the mask.
    for (int scale = 0; scale < mirn::numScales; ++scale)
    {
        set ("scale", (float) scale);
        for (const int tonic : { 0, 5 })
        {
            set ("tonic", (float) tonic);
            // The catalogue's mask counts from the tonic, while the check below needs real pitch
            // classes. With tonic 5 the third of a major scale moves from bit 4 to bit 9.
            const auto scaleMask = mirn::rotateMask (mirn::scaleCatalogue()[(size_t) scale].mask(), tonic);
            for (int tones = 0; tones < 7; ++tones)
            {
                set ("chordTones", (float) tones);
                for (const int voicing : { 0, 5 })
                {
                    set ("chordVoicing", (float) voicing);
                    for (int key = 0; key < 128; ++key)
                    {
                        const auto played = notes (key);
                        // A failed ASSERT ends the whole sweep, which visits 3584 settings and
                        // keys for each scale, so the first failure is the only one reported.
                        ASSERT_FALSE (played.empty()) << scale << " " << key;
                        ASSERT_LE (played.size(), 9u);
                        const size_t wanted = tones == 0 ? 3u : (size_t) tones + 1;
                        // The count is exact only for the close voicing, since the other one, open
                        // with colour, can add a tone. Auto may give three notes, or four where
                        // the seventh fits.
                        if (voicing == 0)
                        {
                            ASSERT_TRUE (played.size() == wanted || (tones == 0 && played.size() == 4u))
                                << scale << " " << tonic << " " << tones << " " << key;
                        }
                        for (const int n : played)
                            ASSERT_TRUE ((scaleMask >> mirn::pitchClass (n)) & 1)
                                << "scale " << scale << " tonic " << tonic << " key " << key << " note " << n;
                    }
                }
            }
        }
    }
}
