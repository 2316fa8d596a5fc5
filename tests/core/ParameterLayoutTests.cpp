/*
 * Builds a real processor and compares its parameters with two tables: the expected ID list, which
 * fixes the host order, and the sound rows, which fix ranges, defaults and labels. The last test
 * takes the echo division choice together with the function that turns a division and a tempo into
 * milliseconds. Nothing is rendered, so no test prepares the processor.
 */
#include "core/MirnProcessor.h"
#include "support/ExpectedLayout.h"

#include <gtest/gtest.h>

namespace
{
juce::RangedAudioParameter* parameter (MirnProcessor& p, const char* id) { return p.parameters.getParameter (id); }
} // namespace

TEST (ParameterLayout, HoldsEveryParameterInHostOrder)
{
    // Declared before the processor so that it is destroyed after it.
    juce::ScopedJuceInitialiser_GUI juce;
    MirnProcessor processor;
    const auto expected = mirn::test::expectedParameterIds();
    const auto& params = processor.getParameters();
    ASSERT_EQ (expected.size(), 242);
    // Stops the test on a wrong count, because the loop below indexes both lists with one counter.
    ASSERT_EQ (params.size(), 242);

    for (int i = 0; i < params.size(); ++i)
    {
        auto* p = dynamic_cast<juce::AudioProcessorParameterWithID*> (params[i]);
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->paramID, expected[i]) << "at index " << i;
    }
}

TEST (ParameterLayout, SoundRowsCarryTheirRangesDefaultsAndLabels)
{
    juce::ScopedJuceInitialiser_GUI juce;
    MirnProcessor processor;
    for (const auto& row : mirn::soundParameters())
    {
        auto* p = dynamic_cast<juce::AudioParameterFloat*> (parameter (processor, row.id));
        ASSERT_NE (p, nullptr) << row.id;
        EXPECT_EQ (p->getName (100), juce::String (row.name));
        EXPECT_EQ (p->getLabel(), juce::String (row.unit));
        EXPECT_FLOAT_EQ (p->range.start, row.minimum);
        EXPECT_FLOAT_EQ (p->range.end, row.maximum);
        EXPECT_FLOAT_EQ (p->range.interval, row.interval);
        EXPECT_FLOAT_EQ (p->range.skew, row.skew);
        // The default is stored normalised, so it is converted back to plain units before the
        // comparison.
        EXPECT_FLOAT_EQ (p->convertFrom0to1 (static_cast<juce::AudioProcessorParameter*> (p)->getDefaultValue()), row.defaultValue) << row.id;
    }

    // "cutoff" at 2200 Hz sits at ((2200 - 90) / (16000 - 90))^0.34 of its travel.
    EXPECT_NEAR (parameter (processor, "cutoff")->convertTo0to1 (2200.0f), 0.503f, 0.001f);
}

TEST (ParameterLayout, EchoClockDivisions)
{
    juce::ScopedJuceInitialiser_GUI juce;
    MirnProcessor processor;
    auto* sync = dynamic_cast<juce::AudioParameterChoice*> (parameter (processor, "echoSync"));
    ASSERT_NE (sync, nullptr);
    EXPECT_EQ (sync->getName (100), "Echo clock division");
    ASSERT_EQ (sync->choices.size(), mirn::numEchoDivisions);
    EXPECT_EQ (sync->choices[0], "Free");
    EXPECT_EQ (sync->choices[17], "1/1");
    EXPECT_EQ (sync->getIndex(), 0);

    struct Case { int index; double bpm; double ms; };
    // Division 17 is four beats: 4 * 60000 / 240 = 1000 ms. At 10 bpm that would be 24000 ms, but
    // the result stops at 12000. Index 40 acts like the last division, and a negative index gives
    // 1 ms.
    const Case cases[] = { { 17, 240.0, 1000.0 }, { 1, 30.0, 166.6666667 }, { 11, 120.0, 500.0 },
                           { 17, 10.0, 12000.0 }, { 40, 240.0, 1000.0 }, { -3, 120.0, 1.0 } };
    for (const auto& c : cases)
        EXPECT_NEAR (mirn::syncedEchoTime (c.index, c.bpm), c.ms, 1e-6) << c.index;
}
