/*
 * Tests the steps that turn a stored document into live state, each on its own: migrate,
 * keepPattern, validate and apply. Documents come from a separate source processor whose values
 * are off their defaults, so a value found later shows whether it was stored, defaulted or live.
 * The order matters: migrate brings a document to the current version without filling gaps in one
 * that is already current, validate then refuses incomplete or out-of-range values, and apply is
 * called only on a document that passed. The fixture's processor supplies the parameter
 * definitions and defaults.
 */
#include "StateTestSupport.h"

#include "core/StateDocument.h"

#include <functional>

using namespace statetest;
namespace state = mirn::state;

namespace
{
// An absent row yields a void var, which casts to 0. Whether a row exists is asked with findParam
// and isValid(), as the version 4 case does.
juce::var valueOf (const juce::ValueTree& document, const juce::String& id)
{
    return state::findParam (document, id).getProperty ("value");
}

void setValue (juce::ValueTree& document, const juce::String& id, const juce::var& value)
{
    // A ValueTree is a handle to shared data, so changing the child changes the document. The
    // nullptr means that no undo manager records the edit.
    paramChild (document, id).setProperty ("value", value, nullptr);
}

void remove (juce::ValueTree& document, const juce::String& id)
{
    document.removeChild (paramChild (document, id), nullptr);
}

// JUCE reports a parameter's default normalised to 0 to 1, while documents store plain units, so
// it is converted before the two are compared.
float defaultOf (MirnProcessor& p, const juce::String& id)
{
    auto& param = parameter (p, id);
    return param.convertFrom0to1 (param.getDefaultValue());
}

// A document whose every parameter is off its default: the pattern, the echo
// division, a harmony choice and a chord gap included.
juce::ValueTree storedDocument (MirnProcessor& source)
{
    const std::pair<const char*, float> values[] = {
        { "seqTempo", 150.0f }, { "step3pitch", 7.0f }, { "echoSync", 5.0f },
        { "scale", 9.0f },      { "chordGap4", 1.5f },  { "roomMix", 40.0f },
        { "orbitDepth", 30.0f }, { "master", -12.0f },   { "cutoff", 900.0f },
    };
    for (const auto& [id, value] : values)
        setPlainValue (source, id, value);
    // Name, index, trim and the width below are not parameters. They get values of their own here
    // so that the apply test can tell whether each one came over.
    source.setSoundIdentity ("Stored", 3, 1.5f);
    source.editorWidth.store (1200);
    return source.buildState();
}

class StateSteps : public ProcessorTest
{
protected:
    MirnProcessor processor;
    // Refers into the processor, so it must be declared after it.
    const state::Parameters& parameters = processor.getParameters();
};
} // namespace

TEST_F (StateSteps, MigrateBringsEachVersionToTheCurrentOne)
{
    struct Case
    {
        const char* what;
        // Takes the tree by reference, so an edit can swap in a whole different document, as the
        // first case does.
        std::function<void (juce::ValueTree&)> edit;
        std::function<void (const juce::ValueTree&)> check; // empty: the document is refused
    };

    MirnProcessor source;
    const auto stored = storedDocument (source);
    auto& p = processor;
    // The expected values separate three outcomes: a row that older versions lacked gets a default
    // or 0, a row replaced on purpose loses its stored value, and the rest survive, such as cutoff
    // at 900.
    const Case cases[] = {
        { "another root type", [] (auto& d) { d = juce::ValueTree ("WendralPattern").setProperty ("version", 4, nullptr); }, {} },
        { "version 0", [] (auto& d) { d.setProperty ("version", 0, nullptr); }, {} },
        { "version 5", [] (auto& d) { d.setProperty ("version", 5, nullptr); }, {} },
        { "version 1 without the effect rows, gaps and a choice gets their defaults",
          [] (auto& d)
          {
              d.setProperty ("version", 1, nullptr);
              for (const char* id : { "roomMix", "orbitDepth", "chordGap4", "scale", "echoSync", "seqTempo" })
                  remove (d, id);
          },
          [&] (const auto& m)
          {
              EXPECT_EQ ((float) valueOf (m, "roomMix"), 0.0f);
              EXPECT_EQ ((float) valueOf (m, "orbitDepth"), 0.0f);
              EXPECT_EQ ((double) valueOf (m, "chordGap4"), 0.0);
              EXPECT_EQ ((float) valueOf (m, "scale"), defaultOf (p, "scale"));
              EXPECT_EQ ((float) valueOf (m, "echoSync"), 0.0f);
              EXPECT_EQ ((float) valueOf (m, "seqTempo"), defaultOf (p, "seqTempo"));
              EXPECT_EQ ((float) valueOf (m, "cutoff"), 900.0f);
          } },
        { "version 2 brings default pattern and echo division, whatever it stored",
          [] (auto& d) { d.setProperty ("version", 2, nullptr); remove (d, "orbitDepth"); },
          [&] (const auto& m)
          {
              // Tempo 150, pitch 7 and echo division 5 are still in this document, so getting the
              // defaults proves that they were overwritten and not just filled in. The scale of 9
              // must survive.
              EXPECT_EQ ((float) valueOf (m, "seqTempo"), defaultOf (p, "seqTempo"));
              EXPECT_EQ ((float) valueOf (m, "step3pitch"), defaultOf (p, "step3pitch"));
              EXPECT_EQ ((float) valueOf (m, "echoSync"), 0.0f);
              EXPECT_EQ ((float) valueOf (m, "orbitDepth"), 0.0f);
              EXPECT_EQ ((float) valueOf (m, "scale"), 9.0f);
          } },
        { "version 3 keeps its pattern and only gains orbitDepth",
          [] (auto& d) { d.setProperty ("version", 3, nullptr); remove (d, "orbitDepth"); },
          [] (const auto& m)
          {
              EXPECT_EQ ((float) valueOf (m, "seqTempo"), 150.0f);
              EXPECT_EQ ((float) valueOf (m, "echoSync"), 5.0f);
              EXPECT_EQ ((float) valueOf (m, "orbitDepth"), 0.0f);
          } },
        { "version 4 is taken as it is, gaps and all",
          [] (auto& d) { remove (d, "orbitDepth"); },
          [] (const auto& m) { EXPECT_FALSE (state::findParam (m, "orbitDepth").isValid()); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A plain copy would share its data with stored, and one case's edits would leak into the
        // next.
        auto document = stored.createCopy();
        c.edit (document);
        // Kept as text because a second handle to the same tree would change along with it and
        // could never differ.
        const auto before = document.toXmlString();
        const auto migrated = state::migrate (document);

        EXPECT_EQ (document.toXmlString(), before) << "the document itself is left as it was";
        // An empty std::function tests as false, which marks the cases where migrate must return
        // an invalid tree.
        if (! c.check)
        {
            EXPECT_FALSE (migrated.isValid());
            continue;
        }
        ASSERT_TRUE (migrated.isValid());
        EXPECT_EQ ((int) migrated.getProperty ("version"), state::currentVersion);
        c.check (migrated);
    }
}

TEST_F (StateSteps, KeepPatternTakesEveryPatternValueFromLive)
{
    MirnProcessor source;
    auto document = state::migrate (storedDocument (source));
    // With this row gone, keepPattern has to add the live value and not only overwrite rows that
    // exist.
    remove (document, "step9gate");

    // Live and stored now differ: pitch is -5 against 7, and tempo is the default against 150.
    // Scale and echo division sit outside the pattern and must keep their stored 9 and 5.
    setPlainValue (processor, "step3pitch", -5.0f);
    const auto live = processor.parameters.copyState();
    state::keepPattern (document, live, parameters);

    EXPECT_EQ ((float) valueOf (document, "seqTempo"), defaultOf (processor, "seqTempo"));
    EXPECT_EQ ((float) valueOf (document, "step3pitch"), -5.0f);
    EXPECT_EQ ((float) valueOf (document, "step9gate"), (float) valueOf (live, "step9gate"));
    EXPECT_EQ ((float) valueOf (document, "scale"), 9.0f) << "only the pattern is kept";
    EXPECT_EQ ((float) valueOf (document, "echoSync"), 5.0f);
}

TEST_F (StateSteps, ValidateAcceptsOnlyCompleteFiniteInRangeValues)
{
    struct Case
    {
        const char* what;
        std::function<void (juce::ValueTree&)> edit;
        bool accepted;
    };

    // Each edit breaks one thing in an otherwise valid document, so a refusal has a single cause.
    // The cutoff pair brackets the rounding tolerance: 0.00005 above 16000 passes and 0.001 above
    // does not. The gap pair shows that the upper limit of 30 is itself allowed, and a choice must
    // be a whole index within its list.
    const Case cases[] = {
        { "the document as saved", [] (auto&) {}, true },
        { "a row a hair above its maximum", [] (auto& d) { setValue (d, "cutoff", 16000.00005); }, true },
        { "a row above its maximum", [] (auto& d) { setValue (d, "cutoff", 16000.001); }, false },
        { "a row without a value", [] (auto& d) { paramChild (d, "halo").removeProperty ("value", nullptr); }, false },
        { "a missing row", [] (auto& d) { remove (d, "orbitDepth"); }, false },
        { "the longest chord gap", [] (auto& d) { setValue (d, "chordGap8", 30.0); }, true },
        { "a chord gap beyond it", [] (auto& d) { setValue (d, "chordGap8", 30.5); }, false },
        { "a missing chord gap", [] (auto& d) { remove (d, "chordGap2"); }, false },
        { "a choice between two indexes", [] (auto& d) { setValue (d, "tonic", 2.5); }, false },
        { "a choice one past the last", [] (auto& d) { setValue (d, "outsideScale", 5); }, false },
        { "a missing choice", [] (auto& d) { remove (d, "keyboardKeys"); }, false },
        { "a step value outside its range", [] (auto& d) { setValue (d, "step7velocity", 128); }, false },
        { "a trim of 30 dB", [] (auto& d) { d.setProperty ("trimDb", 30.0, nullptr); }, true },
        { "a trim that is not finite", [] (auto& d) { d.setProperty ("trimDb", std::nan (""), nullptr); }, false },
    };

    MirnProcessor source;
    const auto stored = state::migrate (storedDocument (source));
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto document = stored.createCopy();
        c.edit (document);
        EXPECT_EQ (state::validate (document, parameters, processor.sequence), c.accepted);
    }
}

TEST_F (StateSteps, ApplyChangesWhatEachUseOwns)
{
    // The flags name the groups of values that a use may replace. The rows below fill them by
    // position, so their order has to match.
    struct Expected
    {
        bool soundChanges, masterChanges, harmonyChanges, patternChanges, widthChanges;
        juce::String name;
        int factory;
    };
    struct Case
    {
        const char* what;
        state::Use use;
        Expected expected;
    };

    // A session restores everything. A sound file leaves master and editor width alone and takes
    // the name passed to apply, with index -1. A snapshot replaces only the sound but keeps the
    // stored name and index.
    const Case cases[] = {
        { "a session", state::session, { true, true, true, true, true, "Stored", 3 } },
        { "a sound file", state::soundFile, { true, false, true, true, false, "From file", -1 } },
        { "a sound snapshot", state::soundSnapshot, { true, false, false, false, false, "Stored", 3 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        MirnProcessor source;
        const auto document = state::migrate (storedDocument (source));
        ASSERT_TRUE (state::validate (document, parameters, processor.sequence));

        MirnProcessor target;
        // Differs from the stored 1200, so the width check can tell a restored value from an
        // untouched one.
        target.editorWidth.store (900);
        const int serial = target.soundSerial.load();
        // Created last, so it counts only the gestures that apply makes.
        GestureCounter gestures (target);
        state::apply (target, document, c.use, "From file");

        // The source still holds the stored values and the target starts fresh, so equality means
        // that apply carried the value across.
        auto cameOver = [&] (const char* id) { return plainValue (target, id) == plainValue (source, id); };
        // The echo division counts as sound here, although migrating version 2 resets it together
        // with the pattern.
        EXPECT_EQ (cameOver ("cutoff") && cameOver ("roomMix") && cameOver ("echoSync"), c.expected.soundChanges);
        EXPECT_EQ (cameOver ("master"), c.expected.masterChanges);
        EXPECT_EQ (cameOver ("scale") && cameOver ("chordGap4"), c.expected.harmonyChanges);
        EXPECT_EQ (cameOver ("seqTempo") && cameOver ("step3pitch"), c.expected.patternChanges);
        EXPECT_EQ (target.editorWidth.load() == 1200, c.expected.widthChanges);
        EXPECT_EQ (target.currentSoundName(), c.expected.name);
        EXPECT_EQ (target.factoryIndex.load(), c.expected.factory);
        // The trim comes over in all three uses, since it belongs to the sound.
        EXPECT_FLOAT_EQ (target.trimDb.load(), 1.5f);
        // One step for the whole replacement, however many parameters it changed.
        EXPECT_EQ (target.soundSerial.load(), serial + 1);
        // Live changes reach the host one gesture each; a whole replacement needs none.
        EXPECT_EQ (gestures.begun, gestures.ended);
        EXPECT_EQ (gestures.begun > 0, c.use.liveOnly);
    }
}
