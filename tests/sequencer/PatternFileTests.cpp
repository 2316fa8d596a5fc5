/*
 * Drives the pattern file reader and writer through real files in the pattern folder. Each test
 * first sets host parameters, saves or edits an XML document, then loads it and compares the
 * parameters with those values or with a snapshot. Between saving and loading, the tests overwrite
 * the parameters, so a load that does nothing cannot pass. Loading is all or nothing: a refused
 * document must return false and leave every parameter as it was.
 */
#include "SequenceTestHost.h"

using namespace seqtest;

namespace
{
class PatternFiles : public SequenceFileTest
{
protected:
    juce::File file (const juce::String& name) { return mirn::Sequence::patternFolder().getChildFile (name); }

    // A saved pattern whose values all differ from the defaults.
    juce::String savedDocument()
    {
        host.setPattern (mirn::Sequence::clockOff, 101.3f, 6, 23, 50, 17);
        // The formulas stay inside each parameter's range over all 32 steps: pitch -12 to 19, gate
        // 5 to 98, repeats 1 to 4 and octave -9 to 9. Neighbouring steps differ, so swapped or
        // shifted steps show up.
        for (int s = 0; s < mirn::numPatternSteps; ++s)
            host.setStep (s, s - 12, (s * 5) % 128, 5 + s * 3, 1 + s % 4, (s % 19) - 9);
        const auto target = file ("base.kx12seq");
        EXPECT_TRUE (sequence.savePattern (target));
        // Moves the pattern settings away from the saved ones, so that a later load has something
        // to restore. The step values stay as saved.
        host.setPattern (mirn::Sequence::clockOff, 96.0f, 2, 16, 45, 4);
        return target.loadFileAsString();
    }

    // Goes through a real file because loadPattern takes a file, not text. The result is the
    // load's own verdict; a failed write is reported separately.
    bool loadText (const juce::String& text, const juce::String& name = "test.kx12seq")
    {
        const auto target = file (name);
        EXPECT_TRUE (target.replaceWithText (text));
        return sequence.loadPattern (target);
    }
};
} // namespace

TEST_F (PatternFiles, SaveAndOpenRestoreEveryValueButTheClock)
{
    host.setPattern (mirn::Sequence::clockOff, 101.3f, 6, 23, 50, 17);
    for (int s = 0; s < mirn::numPatternSteps; ++s)
        host.setStep (s, s - 12, (s * 5) % 128, 5 + s * 3, 1 + s % 4, (s % 19) - 9);
    const auto saved = host.allValues();

    const auto target = file ("mine.kx12seq");
    ASSERT_TRUE (sequence.savePattern (target));
    const auto xml = juce::parseXML (target);
    ASSERT_NE (xml, nullptr);
    EXPECT_TRUE (xml->hasTagName ("WendralPattern"));
    EXPECT_EQ (xml->getIntAttribute ("version"), 2);
    EXPECT_FALSE (xml->hasAttribute ("seqClock"));
    // All 32 steps are written, including the nine past the pattern length of 23.
    EXPECT_EQ (xml->getNumChildElements(), 32);

    sequence.loadFactoryPattern (3);
    // Loading a factory pattern keeps tempo and clock, so both are changed by hand here.
    host.set ("seqTempo", 200.0f);
    host.set ("seqClock", 2.0f);
    sequence.recordStep.store (1);
    // Leaves a key pending for step 2, which the load below has to discard.
    sequence.recordKey (90, 90);

    ASSERT_TRUE (sequence.loadPattern (target));
    auto restored = host.allValues();
    // The clock keeps the value set just before loading, because the file holds none. It is then
    // replaced by the saved one so that the two lists can be compared whole.
    EXPECT_EQ (restored[mirn::Sequence::clockSetting], 2.0f);
    restored[mirn::Sequence::clockSetting] = saved[mirn::Sequence::clockSetting];
    EXPECT_EQ (restored, saved);

    sequence.applyRecordedKeys();
    EXPECT_EQ (host.allValues()[6 + 5], saved[6 + 5]) << "loading empties the mailbox";
}

TEST_F (PatternFiles, OlderFilesOpen)
{
    const auto text = savedDocument();

    // The older root tag under the older extension.
    const auto legacy = text.replace ("WendralPattern", "OstrinPattern");
    // Length 16 and tempo 96 differ from the file, so 23 and 101.3 can only come from loading it.
    host.setPattern (0, 96.0f, 2, 16, 45, 4);
    ASSERT_TRUE (loadText (legacy, "old.q24seq"));
    EXPECT_EQ (host.value ("seqLength"), 23.0f);
    EXPECT_NEAR (host.value ("seqTempo"), 101.3f, 1.0e-3f);

    // Version 1 has no octaves; every octave becomes 0.
    auto xml = juce::parseXML (text);
    // The previous load left non-zero octaves, such as -9 in step 1. Reading 0 afterwards shows
    // that the loader writes the missing octaves instead of skipping them.
    xml->setAttribute ("version", 1);
    for (auto* step : xml->getChildIterator())
        step->removeAttribute ("octave");
    ASSERT_TRUE (loadText (xml->toString()));
    for (int s = 0; s < mirn::numPatternSteps; ++s)
    {
        EXPECT_EQ (sequence.readStep (s).octave, 0);
        EXPECT_EQ (sequence.readStep (s).gate, 5 + s * 3);
    }
}

TEST_F (PatternFiles, EveryRejectionLeavesAllParametersUnchanged)
{
    const auto text = savedDocument();
    // Parses the good document afresh for each call, so every edited case carries just its own
    // change.
    auto edited = [&] (std::function<void (juce::XmlElement&)> change)
    {
        auto xml = juce::parseXML (text);
        change (*xml);
        return xml->toString();
    };

    struct Case
    {
        const char* what;
        juce::String document;
    };
    // Some errors sit in the last step, such as the missing repeats in step 32, so a loader that
    // wrote values while reading would already have changed earlier steps. The oversized case only
    // adds an XML comment, which leaves the document well formed.
    const Case cases[] = {
        { "version 3", edited ([] (auto& x) { x.setAttribute ("version", 3); }) },
        { "no version", edited ([] (auto& x) { x.removeAttribute ("version"); }) },
        { "31 steps", edited ([] (auto& x) { x.removeChildElement (x.getChildElement (31), true); }) },
        { "33 steps", edited ([] (auto& x) { x.createNewChildElement ("Step"); }) },
        { "gate 150", edited ([] (auto& x) { x.getChildElement (4)->setAttribute ("gate", 150); }) },
        { "gate 60.5", edited ([] (auto& x) { x.getChildElement (4)->setAttribute ("gate", "60.5"); }) },
        { "no repeats", edited ([] (auto& x) { x.getChildElement (31)->removeAttribute ("repeats"); }) },
        { "no octave in version 2", edited ([] (auto& x) { x.getChildElement (0)->removeAttribute ("octave"); }) },
        { "wrong step tag", edited ([] (auto& x) { x.getChildElement (9)->setTagName ("Beat"); }) },
        { "tempo 300", edited ([] (auto& x) { x.setAttribute ("seqTempo", 300.0); }) },
        { "division text", edited ([] (auto& x) { x.setAttribute ("seqDivision", "1/16"); }) },
        { "no swing", edited ([] (auto& x) { x.removeAttribute ("seqSwing"); }) },
        { "other root tag", edited ([] (auto& x) { x.setTagName ("AmbersolMirn"); }) },
        { "not XML", "<WendralPattern version=\"2\"" },
        { "empty file", "" },
        { "too large", text.replace ("<WendralPattern", "<!--" + juce::String::repeatedString ("x", 65536)
                                                            + "--><WendralPattern") },
    };

    // These values differ from those in the document, for example length 9 against 23, so even a
    // partly applied load changes the snapshot.
    host.setPattern (1, 120.0f, 3, 9, 60, 0);
    host.setStep (2, 5, 6, 7, 2, 1);
    const auto before = host.allValues();
    for (const auto& c : cases)
    {
        EXPECT_FALSE (loadText (c.document)) << c.what;
        EXPECT_EQ (host.allValues(), before) << c.what;
    }
    EXPECT_FALSE (sequence.loadPattern (file ("missing.kx12seq")));
    EXPECT_EQ (host.allValues(), before);
}

TEST_F (PatternFiles, SaveFailsWhenTheFolderCannotBeMade)
{
    // A plain file takes the place of the parent folder, so the folder cannot be created and
    // saving must return false.
    const auto blocked = folder.getChildFile ("plain-file");
    ASSERT_TRUE (blocked.replaceWithText ("x"));
    EXPECT_FALSE (sequence.savePattern (blocked.getChildFile ("p.kx12seq")));
}
