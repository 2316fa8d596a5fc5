/*
 * Drives a prepared processor through whole audio blocks and checks what it publishes afterwards:
 * voice count, held notes, tempo and tail length. Parameters are set first, events go in with the
 * rendered blocks, and the atomics are read once rendering has returned. Several tests shorten the
 * fall so that a released voice disappears within the rendered time and the voice count shows
 * which releases found their note. The sequencer tests share a one-step pattern that outlasts
 * their rendering.
 */
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mirn::test;

namespace
{
class ProcessorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        processor = std::make_unique<MirnProcessor>();
        // At 48 kHz the sample counts in the tests read as times: 480 is 10 ms, 4800 is 0.1 s and
        // 14400 is 0.3 s.
        processor->prepareToPlay (48000.0, 512);
    }

    // Member order matters: the processor below is destroyed before this initialiser.
    juce::ScopedJuceInitialiser_GUI juce;
    std::unique_ptr<MirnProcessor> processor;
};

// Root mean square of the half-open range [from, to), which must lie inside x. An empty range
// divides by 1 and gives 0 instead of NaN.
float rms (const std::vector<float>& x, size_t from, size_t to)
{
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += (double) x[i] * x[i];
    return (float) std::sqrt (sum / (double) std::max<size_t> (1, to - from));
}
} // namespace

TEST_F (ProcessorTest, ReportsIdentityBusesAndPrograms)
{
    EXPECT_EQ (processor->getName(), "Wendral KX12 II");
    EXPECT_TRUE (processor->acceptsMidi());
    EXPECT_FALSE (processor->producesMidi());
    EXPECT_FALSE (processor->isMidiEffect());
    EXPECT_EQ (processor->getNumPrograms(), 1);
    EXPECT_EQ (processor->getProgramName (0), "Session");
    EXPECT_EQ (processor->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor->getTotalNumInputChannels(), 0);

    using Set = juce::AudioChannelSet;
    struct Case { Set input, output; bool accepted; };
    const Case cases[] = {
        { Set::disabled(), Set::stereo(), true },
        { Set::disabled(), Set::mono(), true },
        { Set::mono(), Set::stereo(), false },
        { Set::disabled(), Set::create5point1(), false },
        { Set::disabled(), Set::disabled(), false },
    };
    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        // No input is expressed as a layout without any input bus. A disabled output, in contrast,
        // is still added as a bus, which is the last case.
        if (c.input != Set::disabled())
            layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);
        EXPECT_EQ (processor->isBusesLayoutSupported (layout), c.accepted) << c.output.getDescription();
    }
}

TEST_F (ProcessorTest, TailFollowsTheSynchronisedEcho)
{
    FakePlayHead head;
    head.info.setBpm (120.0);
    processor->setPlayHead (&head);

    EXPECT_DOUBLE_EQ (processor->getTailLengthSeconds(), 150.0);

    struct Case { int division; double bpm; double echoMs; double tail; };
    // At 20 bpm a beat lasts 3000 ms, so the four beats of division 17 make 12000 ms and the tail
    // grows to 900 s. The 500 ms and 1000 ms echoes both report 150 s, so the tail is not simply
    // proportional to the echo time.
    const Case cases[] = { { 11, 120.0, 500.0, 150.0 }, { 17, 20.0, 12000.0, 900.0 }, { 17, 240.0, 1000.0, 150.0 } };
    for (const auto& c : cases)
    {
        head.info.setBpm (c.bpm);
        setPlain (*processor, "echoSync", (float) c.division);
        // The host tempo is picked up while a block is processed, so one block has to run before
        // currentBpm and the tail are read.
        render (*processor, 64, 64);
        EXPECT_DOUBLE_EQ (processor->currentBpm.load(), c.bpm);
        EXPECT_NEAR (mirn::syncedEchoTime (c.division, processor->currentBpm.load()), c.echoMs, 1e-9);
        EXPECT_NEAR (processor->getTailLengthSeconds(), c.tail, 1e-9);
    }

    // A missing or unusable host tempo falls back to the internal tempo.
    head.info.setBpm (std::nan (""));
    // The last valid host tempo was 240, so reading 96 shows that an old host value is not kept
    // either.
    render (*processor, 64, 64);
    EXPECT_DOUBLE_EQ (processor->currentBpm.load(), 96.0);
    // The play head is a local of this test while the processor belongs to the fixture and lives
    // longer, so the pointer is taken back before the play head goes away.
    processor->setPlayHead (nullptr);
}

// A block without samples or channels renders nothing, but its events still
// count: a note-off lost there would hold its voice for ever.
TEST_F (ProcessorTest, EmptyBlocksStillHandleTheirEvents)
{
    makeEffectsTransparent (*processor);
    setPlain (*processor, "fall", 0.1f);

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    juce::AudioBuffer<float> noSamples (2, 0);
    processor->processBlock (noSamples, midi);
    // The block consumed its events. The same buffer is used again below and must not deliver the
    // note-on twice.
    EXPECT_TRUE (midi.isEmpty());
    render (*processor, 256, 256);
    EXPECT_EQ (processor->activeVoices.load(), 1);

    midi.addEvent (juce::MidiMessage::noteOff (1, 60), 0);
    juce::AudioBuffer<float> noChannels (0, 64);
    processor->processBlock (noChannels, midi);
    // 0.3 s is ample for a fall of 0.1 s, so a voice still counted afterwards was never released.
    render (*processor, 14400, 480);
    EXPECT_EQ (processor->activeVoices.load(), 0);
}

TEST_F (ProcessorTest, ConsumesMidiAndSkipsLongMessages)
{
    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    // The bytes inside the SysEx message spell a note-on for key 60. A voice would start if the
    // payload were read as an ordinary message.
    const juce::uint8 payload[] = { 0x90, 60, 100, 0x00 };
    midi.addEvent (juce::MidiMessage::createSysExMessage (payload, 4), 0);
    processor->processBlock (buffer, midi);
    EXPECT_TRUE (midi.isEmpty());
    EXPECT_EQ (processor->activeVoices.load(), 0);
}

TEST_F (ProcessorTest, RepeatedPressesOfOneKeyReleaseInOrder)
{
    makeEffectsTransparent (*processor);
    setPlain (*processor, "rise", 0.015f);
    setPlain (*processor, "fall", 0.1f);

    // A stray note-off first; then three presses and three releases of one key.
    std::vector<Event> events {
        { 0, juce::MidiMessage::noteOff (1, 60) },
        { 100, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) },
        { 200, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) },
        { 300, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) },
    };
    // Event positions count from the start of the whole render call, not from each 480-sample
    // block. The stray note-off must not be remembered and set against one of the later presses,
    // so all three voices still sound.
    render (*processor, 4800, 480, events);
    EXPECT_EQ (processor->activeVoices.load(), 3);

    // Each release frees one voice; a voice falls 80 dB in well under 0.2 s.
    for (int expected = 2; expected >= 0; --expected)
    {
        render (*processor, 480, 480, { { 0, juce::MidiMessage::noteOff (1, 60) } });
        render (*processor, 14400, 480);
        EXPECT_EQ (processor->activeVoices.load(), expected);
    }
}

TEST_F (ProcessorTest, AllNotesOffForgetsTheChannelsKeys)
{
    makeEffectsTransparent (*processor);
    setPlain (*processor, "fall", 0.1f);
    render (*processor, 480, 480,
            { { 0, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) },
              { 0, juce::MidiMessage::noteOn (2, 60, (juce::uint8) 100) },
              { 10, juce::MidiMessage::allNotesOff (1) } });
    render (*processor, 14400, 480);
    // The voice left over belongs to channel 2, which the message for channel 1 must not touch.
    EXPECT_EQ (processor->activeVoices.load(), 1);

    // The counters of channel 1 were cleared, so a new press pairs with the next release.
    render (*processor, 480, 480,
            { { 0, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) },
              { 100, juce::MidiMessage::noteOff (1, 60) } });
    render (*processor, 14400, 480);
    // Had the old press on channel 1 still been counted, the release would have been paired with
    // it, the new voice would have stayed, and the count would be 2.
    EXPECT_EQ (processor->activeVoices.load(), 1);
}

TEST_F (ProcessorTest, MonoBusCarriesTheAverageOfBothChannels)
{
    auto mono = std::make_unique<MirnProcessor>();
    juce::AudioProcessor::BusesLayout layout;
    layout.outputBuses.add (juce::AudioChannelSet::mono());
    // The bus layout is chosen before prepareToPlay, so the processor is prepared for one channel.
    ASSERT_TRUE (mono->setBusesLayout (layout));
    mono->prepareToPlay (48000.0, 1024);

    // Both instances get the same settings and events. The sample-by-sample comparison needs them
    // to render identically, even with wander at 100.
    for (auto* p : { processor.get(), mono.get() })
    {
        setPlain (*p, "rise", 0.015f);
        setPlain (*p, "wander", 100.0f);
    }

    const std::vector<Event> events { { 0, juce::MidiMessage::noteOn (1, 57, (juce::uint8) 110) },
                                      { 300, juce::MidiMessage::noteOn (1, 64, (juce::uint8) 90) } };
    const auto stereo = render (*processor, 48000, 1024, events);
    const auto single = render (*mono, 48000, 1024, events, 1);

    // Guards against a hollow pass: two silent outputs would also match.
    ASSERT_GT (rms (stereo.left, 24000, 48000), 1e-3f);
    float worst = 0.0f;
    for (size_t i = 0; i < stereo.left.size(); ++i)
        worst = std::max (worst, std::abs (single.left[i] - 0.5f * (stereo.left[i] + stereo.right[i])));
    EXPECT_LT (worst, 1e-6f);
}

namespace
{
// One quarter-note step at the start of a 32-step pattern, everything else rests.
void playSingleSequencerStep (MirnProcessor& p, int root)
{
    // At 96 bpm a quarter note lasts 0.625 s, or 30000 samples at 48 kHz. The tests using this
    // pattern render at most 19200 samples, so they end inside the first step.
    setPlain (p, "seqDivision", 0.0f);
    setPlain (p, "seqLength", 32.0f);
    setPlain (p, "seqTempo", 96.0f);
    setPlain (p, "seqRoot", (float) root);
    setPlain (p, "step1pitch", 0.0f);
    setPlain (p, "step1velocity", 100.0f);
    setPlain (p, "step1gate", 99.0f);
    setPlain (p, "step1repeats", 1.0f);
    // Steps are numbered from 1 in the parameter IDs, and a velocity of 0 makes a step rest.
    for (int step = 2; step <= 32; ++step)
        setPlain (p, "step" + juce::String (step) + "velocity", 0.0f);
    setPlain (p, "seqClock", 1.0f);
}

// The mask holds 64 notes per word: note 45 is bit 45 of word 0, and note 64 is bit 0 of word 1.
// The note must not be negative.
bool isHeld (const MirnProcessor& p, int note)
{
    return ((p.heldNotesMask[note / 64].load() >> (note % 64)) & 1u) != 0;
}
} // namespace

TEST_F (ProcessorTest, HostEventsComeBeforeSequencerEventsAtTheSamePosition)
{
    makeEffectsTransparent (*processor);
    playSingleSequencerStep (*processor, 45);

    // The host's all-notes-off at sample 0 is handled first, so the step that
    // starts at sample 0 keeps sounding.
    render (*processor, 256, 256, { { 0, juce::MidiMessage::allNotesOff (1) } });
    EXPECT_TRUE (isHeld (*processor, 45));
    EXPECT_EQ (processor->activeVoices.load(), 1);
}

TEST_F (ProcessorTest, OneNoteFromHostAndSequencerUsesTwoKeySlots)
{
    makeEffectsTransparent (*processor);
    setPlain (*processor, "rise", 0.015f);
    setPlain (*processor, "fall", 0.1f);
    playSingleSequencerStep (*processor, 45);

    // Host and sequencer both start note 45. The host's release at 2400 leaves 16800 samples, or
    // 0.35 s, for its voice to fall before the count is read.
    render (*processor, 4800, 480,
            { { 0, juce::MidiMessage::noteOn (1, 45, (juce::uint8) 100) },
              { 2400, juce::MidiMessage::noteOff (1, 45) } });
    render (*processor, 14400, 480);

    // The host's release ended its own voice only; the step is still held.
    EXPECT_EQ (processor->activeVoices.load(), 1);
    EXPECT_TRUE (isHeld (*processor, 45));
}

TEST_F (ProcessorTest, OnScreenKeysAndPadsReachTheEngine)
{
    makeEffectsTransparent (*processor);
    processor->keyboardState.noteOn (1, 64, 0.8f);
    processor->padKeyboardState.noteOn (1, 0, 0.8f);
    render (*processor, 256, 256);
    EXPECT_TRUE (isHeld (*processor, 64));
    // Only a lower bound is checked: one voice for the key and at least one for the pad.
    EXPECT_GE (processor->activeVoices.load(), 2);

    processor->keyboardState.noteOff (1, 64, 0.0f);
    render (*processor, 256, 256);
    // The mask is checked rather than the voice count, because the fall keeps its default here and
    // the released voice may still be sounding after 256 samples.
    EXPECT_FALSE (isHeld (*processor, 64));
}
