/*
 * Checks how a processor's state is written, validated and restored, both as a whole session and
 * as a sound snapshot. Most tests build a document from one instance, change it or turn it into a
 * binary block, and hand it to another instance. The outcome is judged by capturing the target's
 * state before and after: an accepted document replaces the state and raises the sound serial by
 * one, while a refused one leaves the captured state as it was. The last test compares saved
 * blocks byte by byte.
 */
#include "StateTestSupport.h"
#include "core/StateDocument.h"

#include <functional>

using namespace statetest;

namespace
{
// Moves every parameter away from its default so a round trip has something to carry.
void scrambleParameters (MirnProcessor& p)
{
    int i = 0;
    // Normalised values climb in steps of 0.071 and wrap at 1: the first is 0.13, the thirteenth
    // 0.982 and the fourteenth 0.053. Neighbouring parameters therefore differ, and a mix-up
    // between two of them would show.
    for (auto* param : p.getParameters())
        param->setValueNotifyingHost (std::fmod (0.13f + 0.071f * (float) i++, 1.0f));
}

juce::ValueTree documentOf (MirnProcessor& p) { return p.buildState(); }

void removeParam (juce::ValueTree& document, const juce::String& id)
{
    document.removeChild (paramChild (document, id), nullptr);
}

// Older sessions bring default sequencer settings, whatever they stored.
void expectPatternAtDefaults (MirnProcessor& p)
{
    for (auto* ranged : rangedParameters (p))
    {
        if (isPatternId (ranged->paramID))
        {
            // Both sides are normalised values, and a reset has to hit the default exactly, so no
            // tolerance is used.
            EXPECT_EQ (ranged->getValue(), ranged->getDefaultValue()) << ranged->paramID;
        }
    }
}

// Writes straight into the document and so bypasses the parameter's own range. This is how the
// tests store values that a live parameter could not hold, such as a choice of 2.5 or an infinite
// cutoff.
void setParamValue (juce::ValueTree& document, const juce::String& id, const juce::var& value)
{
    paramChild (document, id).setProperty ("value", value, nullptr);
}
} // namespace

class SessionState : public ProcessorTest
{
};

TEST_F (SessionState, RoundTripBetweenInstancesCarriesEverything)
{
    MirnProcessor source;
    scrambleParameters (source);
    source.setSoundIdentity ("Custom sound", 7, 2.5f);
    // Lies inside the 840 to 1764 range that restoring enforces, so it must come back unchanged.
    source.editorWidth.store (1300);

    juce::MemoryBlock block;
    source.getStateInformation (block);

    MirnProcessor target;
    const int serialBefore = target.soundSerial.load();
    target.setStateInformation (block.getData(), (int) block.getSize());

    const auto expected = captureState (source);
    const auto actual = captureState (target);
    ASSERT_EQ (actual.values.size(), expected.values.size());
    // The tolerance grows with the value: 0.0001 up to a magnitude of 1, but 1.6 for a value of
    // 16000, where float precision and the normalised conversion cost more.
    for (const auto& [id, value] : expected.values)
        EXPECT_NEAR (actual.values.at (id), value, 1e-4f * std::max (1.0f, std::abs (value))) << id;
    EXPECT_EQ (actual.name, "Custom sound");
    EXPECT_EQ (actual.factory, 7);
    EXPECT_FLOAT_EQ (actual.trim, 2.5f);
    EXPECT_EQ (actual.editorWidth, 1300);
    // One restore counts as exactly one sound change, however many parameters it moves.
    EXPECT_EQ (actual.serial, serialBefore + 1);
}

TEST_F (SessionState, DocumentHasRootPropertiesInOrderAndOneParamPerParameter)
{
    MirnProcessor p;
    const auto xml = p.buildState().createXml();
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "AmbersolMirn");

    const char* expectedOrder[] = { "version", "editorWidth", "sound", "factory", "trimDb" };
    ASSERT_EQ (xml->getNumAttributes(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (xml->getAttributeName (i), expectedOrder[i]);
    EXPECT_EQ (xml->getIntAttribute ("version"), 4);
    // A new instance already carries a sound name, so even an untouched session stores one.
    EXPECT_EQ (xml->getStringAttribute ("sound"), "First Light Beyond Sol");

    // Compared with the processor's own list, so adding a parameter without writing it to the
    // document fails here.
    EXPECT_EQ (xml->getNumChildElements(), p.getParameters().size());
    for (auto* child : xml->getChildIterator())
        EXPECT_EQ (child->getTagName(), "PARAM");
}

TEST_F (SessionState, RestoredSessionReplacesEarlierRootProperties)
{
    // A session restored from a document that had stray root properties must
    // not carry them into the next save.
    MirnProcessor p;
    auto document = documentOf (p);
    document.setProperty ("stray", 1, nullptr);
    ASSERT_TRUE (p.applyState (document, mirn::state::session));
    const auto xml = p.buildState().createXml();
    EXPECT_FALSE (xml->hasAttribute ("stray"));
    EXPECT_EQ (xml->getNumAttributes(), 5);
}

// One row of the table below. The edit is applied to a valid current document, and the check runs
// on the restored processor if the document was accepted. A refused row leaves the check empty,
// since its whole captured state is compared instead.
struct DocumentCase
{
    const char* what;
    std::function<void (juce::ValueTree&)> edit;
    bool accepted;
    std::function<void (MirnProcessor&)> check;
};

TEST_F (SessionState, VersionsPresenceAndRangesAsTable)
{
    const auto& table = mirn::soundParameters();
    // Removes the sound rows that follow master in the table. Only version 1 may lack them; from
    // version 2 on their absence refuses the document.
    auto withoutEffectRows = [&table] (juce::ValueTree& d)
    {
        for (int i = mirn::param::master + 1; i < mirn::numSoundParameters; ++i)
            removeParam (d, table[(size_t) i].id);
    };

    // Two policies meet in this table. Bad parameter values, versions and trims refuse the whole
    // document, while a bad editor width, sound name or factory index is repaired and the rest
    // still loads. The limits are probed from both sides: cutoff 16000.00005 is taken as rounding
    // noise and becomes 16000, but 16000.001 is refused. With 18 echo divisions, choice 17 is the
    // last valid one and 18 is refused. The lambdas capture locals by reference, so the table must
    // stay inside this test.
    const DocumentCase cases[] = {
        { "v1 without effect rows loads their defaults, echoSync Free",
          [&] (auto& d) { d.setProperty ("version", 1, nullptr); withoutEffectRows (d); setParamValue (d, "echoSync", 5); },
          true,
          [&table] (MirnProcessor& p)
          {
              for (int i = mirn::param::master + 1; i < mirn::numSoundParameters; ++i)
                  EXPECT_FLOAT_EQ (plainValue (p, table[(size_t) i].id), table[(size_t) i].defaultValue) << table[(size_t) i].id;
              // The document stores 5 and the target held 9 before, so 0 shows that neither value
              // survives a version 1 load.
              EXPECT_EQ (plainValue (p, "echoSync"), 0.0f);
              // The value pinned in the source document arrives, so the rest of the old document
              // was really applied and not just replaced by defaults.
              EXPECT_NEAR (plainValue (p, "foundation"), 12.0f, 1e-4f);
              expectPatternAtDefaults (p);
          } },
        { "v1 without echoSync loads Free",
          [] (auto& d) { d.setProperty ("version", 1, nullptr); removeParam (d, "echoSync"); }, true,
          [] (MirnProcessor& p) { EXPECT_EQ (plainValue (p, "echoSync"), 0.0f); } },
        { "v2 without effect rows is rejected",
          [&] (auto& d) { d.setProperty ("version", 2, nullptr); withoutEffectRows (d); }, false, {} },
        { "v2 without orbitDepth loads 0 and resets echoSync",
          [] (auto& d) { d.setProperty ("version", 2, nullptr); removeParam (d, "orbitDepth"); setParamValue (d, "echoSync", 5); },
          true,
          [] (MirnProcessor& p)
          {
              EXPECT_EQ (plainValue (p, "orbitDepth"), 0.0f);
              // Version 2 may store an echo division, but it is dropped on loading. Version 3 is
              // the first whose stored choice counts.
              EXPECT_EQ (plainValue (p, "echoSync"), 0.0f);
              expectPatternAtDefaults (p);
          } },
        { "v3 without orbitDepth loads 0, keeps its echoSync",
          [] (auto& d) { d.setProperty ("version", 3, nullptr); removeParam (d, "orbitDepth"); setParamValue (d, "echoSync", 5); },
          true,
          [] (MirnProcessor& p)
          {
              // The target starts with 50 here, so 0 is written by the load and not left over.
              EXPECT_EQ (plainValue (p, "orbitDepth"), 0.0f);
              EXPECT_EQ (plainValue (p, "echoSync"), 5.0f);
          } },
        { "v4 without orbitDepth is rejected", [] (auto& d) { removeParam (d, "orbitDepth"); }, false, {} },
        { "v3 without echoSync is rejected",
          [] (auto& d) { d.setProperty ("version", 3, nullptr); removeParam (d, "echoSync"); }, false, {} },
        { "version 0", [] (auto& d) { d.setProperty ("version", 0, nullptr); }, false, {} },
        { "version 5", [] (auto& d) { d.setProperty ("version", 5, nullptr); }, false, {} },
        { "no version", [] (auto& d) { d.removeProperty ("version", nullptr); }, false, {} },
        { "cutoff a hair above its maximum", [] (auto& d) { setParamValue (d, "cutoff", 16000.00005); }, true,
          [] (MirnProcessor& p) { EXPECT_FLOAT_EQ (plainValue (p, "cutoff"), 16000.0f); } },
        { "cutoff 16000.001", [] (auto& d) { setParamValue (d, "cutoff", 16000.001); }, false, {} },
        { "cutoff 20000", [] (auto& d) { setParamValue (d, "cutoff", 20000); }, false, {} },
        { "cutoff not finite", [] (auto& d) { setParamValue (d, "cutoff", std::numeric_limits<double>::infinity()); }, false, {} },
        { "cutoff without value", [] (auto& d) { paramChild (d, "cutoff").removeProperty ("value", nullptr); }, false, {} },
        { "foundation missing in v4", [] (auto& d) { removeParam (d, "foundation"); }, false, {} },
        { "satBias below its minimum", [] (auto& d) { setParamValue (d, "satBias", -75.01); }, false, {} },
        { "trimDb 30", [] (auto& d) { d.setProperty ("trimDb", 30.0, nullptr); }, true,
          [] (MirnProcessor& p) { EXPECT_EQ (p.trimDb.load(), 30.0f); } },
        { "trimDb -30", [] (auto& d) { d.setProperty ("trimDb", -30.0, nullptr); }, true,
          [] (MirnProcessor& p) { EXPECT_EQ (p.trimDb.load(), -30.0f); } },
        { "trimDb missing means 0 dB", [] (auto& d) { d.removeProperty ("trimDb", nullptr); }, true,
          [] (MirnProcessor& p) { EXPECT_EQ (p.trimDb.load(), 0.0f); } },
        { "trimDb 30.5", [] (auto& d) { d.setProperty ("trimDb", 30.5, nullptr); }, false, {} },
        { "trimDb not a number", [] (auto& d) { d.setProperty ("trimDb", std::nan (""), nullptr); }, false, {} },
        { "choice 2.5", [] (auto& d) { setParamValue (d, "echoSync", 2.5); }, false, {} },
        { "choice equal to the number of choices", [] (auto& d) { setParamValue (d, "echoSync", 18); }, false, {} },
        { "choice negative", [] (auto& d) { setParamValue (d, "echoSync", -1); }, false, {} },
        { "last choice", [] (auto& d) { setParamValue (d, "echoSync", 17); }, true,
          [] (MirnProcessor& p) { EXPECT_EQ (plainValue (p, "echoSync"), 17.0f); } },
        { "editorWidth 500 restores 840", [] (auto& d) { d.setProperty ("editorWidth", 500, nullptr); }, true,
          [] (MirnProcessor& p) { EXPECT_EQ (p.editorWidth.load(), 840); } },
        { "editorWidth 3000 restores 1764", [] (auto& d) { d.setProperty ("editorWidth", 3000, nullptr); }, true,
          [] (MirnProcessor& p) { EXPECT_EQ (p.editorWidth.load(), 1764); } },
        { "editorWidth missing restores 980", [] (auto& d) { d.removeProperty ("editorWidth", nullptr); }, true,
          [] (MirnProcessor& p) { EXPECT_EQ (p.editorWidth.load(), 980); } },
        { "sound missing shows User sound", [] (auto& d) { d.removeProperty ("sound", nullptr); }, true,
          [] (MirnProcessor& p) { EXPECT_EQ (p.currentSoundName(), "User sound"); } },
        { "sound of 200 characters is cut to 120", [] (auto& d) { d.setProperty ("sound", juce::String::repeatedString ("n", 200), nullptr); },
          true, [] (MirnProcessor& p) { EXPECT_EQ (p.currentSoundName(), juce::String::repeatedString ("n", 120)); } },
        { "factory 500 becomes a user sound", [] (auto& d) { d.setProperty ("factory", 500, nullptr); }, true,
          [] (MirnProcessor& p) { EXPECT_EQ (p.factoryIndex.load(), -1); } },
        { "factory 107 stays", [] (auto& d) { d.setProperty ("factory", 107, nullptr); }, true,
          [] (MirnProcessor& p) { EXPECT_EQ (p.factoryIndex.load(), 107); } },
        { "factory missing becomes a user sound", [] (auto& d) { d.removeProperty ("factory", nullptr); }, true,
          [] (MirnProcessor& p) { EXPECT_EQ (p.factoryIndex.load(), -1); } },
        { "a duplicate child cannot override the checked one",
          [] (auto& d)
          {
              // The first cutoff child is valid and the appended one is far out of range. A loader
              // that checked the first child but applied the last would pass the document and then
              // load the wrong value.
              setParamValue (d, "cutoff", 1000);
              juce::ValueTree duplicate ("PARAM");
              duplicate.setProperty ("id", "cutoff", nullptr).setProperty ("value", 1.0e9, nullptr);
              d.appendChild (duplicate, nullptr);
          },
          true, [] (MirnProcessor& p) { EXPECT_FLOAT_EQ (plainValue (p, "cutoff"), 1000.0f); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case gets a new source and a new target, so an edit or a restored value cannot leak
        // into the next case.
        MirnProcessor source;
        scrambleParameters (source);
        // Set after scrambling, because the checks rely on these exact values.
        setPlainValue (source, "foundation", 12.0f);
        setPlainValue (source, "echoSync", 0.0f);
        source.setSoundIdentity ("Stored", 3, 1.0f);
        auto document = documentOf (source);
        c.edit (document);

        MirnProcessor p;
        // The target deliberately differs from both the defaults and the document. Without this, a
        // parameter the loader forgot to reset would already hold the expected 0.
        setPlainValue (p, "orbitDepth", 50.0f);
        setPlainValue (p, "echoSync", 9.0f);
        // Taken after the target's own changes, so that a refused document is compared with the
        // state right before the restore.
        const auto before = captureState (p);
        const auto block = toBinary (document);
        p.setStateInformation (block.getData(), (int) block.getSize());

        if (c.accepted)
        {
            EXPECT_EQ (p.soundSerial.load(), before.serial + 1);
            // An accepted row may come without a check; calling an empty std::function would
            // throw.
            if (c.check)
                c.check (p);
        }
        else
        {
            EXPECT_EQ (captureState (p), before);
        }
    }
}

TEST_F (SessionState, ForeignBlocksChangeNothing)
{
    MirnProcessor p;
    const auto before = captureState (p);

    const char garbage[] = "not a state block at all";
    // The size includes the terminating zero, which does no harm since the whole block is meant to
    // be unreadable. The next call covers a host that passes no data at all.
    p.setStateInformation (garbage, (int) sizeof (garbage));
    p.setStateInformation (nullptr, 0);

    // This block has a proper binary wrapper and a known version number, so it gets past the outer
    // format and has to be refused for its contents.
    juce::XmlElement other ("WendralPattern");
    other.setAttribute ("version", 4);
    juce::MemoryBlock block;
    juce::AudioProcessor::copyXmlToBinary (other, block);
    p.setStateInformation (block.getData(), (int) block.getSize());

    EXPECT_EQ (captureState (p), before);
}

TEST_F (SessionState, SoundSnapshotChangesOnlyTheSound)
{
    MirnProcessor p;
    setPlainValue (p, "spectrum", 70.0f);
    setPlainValue (p, "echoSync", 4.0f);
    p.setSoundIdentity ("Kept", -1, 2.0f);
    juce::MemoryBlock snapshot;
    // The snapshot is an ordinary session block. It therefore also contains the master level and
    // the editor width, which the restore has to leave out.
    p.getStateInformation (snapshot);

    // Replaces the sound first, then changes the session side, so that afterwards each value tells
    // whether it came from the snapshot or stayed live.
    p.loadFactorySound (9);
    setPlainValue (p, "master", -20.0f);
    p.editorWidth.store (1500);
    // Captured after the live edits and before the restore; these values have to come through
    // untouched.
    const auto live = sessionOnlyValues (p);

    ASSERT_TRUE (p.restoreSoundSnapshot (snapshot));
    EXPECT_NEAR (plainValue (p, "spectrum"), 70.0f, 1e-4f);
    // The echo division belongs to the sound and returns with it, unlike the master level checked
    // next.
    EXPECT_EQ (plainValue (p, "echoSync"), 4.0f);
    EXPECT_NEAR (plainValue (p, "master"), -20.0f, 1e-4f);
    EXPECT_EQ (p.editorWidth.load(), 1500);
    EXPECT_EQ (sessionOnlyValues (p), live);
    EXPECT_EQ (p.currentSoundName(), "Kept");
    EXPECT_EQ (p.factoryIndex.load(), -1);
    EXPECT_EQ (p.trimDb.load(), 2.0f);

    const auto before = captureState (p);
    // An empty block and a block too short to hold a document both report failure and must not
    // change the state on the way.
    EXPECT_FALSE (p.restoreSoundSnapshot ({}));
    EXPECT_FALSE (p.restoreSoundSnapshot (juce::MemoryBlock ("junk", 4)));
    EXPECT_EQ (captureState (p), before);
}

// Hosts compare state blocks to notice a change: an instance restored from a
// block must give back exactly that block, whatever happened to the first
// instance before it was saved.
class CanonicalState : public UserFolderTest
{
};

TEST_F (CanonicalState, ARestoredSessionGivesBackTheSameBytes)
{
    const auto& table = mirn::soundParameters();
    const auto soundFile = root.getChildFile ("Sounds/Saved.kx12");
    {
        // The author lives only in this scope. The sound file it leaves behind is the input of one
        // of the histories below.
        MirnProcessor author;
        author.loadFactorySound (40);
        ASSERT_TRUE (author.saveSoundFile (soundFile));
    }

    struct History
    {
        const char* what;
        std::function<void (MirnProcessor&)> run;
    };
    // Each history brings the first instance to its state by a different route, because a document
    // that was loaded or patched could keep traces of that route in its order or its extra
    // properties. An assertion failing inside one of these lambdas leaves only the lambda, and the
    // test goes on.
    const History histories[] = {
        { "a fresh instance", [] (MirnProcessor&) {} },
        { "a factory sound change", [] (MirnProcessor& p) { p.loadFactorySound (12); } },
        { "a sound file load", [&] (MirnProcessor& p) { ASSERT_TRUE (p.loadSoundFile (soundFile)); } },
        { "a version 1 session loaded",
          [&] (MirnProcessor& p)
          {
              auto document = documentOf (p);
              document.setProperty ("version", 1, nullptr);
              for (int i = mirn::param::master + 1; i < mirn::numSoundParameters; ++i)
                  removeParam (document, table[(size_t) i].id);
              ASSERT_TRUE (p.applyState (document, mirn::state::session));
          } },
    };

    // The reference order comes from an instance that has loaded nothing.
    juce::StringArray layoutOrder;
    {
        MirnProcessor reference;
        for (auto* p : rangedParameters (reference))
            layoutOrder.add (p->paramID);
    }

    for (const auto& history : histories)
    {
        SCOPED_TRACE (history.what);
        MirnProcessor first;
        history.run (first);
        juce::MemoryBlock saved;
        first.getStateInformation (saved);

        MirnProcessor second;
        second.setStateInformation (saved.getData(), (int) saved.getSize());
        juce::MemoryBlock resaved;
        second.getStateInformation (resaved);
        // Compares size and contents, so every number has to survive writing, reading and writing
        // again without changing a digit.
        EXPECT_EQ (resaved, saved);

        juce::StringArray written;
        for (const auto& child : documentOf (first))
            written.add (child.getProperty ("id").toString());
        // Children have to follow the layout order after every history. After the version 1 load,
        // rows that were simply appended when found missing would end up last and fail here.
        EXPECT_EQ (written, layoutOrder);
    }
}
