// The message thread works on the processor while an audio thread renders:
// parameter gestures, factory sounds, state save and restore, the editor's
// polling. Run under the thread sanitizer this finds data races; in any build
// it checks that nothing crashes and the output stays finite.

#include "MessageSide.h"
#include "Performer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace
{
class RenderingProcessor
{
public:
    RenderingProcessor()
    {
        processor.setRateAndBufferSizeDetails (48000.0, blockSize);
        processor.prepareToPlay (48000.0, blockSize);
        audio = std::thread ([this] { renderUntilStopped(); });
    }

    ~RenderingProcessor() { stop(); }

    void stop()
    {
        running = false;
        if (audio.joinable())
            audio.join();
    }

    juce::ScopedJuceInitialiser_GUI juce;
    MirnProcessor processor;
    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };
    std::atomic<bool> nonFinite { false };

private:
    static constexpr int blockSize = 256;

    void renderUntilStopped()
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        midi.ensureSize (2048);
        rt::Performer performer (31, {});
        while (running)
        {
            performer.perform (midi, blockSize);
            processor.processBlock (buffer, midi);
            midi.clear();
            for (int c = 0; c < 2; ++c)
                for (int i = 0; i < blockSize; ++i)
                    if (! std::isfinite (buffer.getSample (c, i)))
                        nonFinite = true;
            blocks.fetch_add (1);
        }
    }

    std::thread audio;
};
} // namespace

TEST (Concurrency, MessageThreadWorkWhileTheAudioThreadRenders)
{
    RenderingProcessor rig;
    auto& processor = rig.processor;
    rt::MessageSide user (processor, 41);
    rt::setPlain (processor, "echoSync", 5.0f);
    juce::MemoryBlock saved;
    processor.getStateInformation (saved);

    // At least 600 message-thread actions, spread over at least 300 blocks.
    for (int i = 0; i < 600 || rig.blocks.load() < 300; ++i)
    {
        user.act();
        switch (i % 6)
        {
            case 0:
                // A new sound, then a synchronised echo (the sound resets it to
                // "Free"), so the audio thread follows the tempo.
                processor.loadFactorySound (i % 108);
                rt::setPlain (processor, "echoSync", 5.0f);
                break;
            case 1:
            {
                juce::MemoryBlock state;
                processor.getStateInformation (state);
                processor.setStateInformation (saved.getData(), (int) saved.getSize());
                saved = state;
                break;
            }
            case 2: processor.loadRandomFactorySound(); break;
            case 3: processor.evolveSound(); break;
            default:
            {
                // The editor's 12 Hz poll.
                EXPECT_GE (processor.getTailLengthSeconds(), 150.0);
                EXPECT_FALSE (processor.currentSoundName().isEmpty());
                processor.peakLevels[0].exchange (0.0f);
                processor.peakLevels[1].exchange (0.0f);
                EXPECT_LE (processor.activeVoices.load(), mirn::Engine::numVoices);
                (void) processor.heldNotesMask[0].load();
                (void) processor.soundSerial.load();
                (void) processor.sequence.currentStep.load();
                float values[mirn::numSoundParameters];
                processor.soundValues (values);
                break;
            }
        }
        std::this_thread::yield();
    }

    // Let the audio thread run a few blocks past the last change.
    const int seen = rig.blocks.load();
    while (rig.blocks.load() < seen + 4)
        std::this_thread::yield();
    rig.stop();
    EXPECT_FALSE (rig.nonFinite.load());
    EXPECT_GT (rig.blocks.load(), 4);
}

TEST (Concurrency, TailQueryWhileTheAudioThreadFollowsTheTempo)
{
    // The host asks for the tail (and the editor's echo readout shows the
    // time) from the message thread, from the tempo that the audio thread
    // takes over in every block while the echo is synchronised. Nothing else
    // passes between the threads here, so a plain shared value shows up.
    RenderingProcessor rig;
    rt::setPlain (rig.processor, "echoSync", 5.0f);
    for (int i = 0; i < 20000; ++i)
    {
        if (i % 2000 == 0)
            rt::setPlain (rig.processor, "seqTempo", 40.0f + (float) i / 200.0f);
        EXPECT_GE (rig.processor.getTailLengthSeconds(), 150.0);
    }
    rig.stop();
    EXPECT_FALSE (rig.nonFinite.load());
}
