// Hostile documents for every reader of outside XML: sound files, chord
// banks, pattern files, session blocks and sound snapshots. Each is read on
// a thread with a quarter of a megabyte of stack, where recursion that
// follows the input would overflow. A refused document changes nothing;
// one within the limits loads, and leaves a clean state behind.

#include "StateTestSupport.h"

#include "core/SoundFiles.h"
#include "support/HostileDocuments.h"

using namespace statetest;

namespace
{
constexpr size_t smallStackBytes = 256 * 1024;

void runOnSmallStack (const std::function<void()>& job)
{
    struct SmallStack : juce::Thread
    {
        explicit SmallStack (const std::function<void()>& j) : juce::Thread ("small stack", smallStackBytes), job (j) {}
        void run() override { job(); }
        const std::function<void()>& job;
    };
    SmallStack thread (job);
    ASSERT_TRUE (thread.startThread());
    ASSERT_TRUE (thread.waitForThreadToExit (120000));
}

std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock data;
    return file.loadFileAsData (data) ? data.toString().toStdString() : std::string();
}

// One reader of outside XML. File readers save and open files with the
// extension; the others take a block in the binary wrapping. The marker is a
// value that a processor's document carries once it is set there.
struct Reader
{
    const char* name;
    size_t textLimit;
    const char* markerId;
    float markerValue;
    bool findsChildrenById;
    const char* extension;
    bool (*save) (MirnProcessor&, const juce::File&);
    bool (*open) (MirnProcessor&, const juce::File&);
    bool (*take) (MirnProcessor&, const juce::MemoryBlock&);
};

constexpr size_t sessionTextLimit = (size_t) MirnProcessor::maxSessionBytes - hostile::binaryWrapping;

const Reader readers[] = {
    { "sound file", (size_t) mirn::maxSoundFileBytes, "cutoff", 2345.0f, true, ".kx12",
      [] (MirnProcessor& p, const juce::File& f) { return p.saveSoundFile (f); },
      [] (MirnProcessor& p, const juce::File& f) { return p.loadSoundFile (f); }, nullptr },
    { "chord bank", 65536, "tonic", 7.0f, false, ".kx12bank",
      [] (MirnProcessor& p, const juce::File& f) { return p.harmony.writeBank (f); },
      [] (MirnProcessor& p, const juce::File& f) { return p.harmony.readBank (f); }, nullptr },
    { "pattern file", 65536, "seqTempo", 97.0f, false, ".kx12seq",
      [] (MirnProcessor& p, const juce::File& f) { return p.sequence.savePattern (f); },
      [] (MirnProcessor& p, const juce::File& f) { return p.sequence.loadPattern (f); }, nullptr },
    { "session block", sessionTextLimit, "cutoff", 2345.0f, true, nullptr, nullptr, nullptr,
      [] (MirnProcessor& p, const juce::MemoryBlock& block)
      {
          const int serial = p.soundSerial.load();
          p.setStateInformation (block.getData(), (int) block.getSize());
          return p.soundSerial.load() != serial;
      } },
    { "sound snapshot", sessionTextLimit, "cutoff", 2345.0f, true, nullptr, nullptr, nullptr,
      [] (MirnProcessor& p, const juce::MemoryBlock& block) { return p.restoreSoundSnapshot (block); } },
};

std::string documentOf (const Reader& reader, MirnProcessor& p, const juce::File& folder)
{
    if (reader.extension == nullptr)
        return p.buildState().createXml()->toString().toStdString();
    const auto file = folder.getChildFile (juce::String ("Source") + reader.extension);
    return reader.save (p, file) ? bytesOf (file) : std::string();
}

// Reads the text on a small stack; a file reader's file must still hold it afterwards.
bool readOnSmallStack (const Reader& reader, MirnProcessor& p, const std::string& text, const juce::File& folder)
{
    bool loaded = false;
    if (reader.extension == nullptr)
    {
        const auto block = hostile::binaryBlock (text);
        runOnSmallStack ([&] { loaded = reader.take (p, block); });
        return loaded;
    }

    const auto file = folder.getChildFile (juce::String ("Hostile") + reader.extension);
    EXPECT_TRUE (file.replaceWithData (text.data(), text.size()));
    runOnSmallStack ([&] { loaded = reader.open (p, file); });
    EXPECT_TRUE (bytesOf (file) == text) << "the file read was changed";
    return loaded;
}

class HostileDocuments : public UserFolderTest
{
};

TEST_F (HostileDocuments, AreRefusedUnchangedOrLoadCleanlyOnASmallStack)
{
    for (const auto& reader : readers)
    {
        MirnProcessor source;
        setPlainValue (source, reader.markerId, reader.markerValue);
        const auto document = documentOf (reader, source, userFolder);
        ASSERT_FALSE (document.empty()) << reader.name;

        for (const auto& hostile : hostile::cases)
        {
            SCOPED_TRACE (juce::String (reader.name) + ": " + hostile.what);
            const auto text = hostile.build (document, reader.textLimit);

            MirnProcessor p;
            ASSERT_NE (plainValue (p, reader.markerId), reader.markerValue);
            const auto before = captureState (p);
            juce::MemoryBlock stateBefore;
            p.getStateInformation (stateBefore);

            const bool loaded = readOnSmallStack (reader, p, text, userFolder);

            const bool shouldLoad = hostile.outcome == hostile::Case::loads
                                    || (hostile.outcome == hostile::Case::loadsWhereChildrenAreFoundById && reader.findsChildrenById);
            ASSERT_EQ (loaded, shouldLoad);
            if (! loaded)
            {
                EXPECT_TRUE (captureState (p) == before) << "a refused document changed the processor";
                juce::MemoryBlock stateAfter;
                p.getStateInformation (stateAfter);
                EXPECT_TRUE (stateAfter == stateBefore) << "a refused document changed the saved state";
                continue;
            }

            EXPECT_FLOAT_EQ (plainValue (p, reader.markerId), reader.markerValue);
            // Nothing of the document beyond one value per parameter reaches the session.
            const auto state = p.parameters.copyState();
            EXPECT_EQ (state.getNumChildren(), rangedParameters (p).size());
            for (const auto& child : state)
                EXPECT_EQ (child.getNumChildren(), 0);
        }
    }
}
} // namespace
