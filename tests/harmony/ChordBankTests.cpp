/*
 * Checks how chord banks are written to and read from files: the stored layout, what a round trip
 * restores, which documents are refused and what a failed write leaves behind. Each test gets its
 * own temporary user data folder, which bankFile resolves names against. Most reading tests alter
 * the document from validBank, put it on disk and call readBank; refusals are then judged by
 * comparing allValues from before and after.
 */
#include "HarmonyFixture.h"

#include "common/UserFolders.h"

#if ! JUCE_WINDOWS
#include <sys/resource.h>
#endif

#include <csignal>
#include <functional>

using mirn::HarmonyEngine;

namespace
{
// Runs write while the operating system refuses every byte past the first
// maxBytes of any file this process writes. False where there is no such
// limit (Windows has none), and write is not run.
bool withFileSizeLimit (juce::int64 maxBytes, const std::function<void()>& write)
{
#if JUCE_WINDOWS
    juce::ignoreUnused (maxBytes, write);
    return false;
#else
    rlimit saved {};
    if (getrlimit (RLIMIT_FSIZE, &saved) != 0)
        return false;
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it makes
    // the write call fail with an error instead, which is what the code under test has to handle.
    auto* previousHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without special rights.
    small.rlim_cur = (rlim_t) maxBytes;
    const bool limited = setrlimit (RLIMIT_FSIZE, &small) == 0;
    if (limited)
        write();
    // The limit goes back before the signal handler, so no write can meet the small limit while
    // the signal is deadly again.
    setrlimit (RLIMIT_FSIZE, &saved);
    std::signal (SIGXFSZ, previousHandler);
    return limited;
#endif
}

// Adds a private user data folder and bank documents to the harmony fixture.
class ChordBanks : public HarmonyFixture
{
protected:
    void SetUp() override
    {
        // This only picks an unused name; the folder itself is made on the next line.
        folder = juce::File::createTempFile ("banks");
        ASSERT_TRUE (folder.createDirectory());
        mirn::setUserDataFolderForTesting (folder);
    }

    void TearDown() override
    {
        // Stop pointing at the folder before deleting it, so nothing later in the process resolves
        // to a removed path.
        mirn::setUserDataFolderForTesting ({});
        folder.deleteRecursively();
    }

    // Looks up the folder at each call, so it must run after SetUp. It creates nothing on disk.
    juce::File bankFile (const juce::String& name) { return mirn::userSubfolder ("Chord Banks").getChildFile (name); }

    std::vector<float> allValues()
    {
        // Values stand in the engine's parameter order, so an index such as firstChoice + playMode
        // finds the same parameter here.
        std::vector<float> values;
        for (int i = 0; i < HarmonyEngine::numParameters; ++i)
            values.push_back (get (HarmonyEngine::parameterId (i)));
        return values;
    }

    // Every stored value away from its default.
    void setCustomBank()
    {
        // Gaps for chordGap2 to chordGap8, including both ends of the accepted range, 0 and 30,
        // and values with thousandths.
        const float gaps[7] = { 0.25f, 1.5f, 0.0f, 2.0f, 12.345f, 30.0f, 0.001f };
        for (int i = 0; i < 7; ++i)
            set ("chordGap" + juce::String (i + 2), gaps[i]);
        set ("tonic", 11.0f);
        set ("scale", 51.0f);
        set ("chordShape", 76.0f);
        set ("chordTones", 6.0f);
        set ("chordVoicing", 5.0f);
        set ("chordInversion", 3.0f);
        set ("outsideScale", 4.0f);
        for (int pad = 0; pad < 8; ++pad)
        {
            set ("padDegree" + juce::String (pad + 1), (float) (11 - pad));
            // Degrees run from 11 down to 4 and shapes from 0 to 77 in steps of 11; 11 and 77 are
            // the highest a bank may hold.
            set ("padShape" + juce::String (pad + 1), (float) (pad * 11));
        }
    }

    // A valid version 2 bank with defaults, as an element to alter.
    static std::unique_ptr<juce::XmlElement> validBank()
    {
        // Each call builds a new tree owned by the caller, so altering one never affects the next.
        auto root = std::make_unique<juce::XmlElement> ("WendralChordBank");
        root->setAttribute ("version", 2);
        for (int n = 2; n <= 8; ++n)
            root->setAttribute ("chordGap" + juce::String (n), 0.5);
        const char* choices[] = { "tonic", "scale", "chordShape", "chordTones", "chordVoicing", "chordInversion", "outsideScale" };
        // Listed in the order of the names above. Each differs from a new processor's value and
        // from setCustomBank's, so both a load that did nothing and one that applied a single
        // value show up.
        const int values[] = { 4, 7, 9, 3, 1, 1, 0 };
        for (int i = 0; i < 7; ++i)
            root->setAttribute (choices[i], values[i]);
        for (int pad = 0; pad < 8; ++pad)
        {
            auto* p = root->createNewChildElement ("Pad");
            p->setAttribute ("degree", pad);
            p->setAttribute ("shape", 77 - pad);
        }
        return root;
    }

    juce::File folder;
};
} // namespace

TEST_F (ChordBanks, RoundTripRestoresEveryFieldButThePlayMode)
{
    setCustomBank();
    set ("playMode", 4.0f);
    const auto saved = allValues();
    const auto file = bankFile ("night.kx12bank");
    ASSERT_TRUE (processor.harmony.writeBank (file));

    // Move the stored values elsewhere first; otherwise a load that did nothing would pass.
    processor.harmony.applyProgression (3);
    for (int n = 2; n <= 8; ++n)
        set ("chordGap" + juce::String (n), 7.0f);
    for (const char* id : { "tonic", "scale", "chordShape", "chordTones", "chordVoicing", "chordInversion", "outsideScale" })
        set (id, 1.0f);
    set ("playMode", 0.0f);

    ASSERT_TRUE (processor.harmony.readBank (file));
    auto loaded = allValues();
    // The play mode was 4 when the bank was written and 0 before the load, so 0 shows that reading
    // leaves it alone. Putting 4 back lets the loop compare the whole list.
    EXPECT_EQ (loaded[HarmonyEngine::firstChoice + HarmonyEngine::playMode], 0.0f);
    loaded[HarmonyEngine::firstChoice + HarmonyEngine::playMode] = 4.0f;
    // Gaps pass through decimal text, hence the small tolerance.
    for (size_t i = 0; i < saved.size(); ++i)
        EXPECT_NEAR (loaded[i], saved[i], 1.0e-4f) << HarmonyEngine::parameterId ((int) i);
}

TEST_F (ChordBanks, WrittenDocumentHasTheStoredLayout)
{
    const auto file = bankFile ("Wendral bank.kx12bank");
    ASSERT_TRUE (processor.harmony.writeBank (file));
    const auto xml = juce::parseXML (file);
    ASSERT_NE (xml, nullptr);
    EXPECT_TRUE (xml->hasTagName ("WendralChordBank"));

    juce::StringArray names, values;
    for (int i = 0; i < xml->getNumAttributes(); ++i)
        names.add (xml->getAttributeName (i)), values.add (xml->getAttributeValue (i));
    // Joining the names checks their order as well as their presence.
    EXPECT_EQ (names.joinIntoString (" "), "version chordGap2 chordGap3 chordGap4 chordGap5 chordGap6 chordGap7 chordGap8 "
                                           "tonic scale chordShape chordTones chordVoicing chordInversion outsideScale");
    // The version, seven gaps written as decimals, then the seven choices as whole numbers, all
    // from a processor nobody has edited.
    EXPECT_EQ (values.joinIntoString (" "), "2 0.0 0.0 0.0 0.0 0.0 0.0 0.0 2 1 0 2 0 0 2");

    ASSERT_EQ (xml->getNumChildElements(), 8);
    const int degrees[8] = { 0, 5, 3, 4, 0, 2, 3, 4 };
    for (int pad = 0; pad < 8; ++pad)
    {
        const auto* p = xml->getChildElement (pad);
        EXPECT_TRUE (p->hasTagName ("Pad"));
        // The fallback of -1 matches no expected value, so a missing attribute fails too.
        EXPECT_EQ (p->getIntAttribute ("degree", -1), degrees[pad]);
        EXPECT_EQ (p->getIntAttribute ("shape", -1), 0);
    }
}

TEST_F (ChordBanks, VersionOneLoadsWithZeroGaps)
{
    // A gap that is not zero beforehand shows that version 1 clears the gaps instead of leaving
    // them as they were.
    set ("chordGap4", 3.0f);
    auto xml = validBank();
    xml->setAttribute ("version", 1);
    for (int n = 2; n <= 8; ++n)
        xml->removeAttribute ("chordGap" + juce::String (n));
    const auto file = bankFile ("old.q24bank");
    ASSERT_TRUE (mirn::replaceFileAtomically (file, xml->toString()));

    ASSERT_TRUE (processor.harmony.readBank (file));
    for (int n = 2; n <= 8; ++n)
        EXPECT_EQ (get ("chordGap" + juce::String (n)), 0.0f);
    EXPECT_EQ (get ("tonic"), 4.0f);
    // The eighth pad has index 7, so validBank gave it 77 - 7 = 70.
    EXPECT_EQ (get ("padShape8"), 70.0f);
}

TEST_F (ChordBanks, AnyDecimalFormOfAGapIsRead)
{
    auto xml = validBank();
    // Set as text so that the exponent and the leading spaces reach the file exactly as spelled.
    xml->setAttribute ("chordGap3", "1.25e0");
    xml->setAttribute ("chordGap4", "  2");
    const auto file = bankFile ("forms.kx12bank");
    ASSERT_TRUE (mirn::replaceFileAtomically (file, xml->toString()));
    ASSERT_TRUE (processor.harmony.readBank (file));
    EXPECT_FLOAT_EQ (get ("chordGap3"), 1.25f);
    EXPECT_FLOAT_EQ (get ("chordGap4"), 2.0f);
}

TEST_F (ChordBanks, EveryRejectionLeavesEveryParameterAsItWas)
{
    // One way to spoil a bank that is otherwise valid, so a refusal can be traced to that change
    // alone.
    struct Rejection
    {
        const char* what;
        std::function<void (juce::XmlElement&)> alter;
    };
    // The numbers sit just outside the accepted ranges: scale 51, shape 77, degree 11 and outside
    // scale 4 still load in the round trip.
    const Rejection rejections[] = {
        { "another root tag", [] (auto& x) { x.setTagName ("WendralPattern"); } },
        { "version 3", [] (auto& x) { x.setAttribute ("version", 3); } },
        { "no version", [] (auto& x) { x.removeAttribute ("version"); } },
        { "nine pads", [] (auto& x) { x.createNewChildElement ("Pad")->setAttribute ("degree", 0); } },
        { "seven pads", [] (auto& x) { x.removeChildElement (x.getChildElement (7), true); } },
        { "scale 52", [] (auto& x) { x.setAttribute ("scale", 52); } },
        { "tonic -1", [] (auto& x) { x.setAttribute ("tonic", -1); } },
        { "outside scale 5", [] (auto& x) { x.setAttribute ("outsideScale", 5); } },
        { "missing chord tones", [] (auto& x) { x.removeAttribute ("chordTones"); } },
        { "shape 78", [] (auto& x) { x.getChildElement (3)->setAttribute ("shape", 78); } },
        { "degree 12", [] (auto& x) { x.getChildElement (0)->setAttribute ("degree", 12); } },
        { "missing degree", [] (auto& x) { x.getChildElement (5)->removeAttribute ("degree"); } },
        { "a child that is not a pad", [] (auto& x) { x.getChildElement (2)->setTagName ("Step"); } },
        { "gap 31", [] (auto& x) { x.setAttribute ("chordGap5", 31.0); } },
        { "negative gap", [] (auto& x) { x.setAttribute ("chordGap2", -0.001); } },
        { "infinite gap", [] (auto& x) { x.setAttribute ("chordGap8", "inf"); } },
        { "missing gap in version 2", [] (auto& x) { x.removeAttribute ("chordGap7"); } },
    };

    // Every stored value now differs from validBank's, so even one parameter set before the
    // refusal would show in the exact comparison.
    setCustomBank();
    const auto before = allValues();
    for (const auto& r : rejections)
    {
        auto xml = validBank();
        r.alter (*xml);
        const auto file = bankFile ("bad.kx12bank");
        ASSERT_TRUE (mirn::replaceFileAtomically (file, xml->toString()));
        EXPECT_FALSE (processor.harmony.readBank (file)) << r.what;
        EXPECT_EQ (allValues(), before) << r.what;
    }

    auto write = [this] (const juce::String& text)
    {
        const auto file = bankFile ("raw.kx12bank");
        // A fatal assertion returns without a value, which a lambda returning a file cannot do, so
        // this one only records the failure.
        EXPECT_TRUE (mirn::replaceFileAtomically (file, text));
        return file;
    };
    EXPECT_FALSE (processor.harmony.readBank (bankFile ("missing.kx12bank")));
    EXPECT_FALSE (processor.harmony.readBank (write ("<WendralChordBank version=\"2\"")));
    EXPECT_FALSE (processor.harmony.readBank (write ("")));
    // A folder in place of a file must be refused like any other unreadable input.
    EXPECT_FALSE (processor.harmony.readBank (mirn::userSubfolder ("Chord Banks")));
    EXPECT_EQ (allValues(), before);
}

TEST_F (ChordBanks, SizeLimitIsCheckedBeforeParsing)
{
    const auto valid = validBank()->toString();
    const auto padded = [&] (int totalBytes)
    {
        // The 7 bytes are the comment's own marks, four to open and three to close, so the file
        // comes out at exactly totalBytes.
        const int fill = totalBytes - (int) valid.getNumBytesAsUTF8() - 7;
        return valid + "<!--" + juce::String::repeatedString (" ", (size_t) fill) + "-->";
    };
    const auto file = bankFile ("big.kx12bank");

    ASSERT_TRUE (mirn::replaceFileAtomically (file, padded (65536)));
    // Confirms the size on disk, which would differ if writing changed the line ends.
    ASSERT_EQ (file.getSize(), 65536);
    EXPECT_TRUE (processor.harmony.readBank (file));

    setCustomBank();
    const auto before = allValues();
    // The document is still a valid bank apart from its length, so only the size can cause the
    // refusal.
    ASSERT_TRUE (mirn::replaceFileAtomically (file, padded (70000)));
    ASSERT_EQ (file.getSize(), 70000);
    EXPECT_FALSE (processor.harmony.readBank (file));
    EXPECT_EQ (allValues(), before);
}

TEST_F (ChordBanks, WriteCreatesTheFolderAndFailsWhereItCannot)
{
    ASSERT_FALSE (mirn::userSubfolder ("Chord Banks").exists());
    EXPECT_TRUE (processor.harmony.writeBank (bankFile ("first.kx12bank")));

    // A plain file stands where the parent folder would have to be, so the folder cannot be
    // created.
    const auto blocker = folder.getChildFile ("not a folder");
    ASSERT_TRUE (blocker.replaceWithText ("x"));
    EXPECT_FALSE (processor.harmony.writeBank (blocker.getChildFile ("bank.kx12bank")));
}

TEST_F (ChordBanks, InterruptedWriteLeavesTheOldFileIntact)
{
    const auto file = bankFile ("keep.kx12bank");
    ASSERT_TRUE (processor.harmony.writeBank (file));
    const auto original = file.loadFileAsString();

    // Cut the write short after its first 64 bytes.
    setCustomBank();
    // Starts as true so that false below can only come from writeBank itself.
    bool written = true;
    if (! withFileSizeLimit (64, [&] { written = processor.harmony.writeBank (file); }))
        GTEST_SKIP() << "no file size limit on this system";

    EXPECT_FALSE (written);
    EXPECT_EQ (file.loadFileAsString(), original);
    // A count of one means the failed write left no partial file beside the old one.
    EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);
    ASSERT_TRUE (processor.harmony.readBank (file));
    // 2 is the tonic of the first write; setCustomBank had moved it to 11.
    EXPECT_EQ (get ("tonic"), 2.0f);
}

TEST_F (ChordBanks, LoadedPadsAreRecognisedAsTheirProgression)
{
    processor.harmony.applyProgression (9);
    const auto file = bankFile ("binary.kx12bank");
    ASSERT_TRUE (processor.harmony.writeBank (file));
    // The file stores pads but no progression number. With another progression and one changed pad
    // in place, the answer 9 has to come from the pads just loaded.
    processor.harmony.applyProgression (2);
    processor.harmony.setPadShape (0, 4);

    ASSERT_TRUE (processor.harmony.readBank (file));
    EXPECT_EQ (processor.harmony.findProgression(), 9);
}
