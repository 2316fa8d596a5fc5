/*
 * Exports step patterns as standard MIDI files, reads them back and compares ticks, tempo and
 * names with values worked out by hand. Most tests set up a pattern through `host`, silence all
 * steps but one and pass the file through exportAndRead(), which turns its single track into a
 * flat event list. At 960 ticks per quarter note, a 1/16 step is 240 ticks. The last two tests
 * deal with files on disk instead: how clip names are chosen and reused, and that an existing file
 * is never overwritten.
 */
#include "SequenceTestHost.h"

#include <cmath>

#if ! JUCE_WINDOWS
 #include <unistd.h>
#endif

using namespace seqtest;

namespace
{
struct TrackEvent
{
    int tick;
    juce::MidiMessage message;
};

class MidiExport : public SequenceFileTest
{
protected:
    // Returns a value, so it can only use EXPECT, which carries on after a failure. The later
    // check for exactly one track therefore also guards the getTrack (0) dereference.
    std::vector<TrackEvent> exportAndRead()
    {
        const auto target = folder.getChildFile ("out.mid");
        EXPECT_TRUE (sequence.writeMidiFile (target));
        juce::FileInputStream in (target);
        juce::MidiFile midi;
        // With false the reader adds no note-offs of its own, so one missing from the file shows
        // up as missing. Time stamps stay in ticks.
        EXPECT_TRUE (midi.readFrom (in, false));
        EXPECT_EQ (midi.getTimeFormat(), 960);
        EXPECT_EQ (midi.getNumTracks(), 1);
        std::vector<TrackEvent> events;
        if (midi.getNumTracks() == 1)
            for (const auto* holder : *midi.getTrack (0))
                events.push_back ({ (int) holder->message.getTimeStamp(), holder->message });
        return events;
    }

    // A note-on with velocity 0 counts as a note-off in JUCE and is left out.
    static std::vector<int> noteOnTicks (const std::vector<TrackEvent>& events)
    {
        std::vector<int> ticks;
        for (const auto& e : events)
            if (e.message.isNoteOn())
                ticks.push_back (e.tick);
        return ticks;
    }

    static juce::MemoryBlock contentsOf (const juce::File& file)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        return bytes;
    }

    // Gives -1 unless the end-of-track event is the very last one, so comparing with a tick also
    // checks that the track is closed properly.
    static int endTick (const std::vector<TrackEvent>& events)
    {
        return events.empty() || ! events.back().message.isEndOfTrackMetaEvent() ? -1 : events.back().tick;
    }

    // The order matters: the first call resets every step, the second brings one back. `step`
    // counts from 0. With the root 45 used in these tests, the 2 makes note 47.
    void onlyStepSounds (int step, int gate = 50, int repeats = 1)
    {
        host.setAllSteps (0, 60);
        host.setStep (step, 2, 99, gate, repeats);
    }
};
} // namespace

TEST_F (MidiExport, HeaderEventsAndSwungTicks)
{
    host.setPattern (mirn::Sequence::clockInternal, 120.0f, 2, 16, 45, 4);
    onlyStepSounds (0);
    auto events = exportAndRead();
    // Tempo, track name, note-on, note-off and end of track make five; the assertion protects the
    // indexing below.
    ASSERT_GE (events.size(), 5u);
    EXPECT_EQ (events[0].tick, 0);
    EXPECT_TRUE (events[0].message.isTempoMetaEvent());
    EXPECT_NEAR (events[0].message.getTempoSecondsPerQuarterNote(), 0.5, 1.0e-9);
    EXPECT_TRUE (events[1].message.isTextMetaEvent());
    EXPECT_EQ (events[1].message.getMetaEventType(), 3);
    EXPECT_EQ (events[1].message.getTextFromTextMetaEvent(), "Wendral KX12 II");
    EXPECT_TRUE (events[2].message.isNoteOn());
    EXPECT_EQ (events[2].message.getChannel(), 1);
    EXPECT_EQ (events[2].message.getNoteNumber(), 47);
    EXPECT_EQ (events[2].message.getVelocity(), 99);
    EXPECT_TRUE (events[3].message.isNoteOff());
    // Swing 4 delays the next, odd step by 4 % of 0.25 beats, so this step lasts 0.26 beats and
    // gate 50 takes half of that.
    EXPECT_EQ (events[3].tick, 125); // 0.5 x 0.26 beats x 960 = 124.8
    EXPECT_EQ (endTick (events), 3840);

    // A single hit on step number i starts at 240 i, plus 240 x swing for odd i.
    for (const int i : { 1, 2, 7, 15 })
    {
        // Swing is 240 x 0.04 = 9.6 ticks, rounded to 10: number 7 lands on 1680 + 10 = 1690,
        // number 2 exactly on 480.
        onlyStepSounds (i);
        EXPECT_EQ (noteOnTicks (exportAndRead()), (std::vector<int> { 240 * i + (i % 2 != 0 ? 10 : 0) })) << i;
    }
}

// Swing delays every second step, counted across passes. With 15 steps the second pass opens on
// step number 15, which is odd: 15 x 240 + 48 = 3648. Only after two passes does the pattern
// repeat exactly. An even length or no swing needs just one pass.
TEST_F (MidiExport, OddSwungPatternsAreWrittenTwice)
{
    struct Case
    {
        int length, swing, division;
        std::vector<int> ons;
        int end;
    };
    // 1/16: 240 ticks a step; 1/8 triplet: 320.
    const Case cases[] = {
        { 15, 20, 2, { 0, 3648 }, 7200 }, // the second pass starts on an odd step
        { 15, 0, 2, { 0 }, 3600 },
        { 16, 20, 2, { 0 }, 3840 },
        { 3, 10, 4, { 0, 992 }, 1920 },
    };
    for (const auto& c : cases)
    {
        host.setPattern (mirn::Sequence::clockOff, 120.0f, c.division, c.length, 45, c.swing);
        // With only the first step sounding, the list holds one note-on for each pass written.
        onlyStepSounds (0);
        const auto events = exportAndRead();
        EXPECT_EQ (noteOnTicks (events), c.ons) << c.length << " steps, swing " << c.swing;
        EXPECT_EQ (endTick (events), c.end) << c.length << " steps, swing " << c.swing;
    }
}

// When a note ends on the tick where the same key starts again, the note-off has to come first, or
// it would cut off the new note.
TEST_F (MidiExport, RepeatsAndTouchingNotesKeepNoteOffFirst)
{
    // Gate 99 of a 480-tick hit ends at 475.2; four 1/32 hits of 30 ticks with
    // gate 99 end at 29.7, which rounds onto the next note-on.
    host.setPattern (mirn::Sequence::clockOff, 120.0f, 3, 1, 45, 0);
    onlyStepSounds (0, 99, 4);
    const auto events = exportAndRead();
    std::vector<std::pair<int, bool>> notes;
    for (const auto& e : events)
        if (e.message.isNoteOnOrOff())
            notes.push_back ({ e.tick, e.message.isNoteOn() });
    // The step is 120 ticks long, so four repeats start 30 apart. The comparison covers the order
    // of events at equal ticks as well as the ticks.
    const std::vector<std::pair<int, bool>> expected { { 0, true }, { 30, false }, { 30, true }, { 60, false },
                                                       { 60, true }, { 90, false }, { 90, true }, { 120, false } };
    EXPECT_EQ (notes, expected);
    EXPECT_EQ (endTick (events), 120);
}

TEST_F (MidiExport, TempoComesFromTheHostInHostMode)
{
    struct Case
    {
        int clock;
        float internalTempo;
        std::optional<double> hostBpm;
        int microseconds;
    };
    // The last column is 60000000 / bpm, rounded: 60000000 / 133.3 = 450112.5 gives 450113. The
    // third row plays under a 140 bpm host to show that the internal tempo still wins.
    const Case cases[] = {
        { mirn::Sequence::clockHost, 120.0f, std::nullopt, 625000 }, // no host tempo seen yet: 96
        { mirn::Sequence::clockHost, 120.0f, 140.0, 428571 },
        { mirn::Sequence::clockInternal, 133.3f, 140.0, 450113 },
        { mirn::Sequence::clockOff, 30.0f, std::nullopt, 2000000 },
    };
    for (const auto& c : cases)
    {
        // Set again for each case, so a tempo picked up from the host in one row cannot reach the
        // next.
        sequence.hostTempo.store (96.0);
        host.setPattern (c.clock, c.internalTempo, 2, 16, 45, 0);
        if (c.hostBpm)
            render (sequence, 512, 512, 48000.0, playingHost (*c.hostBpm, 48000.0));
        const auto events = exportAndRead();
        ASSERT_FALSE (events.empty());
        const double seconds = events[0].message.getTempoSecondsPerQuarterNote();
        // Rounds because the value went through a double and plain truncation could land one
        // microsecond low.
        EXPECT_EQ ((int) std::lround (seconds * 1.0e6), c.microseconds) << c.internalTempo;
    }
}

TEST_F (MidiExport, DraggingTheSameClipTwiceReusesOneFile)
{
    const auto clips = mirn::Sequence::clipFolder();
    const auto first = sequence.exportDragClip (clips);
    ASSERT_TRUE (first.existsAsFile());
    EXPECT_EQ (first.getParentDirectory(), clips);

    const auto bytes = sequence.midiFileBytes();
    uint64_t hash = 0xcbf29ce484222325ull;
    // Repeats the name's hash independently: XOR in a byte, multiply, wrap at 64 bits. The cast to
    // uint8_t matters, since a byte above 127 would otherwise be sign-extended and change the
    // upper bits.
    for (size_t i = 0; i < bytes.getSize(); ++i)
        hash = (hash ^ (uint8_t) bytes[i]) * 0x100000001b3ull;
    EXPECT_EQ (first.getFileName(), "Telemetry " + juce::String::toHexString ((juce::int64) hash) + ".mid");
    EXPECT_EQ (contentsOf (first), bytes);

    // The file is the whole drag: no working file is left beside it.
    EXPECT_EQ (sequence.exportDragClip (clips), first);
    EXPECT_EQ (clips.getNumberOfChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles), 1);
    // Counting hidden files too gives the same number, so no hidden working file remains either.
    EXPECT_EQ (clips.getNumberOfChildFiles (juce::File::findFiles), 1);

    // A changed pattern has no factory name; a taken name gets a numbered sibling.
    host.set ("step1velocity", 50.0f);
    const auto custom = sequence.exportDragClip (clips);
    EXPECT_TRUE (custom.getFileName().startsWith ("Wendral KX12 II Pattern "));
    // The name is now taken by different content, so the next export has to move on to "(2)". The
    // one after that finds its own bytes there and reuses the file.
    ASSERT_TRUE (custom.replaceWithText ("not this clip"));
    const auto sibling = sequence.exportDragClip (clips);
    EXPECT_EQ (sibling.getFileNameWithoutExtension(), custom.getFileNameWithoutExtension() + "(2)");
    EXPECT_EQ (contentsOf (sibling), sequence.midiFileBytes());
    EXPECT_EQ (sequence.exportDragClip (clips), sibling);

    // A plain file stands where the folder should be, so no clip can be created and an empty File
    // comes back.
    const auto blocked = folder.getChildFile ("a file");
    ASSERT_TRUE (blocked.replaceWithText ("x"));
    EXPECT_EQ (sequence.exportDragClip (blocked), juce::File());
}

TEST_F (MidiExport, AClipTakesOnlyAFreeNameAndNeverReplacesOneHandedOut)
{
    // Another program may publish a clip under the same name between the
    // check for the name and the write: the file it handed out stays whole.
    const auto clips = folder.getChildFile ("clips");
    ASSERT_TRUE (clips.createDirectory());
    const auto taken = clips.getChildFile ("taken.mid");
    ASSERT_TRUE (taken.replaceWithText ("read by a host"));
    const char clip[] = "clip";

    // The length 4 leaves out the terminating zero of `clip`. A refusal must leave the existing
    // content untouched.
    EXPECT_FALSE (mirn::writeFileUnderFreeName (taken, clip, 4));
    EXPECT_EQ (taken.loadFileAsString(), "read by a host");

    const auto free = clips.getChildFile ("free.mid");
    EXPECT_TRUE (mirn::writeFileUnderFreeName (free, clip, 4));
    EXPECT_EQ (free.loadFileAsString(), "clip");
    // The two are taken.mid and free.mid; hidden files are included in the count.
    EXPECT_EQ (clips.getNumberOfChildFiles (juce::File::findFiles), 2) << "no private file is left";

#if ! JUCE_WINDOWS
    // A link at the name takes it, even one to nothing yet: nothing is written where it points.
    const auto pointedAt = folder.getChildFile ("elsewhere.mid");
    const auto link = clips.getChildFile ("link.mid");
    // The target does not exist, so a check that follows the link would report the name as free.
    ASSERT_EQ (::symlink (pointedAt.getFullPathName().toRawUTF8(), link.getFullPathName().toRawUTF8()), 0);
    EXPECT_FALSE (mirn::writeFileUnderFreeName (link, clip, 4));
    EXPECT_FALSE (pointedAt.exists());
    EXPECT_TRUE (link.isSymbolicLink());
#endif
}
