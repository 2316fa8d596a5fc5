// A normalised value that is not a finite number, from a host, a wrapper or
// any caller, leaves every one of the instrument's parameters as it was; the
// session saved afterwards holds only numbers and restores everything.

#include "StateTestSupport.h"

#include "common/FiniteParameters.h"

#include <limits>

using namespace statetest;

namespace
{
// NaN fails every ordered comparison, while the infinities pass some of them, so a range check can
// treat the three differently.
constexpr float badValues[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity() };

// What a host or wrapper does with a value: set it alone, or set it and tell
// every listener (the framework's VST3 wrapper does the latter).
void sendAsHost (juce::AudioProcessorParameter& parameter, float normalised)
{
    parameter.setValue (normalised);
    // This call also reaches the listeners, which setValue alone does not.
    parameter.setValueNotifyingHost (normalised);
}

// Counts value notifications only; gesture callbacks are left out of the count.
struct ChangeCounter : juce::AudioProcessorParameter::Listener
{
    void parameterValueChanged (int, float) override { ++changes; }
    void parameterGestureChanged (int, bool) override {}
    int changes = 0;
};

class NonFiniteValues : public ProcessorTest
{
};
} // namespace

TEST_F (NonFiniteValues, EveryParameterIgnoresValuesThatAreNotNumbers)
{
    MirnProcessor p;
    const auto parameters = rangedParameters (p);
    // The exact count makes the test fail if parameters go missing from the list, and has to be
    // updated when one is added.
    ASSERT_EQ (parameters.size(), 242);

    for (auto* parameter : parameters)
    {
        SCOPED_TRACE (parameter->paramID.toStdString());
        parameter->setValueNotifyingHost (0.3f);
        // A stepped parameter may settle near 0.3 rather than on it, so the expected values are
        // read back instead of assumed.
        const float normalised = parameter->getValue();
        const float raw = p.parameters.getRawParameterValue (parameter->paramID)->load();
        const auto text = parameter->getCurrentValueAsText();

        for (const float bad : badValues)
        {
            sendAsHost (*parameter, bad);
            // Exact equality is intended. A NaN that got through would fail here, since it is
            // unequal to every number.
            EXPECT_EQ (parameter->getValue(), normalised);
            // The raw value is a separate atomic that readers load directly, so it is checked
            // apart from the parameter's own value.
            EXPECT_EQ (p.parameters.getRawParameterValue (parameter->paramID)->load(), raw);
            EXPECT_EQ (parameter->getCurrentValueAsText(), text);
        }
    }

    // The gesture helpers send nothing at all.
    GestureCounter gestures (p);
    for (const float bad : badValues)
    {
        mirn::setNormalisedInOneGesture (parameter (p, "cutoff"), bad);
        mirn::setInOneGesture (parameter (p, "cutoff"), bad);
    }
    // Neither counter goes down, so a sum of 0 means that no gesture began and no change was
    // reported.
    EXPECT_EQ (gestures.begun + gestures.changes, 0);
}

// Runs each parameter class beside its framework counterpart with the same range and default, and
// compares value, text and number of notifications after the same inputs.
TEST_F (NonFiniteValues, FiniteValuesSetTheParametersAsTheFrameworkDoes)
{
    const juce::StringArray choices { "Off", "Internal", "Host", "Four" };
    // The skew makes the mapping from normalised to plain values non-linear, so an error in the
    // conversion is not hidden by a straight line.
    const juce::NormalisableRange<float> skewed (90.0f, 16000.0f, 1.0f, 0.34f);
    struct Pair
    {
        std::unique_ptr<juce::RangedAudioParameter> ours, framework;
    };
    Pair pairs[3];
    pairs[0] = { std::make_unique<mirn::FloatParameter> (juce::ParameterID { "f", 1 }, "F", skewed, 2200.0f),
                 std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "f", 1 }, "F", skewed, 2200.0f) };
    pairs[1] = { std::make_unique<mirn::ChoiceParameter> (juce::ParameterID { "c", 1 }, "C", choices, 1),
                 std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { "c", 1 }, "C", choices, 1) };
    pairs[2] = { std::make_unique<mirn::IntParameter> (juce::ParameterID { "i", 1 }, "I", -24, 24, 0),
                 std::make_unique<juce::AudioParameterInt> (juce::ParameterID { "i", 1 }, "I", -24, 24, 0) };

    for (auto& [ours, framework] : pairs)
    {
        SCOPED_TRACE (ours->paramID.toStdString());
        ChangeCounter oursHeard, frameworkHeard;
        ours->addListener (&oursHeard);
        framework->addListener (&frameworkHeard);
        // With four choices, 0.5 falls halfway between indices 1 and 2, which tests rounding. The
        // last two values lie outside 0..1 and test limiting.
        for (const float v : { 0.0f, 0.137f, 0.5f, 0.9999f, 1.0f, -0.5f, 1.5f })
        {
            sendAsHost (*ours, v);
            sendAsHost (*framework, v);
            EXPECT_EQ (ours->getValue(), framework->getValue()) << v;
            EXPECT_EQ (ours->getCurrentValueAsText(), framework->getCurrentValueAsText()) << v;
        }
        // The totals are compared with each other rather than with a fixed number, so the
        // framework sets the expected count.
        EXPECT_EQ (oursHeard.changes, frameworkHeard.changes);
        // The counters end with this loop pass but the parameters live on, so the listeners must
        // be removed first.
        ours->removeListener (&oursHeard);
        framework->removeListener (&frameworkHeard);
    }
}

// Sets three known values, sends the bad ones to every parameter, then saves and restores into a
// second processor.
TEST_F (NonFiniteValues, ASessionSavedAfterValuesThatAreNotNumbersRestoresEverything)
{
    MirnProcessor p;
    setPlainValue (p, "cutoff", 5432.0f);
    setPlainValue (p, "scale", 7.0f);
    setPlainValue (p, "step3pitch", 5.0f);
    for (auto* parameter : rangedParameters (p))
        for (const float bad : badValues)
            sendAsHost (*parameter, bad);
    // Captured after the bad values, so comparing with it proves only the round trip. The final
    // check on "cutoff" ties the result to a value set before them.
    const auto before = captureState (p);

    juce::MemoryBlock saved;
    p.getStateInformation (saved);
    const auto text = saved.toString();
    // This searches the whole saved text, ids included, so a parameter id containing either word
    // would also fail it.
    EXPECT_FALSE (text.containsIgnoreCase ("nan") || text.containsIgnoreCase ("inf")) << text;

    MirnProcessor restored;
    restored.setStateInformation (saved.getData(), (int) saved.getSize());
    auto after = captureState (restored);
    after.serial = before.serial; // a restore counts as a sound change
    EXPECT_EQ (after, before);
    EXPECT_FLOAT_EQ (plainValue (restored, "cutoff"), 5432.0f);
}
