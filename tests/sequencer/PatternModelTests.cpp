/*
 * Pins down the sequencer's fixed data: the parameter layout, the division names and step IDs, the
 * factory bank and the rules for stored parameter text. The layout test compares a hand-written
 * table with the real processor, while the fixture tests load factory patterns into a test host
 * and read them back. Expected values are spelled out here instead of being taken from the code
 * under test, so a change to an ID, range, default or order fails.
 */
#include "SequenceTestHost.h"

#include "core/MirnProcessor.h"

using namespace seqtest;

namespace
{
// One row of the expected layout, with limits and default in plain units, not normalised to 0..1.
struct ExpectedParameter
{
    juce::String id;
    juce::String name;
    float minimum, maximum, defaultValue;
};

// Builds the rows in the order the processor must register them: 6 pattern settings, four values
// for each of 32 steps, then 32 octaves. That makes 6 + 128 + 32 = 166.
std::vector<ExpectedParameter> expectedLayout()
{
    std::vector<ExpectedParameter> rows {
        { "seqClock", "Sequence clock", 0, 2, 0 },     { "seqTempo", "Internal tempo", 30, 240, 96 },
        { "seqDivision", "Step division", 0, 7, 2 },   { "seqLength", "Pattern length", 1, 32, 16 },
        { "seqRoot", "Pattern root", 0, 127, 45 },     { "seqSwing", "Pattern swing", 0, 65, 4 },
    };
    // Steps 1..16 of the first factory pattern; the rest are empty.
    const int pitch[] = { 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 12, 0, 7, 0, 3, 0 };
    const int velocity[] = { 112, 0, 94, 0, 107, 0, 0, 88, 112, 0, 94, 0, 107, 0, 92, 0 };
    const int gate[] = { 63, 42, 73, 55, 63, 42, 73, 55, 63, 42, 73, 55, 63, 42, 73, 55 };
    for (int s = 0; s < 32; ++s)
    {
        const juce::String id = "step" + juce::String (s + 1), name = "Step " + juce::String (s + 1) + " ";
        rows.push_back ({ id + "pitch", name + "pitch", -24, 24, s < 16 ? (float) pitch[s] : 0.0f });
        rows.push_back ({ id + "velocity", name + "velocity", 0, 127, s < 16 ? (float) velocity[s] : 0.0f });
        rows.push_back ({ id + "gate", name + "gate", 5, 99, s < 16 ? (float) gate[s] : 60.0f });
        rows.push_back ({ id + "repeats", name + "repeats", 1, 4, 1 });
    }
    // The octaves form a block of their own after all other step values, so step 1's octave does
    // not follow its repeats.
    for (int s = 0; s < 32; ++s)
        rows.push_back ({ "step" + juce::String (s + 1) + "octave", "Step " + juce::String (s + 1) + " octave",
                          -9, 9, 0 });
    return rows;
}
} // namespace

TEST (PatternModel, ProcessorLayoutHoldsTheSequencerGroupBeforeTheEchoClock)
{
    // Declared before the processor so that it is destroyed after it; the processor needs JUCE's
    // message system for its whole life.
    juce::ScopedJuceInitialiser_GUI juceScope;
    MirnProcessor processor;
    const auto& params = processor.getParameters();

    int first = -1;
    for (int i = 0; i < params.size(); ++i)
        if (dynamic_cast<juce::AudioProcessorParameterWithID*> (params[i])->paramID == "seqClock")
            first = i;
    // Also stops the test when seqClock was not found, since first would still be -1 and is used
    // as an index below.
    ASSERT_GE (first, 41);

    const auto expected = expectedLayout();
    ASSERT_EQ (expected.size(), (size_t) mirn::Sequence::numParameters);
    // Two parameters follow the group, and the first of them is echoSync, checked at the end.
    ASSERT_EQ (params.size(), first + 166 + 2);
    for (size_t i = 0; i < expected.size(); ++i)
    {
        auto* p = dynamic_cast<juce::RangedAudioParameter*> (params[first + (int) i]);
        ASSERT_NE (p, nullptr);
        const auto& row = expected[i];
        EXPECT_EQ (p->paramID, row.id);
        EXPECT_EQ (p->getParameterID(), row.id);
        EXPECT_EQ (p->getName (100), row.name);
        EXPECT_EQ (p->getLabel(), "");
        // Audio Unit hosts use the version hint when ordering parameters, so the whole group has
        // to share one value.
        EXPECT_EQ (p->getVersionHint(), 3) << row.id;
        const auto& range = p->getNormalisableRange();
        EXPECT_EQ (range.start, row.minimum) << row.id;
        EXPECT_EQ (range.end, row.maximum) << row.id;
        EXPECT_EQ (range.interval, row.id == "seqTempo" ? 0.1f : 1.0f) << row.id;
        // getDefaultValue is normalised, so it is converted back to plain units before comparing.
        EXPECT_NEAR (p->convertFrom0to1 (p->getDefaultValue()), row.defaultValue, 1.0e-4f) << row.id;
    }
    EXPECT_EQ (dynamic_cast<juce::AudioParameterChoice*> (params[first])->choices,
               (juce::StringArray { "Off", "Internal", "Host" }));
    EXPECT_EQ (dynamic_cast<juce::AudioParameterChoice*> (params[first + 2])->choices,
               mirn::Sequence::divisionNames());
    EXPECT_NE (dynamic_cast<juce::AudioParameterInt*> (params[first + 3]), nullptr);
    EXPECT_EQ (dynamic_cast<juce::AudioProcessorParameterWithID*> (params[first + 166])->paramID, "echoSync");
}

TEST (PatternModel, NamesOfDivisionsAndStepIds)
{
    EXPECT_EQ (mirn::Sequence::divisionNames(),
               (juce::StringArray { "1/4", "1/8", "1/16", "1/32", "1/8 triplet", "1/16 triplet", "Dotted 1/8",
                                    "Dotted 1/16" }));
    // The step argument counts from 0 but the ID counts from 1, so step 4 gives "step5". The
    // second argument picks the value, here 2 for gate and 4 for octave.
    EXPECT_EQ (mirn::Sequence::stepParameterId (4, 2), "step5gate");
    EXPECT_EQ (mirn::Sequence::stepParameterId (31, 4), "step32octave");
}

TEST (PatternModel, FactoryBankRecords)
{
    const auto& bank = mirn::factoryPatterns();
    const char* names[] = { "Telemetry", "Escape velocity", "Dust clock", "Anthem for Io", "Glass telemetry",
                            "Broken transmission", "Darkside motor", "Beacon triplets", "Moonlet waltz",
                            "Five antennae", "Outer ring", "Mercury rain", "Ion trail", "Parallel moons", "Aphelion",
                            "Ice footfall", "Redshift answer", "Carrier wave", "Crater rim", "Soft touchdown",
                            "Jupiter relay", "Pale magnetar", "Grain of light", "Longitudes" };
    const int lengths[] = { 16, 32, 16, 32, 8, 16, 16, 12, 12, 10, 16, 16, 16, 16, 15, 16, 32, 8, 16, 16, 16, 14, 16, 32 };
    const int divisions[] = { 2, 2, 2, 2, 1, 2, 2, 5, 1, 2, 2, 3, 6, 1, 1, 2, 2, 4, 2, 0, 1, 2, 7, 2 };
    int doubleHits = 0;
    for (int i = 0; i < mirn::numFactoryPatterns; ++i)
    {
        const auto& p = bank[(size_t) i];
        EXPECT_EQ (p.name, names[i]);
        EXPECT_EQ (p.length, lengths[i]) << p.name;
        EXPECT_EQ (p.division, divisions[i]) << p.name;
        for (int s = 0; s < mirn::numPatternSteps; ++s)
        {
            const auto& step = p.steps[(size_t) s];
            EXPECT_EQ (step.octave, 0);
            // Steps past the pattern's length must hold the default values, because
            // findFactoryPattern compares all 32 steps.
            if (s >= p.length)
            {
                EXPECT_EQ (step, mirn::StepValues {}) << p.name << " step " << s + 1;
            }
            doubleHits += step.repeats == 2 ? 1 : 0;
        }
    }
    // A total over the whole bank, which catches a repeat count lost or added in any pattern.
    EXPECT_EQ (doubleHits, 9);
    EXPECT_EQ (bank[5].steps[5], (mirn::StepValues { 0, 94, 42, 2, 0 }));
    // The last step of a full 32-step pattern: a rest with velocity 0 that still keeps its own
    // gate of 42.
    EXPECT_EQ (bank[23].steps[31], (mirn::StepValues { 0, 0, 42, 1, 0 }));
    EXPECT_EQ (bank[21].root, 40);
    EXPECT_EQ (bank[21].swing, 15);
}

class FactoryLoading : public SequenceTest
{
};

TEST_F (FactoryLoading, LoadSetsThePatternAndKeepsClockAndTempo)
{
    host.set ("seqClock", 1.0f);
    host.set ("seqTempo", 133.0f);
    // Leaves a key pending for step 1. If loading did not drop it, applying it later would change
    // that step and the pattern would no longer be recognised.
    sequence.recordStep.store (0);
    sequence.recordKey (60, 100);

    sequence.loadFactoryPattern (7);
    EXPECT_EQ (host.value ("seqLength"), 12.0f);
    EXPECT_EQ (host.value ("seqDivision"), 5.0f);
    EXPECT_EQ (host.value ("seqRoot"), 57.0f);
    EXPECT_EQ (host.value ("seqSwing"), 0.0f);
    EXPECT_EQ (host.value ("seqClock"), 1.0f);
    EXPECT_NEAR (host.value ("seqTempo"), 133.0f, 1.0e-4f);
    for (int s = 0; s < mirn::numPatternSteps; ++s)
        EXPECT_EQ (sequence.readStep (s), mirn::factoryPatterns()[7].steps[(size_t) s]);
    EXPECT_EQ (sequence.findFactoryPattern(), 7);

    sequence.applyRecordedKeys();
    EXPECT_EQ (sequence.findFactoryPattern(), 7) << "loading empties the mailbox";

    // The bank's indices run from 0 to 23, so 24 and -1 are just outside and must change nothing.
    sequence.loadFactoryPattern (24);
    sequence.loadFactoryPattern (-1);
    EXPECT_EQ (sequence.findFactoryPattern(), 7);
}

TEST_F (FactoryLoading, FindComparesAllStepsAndPitchWithOctaves)
{
    EXPECT_EQ (sequence.findFactoryPattern(), 0) << "the defaults are the first pattern";

    // Step 11 of the first pattern has pitch 12: pitch 0 one octave up is equal.
    host.set ("step11pitch", 0.0f);
    host.set ("step11octave", 1.0f);
    EXPECT_EQ (sequence.findFactoryPattern(), 0);

    host.set ("step20gate", 61.0f); // past the length
    EXPECT_EQ (sequence.findFactoryPattern(), -1);
}

TEST_F (FactoryLoading, ValidateStateChecksTheValueTexts)
{
    struct Case
    {
        const char* id;
        const char* text;
        bool passes;
    };
    // The whole text must be a plain decimal number within the range. An exponent or a plus sign
    // is accepted, while spaces, hex and trailing characters are not. Whole-number parameters
    // refuse 60.5 but take 2.0. The tempo may fall between its 0.1 steps, so 96.35 passes, and
    // 1e999 fails because it is too large for a double.
    const Case cases[] = {
        { "step4gate", "60", true },     { "step4gate", "60.5", false }, { "step4gate", "6e1", true },
        { "step4gate", " 60", false },   { "step4gate", "300", false },  { "step4gate", "", false },
        { "step4gate", "+60", true },    { "step4gate", "0x3c", false }, { "step4gate", "60-", false },
        { "seqTempo", "96.35", true },   { "seqTempo", "240", true },    { "seqTempo", "240.01", false },
        { "seqTempo", "1e999", false },  { "seqDivision", "7", true },   { "seqDivision", "8", false },
        { "step1pitch", "-24", true },   { "step1pitch", "-25", false }, { "seqClock", "2.0", true },
    };
    for (const auto& c : cases)
    {
        auto state = host.parameters.copyState();
        // Checks the untouched copy first, so a later refusal can only come from the edited text.
        ASSERT_TRUE (sequence.validateState (state));
        // A ValueTree refers to shared data, so setting the property on the returned child changes
        // state itself. The value is stored as text, as it is after reading XML.
        state.getChildWithProperty ("id", c.id).setProperty ("value", juce::String (c.text), nullptr);
        EXPECT_EQ (sequence.validateState (state), c.passes) << c.id << " = '" << c.text << "'";
    }

    auto state = host.parameters.copyState();
    // A state that lacks even one sequencer parameter is refused.
    state.removeChild (state.getChildWithProperty ("id", "step32octave"), nullptr);
    EXPECT_FALSE (sequence.validateState (state));
}
