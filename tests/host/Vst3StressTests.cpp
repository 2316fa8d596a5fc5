// The bundle under a careless host: every sample rate and block size, random
// MIDI on all channels, automation of random parameters every block, the
// lifecycle calls in the middle of notes and state swapped between instances
// while they play. Whatever happens, the output stays finite and below full
// scale, falls silent once the notes and their tail have ended, and the
// process does not grow.

#include "HostFixture.h"
#include "common/SoundParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace
{
constexpr double sampleRates[] = { 8000.0, 22050.0, 44100.0, 48000.0, 88200.0, 96000.0, 192000.0, 384000.0 };
constexpr int randomBlockSize = 0; // sizes vary from 0 to largestBlock
constexpr int blockSizes[] = { 1, 2, 3, 17, 64, 512, 4096, 8192, randomBlockSize };
constexpr int largestBlock = 8192;
constexpr float silence = 1.0e-6f;

juce::String blockName (int blockSize)
{
    return blockSize == randomBlockSize ? juce::String ("random") : juce::String (blockSize);
}

// MIDI as a careless host or controller sends it: notes left running, sustain
// toggled in bursts, panic messages, bends, pressure, controllers, program
// changes, system exclusive and real-time bytes, on any of the 16 channels.
class MidiStorm
{
public:
    explicit MidiStorm (juce::Random& r) : random (r) {}

    void fill (juce::MidiBuffer& midi, int numSamples, double sampleRate)
    {
        const double expected = eventsPerSecond * numSamples / sampleRate;
        int count = (int) expected + (random.nextDouble() < expected - (int) expected ? 1 : 0);
        for (count = std::min (count, 48); count > 0; --count)
            addEvent (midi, random.nextInt (std::max (1, numSamples)));
    }

    // Releases everything: note-offs, sustain up, all notes off, all sound off.
    void stopAll (juce::MidiBuffer& midi)
    {
        for (const auto& [channel, note] : held)
            midi.addEvent (juce::MidiMessage::noteOff (channel, note), 0);
        held.clear();
        for (int channel = 1; channel <= 16; ++channel)
        {
            midi.addEvent (juce::MidiMessage::controllerEvent (channel, 64, 0), 0);
            midi.addEvent (juce::MidiMessage::allNotesOff (channel), 0);
            midi.addEvent (juce::MidiMessage::allSoundOff (channel), 0);
        }
    }

private:
    void addEvent (juce::MidiBuffer& midi, int position)
    {
        const int channel = 1 + random.nextInt (16);
        switch (random.nextInt (14))
        {
            case 0:
            case 1:
            case 2:
            {
                const int note = random.nextInt (128);
                midi.addEvent (juce::MidiMessage::noteOn (channel, note, (juce::uint8) (1 + random.nextInt (127))), position);
                held.push_back ({ channel, note });
                break;
            }
            case 3:
            case 4:
                if (! held.empty())
                {
                    const auto index = (size_t) random.nextInt ((int) held.size());
                    midi.addEvent (juce::MidiMessage::noteOff (held[index].first, held[index].second), position);
                    held.erase (held.begin() + (std::ptrdiff_t) index);
                }
                break;
            case 5:
                for (int i = 0; i < 8; ++i)
                    midi.addEvent (juce::MidiMessage::controllerEvent (channel, 64, (i % 2) * 127), position);
                break;
            case 6:
                midi.addEvent (juce::MidiMessage::pitchWheel (channel, random.nextInt (16384)), position);
                break;
            case 7:
                midi.addEvent (juce::MidiMessage::channelPressureChange (channel, random.nextInt (128)), position);
                break;
            case 8:
                midi.addEvent (juce::MidiMessage::aftertouchChange (channel, random.nextInt (128), random.nextInt (128)), position);
                break;
            case 9:
            {
                static constexpr int controllers[] = { 1, 7, 10, 11, 64, 74, 121 };
                const int number = random.nextBool() ? controllers[random.nextInt (7)] : random.nextInt (120);
                midi.addEvent (juce::MidiMessage::controllerEvent (channel, number, random.nextInt (128)), position);
                break;
            }
            case 10:
                midi.addEvent (random.nextBool() ? juce::MidiMessage::allNotesOff (channel)
                                                 : juce::MidiMessage::allSoundOff (channel),
                               position);
                break;
            case 11:
                midi.addEvent (juce::MidiMessage::programChange (channel, random.nextInt (128)), position);
                break;
            case 12:
            {
                juce::uint8 data[64];
                const int size = 1 + random.nextInt (64);
                for (int i = 0; i < size; ++i)
                    data[i] = (juce::uint8) random.nextInt (128);
                midi.addEvent (juce::MidiMessage::createSysExMessage (data, size), position);
                break;
            }
            default:
                midi.addEvent (random.nextBool() ? juce::MidiMessage::midiClock() : juce::MidiMessage::midiStart(), position);
                break;
        }

        // Notes that never end still get an end now and then, so voices turn over.
        if (held.size() > 40)
        {
            midi.addEvent (juce::MidiMessage::noteOff (held.front().first, held.front().second), position);
            held.erase (held.begin());
        }
    }

    static constexpr double eventsPerSecond = 400.0;
    juce::Random& random;
    std::vector<std::pair<int, int>> held;
};

// One instance played by the test: renders blocks of a given size, with or
// without the storm and automation, and measures everything it renders.
class Player
{
public:
    Player (std::unique_ptr<juce::AudioPluginInstance> p, juce::int64 seed)
        : plugin (std::move (p)), random (seed), storm (random), buffer (2, largestBlock)
    {
        if (plugin != nullptr)
        {
            own = host::ownParameters (*plugin);
            seqClock = host::findParameter (*plugin, "seqClock");
        }
    }

    bool loaded() const { return plugin != nullptr && own.size() == host::numOwnParameters && seqClock != nullptr; }

    void prepare (double sampleRate, int maxBlockSize)
    {
        rate = sampleRate;
        maxBlock = maxBlockSize;
        plugin->prepareToPlay (sampleRate, maxBlockSize);
    }

    // The default sound made quick: it speaks at once and ends quickly, whatever
    // the automation left behind. One block hands the values to the plug-in, so
    // a prepare that follows starts from them instead of gliding towards them.
    void useQuickSound()
    {
        stormy = false;
        for (auto* parameter : own)
            parameter->setValue (parameter->getDefaultValue());
        host::setShortTail (*plugin);
        host::setSoundValue (*plugin, mirn::param::rise, 0.015f);
        renderBlock (1);
    }

    void startChord()
    {
        for (int note : { 48, 55, 60, 64 })
            pending.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
    }

    // The storm with the sequencer running on its own clock.
    void startStorm()
    {
        stormy = true;
        seqClock->setValue (0.5f); // "Internal"
    }

    void stopAll()
    {
        stormy = false;
        host::setShortTail (*plugin);
        storm.stopAll (pending);
    }

    // blockSize randomBlockSize varies every block from 0 to the prepared maximum.
    void play (double seconds, int blockSize, host::OutputMeter& meter)
    {
        if (blockSize > maxBlock)
        {
            ADD_FAILURE() << "block of " << blockSize << " after a prepare for " << maxBlock;
            return;
        }
        const auto total = (juce::int64) (seconds * rate);
        for (juce::int64 done = 0; done < total;)
        {
            const int n = nextBlockSize (blockSize, total - done);
            renderBlock (n);
            meter.measure (buffer, n);
            done += n;
        }
    }

    // Seconds rendered until the output has stayed below silence for a
    // quarter of a second; negative if that never happened within maxSeconds.
    double secondsUntilSilent (double maxSeconds, host::OutputMeter& meter)
    {
        const int blockSize = std::min (maxBlock, 512);
        const auto needed = (juce::int64) (0.25 * rate);
        juce::int64 quiet = 0, done = 0;
        while (quiet < needed)
        {
            if (done > (juce::int64) (maxSeconds * rate))
                return -1.0;
            renderBlock (blockSize);
            meter.measure (buffer, blockSize);
            for (int c = 0; c < 2; ++c)
                if (buffer.getMagnitude (c, 0, blockSize) >= silence)
                    quiet = -blockSize;
            quiet += blockSize;
            done += blockSize;
        }
        return (double) done / rate;
    }

    std::unique_ptr<juce::AudioPluginInstance> plugin;

private:
    int nextBlockSize (int blockSize, juce::int64 remaining)
    {
        if (blockSize != randomBlockSize)
            return (int) std::min<juce::int64> (blockSize, std::max<juce::int64> (remaining, 1));
        // Log-uniform, so tiny, empty and huge blocks all come up. Events the
        // test depends on (chords, the final stop) go in a block with samples:
        // the processor drops the events of an empty block.
        const int size = (int) std::pow (2.0, random.nextDouble() * std::log2 ((double) maxBlock + 1.0)) - 1;
        return std::clamp (size, pending.isEmpty() ? 0 : 1, maxBlock);
    }

    void renderBlock (int n)
    {
        midi.swapWith (pending);
        pending.clear();
        if (stormy)
        {
            storm.fill (midi, n, rate);
            automate();
        }
        buffer.setSize (2, n, false, false, true);
        buffer.clear();
        plugin->processBlock (buffer, midi);
        midi.clear();
    }

    // A random parameter to a random value; the clock stays on "Internal".
    void automate()
    {
        auto* parameter = own[random.nextInt (own.size())];
        if (parameter != seqClock)
            parameter->setValue (random.nextFloat());
    }

    juce::Random random;
    MidiStorm storm;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi, pending;
    juce::Array<juce::AudioProcessorParameter*> own;
    juce::AudioProcessorParameter* seqClock = nullptr;
    double rate = 48000.0;
    int maxBlock = 512;
    bool stormy = false;
};

void expectClean (const host::OutputMeter& meter, const char* what)
{
    EXPECT_TRUE (meter.finite) << what;
    EXPECT_LE (meter.peak, 1.0f) << what;
}

TEST (HostStress, PlaysEverySampleRateAndBlockSizeCleanly)
{
    std::printf ("rate      block   chord peak  storm peak\n");
    for (const double rate : sampleRates)
    {
        Player player (host::loadPlugin (rate, largestBlock), (juce::int64) rate);
        ASSERT_TRUE (player.loaded()) << rate;

        host::runAudioThread ([&]
        {
            for (const int blockSize : blockSizes)
            {
                SCOPED_TRACE (juce::String (rate) + " Hz, block " + blockName (blockSize));
                player.useQuickSound();
                player.prepare (rate, blockSize == randomBlockSize ? largestBlock : blockSize);

                host::OutputMeter chord, storm;
                player.startChord();
                player.play (0.05, blockSize, chord);
                player.startStorm();
                player.play (0.1, blockSize, storm);
                player.stopAll();
                player.play (0.01, blockSize, storm);

                expectClean (chord, "chord");
                expectClean (storm, "storm");
                EXPECT_GT (chord.peak, 0.02f) << "a held chord stays silent";
                std::printf ("%-9.0f %-7s %-11.4f %.4f\n", rate, blockName (blockSize).toRawUTF8(), chord.peak, storm.peak);
            }

            host::OutputMeter tail, after;
            const double seconds = player.secondsUntilSilent (8.0, tail);
            expectClean (tail, "tail");
            EXPECT_GE (seconds, 0.0) << rate << " Hz: the tail does not end";

            // A little later the plug-in has noticed and renders nothing at all.
            player.play (2.0, 512, tail);
            player.play (0.1, 512, after);
            EXPECT_EQ (after.peak, 0.0f) << rate << " Hz";
            std::printf ("%-9.0f below -120 dB after %.2f s, then %s\n", rate, seconds,
                         after.peak == 0.0f ? "exact zeros" : "still rendering");
        });
    }
}

TEST (HostStress, SurvivesPrepareReleaseAndResetInTheMiddleOfNotes)
{
    Player player (host::loadPlugin (48000.0, 512), 77);
    ASSERT_TRUE (player.loaded());

    juce::Random random (78);
    host::OutputMeter meter;
    host::runAudioThread ([&]
    {
        for (int round = 0; round < 24; ++round)
        {
            const double rate = sampleRates[random.nextInt (4) + 1];
            const int blockSize = blockSizes[random.nextInt (6) + 2];
            player.useQuickSound();
            player.prepare (rate, blockSize);
            player.startChord();
            player.startStorm();
            player.play (0.05, blockSize, meter);

            switch (round % 3)
            {
                case 0:
                    player.plugin->releaseResources();
                    player.prepare (rate, blockSize);
                    break;
                case 1: player.plugin->reset(); break;
                default: player.prepare (sampleRates[random.nextInt (8)], blockSize); break;
            }
            player.play (0.02, blockSize, meter);
        }

        // Once the notes are gone, a reset is silent from its first sample on.
        player.useQuickSound();
        player.prepare (48000.0, 64);
        player.startChord();
        player.startStorm();
        player.play (0.1, 64, meter);
        player.stopAll();
        player.play (0.01, 64, meter);
        player.plugin->reset();
        host::OutputMeter afterReset;
        player.play (0.1, 64, afterReset);
        expectClean (afterReset, "after reset");
        EXPECT_EQ (afterReset.peak, 0.0f);

        player.useQuickSound();
        player.startChord();
        player.startStorm();
        player.play (0.1, 64, meter);
        player.stopAll();
        EXPECT_GE (player.secondsUntilSilent (8.0, meter), 0.0) << "the tail does not end";
    });
    expectClean (meter, "lifecycle");
}

TEST (HostStress, SwapsStateBetweenPlayingInstances)
{
    constexpr int blockSize = 128;
    Player one (host::loadPlugin (48000.0, blockSize), 5);
    Player two (host::loadPlugin (48000.0, blockSize), 6);
    ASSERT_TRUE (one.loaded() && two.loaded());
    one.prepare (44100.0, blockSize);
    two.prepare (96000.0, blockSize);

    host::OutputMeter meter;
    std::atomic<bool> swapping { true };
    std::atomic<int> blocks { 0 };
    int swaps = 0;
    host::runAudioThread (
        [&]
        {
            for (auto* player : { &one, &two })
            {
                player->useQuickSound();
                player->startChord();
            }
            one.startStorm();
            two.startStorm();
            while (swapping)
            {
                one.play (0.003, blockSize, meter);
                two.play (0.003, blockSize, meter);
                ++blocks;
            }
            one.stopAll();
            two.stopAll();
            EXPECT_GE (one.secondsUntilSilent (8.0, meter), 0.0) << "the first tail does not end";
            EXPECT_GE (two.secondsUntilSilent (8.0, meter), 0.0) << "the second tail does not end";
        },
        [&]
        {
            for (; swaps < 30; ++swaps)
            {
                host::waitForBlocks (blocks, 4);

                auto& from = swaps % 2 == 0 ? one : two;
                auto& to = swaps % 2 == 0 ? two : one;
                juce::MemoryBlock state;
                from.plugin->getStateInformation (state);
                EXPECT_NE (host::sessionDocument (state), nullptr);
                to.plugin->setStateInformation (state.getData(), (int) state.getSize());
            }
            swapping = false;
        });

    EXPECT_EQ (swaps, 30);
    expectClean (meter, "swapping");
}

TEST (HostStress, KeepsItsMemorySteadyOverALongRun)
{
    constexpr int blockSize = 256;
    Player player (host::loadPlugin (48000.0, blockSize), 99);
    ASSERT_TRUE (player.loaded());
    player.prepare (48000.0, blockSize);

    // The host saves and restores the session now and then while it plays.
    host::OutputMeter meter;
    std::atomic<size_t> before { 0 };
    std::atomic<bool> finished { false };
    int restores = 0;
    host::runAudioThread (
        [&]
        {
            player.useQuickSound();
            player.startChord();
            player.startStorm();
            player.play (2.0, blockSize, meter);
            before = host::residentBytes();
            player.play (40.0, blockSize, meter);
            finished = true;
        },
        [&]
        {
            while (! finished)
            {
                juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
                juce::MemoryBlock state;
                player.plugin->getStateInformation (state);
                player.plugin->setStateInformation (state.getData(), (int) state.getSize());
                ++restores;
            }
        });
    const size_t after = host::residentBytes();

    expectClean (meter, "long run");
    std::printf ("resident %.1f MB before, %.1f MB after, %d restores\n", before / 1048576.0, after / 1048576.0,
                 restores);
    EXPECT_GT (restores, 10);
    EXPECT_LT ((double) after - (double) before, 3.0 * 1048576.0);
}
} // namespace
