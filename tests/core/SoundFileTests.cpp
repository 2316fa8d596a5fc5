/*
 * Saves and loads sound files in the folders supplied by the fixture and checks both sides of each
 * operation: the file on disk and the processor's state. A load takes the sound and harmony from
 * the file but keeps the live master level, pattern and editor width, and it names the sound after
 * the file. Failed saves and refused loads must leave the captured state as it was. The remaining
 * tests cover proposed file names, links and permissions, the size limit and the list of user
 * sounds.
 */
#include "StateTestSupport.h"

#include "core/SoundFiles.h"

#if JUCE_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif
#if ! JUCE_WINDOWS
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace statetest;

namespace
{
// Sets or clears the immutable flag of a folder, which stops even the
// superuser from creating files in it. Returns false where unsupported
// (Linux alone has the flag).
bool setImmutable (const juce::File& folder, bool immutable)
{
#if ! JUCE_LINUX
    juce::ignoreUnused (folder, immutable);
    return false;
#else
    // The flag is read and set through a descriptor of the folder itself. O_DIRECTORY makes the
    // call fail for anything that is not a folder.
    const int fd = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    // The current flags are read first and only one bit is changed, so other attributes of the
    // folder survive. Setting this flag needs a special privilege, so for an ordinary user the
    // function returns false.
    int flags = 0;
    bool ok = ::ioctl (fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok)
    {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl (fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close (fd);
    return ok;
#endif
}

juce::String versionOneDocument()
{
    // The earlier product's format: no effect modules, no choices, no pattern.
    juce::String xml ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<AmbersolMirn version=\"1\" editorWidth=\"1000\" sound=\"Old\" factory=\"4\" trimDb=\"1.5\">\n");
    const auto& table = mirn::soundParameters();
    for (int i = 0; i <= mirn::param::master; ++i)
    {
        const auto& row = table[(size_t) i];
        // Each row sits a quarter of the way up its range, so a range of 0 to 100 gives 25. Master
        // gets 3 instead, a value the loading test can tell from the live level that has to stay.
        const float value = i == mirn::param::master ? 3.0f : row.minimum + 0.25f * (row.maximum - row.minimum);
        xml << "  <PARAM id=\"" << row.id << "\" value=\"" << value << "\"/>\n";
    }
    return xml + "</AmbersolMirn>\n";
}
} // namespace

class SoundFiles : public UserFolderTest
{
protected:
    juce::File sounds() const { return MirnProcessor::userSoundFolder(); }
};

TEST_F (SoundFiles, FoldersFollowTheUserDataFolder)
{
    const auto vendor = userFolder.getParentDirectory();
    EXPECT_EQ (MirnProcessor::userSoundFolder(), userFolder.getChildFile ("Sounds"));
    EXPECT_EQ (MirnProcessor::legacySoundFolder(), vendor.getChildFile ("Ambersol Mirn/Sounds"));
    EXPECT_EQ (mirn::previousEditionSoundFolder(), vendor.getChildFile ("Wendral KX12/Sounds"));
}

TEST_F (SoundFiles, SaveThenOpenRestoresTheSoundButKeepsMasterAndPattern)
{
    MirnProcessor p;
    p.loadFactorySound (102);
    setPlainValue (p, "spectrum", 61.0f);
    setPlainValue (p, "echoSync", 3.0f);
    setPlainValue (p, "master", -10.0f);
    // Harmony parameters are moved as well, since they travel with the sound although the pattern
    // does not.
    for (auto* ranged : rangedParameters (p))
        if (isHarmonyId (ranged->paramID))
            ranged->setValueNotifyingHost (0.7f);
    const auto saved = captureState (p);

    const auto file = sounds().getChildFile ("Nebula.kx12");
    ASSERT_TRUE (p.saveSoundFile (file));
    EXPECT_EQ (p.currentSoundName(), "Nebula");
    EXPECT_EQ (p.factoryIndex.load(), -1);
    // Saving changes the sound's name and factory index, which counts as one sound change.
    EXPECT_EQ (p.soundSerial.load(), saved.serial + 1);

    const auto text = file.loadFileAsString();
    EXPECT_TRUE (text.startsWith ("<?xml"));
    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "AmbersolMirn");
    EXPECT_EQ (xml->getStringAttribute ("sound"), "Nebula");
    EXPECT_EQ (xml->getIntAttribute ("factory"), -1);

    p.loadFactorySound (5);
    setPlainValue (p, "master", -20.0f);
    // Puts every parameter at its default, so that a value the load failed to write would be
    // noticed. This also resets master, which is why its live level is set again right after.
    for (auto* param : p.getParameters())
        param->setValueNotifyingHost (param->getDefaultValue());
    setPlainValue (p, "master", -20.0f);
    p.editorWidth.store (1400);
    // The pattern as it stands just before loading; the file must not replace it.
    const auto live = patternValues (p);

    // Sound and harmony come from the file; the output level and pattern stay.
    ASSERT_TRUE (p.loadSoundFile (file));
    const auto loaded = captureState (p);
    for (const auto& [id, value] : saved.values)
    {
        if (id != "master" && ! isPatternId (id))
        {
            EXPECT_NEAR (loaded.values.at (id), value, 1e-3f * std::max (1.0f, std::abs (value))) << id;
        }
    }
    EXPECT_NEAR (plainValue (p, "master"), -20.0f, 1e-4f);
    EXPECT_EQ (plainValue (p, "echoSync"), 3.0f);
    EXPECT_EQ (patternValues (p), live);
    EXPECT_EQ (p.currentSoundName(), "Nebula");
    EXPECT_EQ (p.factoryIndex.load(), -1);
    EXPECT_FLOAT_EQ (p.trimDb.load(), saved.trim);
    EXPECT_EQ (p.editorWidth.load(), 1400);
}

TEST_F (SoundFiles, SavingNamesTheSoundAfterItsFile)
{
    const auto target = sounds().getChildFile ("Nebula.kx12");
    MirnProcessor p;
    ASSERT_TRUE (p.saveSoundFile (target));
    EXPECT_TRUE (target.existsAsFile());
    EXPECT_EQ (p.currentSoundName(), "Nebula");
    EXPECT_EQ (p.factoryIndex.load(), -1);
}

TEST_F (SoundFiles, TheProposedFileNameIsTheSoundNameMadeLegal)
{
    const struct
    {
        const char* sound;
        const char* file;
    } cases[] = {
        { "Night over Titan", "Night over Titan.kx12" },
        { "Nebula / Evolved", "Nebula Evolved.kx12" },
        { "  a:b  ", "ab.kx12" },
        { "///", "Untitled sound.kx12" },
        { "", "Untitled sound.kx12" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (mirn::proposedSoundFile (sounds(), c.sound).getFileName(), c.file) << c.sound;
}

TEST_F (SoundFiles, SavingOverAFileReplacesItCompletely)
{
    const auto file = sounds().getChildFile ("Over.kx12");
    ASSERT_TRUE (sounds().createDirectory());
    // 120000 characters of old text, far more than a saved sound needs. Writing over it without
    // cutting the file would leave a stale tail.
    ASSERT_TRUE (file.replaceWithText (juce::String::repeatedString ("stale ", 20000)));

    MirnProcessor p;
    ASSERT_TRUE (p.saveSoundFile (file));
    const auto xml = juce::parseXML (file);
    ASSERT_NE (xml, nullptr);
    EXPECT_FALSE (file.loadFileAsString().contains ("stale"));
    // Also shows that no temporary file stays beside the saved one.
    EXPECT_EQ (sounds().findChildFiles (juce::File::findFiles, false).size(), 1);
}

TEST_F (SoundFiles, SavingKeepsLinksAndPermissions)
{
#if JUCE_WINDOWS
    GTEST_SKIP() << "links and permission bits are POSIX ones";
#else
    struct Case
    {
        const char* what;
        mode_t mode;
        int links; // symbolic links between the chosen name and the file
        bool relative;
    };
    const Case cases[] = {
        { .what = "private file", .mode = 0600, .links = 0, .relative = false },
        { .what = "group-readable file", .mode = 0640, .links = 0, .relative = false },
        { .what = "relative link", .mode = 0600, .links = 1, .relative = true },
        { .what = "chain of two links", .mode = 0644, .links = 2, .relative = false },
    };
    // Returns only the permission bits, without the file type, or 0 if the file cannot be read.
    // stat follows links, so a link would report the mode of its target.
    const auto modeOf = [] (const juce::File& f)
    {
        struct stat info {};
        return ::stat (f.getFullPathName().toRawUTF8(), &info) == 0 ? info.st_mode & 07777 : (mode_t) 0;
    };

    MirnProcessor p;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto elsewhere = userFolder.getChildFile (juce::String ("Elsewhere ") + c.what);
        const auto real = elsewhere.getChildFile ("Real.kx12");
        ASSERT_TRUE (elsewhere.createDirectory());
        ASSERT_TRUE (real.replaceWithText ("old"));
        // Set explicitly, because the mode of a newly created file depends on the user's mask.
        ASSERT_EQ (::chmod (real.getFullPathName().toRawUTF8(), c.mode), 0);

        // Each pass adds a link that points to the previous name, and the save goes to the last
        // one. With two links the path is Link 1, Link 0, Real.kx12.
        auto chosen = real;
        for (int i = 0; i < c.links; ++i)
        {
            const auto link = userFolder.getChildFile (juce::String ("Link ") + juce::String (i) + " " + c.what + ".kx12");
            // A relative target is resolved from the folder that holds the link, not from the
            // working directory, so it starts at the user folder.
            const auto target = c.relative ? "Elsewhere " + juce::String (c.what) + "/Real.kx12" : chosen.getFullPathName();
            ASSERT_EQ (::symlink (target.toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);
            chosen = link;
        }

        ASSERT_TRUE (p.saveSoundFile (chosen));
        // Renaming a new file onto the chosen name would turn the link into a plain file and leave
        // the real one old; this and the next check rule out both.
        EXPECT_EQ (chosen.isSymbolicLink(), c.links > 0);
        EXPECT_TRUE (real.loadFileAsString().contains ("<AmbersolMirn"));
        EXPECT_EQ (modeOf (real), c.mode);
        EXPECT_EQ (elsewhere.getNumberOfChildFiles (juce::File::findFiles), 1) << "no temporary file is left";
    }

    // A file saved for the first time gets what any new file of the user gets.
    const mode_t mask = ::umask (0);
    ::umask (mask);
    const auto fresh = userFolder.getChildFile ("Fresh.kx12");
    ASSERT_TRUE (p.saveSoundFile (fresh));
    // The mask can be read only by setting it, hence the two calls above. With a mask of 022 the
    // expected mode is 0644.
    EXPECT_EQ (modeOf (fresh), 0666 & ~mask);
#endif
}

TEST_F (SoundFiles, FailedSaveKeepsTheOldFileAndTheSound)
{
    const auto file = sounds().getChildFile ("Keep.kx12");
    ASSERT_TRUE (sounds().createDirectory());
    ASSERT_TRUE (file.replaceWithText ("previous content"));

    MirnProcessor p;
    const auto before = captureState (p);

    // A parent that is a file cannot become a folder.
    EXPECT_FALSE (p.saveSoundFile (file.getChildFile ("Inside.kx12")));
    EXPECT_EQ (captureState (p), before);

    if (! setImmutable (sounds(), true))
        GTEST_SKIP() << "cannot make a folder unwritable here";
    // The result is kept and the flag removed before anything is checked, since files in an
    // immutable folder cannot be deleted afterwards.
    const bool saved = p.saveSoundFile (file);
    setImmutable (sounds(), false);

    EXPECT_FALSE (saved);
    // The flag stops new entries in the folder, but an existing file could still be written in
    // place. The old text shows that the save does not fall back to that.
    EXPECT_EQ (file.loadFileAsString(), "previous content");
    EXPECT_EQ (sounds().findChildFiles (juce::File::findFiles, false).size(), 1);
    EXPECT_EQ (captureState (p), before);
}

TEST_F (SoundFiles, OversizedFileIsRefusedWithoutParsing)
{
    MirnProcessor source;
    setPlainValue (source, "spectrum", 88.0f);
    auto text = source.buildState().createXml()->toString();

    // The same valid document, once small and once padded past the limit.
    const auto small = sounds().getChildFile ("Small.kx12");
    const auto large = sounds().getChildFile ("Large.kx12");
    ASSERT_TRUE (mirn::replaceFileAtomically (small, text));
    // Spaces after the root element are legal XML, so the size is the only reason to refuse this
    // file. The small copy loads below and proves that the document itself is good.
    ASSERT_TRUE (mirn::replaceFileAtomically (large, text + juce::String::repeatedString (" ", 2 * 1024 * 1024)));

    MirnProcessor p;
    const auto before = captureState (p);
    EXPECT_FALSE (p.loadSoundFile (large));
    EXPECT_EQ (captureState (p), before);
    EXPECT_TRUE (p.loadSoundFile (small));
    EXPECT_NEAR (plainValue (p, "spectrum"), 88.0f, 1e-4f);
}

TEST_F (SoundFiles, VersionOneLegacyFileLoadsWithDefaults)
{
    const auto file = MirnProcessor::legacySoundFolder().getChildFile ("Comet Dust.amirn");
    ASSERT_TRUE (mirn::replaceFileAtomically (file, versionOneDocument()));

    MirnProcessor p;
    // Values away from their defaults, so that the resets checked below cannot pass by chance.
    setPlainValue (p, "roomMix", 40.0f);
    setPlainValue (p, "orbitDepth", 40.0f);
    setPlainValue (p, "echoSync", 6.0f);
    setPlainValue (p, "master", -12.0f);
    const auto live = patternValues (p);

    ASSERT_TRUE (p.loadSoundFile (file));
    const auto& table = mirn::soundParameters();
    for (int i = mirn::param::master + 1; i < mirn::numSoundParameters; ++i)
        EXPECT_FLOAT_EQ (plainValue (p, table[(size_t) i].id), table[(size_t) i].defaultValue) << table[(size_t) i].id;
    // A quarter of the range, as written into the old document, so its stored rows are really
    // used.
    EXPECT_NEAR (plainValue (p, "foundation"), 25.0f, 1e-3f);
    EXPECT_NEAR (plainValue (p, "master"), -12.0f, 1e-4f);
    EXPECT_EQ (plainValue (p, "echoSync"), 0.0f);
    EXPECT_EQ (patternValues (p), live);
    // The document says "Old" and factory 4, but the file name wins and the sound counts as a user
    // sound. The trim, in contrast, is taken from the document.
    EXPECT_EQ (p.currentSoundName(), "Comet Dust");
    EXPECT_EQ (p.factoryIndex.load(), -1);
    EXPECT_FLOAT_EQ (p.trimDb.load(), 1.5f);
}

TEST_F (SoundFiles, BadFilesAreRefusedAndTheSoundStays)
{
    MirnProcessor source;
    auto document = source.buildState();
    // One value above the 16000 maximum is enough to refuse an otherwise complete document.
    paramChild (document, "cutoff").setProperty ("value", 20000, nullptr);
    auto wrongRoot = source.buildState().createXml();
    // Everything but the root tag stays valid, so the tag alone has to cause the refusal.
    wrongRoot->setTagName ("WendralPattern");

    const struct
    {
        const char* name;
        juce::String text;
    } files[] = {
        { "Bright.kx12", document.createXml()->toString() },
        { "Foreign.kx12", wrongRoot->toString() },
        { "Text.kx12", "just some words" },
        { "Empty.kx12", "" },
    };

    MirnProcessor p;
    // Captured once for all files: the state must still be the same after the whole series of
    // failures.
    const auto before = captureState (p);
    for (const auto& f : files)
    {
        const auto file = sounds().getChildFile (f.name);
        ASSERT_TRUE (mirn::replaceFileAtomically (file, f.text));
        EXPECT_FALSE (p.loadSoundFile (file)) << f.name;
    }
    EXPECT_FALSE (p.loadSoundFile (sounds().getChildFile ("Missing.kx12")));
    EXPECT_EQ (captureState (p), before);
}

TEST_F (SoundFiles, UserSoundListCoversTheThreeFoldersSorted)
{
    const auto vendor = userFolder.getParentDirectory();
    const char* present[] = {
        "Wendral KX12 II/Sounds/Zeta.kx12",  "Wendral KX12 II/Sounds/Alpha.amirn",
        "Ambersol Mirn/Sounds/Old.amirn",    "Wendral KX12/Sounds/Prior.kx12",
        "Wendral KX12/Sounds/Prior.amirn",
    };
    // These files must not be listed: a foreign extension, a .kx12 file in the folder where only
    // .amirn counts, and a sound in a subfolder, which is not searched.
    const char* ignored[] = {
        "Wendral KX12 II/Sounds/Notes.txt", "Ambersol Mirn/Sounds/New.kx12",
        "Wendral KX12 II/Sounds/Deeper/Hidden.kx12",
    };
    for (auto* path : present)
        ASSERT_TRUE (vendor.getChildFile (path).create().wasOk());
    for (auto* path : ignored)
        ASSERT_TRUE (vendor.getChildFile (path).create().wasOk());

    juce::Array<juce::File> expected;
    for (auto* path : present)
        expected.add (vendor.getChildFile (path));
    // Sorted as one list over all three folders, so the result does not depend on the order in
    // which the folders are read.
    expected.sort();

    EXPECT_EQ (mirn::userSoundFiles(), expected);
}
