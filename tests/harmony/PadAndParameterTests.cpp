/*
 * Checks the harmony parameters and the eight chord pads against a processor supplied by the
 * fixture. Order, ids, labels, choices and defaults come first, followed by pad labels,
 * progression recognition, bad indexes and the gestures that writes produce. Both suite names are
 * aliases of one fixture class, so they differ only in how results are reported. Values are read
 * and set by string id, while the order and gesture tests use raw positions counted from
 * firstHarmonyParameter.
 */
#include "HarmonyFixture.h"

#include "harmony/Catalogue.h"

using mirn::HarmonyEngine;

namespace
{
// Position of "playMode" in the processor's list. The group has 33 entries, so it fills positions
// 41 to 73, and a parameter inserted ahead of it shifts them all.
constexpr int firstHarmonyParameter = 41;

struct GestureCounter : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { changed.push_back (index); }
    // Pure virtual in the listener, so it needs a body even though nothing is counted here.
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++begun; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { ++ended; }

    std::vector<int> changed;
    int begun = 0;
    int ended = 0;
};

using HarmonyPads = HarmonyFixture;
using HarmonyParameters = HarmonyFixture;
} // namespace

TEST_F (HarmonyParameters, GroupFollowsTheSoundRowsInOrder)
{
    juce::StringArray expected { "playMode", "tonic", "scale", "chordShape", "chordTones", "chordVoicing",
                                 "chordInversion", "outsideScale", "keyboardKeys", "keyboardOctave" };
    // Numbering starts at 2 because a gap comes before a tone and the first tone has none.
    for (int n = 2; n <= 8; ++n)
        expected.add ("chordGap" + juce::String (n));
    // Degree and shape alternate, so after the 10 named rows and 7 gaps the pad rows start at
    // offset 17: pad 1 has 17 and 18, pad 2 has 19 and 20.
    for (int n = 1; n <= 8; ++n)
        expected.add ("padDegree" + juce::String (n)), expected.add ("padShape" + juce::String (n));
    ASSERT_EQ (expected.size(), 33);

    const auto& params = processor.getParameters();
    // Strictly greater, so the loop below stays in range and at least one more parameter must
    // follow the group.
    ASSERT_GT (params.size(), firstHarmonyParameter + 33);
    for (int i = 0; i < expected.size(); ++i)
    {
        auto* p = dynamic_cast<juce::RangedAudioParameter*> (params[firstHarmonyParameter + i]);
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->paramID, expected[i]);
        EXPECT_EQ (p->getVersionHint(), 2) << expected[i];
    }
}

TEST_F (HarmonyParameters, ChoicesLabelsAndDefaults)
{
    struct Row
    {
        const char* id;
        const char* label;
        int choices;
        int defaultIndex;
        const char* defaultText;
    };
    const Row rows[] = {
        { "playMode", "Play mode", 5, 0, "Single notes" },
        { "tonic", "Tonic", 12, 2, "D" },
        { "scale", "Scale", 52, 1, "Natural Minor / Aeolian" },
        { "chordShape", "Chord formula", 77, 0, "Major triad" },
        { "chordTones", "Chord tones", 7, 2, "3 tones" },
        { "chordVoicing", "Voicing", 6, 0, "Close" },
        { "chordInversion", "Inversion", 4, 0, "Root position" },
        { "outsideScale", "Outside scale", 5, 2, "Nearest" },
        { "keyboardKeys", "Keyboard size", 8, 2, "49 keys" },
        { "keyboardOctave", "Keyboard octave", 5, 2, "Centre" },
        { "padDegree2", "Pad 2 degree", 12, 5, "Degree 6" },
        { "padDegree8", "Pad 8 degree", 12, 4, "Degree 5" },
        { "padShape3", "Pad 3 chord", 78, 0, "From scale" },
    };
    for (const auto& row : rows)
    {
        // The pointer cast gives null for another parameter type, which the assertion can report
        // with its id; a reference cast would throw.
        auto* p = dynamic_cast<juce::AudioParameterChoice*> (&parameter (row.id));
        ASSERT_NE (p, nullptr) << row.id;
        EXPECT_EQ (p->getName (100), row.label);
        EXPECT_EQ (p->choices.size(), row.choices) << row.id;
        EXPECT_EQ (p->getIndex(), row.defaultIndex) << row.id;
        EXPECT_EQ (p->getCurrentChoiceName(), row.defaultText) << row.id;
    }

    EXPECT_EQ (HarmonyEngine::choiceList (HarmonyEngine::tonic).joinIntoString (","),
               "C,Db,D,Eb,E,F,Gb,G,Ab,A,Bb,B");
    EXPECT_EQ (HarmonyEngine::choiceList (HarmonyEngine::chordShape)[62],
               juce::String::fromUTF8 ("Major thirteenth with sharp eleventh"));
    EXPECT_EQ (HarmonyEngine::choiceList (HarmonyEngine::scale)[36],
               juce::String::fromUTF8 ("Diminished (Half\u2013Whole)"));
    // "From scale" takes entry 0 of the pad list, hence 78 choices against chordShape's 77. Major
    // triad is 0 in chordShape but 1 here.
    const auto shapes = dynamic_cast<juce::AudioParameterChoice&> (parameter ("padShape1")).choices;
    EXPECT_EQ (shapes[14], juce::String::fromUTF8 ("Half-diminished seventh"));
    // numChoices is one past the last kind and must give an empty list.
    EXPECT_TRUE (HarmonyEngine::choiceList (HarmonyEngine::numChoices).isEmpty());
    for (int kind = 0; kind < HarmonyEngine::numChoices; ++kind)
        EXPECT_EQ (HarmonyEngine::choiceList (kind).size(), HarmonyEngine::choiceCounts[kind]) << kind;
}

TEST_F (HarmonyParameters, GapsRunToThirtySecondsWithTwoAtTheMiddle)
{
    for (int n = 2; n <= 8; ++n)
    {
        auto* p = dynamic_cast<juce::AudioParameterFloat*> (&parameter ("chordGap" + juce::String (n)));
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->getName (100), "Gap before tone " + juce::String (n));
        EXPECT_EQ (p->getLabel(), "s");
        EXPECT_EQ (p->range.start, 0.0f);
        EXPECT_EQ (p->range.end, 30.0f);
        EXPECT_FLOAT_EQ (p->range.interval, 0.001f);
        // The range is skewed: half travel gives 2 s, where a linear range would give 15 s.
        EXPECT_NEAR (p->range.convertFrom0to1 (0.5f), 2.0f, 0.001f);
        EXPECT_EQ (p->get(), 0.0f);
    }

    set ("chordGap2", 0.5f);
    set ("chordGap8", 12.25f);
    // Slot i holds chordGap(i + 2), so chordGap8 lands in gaps[6].
    float gaps[7];
    processor.harmony.chordGaps (gaps);
    EXPECT_FLOAT_EQ (gaps[0], 0.5f);
    EXPECT_FLOAT_EQ (gaps[1], 0.0f);
    EXPECT_FLOAT_EQ (gaps[6], 12.25f);
}

TEST_F (HarmonyPads, LabelsWithTheDefaults)
{
    // Pad 2 defaults to degree 6 of D natural minor, which is B flat; labels spell it as A sharp.
    const char* expected[8] = { "Dm", "A\u266F", "Gm", "Am", "Dm", "F", "Gm", "Am" };
    for (int pad = 0; pad < 8; ++pad)
        EXPECT_EQ (processor.harmony.padLabel (pad), juce::String::fromUTF8 (expected[pad])) << pad;
    EXPECT_EQ (processor.harmony.padLabel (8), "");
}

TEST_F (HarmonyPads, LabelsWithSevenTonesAndFixedShapes)
{
    // The value is a choice index, one less than the tone count: 6 means seven tones and 2 means
    // three.
    set ("chordTones", 6.0f);
    EXPECT_EQ (processor.harmony.padLabel (0), "D (7)");
    EXPECT_EQ (processor.harmony.padLabel (1), juce::String::fromUTF8 ("A\u266Fmaj13(\u266F11)"));

    set ("padShape1", 14.0f); // half-diminished seventh
    EXPECT_EQ (processor.harmony.padLabel (0), juce::String::fromUTF8 ("Dm7\u266D5"));
    set ("padShape3", 1.0f); // major triad: the empty symbol
    EXPECT_EQ (processor.harmony.padLabel (2), "G");

    set ("tonic", 1.0f); // C sharp / D flat is named with a sharp
    // Back to triads, so pad 4 shows the minor triad on the fifth degree of C sharp minor.
    set ("chordTones", 2.0f);
    EXPECT_EQ (processor.harmony.padLabel (3), juce::String::fromUTF8 ("G\u266Fm"));
}

TEST_F (HarmonyPads, ProgressionsApplyAndAreRecognised)
{
    auto& harmony = processor.harmony;
    EXPECT_EQ (harmony.findProgression(), 0);

    // A fixed shape is set first so that applying a progression has something to reset to "From
    // scale".
    harmony.setPadShape (4, 3);
    harmony.applyProgression (6);
    EXPECT_EQ (harmony.findProgression(), 6);
    for (int pad = 0; pad < 8; ++pad)
    {
        EXPECT_EQ ((int) get ("padDegree" + juce::String (pad + 1)), mirn::progressionBank()[6].degrees[pad]);
        EXPECT_EQ ((int) get ("padShape" + juce::String (pad + 1)), 0);
    }

    harmony.setPadShape (2, 5);
    EXPECT_EQ (harmony.findProgression(), -1);
    // The shape is restored first, so the second -1 can only come from the changed degree.
    harmony.setPadShape (2, 0);
    harmony.setPadDegree (7, 11);
    EXPECT_EQ (harmony.findProgression(), -1);
    EXPECT_EQ ((int) get ("padDegree8"), 11);
}

TEST_F (HarmonyPads, OutOfRangeIndexesAreIgnored)
{
    auto& harmony = processor.harmony;
    harmony.applyProgression (12);
    harmony.applyProgression (-1);
    harmony.setPadDegree (8, 3);
    harmony.setPadDegree (-1, 3);
    harmony.setPadShape (8, 3);
    EXPECT_EQ (harmony.findProgression(), 0);
    EXPECT_EQ (notes (0, 8), std::vector<int> {});
}

TEST_F (HarmonyPads, EveryWriteIsOneGesture)
{
    GestureCounter counter;
    processor.addListener (&counter);
    processor.harmony.applyProgression (11);
    processor.harmony.setPadShape (0, 9);
    // The counter lives on the stack and the processor outlives it, so it must be detached before
    // the test ends.
    processor.removeListener (&counter);

    // Eight degrees and eight shapes make 16 gestures, and the single setPadShape makes 17. The
    // shapes already at 0 are counted too.
    EXPECT_EQ (counter.begun, 17);
    EXPECT_EQ (counter.ended, 17);
    EXPECT_FALSE (counter.changed.empty());
    for (const int index : counter.changed)
    {
        // Only pad rows may change: positions 58 to 73.
        EXPECT_GE (index, firstHarmonyParameter + 17);
        EXPECT_LT (index, firstHarmonyParameter + 33);
    }
}
