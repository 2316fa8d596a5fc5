#include "common/ParameterGesture.h"
#include "harmony/NoteRouter.h"
#include "support/BareProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using mirn::NoteRouter;
using Source = NoteRouter::Source;

namespace
{
// The harmony parameters alone, in a processor that does nothing else.
class HarmonyHost : public mirn::test::BareProcessor
{
public:
    HarmonyHost() : parameters (*this, nullptr, "AmbersolMirn", makeLayout()), harmony (parameters) {}

    static juce::AudioProcessorValueTreeState::ParameterLayout makeLayout()
    {
        juce::AudioProcessorValueTreeState::ParameterLayout layout;
        mirn::ParameterInfos rows;
        mirn::HarmonyEngine::describeParameters (rows);
        mirn::addParameters (layout, rows);
        return layout;
    }

    void set (const juce::String& id, float plain) { mirn::setInOneGesture (*parameters.getParameter (id), plain); }

    juce::AudioProcessorValueTreeState parameters;
    mirn::HarmonyEngine harmony;
};

// Writes down everything the router asks of its target, with the number of
// samples rendered before it.
class Recorder : public mirn::NoteTarget
{
public:
    using S = juce::String;

    void noteOn (int channel, int note, float, int keySlot, uint64_t serial) override
    {
        log ("on " + S (channel) + " " + S (note) + " slot " + S (keySlot) + " #" + S (serial));
    }
    void noteOff (int channel, int keySlot, uint64_t serial) override
    {
        log ("off " + S (channel) + " slot " + S (keySlot) + " #" + S (serial));
    }
    void controller (int channel, int number, int value) override
    {
        log ("cc " + S (channel) + " " + S (number) + " " + S (value));
    }
    void pitchBend (int, int value) override { log ("bend " + S (value)); }
    void channelPressure (int, float) override { log ("pressure"); }
    void recordKey (int note, int) override { log ("record " + S (note)); }
    void render (int start, int count) override
    {
        EXPECT_EQ (start, rendered) << "pieces must follow each other";
        rendered += count;
    }

    void log (const juce::String& what) { events.push_back (("@" + S (rendered) + " " + what).toStdString()); }

    std::vector<std::string> events;
    int rendered = 0;
};

struct Timed
{
    int sample;
    juce::MidiMessage message;
};

juce::MidiBuffer bufferOf (std::initializer_list<Timed> events)
{
    juce::MidiBuffer buffer;
    for (const auto& e : events)
        buffer.addEvent (e.message, e.sample);
    return buffer;
}

class NoteRouting : public ::testing::Test
{
protected:
    void play (const juce::MidiBuffer& keys, const juce::MidiBuffer& pads, const juce::MidiBuffer& sequencer,
               int numSamples = 512)
    {
        recorder.rendered = 0;
        router.playBlock ({ { &keys, Source::host }, { &pads, Source::pad }, { &sequencer, Source::sequencer } },
                          numSamples);
        EXPECT_EQ (recorder.rendered, numSamples);
    }

    juce::ScopedJuceInitialiser_GUI juce;
    HarmonyHost host;
    Recorder recorder;
    NoteRouter router { host.harmony, recorder };
    const juce::MidiBuffer none {};
};
} // namespace

TEST (NoteRouterSlots, SlotCountIsMadeOfTheSourcesParts)
{
    EXPECT_EQ (NoteRouter::numKeySlots, 128 + mirn::HarmonyEngine::numPads + 128);
    EXPECT_EQ (NoteRouter::slotOffset (Source::host), 0);
    EXPECT_EQ (NoteRouter::slotOffset (Source::pad), 128);
    EXPECT_EQ (NoteRouter::slotOffset (Source::sequencer), 136);
}

// The same note from the three sources takes three slots, and each release
// finds its own; the host's key alone is offered to step recording. At one
// sample position the host comes first, then the pads, then the sequencer.
TEST_F (NoteRouting, SourcesMergeInTimeOrderAndKeepTheirOwnSlots)
{
    play (bufferOf ({ { 100, juce::MidiMessage::noteOn (1, 5, 0.5f) }, { 300, juce::MidiMessage::noteOff (1, 5) } }),
          bufferOf ({ { 100, juce::MidiMessage::noteOn (1, 5, 0.5f) }, { 200, juce::MidiMessage::noteOff (1, 5) } }),
          bufferOf ({ { 50, juce::MidiMessage::noteOn (1, 5, 0.5f) }, { 100, juce::MidiMessage::noteOff (1, 5) } }));

    // Pad key 5 plays the chord of pad 6.
    const std::vector<std::string> expected {
        "@50 on 0 5 slot 141 #1",   "@100 record 5",           "@100 on 0 5 slot 5 #1",
        "@100 on 0 53 slot 133 #1", "@100 on 0 57 slot 133 #1", "@100 on 0 60 slot 133 #1",
        "@100 off 0 slot 141 #1",   "@200 off 0 slot 133 #1",   "@300 off 0 slot 5 #1",
    };
    EXPECT_EQ (recorder.events, expected);
}

TEST_F (NoteRouting, ReleasesPairWithPressesInOrderAndStrayOnesAreIgnored)
{
    play (bufferOf ({ { 0, juce::MidiMessage::noteOff (2, 60) },
                      { 10, juce::MidiMessage::noteOn (2, 60, 0.5f) },
                      { 20, juce::MidiMessage::noteOn (2, 60, 0.5f) },
                      { 30, juce::MidiMessage::noteOn (2, 60, 0.5f) },
                      { 40, juce::MidiMessage::noteOff (2, 60) },
                      { 50, juce::MidiMessage::noteOn (2, 60, 0.0f) }, // a note-on without velocity releases
                      { 60, juce::MidiMessage::noteOff (2, 60) },
                      { 70, juce::MidiMessage::noteOff (2, 60) } }),
          none, none);

    std::vector<std::string> releases;
    for (const auto& e : recorder.events)
        if (e.find ("off") != std::string::npos)
            releases.push_back (e);
    const std::vector<std::string> expected { "@40 off 1 slot 60 #1", "@50 off 1 slot 60 #2", "@60 off 1 slot 60 #3" };
    EXPECT_EQ (releases, expected);
}

// A strummed chord starts its later tones at their sample times, the output
// rendered in pieces that end there; a release cancels the tones still waiting.
TEST_F (NoteRouting, StrummedChordTonesStartOnTimeAndAReleaseCancelsTheRest)
{
    host.set ("playMode", (float) mirn::HarmonyEngine::fixedChord);
    host.set ("chordTones", 2.0f); // three tones
    host.set ("chordGap2", 0.001f);
    host.set ("chordGap3", 0.002f);
    router.setSampleRate (48000.0);

    play (bufferOf ({ { 10, juce::MidiMessage::noteOn (1, 60, 0.5f) } }), none, none);
    ASSERT_EQ (recorder.events.size(), 4u);
    EXPECT_EQ (recorder.events[1], "@10 on 0 60 slot 60 #1");
    EXPECT_EQ (recorder.events[2].substr (0, 4), "@58 ");  // 1 ms later
    EXPECT_EQ (recorder.events[3].substr (0, 5), "@154 "); // 2 ms after that
    EXPECT_EQ (router.waitingChords(), 0);

    recorder.events.clear();
    play (bufferOf ({ { 10, juce::MidiMessage::noteOn (1, 62, 0.5f) }, { 20, juce::MidiMessage::noteOff (1, 62) } }),
          none, none);
    const std::vector<std::string> expected { "@10 record 62", "@10 on 0 62 slot 62 #1", "@20 off 0 slot 62 #1" };
    EXPECT_EQ (recorder.events, expected);
    EXPECT_EQ (router.waitingChords(), 0);
}

// "All notes off" forgets the channel's keys and waiting tones, so a later
// release of a key pressed before it does nothing; long messages are skipped.
TEST_F (NoteRouting, AllNotesOffForgetsTheChannelAndOddEventsAreDropped)
{
    host.set ("playMode", (float) mirn::HarmonyEngine::fixedChord);
    host.set ("chordGap2", 0.5f);
    const juce::uint8 sysex[] = { 0x7e, 0x7f, 0x09, 0x01 };

    play (bufferOf ({ { 0, juce::MidiMessage::noteOn (1, 60, 0.5f) },
                      { 5, juce::MidiMessage::createSysExMessage (sysex, 4) },
                      { 10, juce::MidiMessage::allNotesOff (1) },
                      { 20, juce::MidiMessage::noteOff (1, 60) } }),
          none, none);

    const std::vector<std::string> expected { "@0 record 60", "@0 on 0 60 slot 60 #1", "@10 cc 0 123 0" };
    EXPECT_EQ (recorder.events, expected);
    EXPECT_EQ (router.waitingChords(), 0);
}
