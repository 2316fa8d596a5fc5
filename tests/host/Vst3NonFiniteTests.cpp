// A host (or a modulator inside it) sends NaN, +inf and -inf to every one of
// the instrument's parameters while a chord plays: the instrument keeps
// playing finite audio, no parameter moves, and the session it saves
// afterwards opens in a new instance with everything kept.

#include "HostFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>

namespace
{
// A transport that runs, as during playback and automation.
struct RunningTransport : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setIsPlaying (playing.load());
        info.setBpm (120.0);
        info.setTimeInSamples (samples.load());
        return info;
    }

    std::atomic<bool> playing { true };
    std::atomic<juce::int64> samples { 0 };
};

TEST (HostNonFinite, ValuesThatAreNotNumbersChangeNothingWhileAChordPlays)
{
    constexpr int blockSize = 256;
    constexpr int warmUpBlocks = 400; // the chord's rise is over by then
    auto plugin = host::loadPlugin (48000.0, blockSize);
    ASSERT_NE (plugin, nullptr);
    RunningTransport transport;
    plugin->setPlayHead (&transport);

    // Values of a sound of the user's own, so that "unchanged" means something.
    host::setSoundValue (*plugin, mirn::param::cutoff, 3456.0f);
    host::setSoundValue (*plugin, mirn::param::spectrum, 61.0f);
    host::setStep (*plugin, "scale", 5);
    const auto own = host::ownParameters (*plugin);
    ASSERT_EQ (own.size(), host::numOwnParameters);

    std::atomic<int> blocks { 0 };
    std::atomic<bool> playing { true };
    host::OutputMeter meter;
    float lastStretchPeak = 0.0f;
    std::map<juce::String, juce::String> valuesBefore;
    host::runAudioThread (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            auto midi = host::chordNoteOns();
            while (playing)
            {
                buffer.clear();
                plugin->processBlock (buffer, midi);
                midi.clear();
                transport.samples += blockSize;
                meter.measure (buffer, blockSize);
                lastStretchPeak = std::max (lastStretchPeak * 0.99f, buffer.getMagnitude (0, blockSize));
                ++blocks;
            }
        },
        [&]
        {
            auto waitForBlocks = [&] (int count) { host::waitForBlocks (blocks, count); };
            waitForBlocks (warmUpBlocks);
            valuesBefore = host::savedValues (*plugin);
            for (const float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity() })
            {
                for (auto* parameter : own)
                {
                    parameter->setValue (bad);
                    waitForBlocks (1);
                }
                waitForBlocks (20);
                EXPECT_TRUE (host::savedValues (*plugin) == valuesBefore) << bad;
            }

            // With the transport stopped the wrapper's controller also hands
            // the value on at once; NaN changes nothing that way either.
            transport.playing = false;
            waitForBlocks (2);
            for (auto* parameter : own)
                parameter->setValue (std::numeric_limits<float>::quiet_NaN());
            waitForBlocks (20);
            EXPECT_TRUE (host::savedValues (*plugin) == valuesBefore);
            playing = false;
        });

    EXPECT_TRUE (meter.finite);
    EXPECT_GT (lastStretchPeak, 0.05f) << "the chord stopped sounding";
    ASSERT_FALSE (valuesBefore.empty());

    juce::MemoryBlock session;
    plugin->getStateInformation (session);
    auto reopened = host::loadPlugin (48000.0, blockSize);
    ASSERT_NE (reopened, nullptr);
    reopened->setStateInformation (session.getData(), (int) session.getSize());
    EXPECT_TRUE (host::savedValues (*reopened) == valuesBefore);
    EXPECT_EQ (valuesBefore["PARAM cutoff"], "3456.0");
}
} // namespace
