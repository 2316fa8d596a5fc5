// The audio callback must not allocate, free or lock. These tests run
// processBlock on a thread of their own, marked as the audio thread, while the
// test thread plays the message thread between blocks.

#include "AudioThreadWatch.h"
#include "MessageSide.h"
#include "Performer.h"
#include "editor/MirnEditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <mutex>
#include <semaphore>
#include <thread>

namespace
{
// Runs one job at a time on its own thread inside an AudioCallbackScope.
class AudioThread
{
public:
    // The lambda enters loop() as soon as the thread is built, so everything loop() reads has to
    // be initialised by then.
    AudioThread() : thread ([this] { loop(); }) {}

    // Relies on run() blocking its caller: no job is in flight here, so loop() is waiting in
    // go.acquire(). Setting the flag before the release lets the woken loop see it and return;
    // without the release, join() would wait forever.
    ~AudioThread()
    {
        stopping = true;
        go.release();
        thread.join();
    }

    // Keeps only a pointer to the caller's function, which stays valid because this call returns
    // after the job has finished. The two semaphores also order the memory accesses: the worker
    // sees the new `current`, and the caller sees all that the job wrote. One caller at a time is
    // assumed, since there is a single job slot.
    void run (const std::function<void()>& job)
    {
        current = &job;
        go.release();
        done.acquire();
    }

private:
    void loop()
    {
        for (;;)
        {
            go.acquire();
            if (stopping)
                return;
            {
                // The inner braces end the scope before done.release(), so the hand-over itself is
                // outside the measured region and the caller finds the counting for this job
                // finished.
                const rt::AudioCallbackScope scope;
                (*current)();
            }
            done.release();
        }
    }

    std::binary_semaphore go { 0 };
    std::binary_semaphore done { 0 };
    const std::function<void()>* current = nullptr;
    std::atomic<bool> stopping { false };
    // Declared last on purpose: members are initialised in declaration order, and the new thread
    // uses the semaphores, the job pointer and the flag straight away.
    std::thread thread;
};

// Keeps the compiler from removing an allocation whose result is unused.
void escape (const void* p)
{
    // An empty instruction that takes the pointer as input and claims to touch memory. A compiler
    // may drop a new/delete pair whose result is never used, and the expected counts would then be
    // too low.
    asm volatile ("" : : "r"(p) : "memory");
}

// A host transport whose tempo and play state the test moves between blocks.
struct TestPlayHead : juce::AudioPlayHead
{
    // Covers two different gaps: without a transport the result is empty, while an empty bpm gives
    // a position that lacks a tempo. A NaN or negative tempo is passed on unchanged.
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! present)
            return {};
        PositionInfo info;
        if (bpm.has_value())
            info.setBpm (*bpm);
        info.setIsPlaying (playing);
        info.setPpqPosition (ppq);
        info.setTimeInSamples (samples);
        return info;
    }

    bool present = true;
    std::optional<double> bpm = 120.0;
    bool playing = true;
    double ppq = 0.0;
    juce::int64 samples = 0;
};

struct Setup
{
    double sampleRate;
    int maxBlock;
    int channels;
};

// Forms the test name suffix, so { 44100.0, 64, 2 } gives "44100Hz_64_stereo". The cast to int
// keeps a decimal point out of the name, which GoogleTest would reject. Suffixes must be unique,
// so two setups need more than a fractional rate between them.
std::string describe (const Setup& s)
{
    return std::to_string ((int) s.sampleRate) + "Hz_" + std::to_string (s.maxBlock) + "_" + (s.channels == 1 ? "mono" : "stereo");
}

// Joins the processor, a fake transport and the worker thread. prepare() comes first, because
// render() needs its storage and sample rate; after that a test fills `midi`, calls render() for
// each block and finally checks the counters.
class RealtimeRig
{
public:
    void prepare (const Setup& s)
    {
        setup = s;
        const auto out = s.channels == 1 ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
        juce::AudioProcessor::BusesLayout layout;
        layout.outputBuses.add (out);
        ASSERT_TRUE (processor.setBusesLayout (layout));
        processor.setPlayHead (&playHead);
        processor.setRateAndBufferSizeDetails (s.sampleRate, s.maxBlock);
        processor.prepareToPlay (s.sampleRate, s.maxBlock);
        // render() hands out views of this storage, so the largest block is allocated here once
        // and sets the upper limit for numSamples.
        storage.setSize (s.channels, s.maxBlock);
        midi.ensureSize (2048);

        // One block for first-use work, then count from zero.
        render (s.maxBlock);
        startMeasuring();
    }

    // One block of numSamples (at most the prepared size) on the audio thread,
    // with the MIDI already in `midi`. Returns false when the output is not finite.
    bool render (int numSamples)
    {
        // Wraps the first numSamples of the storage without copying. The view and the
        // std::function are both built on the test thread, so whatever they allocate falls outside
        // the measured scope.
        juce::AudioBuffer<float> block (storage.getArrayOfWritePointers(), setup.channels, numSamples);
        const std::function<void()> job = [&] { processor.processBlock (block, midi); };
        audio.run (job);
        // Clearing keeps the reserved capacity, so events for the next block can be added without
        // starting from an empty allocation.
        midi.clear();
        playHead.samples += numSamples;
        // Advances in quarter notes: 512 samples at 48000 Hz and 120 bpm add 512 / 48000 x 2 =
        // 0.0213. With no tempo set, 120 is assumed.
        playHead.ppq += numSamples / setup.sampleRate * (playHead.bpm.value_or (120.0) / 60.0);
        return allFinite (block);
    }

    // Seconds of random playing (at most 5000 blocks) with message-thread
    // activity between blocks; block lengths vary from 0 to the prepared size
    // as some hosts do.
    void play (double seconds, rt::Performer& performer, rt::MessageSide& user, juce::Random& random)
    {
        // The cap matters for tiny blocks: 3 s at 48000 Hz in blocks of one sample would be 144000
        // round trips between the threads, and is cut to 5000 samples.
        const auto total = std::min ((juce::int64) (seconds * setup.sampleRate), (juce::int64) setup.maxBlock * 5000);
        for (juce::int64 done = 0; done < total;)
        {
            user.act();
            // One draw in eight picks a random length, zero included. A zero block leaves `done`
            // where it is, but the loop still ends because the other draws use the full size. The
            // last block may run past `total`.
            const int n = random.nextInt (8) == 0 ? random.nextInt (setup.maxBlock + 1) : setup.maxBlock;
            performer.perform (midi, n);
            ASSERT_TRUE (render (n)) << "non-finite output after " << done << " samples";
            done += n;
        }
        // The lifted keys and pedals only reach the processor with another block, hence the extra
        // render.
        performer.releaseAll (midi, 0);
        render (setup.maxBlock);
    }

    void startMeasuring() { rt::resetUsage(); }

    void expectAudioThreadClean() const { EXPECT_TRUE (rt::usage().clean()) << rt::describeUsage(); }

    // Stops at the first NaN or infinity. A block of zero samples passes, which play() depends on.
    static bool allFinite (const juce::AudioBuffer<float>& b)
    {
        for (int c = 0; c < b.getNumChannels(); ++c)
            for (int i = 0; i < b.getNumSamples(); ++i)
                if (! std::isfinite (b.getSample (c, i)))
                    return false;
        return true;
    }

    // Construction runs downwards and destruction upwards: JUCE is up before the processor exists
    // and outlives it, and `audio`, declared last, joins its thread before the buffers and the
    // processor go.
    juce::ScopedJuceInitialiser_GUI juce;
    MirnProcessor processor;
    TestPlayHead playHead;
    Setup setup {};
    juce::AudioBuffer<float> storage;
    juce::MidiBuffer midi;
    AudioThread audio;
};
} // namespace

//==============================================================================
TEST (AudioThreadWatch, CountsOnlyInsideTheAudioCallbackScope)
{
    rt::resetUsage();
    {
        // Same thread as the measured block below but without a scope, so this shows that the
        // scope decides what is counted.
        auto* p = new int (1);
        escape (p);
        delete p;
        std::mutex m;
        const std::lock_guard<std::mutex> guard (m);
    }
    EXPECT_TRUE (rt::usage().clean()) << rt::describeUsage();

    {
        const rt::AudioCallbackScope scope;
        auto* p = new int (2);
        escape (p);
        delete p;
        // The explicit alignment selects the separate aligned forms of operator new and delete,
        // which need to be counted as well; the delete must name the same alignment.
        auto* q = new (std::align_val_t (64)) float[16];
        escape (q);
        ::operator delete[] (q, std::align_val_t (64));
        void* r = std::malloc (32);
        escape (r);
        r = std::realloc (r, 4096);
        escape (r);
        std::free (r);
        void* s = std::calloc (4, 8);
        escape (s);
        std::free (s);

        std::mutex m;
        m.lock();
        m.unlock();
        juce::CriticalSection section;
        const juce::ScopedLock lock (section);
        pthread_mutex_t raw;
        pthread_mutex_init (&raw, nullptr);
        if (pthread_mutex_trylock (&raw) == 0)
            pthread_mutex_unlock (&raw);
        pthread_mutex_destroy (&raw);
    }
    const auto u = rt::usage();
    // The five are new, aligned new[], malloc, realloc and calloc. The four frees are delete,
    // aligned delete[] and two calls of free, so realloc counts as one allocation and no free.
    EXPECT_EQ (u.allocations, 5);
    EXPECT_EQ (u.frees, 4);
    // One each for std::mutex, juce::CriticalSection and the successful trylock; unlocking,
    // initialising and destroying add nothing.
    EXPECT_EQ (u.locks, 3);
    EXPECT_NE (rt::describeUsage().find ("CountsOnlyInsideTheAudioCallbackScope"), std::string::npos)
        << "call stacks should name the caller:\n" << rt::describeUsage();
}

TEST (AudioThreadWatch, SeesWorkDoneOnTheAudioThread)
{
    AudioThread audio;
    rt::resetUsage();
    const std::function<void()> job = []
    {
        std::vector<int> grown;
        for (int i = 0; i < 100; ++i)
            grown.push_back (i);
        escape (grown.data());
    };
    audio.run (job);
    // How often a vector grows depends on the library, so only a minimum is fixed. Allocations
    // equal frees because the vector dies inside the job.
    EXPECT_GE (rt::usage().allocations, 1);
    EXPECT_EQ (rt::usage().allocations, rt::usage().frees);

    // The same work on this (non-audio) thread is not counted.
    rt::resetUsage();
    job();
    EXPECT_TRUE (rt::usage().clean());
}

//==============================================================================
class RealtimeSafety : public ::testing::TestWithParam<Setup>
{
protected:
    RealtimeRig rig;
};

TEST_P (RealtimeSafety, PlayingWithKnobsMovingNeverAllocatesOrLocks)
{
    rig.prepare (GetParam());
    // Fixed seeds make each run draw the same events, so a failure can be repeated.
    rt::Performer performer (7, {});
    rt::MessageSide user (rig.processor, 11);
    juce::Random random (13);

    rig.play (3.0, performer, user, random);
    rig.expectAudioThreadClean();
}

INSTANTIATE_TEST_SUITE_P (RatesBlocksAndBuses, RealtimeSafety,
                          ::testing::Values (Setup { 44100.0, 64, 2 }, Setup { 48000.0, 512, 2 }, Setup { 48000.0, 1, 2 },
                                             Setup { 96000.0, 333, 1 }, Setup { 192000.0, 2048, 2 },
                                             Setup { 8000.0, 16, 1 }, Setup { 384000.0, 4096, 2 },
                                             Setup { 22050.0, 8192, 1 }),
                          [] (const ::testing::TestParamInfo<Setup>& setup) { return describe (setup.param); });

TEST (RealtimeSafetyScenes, StrummedChordsUnderASustainStorm)
{
    RealtimeRig rig;
    rig.prepare ({ 48000.0, 256, 2 });
    rt::Performer::Style storm;
    // Pedal moves take rolls 0 to 39, which leaves 40 to 49 for new notes: 10 in 100 events
    // instead of the default 44.
    storm.sustainPercent = 40;
    storm.eventsPerBlock = 12;
    storm.maxHeld = 40;
    rt::Performer performer (21, storm);

    // Every play mode, with strum gaps so tones wait in the chord scheduler.
    for (int mode = 0; mode < 5; ++mode)
    {
        // Parameters change between blocks while notes from the previous mode may still be held,
        // so the switch itself is exercised. Modes 0 to 4 go with 2 to 6 chord tones.
        rt::setPlain (rig.processor, "playMode", (float) mode);
        rt::setPlain (rig.processor, "chordTones", (float) (mode + 2));
        for (int gap = 2; gap <= 8; ++gap)
            rt::setPlain (rig.processor, "chordGap" + juce::String (gap), 0.01f * (float) gap);
        for (int block = 0; block < 200; ++block)
        {
            performer.perform (rig.midi, 256);
            ASSERT_TRUE (rig.render (256));
        }
    }
    rig.expectAudioThreadClean();
}

TEST (RealtimeSafetyScenes, HostTransportAndInternalClockWithSyncedEcho)
{
    RealtimeRig rig;
    rig.prepare ({ 48000.0, 512, 2 });
    rt::Performer performer (3, {});

    // Host clock, internal clock, and "Off" with a synchronised echo (which
    // reads the play head), through tempo changes and a vanishing transport.
    const std::optional<double> tempos[] = { 120.0, 61.5, std::nullopt, std::nan (""), -5.0, 300.0 };
    for (int clock = 0; clock < 3; ++clock)
    {
        rt::setPlain (rig.processor, "seqClock", (float) clock);
        rt::setPlain (rig.processor, "echoSync", (float) (3 + clock));
        for (const auto& tempo : tempos)
        {
            rig.playHead.bpm = tempo;
            for (int block = 0; block < 60; ++block)
            {
                // Over 60 blocks the transport stops for blocks 30 to 39 and is absent at 0, 25
                // and 50. A new tempo is therefore first visible in block 1.
                rig.playHead.playing = block % 40 < 30;
                rig.playHead.present = block % 25 != 0;
                if (block == 20)
                    rig.processor.sequence.recordStep.store (block % 32);
                performer.perform (rig.midi, 512);
                ASSERT_TRUE (rig.render (512));
            }
        }
    }
    rig.expectAudioThreadClean();
}

TEST (RealtimeSafetyScenes, RecoveringFromAFaultInTheEngine)
{
    RealtimeRig rig;
    rig.prepare ({ 48000.0, 512, 2 });
    rt::setPlain (rig.processor, "echo", 80.0f);
    rt::setPlain (rig.processor, "roomMix", 60.0f);
    rt::Performer performer (5, {});

    for (int round = 0; round < 10; ++round)
    {
        for (int block = 0; block < 20; ++block)
        {
            performer.perform (rig.midi, 512);
            ASSERT_TRUE (rig.render (512));
        }
        // Even rounds hit the voices and odd rounds the effects, five times each. The very next
        // block must already be finite, and so must the 20 blocks that follow in the next round.
        rig.processor.injectEngineFaultForTesting (round % 2 == 0 ? mirn::Engine::FaultSite::voices
                                                                  : mirn::Engine::FaultSite::effects);
        ASSERT_TRUE (rig.render (512));
    }
    EXPECT_GE (rig.processor.nonFiniteRecoveries(), 5u);
    rig.expectAudioThreadClean();
}

TEST (RealtimeSafetyScenes, OnScreenKeyboardFloodIsMergedWithoutGrowingBuffers)
{
    RealtimeRig rig;
    rig.prepare ({ 48000.0, 128, 2 });

    // Between two blocks, more key changes than the keyboard queue holds
    // (every key on eight channels) plus all eight pads, on top of a busy
    // host stream; then the releases. A full queue must fit the buffers
    // reserved in prepareToPlay.
    rt::Performer performer (9, { 28, 16, 6, 3 });
    for (int round = 0; round < 4; ++round)
    {
        for (int channel = 1; channel <= 8; ++channel)
            for (int note = 0; note < 128; ++note)
                rig.processor.keyboardState.noteOn (channel, note, 0.7f);
        for (int pad = 0; pad < 8; ++pad)
            rig.processor.padKeyboardState.noteOn (1, pad, 0.7f);
        performer.perform (rig.midi, 128);
        ASSERT_TRUE (rig.render (128));
        // Channel 0 means all channels here, so the second block receives the releases of the 1024
        // keys pressed above.
        rig.processor.keyboardState.allNotesOff (0);
        rig.processor.padKeyboardState.allNotesOff (0);
        ASSERT_TRUE (rig.render (128));
    }
    rig.expectAudioThreadClean();
}

TEST (RealtimeSafetyScenes, AnOpenEditorPollingAndPaintingBetweenBlocks)
{
    RealtimeRig rig;
    rig.prepare ({ 48000.0, 256, 2 });
    rt::Performer performer (31, {});
    rt::MessageSide user (rig.processor, 17);
    auto editor = std::make_unique<MirnEditor> (rig.processor);
    editor->setSize (980, 660);
    juce::Image picture (juce::Image::ARGB, 980, 660, true);

    // Its 12 Hz tick about every 16 blocks, a repaint now and then, every page in turn.
    rig.startMeasuring();
    for (int block = 0; block < 800; ++block)
    {
        user.act();
        performer.perform (rig.midi, 256);
        ASSERT_TRUE (rig.render (256));
        // Called by hand, as no message loop runs during the test: 16 x 256 samples at 48000 Hz
        // are 85 ms, close to a twelfth of a second.
        if (block % 16 == 0)
            editor->tick();
        if (block % 100 == 0)
        {
            editor->showPage (static_cast<mirn::Page> (block / 100 % mirn::numPages));
            juce::Graphics g (picture);
            editor->paintEntireComponent (g, true);
        }
    }
    rig.expectAudioThreadClean();
    // An editor must be gone before its processor is destroyed.
    editor.reset();
}
