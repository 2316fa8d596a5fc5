// Every reader of a user file meets things that only carry a file's name: a
// FIFO, endless devices, a socket, a loop of links, a folder. Each is refused
// at once as a file that could not be opened, and nothing changes; no writer
// replaces such a thing; a regular file reached through a link still reads.

#include "StateTestSupport.h"

#include "library/Favourites.h"
#include "support/SpecialFiles.h"

#if ! JUCE_WINDOWS

#include <sys/stat.h>

using namespace statetest;

namespace
{
// Pairs the reader and writer of one kind of user file, so that the tests can run the same checks
// over all of them. Both functions return true on success.
struct Reader
{
    const char* name;
    // The same name is accepted for a regular file in the link test below, so a refusal comes from
    // what the thing is and not from its name.
    const char* fileName;
    bool (*read) (MirnProcessor&, const juce::File&);
    bool (*write) (MirnProcessor&, const juce::File&);
};

// The lambdas capture nothing, which lets them convert to plain function pointers. That is why the
// processor is passed in, even to the favourite marker functions that ignore it.
const Reader readers[] = {
    { "favourite marker", "4199a1b9aa5b6826.star",
      [] (MirnProcessor&, const juce::File& f) { return mirn::readFavouriteMarker (f); },
      [] (MirnProcessor&, const juce::File& f) { return mirn::writeFavouriteMarker (f, true); } },
    { "sound file", "Nebula.kx12",
      [] (MirnProcessor& p, const juce::File& f) { return p.loadSoundFile (f); },
      [] (MirnProcessor& p, const juce::File& f) { return p.saveSoundFile (f); } },
    { "chord bank", "Wendral bank.kx12bank",
      [] (MirnProcessor& p, const juce::File& f) { return p.harmony.readBank (f); },
      [] (MirnProcessor& p, const juce::File& f) { return p.harmony.writeBank (f); } },
    { "pattern", "Wendral pattern.kx12seq",
      [] (MirnProcessor& p, const juce::File& f) { return p.sequence.loadPattern (f); },
      [] (MirnProcessor& p, const juce::File& f) { return p.sequence.savePattern (f); } },
};

class SpecialFiles : public ProcessorTest
{
protected:
    // Supplies only an unused path; SetUp turns that path into a directory. It must come before
    // folder, whose initialiser reads it.
    juce::TemporaryFile root;
    juce::File folder = root.getFile();
    MirnProcessor processor;

    void SetUp() override { ASSERT_TRUE (folder.createDirectory()); }
    // The tests fill the directory, and a plain delete, which is what TemporaryFile does at the
    // end, cannot remove one that has contents.
    void TearDown() override { folder.deleteRecursively(); }
};
} // namespace

TEST_F (SpecialFiles, EveryReaderRefusesAnythingButARegularFileAtOnce)
{
    for (const auto& reader : readers)
        for (const auto& [kind, kindName] : special::allKinds)
        {
            SCOPED_TRACE (std::string (reader.name) + " that is a " + kindName);
            // One subfolder for each kind lets the thing carry the exact file name the reader
            // expects without clashing with the other kinds.
            const auto file = folder.getChildFile (kindName).getChildFile (reader.fileName);
            ASSERT_TRUE (file.getParentDirectory().createDirectory());
            ASSERT_TRUE (special::make (kind, file));

            const auto before = captureState (processor);
            // Starts as true so that a read which never returns fails the check below as well.
            bool accepted = true;
            // Opening a FIFO that has no writer can block, and an endless device never reaches its
            // end. The time limit turns such a hang into a failed expectation.
            EXPECT_TRUE (special::finishesWithin (std::chrono::seconds (1),
                                                  [&] { accepted = reader.read (processor, file); }, file));
            EXPECT_FALSE (accepted);
            // A refused read must not leave part of a sound, bank or pattern behind.
            EXPECT_TRUE (captureState (processor) == before);
        }
}

TEST_F (SpecialFiles, EveryWriterLeavesWhatIsNotARegularFileAlone)
{
    // Devices are left out: a writer that got this wrong would replace them.
    const special::Kind kinds[] = { special::Kind::fifo, special::Kind::socket, special::Kind::linkLoop,
                                    special::Kind::directory };
    // Uses lstat because stat would follow links and fail on a loop, whereas lstat describes the
    // link itself. The result is 0 if nothing is there, so a deleted thing is noticed just like
    // one replaced by a regular file.
    const auto typeOf = [] (const juce::File& f)
    {
        struct stat info {};
        return ::lstat (f.getFullPathName().toRawUTF8(), &info) == 0 ? info.st_mode & S_IFMT : (mode_t) 0;
    };

    for (const auto& writer : readers)
        for (const auto kind : kinds)
            for (const bool throughLink : { false, true })
            {
                // Each combination gets its own directory, so the entry count below covers one
                // write only.
                const auto place = folder.getChildFile (juce::String (writer.name) + " " + juce::String ((int) kind)
                                                        + (throughLink ? " linked" : ""));
                SCOPED_TRACE (place.getFileName().toStdString());
                ASSERT_TRUE (place.createDirectory());
                // With a link, the thing is called "elsewhere" and the expected file name becomes
                // a link to it. Without one, the thing itself has that name and is the same path
                // as chosen.
                const auto thing = place.getChildFile (throughLink ? "elsewhere" : writer.fileName);
                ASSERT_TRUE (special::make (kind, thing));
                const auto chosen = place.getChildFile (writer.fileName);
                if (throughLink)
                {
                    ASSERT_TRUE (thing.createSymbolicLink (chosen, false));
                }

                const auto type = typeOf (thing);
                // Counted once the thing and its link exist, so only what the writer adds or
                // removes can change the number.
                const auto entries = place.getNumberOfChildFiles (juce::File::findFilesAndDirectories);
                EXPECT_FALSE (writer.write (processor, chosen));
                EXPECT_EQ (typeOf (thing), type);
                EXPECT_EQ (place.getNumberOfChildFiles (juce::File::findFilesAndDirectories), entries)
                    << "no temporary file is left";
            }
}

TEST_F (SpecialFiles, ARegularFileBehindALinkStillReads)
{
    for (const auto& reader : readers)
    {
        SCOPED_TRACE (reader.name);
        const auto real = folder.getChildFile ("real").getChildFile (reader.fileName);
        // Nothing here creates the "real" folder, so the first writer has to make the missing
        // parent itself.
        ASSERT_TRUE (reader.write (processor, real));
        const auto link = folder.getChildFile ("linked").getChildFile (reader.fileName);
        ASSERT_TRUE (link.getParentDirectory().createDirectory());
        ASSERT_TRUE (real.createSymbolicLink (link, false));
        EXPECT_TRUE (reader.read (processor, link));
    }
}

TEST_F (SpecialFiles, ReadingStopsAtTheLimitWhateverTheFileReports)
{
    // Devices report a size of 0: only the bytes read count.
    juce::MemoryBlock contents;
    // Refused for its kind, before the limit matters: the result is notRegular and not tooLarge.
    EXPECT_EQ (mirn::readRegularFile (juce::File ("/dev/zero"), 4096, contents), mirn::FileRead::notRegular);

    const auto file = folder.getChildFile ("exact");
    ASSERT_TRUE (file.replaceWithText (juce::String::repeatedString ("x", 100)));
    // The limit is inclusive: 100 bytes fail against 99 and pass against 100. After tooLarge the
    // block is empty, so no cut-off contents reach the caller.
    EXPECT_EQ (mirn::readRegularFile (file, 99, contents), mirn::FileRead::tooLarge);
    EXPECT_TRUE (contents.isEmpty());
    ASSERT_EQ (mirn::readRegularFile (file, 100, contents), mirn::FileRead::ok);
    EXPECT_EQ (contents.getSize(), 100u);
    EXPECT_EQ (mirn::readRegularFile (folder.getChildFile ("missing"), 100, contents), mirn::FileRead::missing);
}

#endif
