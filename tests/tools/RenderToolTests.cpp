/*
 * Starts the render program as a child process for each check and judges it from outside, by its
 * exit code, its printed text and the WAV file it leaves. runRenderer carries the arguments in and
 * a RunResult out, while readWav turns a written file into plain facts the tests can compare. The
 * fixture gives each test a folder that is created before the body and deleted afterwards, so
 * inputs and outputs of different tests cannot meet. Some tests also run the processor in this
 * process, either to make an input file for the program or to have audio to compare its output
 * with.
 */
#include "core/MirnProcessor.h"
#include "library/FactorySounds.h"
#include "support/SpecialFiles.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

#include <cmath>
#include <future>

namespace
{
struct RunResult
{
    // Stays -1 unless the program started, closed its output in time and ended. The tests expect 0
    // or 2, so a failed start or a hang can never pass for either.
    int exitCode = -1;
    juce::String output;
};

// A program still running after the time limit is ended and reports -1.
RunResult runRenderer (const juce::StringArray& arguments, int timeLimitMs = 120000)
{
    // The arguments stay a list instead of one joined command line, so a path or a sound name with
    // blanks reaches the program as one argument.
    juce::StringArray command { WENDRAL_RENDER_PROGRAM };
    command.addArray (arguments);

    juce::ChildProcess process;
    RunResult result;
    if (! process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return result;
    // The output is read while the program runs: a pipe holds only a few
    // kilobytes on some systems, and a program that fills it waits for a reader.
    auto output = std::async (std::launch::async, [&process] { return process.readAllProcessOutput(); });
    // On a timeout the program has to be killed before returning. The destructor of a future from
    // std::async waits for its task, and the reader ends only once the program's end of the pipe
    // is closed. The output read so far is dropped.
    if (output.wait_for (std::chrono::milliseconds (timeLimitMs)) != std::future_status::ready)
    {
        process.kill();
        return result;
    }
    result.output = output.get();
    // The end of the output only means that the pipe was closed, so the program's own end is
    // awaited before its exit code is asked for. This wait gets the full limit again, so a call
    // can take up to about twice timeLimitMs.
    if (! process.waitForProcessToFinish (timeLimitMs))
    {
        process.kill();
        return result;
    }
    result.exitCode = (int) process.getExitCode();
    return result;
}

class RenderTool : public ::testing::Test
{
protected:
    // Declared first and so destroyed last: the processors that tests create need the framework's
    // message manager for as long as they live.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    // Used only for an unused path in the temporary folder. SetUp makes a directory there, not a
    // file.
    juce::TemporaryFile folderName;
    juce::File folder;

    void SetUp() override
    {
        folder = folderName.getFile();
        ASSERT_TRUE (folder.createDirectory());
    }

    // Runs after a failed ASSERT in the test body too, so a failing test also removes its folder.
    void TearDown() override { folder.deleteRecursively(); }

    juce::File file (const char* name) const { return folder.getChildFile (name); }

    // Writes exactly size bytes, so the caller decides whether a string's closing zero goes into
    // the file.
    juce::File writeBytes (const char* name, const void* data, size_t size) const
    {
        auto target = file (name);
        target.replaceWithData (data, size);
        return target;
    }

    // Event times are in ticks, 480 to a quarter note. No tempo event is added, so the MIDI
    // default of 120 beats per minute holds and 480 ticks last 0.5 s. The stream appends to a file
    // that already exists, so each call in a test needs a new name. The data is flushed when the
    // stream goes out of scope on return.
    juce::File writeMidiFile (const char* name, const juce::MidiMessageSequence& track) const
    {
        juce::MidiFile midi;
        midi.setTicksPerQuarterNote (480);
        midi.addTrack (track);
        auto target = file (name);
        juce::FileOutputStream stream (target);
        midi.writeTo (stream);
        return target;
    }
};

struct WavContents
{
    bool readable = false;
    int channels = 0;
    double sampleRate = 0.0;
    unsigned int bitsPerSample = 0;
    bool floatingPoint = false;
    juce::int64 length = 0;
    bool allFinite = false;
};

WavContents readWav (const juce::File& wav)
{
    WavContents contents;
    // release() hands the stream over to the reader; the true makes createReaderFor delete it if
    // the content is not a WAV file.
    std::unique_ptr<juce::AudioFormatReader> reader (juce::WavAudioFormat().createReaderFor (wav.createInputStream().release(), true));
    if (reader == nullptr)
        return contents;

    contents.readable = true;
    contents.channels = (int) reader->numChannels;
    contents.sampleRate = reader->sampleRate;
    contents.bitsPerSample = reader->bitsPerSample;
    contents.floatingPoint = reader->usesFloatingPointData;
    contents.length = reader->lengthInSamples;

    juce::AudioBuffer<float> samples ((int) reader->numChannels, (int) reader->lengthInSamples);
    reader->read (&samples, 0, samples.getNumSamples(), 0, true, true);
    // Starts true and is cleared for good by the first NaN or infinity. A file without samples
    // also ends up true, so the length has to be checked separately.
    contents.allFinite = true;
    for (int c = 0; c < samples.getNumChannels(); ++c)
        for (int i = 0; i < samples.getNumSamples(); ++i)
            contents.allFinite = contents.allFinite && std::isfinite (samples.getSample (c, i));
    return contents;
}
} // namespace

TEST_F (RenderTool, RejectsBadArgumentsWithOneLineAndLeavesTheOutputAlone)
{
    const char garbage[] = "this is not music";
    const auto garbageFile = writeBytes ("garbage.bin", garbage, sizeof (garbage));
    const char notASound[] = "<NotASound version=\"4\"/>";
    // One byte less than the array, because a closing zero would not belong to the XML text. The
    // document is well formed and only its root element is foreign.
    const auto foreignXml = writeBytes ("foreign.kx12", notASound, sizeof (notASound) - 1);
    const auto missing = file ("missing.mid").getFullPathName();

    // Nested far deeper than any document of the instrument, as a sound file
    // and as a saved session.
    const int levels = 140000;
    // Each level takes 3 + 4 bytes, so the text is about 980,000 bytes long. The root bears the
    // instrument's own name, which leaves the nesting as what sets this document apart. A reader
    // that recursed until the stack ran out would crash and not return the exit code expected
    // below.
    const auto deep = "<?xml version=\"1.0\"?>\n<AmbersolMirn version=\"4\">" + juce::String::repeatedString ("<a>", levels)
                      + juce::String::repeatedString ("</a>", levels) + "</AmbersolMirn>";
    const auto deepSound = file ("deep.kx12");
    deepSound.replaceWithText (deep);
    juce::MemoryOutputStream deepBlock; // the binary form hosts store: magic, length, text, zero
    deepBlock.writeInt (0x21324356);
    // The length counts UTF-8 bytes without the closing zero. The stream operator writes the text
    // without one, so it is added by hand.
    deepBlock.writeInt ((int) deep.getNumBytesAsUTF8());
    deepBlock << deep;
    deepBlock.writeByte (0);
    const auto deepSession = writeBytes ("deep.bin", deepBlock.getData(), deepBlock.getDataSize());

    // Missing values, values that do not parse, values out of range, and files that are absent or
    // of the wrong kind. Each case goes at the end of the command, so a lone "--rate" really is
    // the last word and has nothing after it to take as its value.
    const juce::StringArray cases[] = {
        { "--frobnicate" },
        { "stray" },
        { "--rate" },
        { "--rate", "fast" },
        { "--rate", "1000" },
        { "--rate", "500000" },
        { "--rate", "44100.5" },
        { "--block", "0" },
        { "--block", "100000" },
        { "--seconds", "-1" },
        { "--seconds", "nan" },
        { "--tempo", "0" },
        { "--sound", "108" },
        { "--sound", "-1" },
        { "--param", "cutoff" },
        { "--param", "=3" },
        { "--param", "cutoff=bright" },
        { "--param", "noSuchParameter=1" },
        { "--param", "cutoff=99999" },
        { "--midi", missing },
        { "--midi", garbageFile.getFullPathName() },
        { "--state", missing },
        { "--state", garbageFile.getFullPathName() },
        { "--state", foreignXml.getFullPathName() },
        { "--state", deepSound.getFullPathName() },
        { "--state", deepSession.getFullPathName() },
    };

    const auto out = file ("keep.wav");
    const char previous[] = "previous contents";
    out.replaceWithData (previous, sizeof (previous));

    for (const auto& arguments : cases)
    {
        // Later options override earlier ones, so each case follows a valid short render.
        juce::StringArray command { "--out", out.getFullPathName(), "--seconds", "0.1" };
        command.addArray (arguments);

        const auto result = runRenderer (command);
        SCOPED_TRACE (command.joinIntoString (" "));
        EXPECT_EQ (result.exitCode, 2);
        EXPECT_TRUE (result.output.startsWith ("wendral-render: ")) << result.output;
        EXPECT_EQ (result.output.trimEnd().indexOfChar ('\n'), -1) << result.output;
        // Comparing the bytes, not just the file's existence, shows that the output was neither
        // emptied nor rewritten before the arguments were refused.
        juce::MemoryBlock kept;
        out.loadFileAsData (kept);
        EXPECT_EQ (kept, juce::MemoryBlock (previous, sizeof (previous)));
    }
}

#if ! JUCE_WINDOWS
TEST_F (RenderTool, RefusesInputsThatAreNotRegularFilesAtOnce)
{
    for (const auto& [kind, kindName] : special::allKinds)
    {
        // Each kind gets a folder of its own, since all use the name in.kx12. Slashes would split
        // the folder's name, so "link to /dev/zero" becomes "link to _dev_zero".
        const auto input = folder.getChildFile (juce::String (kindName).replaceCharacter ('/', '_')).getChildFile ("in.kx12");
        ASSERT_TRUE (input.getParentDirectory().createDirectory());
        ASSERT_TRUE (special::make (kind, input)) << kindName;
        for (const char* option : { "--state", "--midi" })
        {
            // One second instead of the default two minutes. A program that waits for a writer on
            // the FIFO or reads on from /dev/zero is killed and reports -1, which fails the check
            // for 2.
            const auto result = runRenderer ({ option, input.getFullPathName(), "--out", file ("out.wav").getFullPathName() }, 1000);
            EXPECT_EQ (result.exitCode, 2) << option << " " << kindName;
            EXPECT_TRUE (result.output.contains ("cannot read")) << result.output;
        }
    }
    EXPECT_FALSE (file ("out.wav").exists());
}
#endif

TEST_F (RenderTool, RefusesAnOutputThatCannotBeCreated)
{
    const auto result = runRenderer ({ "--seconds", "0.1", "--out", file ("no/such/folder/out.wav").getFullPathName() });
    EXPECT_EQ (result.exitCode, 2);
}

// 0.5 s at 44100 Hz is 22050 samples: 220 blocks of 100 and a last one of 50. The exact length
// therefore also shows that the final block is cut short and not rounded up to a full one.
TEST_F (RenderTool, ShortRenderIsAFloatWavOfTheRequestedLength)
{
    const auto out = file ("short.wav");
    const auto result = runRenderer ({ "--seconds", "0.5", "--rate", "44100", "--block", "100", "--out", out.getFullPathName() });
    ASSERT_EQ (result.exitCode, 0) << result.output;
    EXPECT_TRUE (result.output.contains ("peak")) << result.output;
    EXPECT_TRUE (result.output.contains ("real time")) << result.output;

    const auto wav = readWav (out);
    ASSERT_TRUE (wav.readable);
    EXPECT_EQ (wav.channels, 2);
    EXPECT_EQ (wav.sampleRate, 44100.0);
    EXPECT_EQ (wav.bitsPerSample, 32u);
    EXPECT_TRUE (wav.floatingPoint);
    EXPECT_EQ (wav.length, 22050);
    EXPECT_TRUE (wav.allFinite);
}

TEST_F (RenderTool, ListsTheFactorySoundsWithoutRendering)
{
    const auto result = runRenderer ({ "--list-sounds", "--out", file ("unused.wav").getFullPathName() });
    ASSERT_EQ (result.exitCode, 0) << result.output;
    EXPECT_FALSE (file ("unused.wav").exists());

    // The trailing line break is trimmed first, as it could otherwise count as one more, empty
    // line.
    const auto lines = juce::StringArray::fromLines (result.output.trimEnd());
    ASSERT_EQ (lines.size(), mirn::numFactorySounds);
    for (int i = 0; i < mirn::numFactorySounds; ++i)
    {
        const auto& sound = mirn::factorySounds()[(size_t) i];
        // Splits at white space, so the first field is the number, counted from 0 as in the sound
        // table. Names may contain blanks, so they are checked against the end of the line and not
        // as a field.
        const auto fields = juce::StringArray::fromTokens (lines[i].trim(), false);
        EXPECT_EQ (fields[0].getIntValue(), i) << lines[i];
        EXPECT_TRUE (lines[i].contains (sound.family)) << lines[i];
        EXPECT_TRUE (lines[i].endsWith (sound.name)) << lines[i];
    }
}

// A sound named in any case, or with extra blanks, renders exactly what its number does.
TEST_F (RenderTool, FindsAFactorySoundByNameOrNumber)
{
    // Returns the whole file's bytes, so the comparisons below cover the header as well as the
    // audio and rely on two renders of one sound being identical.
    auto render = [this] (const char* sound, const char* name)
    {
        const auto out = file (name);
        const auto result = runRenderer ({ "--sound", sound, "--seconds", "0.3", "--out", out.getFullPathName() });
        EXPECT_EQ (result.exitCode, 0) << result.output;
        juce::MemoryBlock bytes;
        out.loadFileAsData (bytes);
        return bytes;
    };

    const auto byNumber = render ("105", "number.wav");
    EXPECT_EQ (render ("night over titan", "name.wav"), byNumber);
    EXPECT_EQ (render ("  NIGHT  over Titan ", "spaced.wav"), byNumber);
    // Guards the two checks above: if the sound option were ignored, every file would be equal and
    // they would pass.
    EXPECT_NE (render ("Heliopause", "other.wav"), byNumber);
}

// Neither a near miss nor an ambiguous part of a name may be rendered as a guess. The message has
// to quote a candidate together with its number, the form that --sound also accepts.
TEST_F (RenderTool, UnknownOrAmbiguousSoundNamesNameTheClosestSounds)
{
    struct Case
    {
        const char* sound;
        const char* mentioned;
    };
    const Case cases[] = {
        { "nigth over titan", "'Night over Titan' (105)" },   // misspelt
        { "the", "'The Returning Sky' (5)" },                 // part of several names
    };

    for (const auto& c : cases)
    {
        const auto result = runRenderer ({ "--sound", c.sound, "--seconds", "0.1", "--out", file ("x.wav").getFullPathName() });
        SCOPED_TRACE (c.sound);
        EXPECT_EQ (result.exitCode, 2);
        EXPECT_TRUE (result.output.startsWith ("wendral-render: ")) << result.output;
        EXPECT_EQ (result.output.trimEnd().indexOfChar ('\n'), -1) << result.output;
        EXPECT_TRUE (result.output.contains (c.mentioned)) << result.output;
        EXPECT_FALSE (file ("x.wav").exists());
    }
}

TEST_F (RenderTool, PlaysAMidiFileWithPlayHeadParametersAndSession)
{
    // A saved session, as a host stores it.
    juce::MemoryBlock session;
    {
        MirnProcessor processor;
        processor.getStateInformation (session);
    }
    const auto sessionFile = writeBytes ("session.bin", session.getData(), session.getSize());

    juce::MidiMessageSequence track;
    track.addEvent (juce::MidiMessage::noteOn (1, 57, (juce::uint8) 100), 0.0);
    track.addEvent (juce::MidiMessage::noteOff (1, 57), 480.0);
    const auto midi = writeMidiFile ("note.mid", track);

    // The lowest value comes from the parameter table, so the option stays within the accepted
    // range if that range changes.
    const auto& master = mirn::soundParameters()[(size_t) mirn::param::master];
    const auto out = file ("phrase.wav");
    const auto result = runRenderer ({ "--midi", midi.getFullPathName(), "--state", sessionFile.getFullPathName(),
                                       "--sound", "3", "--param", juce::String ("master=") + juce::String (master.minimum),
                                       "--tempo", "90", "--playing", "--rate", "32000", "--block", "333",
                                       "--out", out.getFullPathName() });
    ASSERT_EQ (result.exitCode, 0) << result.output;

    // Without --seconds the render lasts the notes plus four seconds of tail.
    const auto wav = readWav (out);
    ASSERT_TRUE (wav.readable);
    // The note ends at 480 ticks, which is 0.5 s at the file's default 120 beats per minute. At
    // the 90 given with --tempo it would be 0.67 s and miss the tolerance, so this also shows that
    // --tempo does not stretch the MIDI file.
    EXPECT_NEAR ((double) wav.length / 32000.0, 0.5 + 4.0, 0.01);
    EXPECT_TRUE (wav.allFinite);
}

// Covers the other form that --state takes: the test before this one passes the binary session
// block, this one a file written by saveSoundFile.
TEST_F (RenderTool, AcceptsASoundFileAsState)
{
    const auto sound = file ("saved.kx12");
    {
        MirnProcessor processor;
        if (! processor.saveSoundFile (sound))
            GTEST_SKIP() << "this build cannot save sound files yet";
    }

    const auto out = file ("sound.wav");
    const auto result = runRenderer ({ "--state", sound.getFullPathName(), "--seconds", "0.2", "--out", out.getFullPathName() });
    EXPECT_EQ (result.exitCode, 0) << result.output;
    EXPECT_TRUE (readWav (out).readable);
}

// A pattern exported as a MIDI file and rendered by the tool sounds like the
// sequencer playing the same pattern inside the instrument.
TEST_F (RenderTool, ExportedPatternPlaysBackLikeTheSequencer)
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;
    // One list for both sides: configure sets it on the processors and the loop further down turns
    // it into --param options. A value given to only one side would make the two renders differ.
    const std::pair<const char*, float> sound[] = { { "rise", 0.015f }, { "fall", 0.1f }, { "echo", 0.0f },
                                                    { "space", 0.0f }, { "master", 0.0f } };
    auto configure = [&] (MirnProcessor& p)
    {
        // At 120 beats per minute a 1/8 step lasts 0.25 s, so eight steps make one pass of 2 s,
        // the length asked of the tool.
        p.sequence.loadFactoryPattern (4); // eight 1/8 steps, no swing
        p.sequence.setParameterValue ("seqTempo", 120.0f);
        for (const auto& [id, value] : sound)
            mirn::setInOneGesture (*p.parameters.getParameter (id), value);
    };

    const auto midiFile = file ("pattern.mid");
    {
        MirnProcessor exporter;
        configure (exporter);
        ASSERT_TRUE (exporter.sequence.writeMidiFile (midiFile));
    }

    juce::StringArray arguments { "--midi", midiFile.getFullPathName(), "--rate", "48000", "--block", "512",
                                  "--seconds", "2", "--out", file ("pattern.wav").getFullPathName() };
    for (const auto& [id, value] : sound)
        arguments.addArray ({ "--param", juce::String (id) + "=" + juce::String (value) });
    const auto result = runRenderer (arguments);
    ASSERT_EQ (result.exitCode, 0) << result.output;

    std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (file ("pattern.wav").createInputStream().release(), true));
    ASSERT_NE (reader, nullptr);
    juce::AudioBuffer<float> rendered (2, (int) reader->lengthInSamples);
    reader->read (&rendered, 0, rendered.getNumSamples(), 0, true, true);

    // The same pattern on the internal clock, stopped before its second pass.
    MirnProcessor player;
    configure (player);
    player.prepareToPlay (rate, blockSize);
    // Set after the pattern, the sound and prepareToPlay, so that the clock starts with the first
    // block and sample 0 here lines up with sample 0 of the tool's file.
    player.sequence.setParameterValue ("seqClock", 1.0f);
    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;
    // 93600 samples, short of the second pass at 96000. That is no multiple of 512, so the inner
    // loop also stops at this count: the last block contributes 416 samples.
    const int compared = (int) (1.95 * rate);
    double difference = 0.0, energy = 0.0;
    for (int start = 0; start < compared; start += blockSize)
    {
        player.processBlock (block, midi);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < blockSize && start + i < compared; ++i)
            {
                const double expected = block.getSample (c, i);
                const double e = rendered.getSample (c, start + i) - expected;
                difference += e * e;
                energy += expected * expected;
            }
    }
    // Rules out silence, for which the ratio below would be meaningless or a division by zero.
    ASSERT_GT (energy, 1.0);
    // The squared error relative to the signal's energy, so the limit does not depend on loudness.
    // A silent file would give 1.0; 0.02 allows an RMS error of about 14 % of the signal's RMS
    // level.
    EXPECT_LT (difference / energy, 0.02);
}
