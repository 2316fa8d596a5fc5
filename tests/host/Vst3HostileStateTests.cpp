// A host restores session blocks built to break the instrument's reader
// while the instrument plays a chord: it keeps playing, and its state is the
// one it had.

#include "HostFixture.h"

#include "support/HostileDocuments.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
constexpr size_t sessionBlockLimit = 1048576; // the largest block the instrument reads

TEST (HostHostileState, KeepsPlayingAndKeepsItsStateThroughHostileSessions)
{
    constexpr int blockSize = 256;
    constexpr int blocksBetweenCases = 40;
    constexpr int warmUpBlocks = 30 * blocksBetweenCases; // the chord's rise is over by then
    auto plugin = host::loadPlugin (48000.0, blockSize);
    ASSERT_NE (plugin, nullptr);

    juce::MemoryBlock original;
    plugin->getStateInformation (original);
    const auto own = host::sessionDocument (original);
    ASSERT_NE (own, nullptr);
    const auto document = own->toString().toStdString();
    const auto valuesBefore = host::savedValues (*plugin);
    ASSERT_FALSE (valuesBefore.empty());

    std::atomic<int> blocks { 0 };
    std::atomic<bool> restoring { true };
    host::OutputMeter meter;
    float quietestStretch = 1.0e9f; // the lowest peak of a stretch of blocks once the chord sounds
    host::runAudioThread (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            auto midi = host::chordNoteOns();

            float stretchPeak = 0.0f;
            for (int b = 0; restoring; ++b)
            {
                buffer.clear();
                plugin->processBlock (buffer, midi);
                midi.clear();
                meter.measure (buffer, blockSize);
                stretchPeak = std::max (stretchPeak, buffer.getMagnitude (0, blockSize));
                if ((b + 1) % blocksBetweenCases == 0)
                {
                    if (b >= warmUpBlocks)
                        quietestStretch = std::min (quietestStretch, stretchPeak);
                    stretchPeak = 0.0f;
                }
                ++blocks;
            }
        },
        [&]
        {
            auto waitForBlocks = [&] (int count) { host::waitForBlocks (blocks, count); };
            waitForBlocks (warmUpBlocks);
            for (const auto& hostile : hostile::cases)
            {
                const auto text = hostile.build (document, sessionBlockLimit - hostile::binaryWrapping);
                const auto block = host::withSessionBlock (original, hostile::binaryBlock (text));
                EXPECT_FALSE (block.isEmpty()) << hostile.what;
                plugin->setStateInformation (block.getData(), (int) block.getSize());
                EXPECT_TRUE (host::savedValues (*plugin) == valuesBefore) << hostile.what << ": the state changed";
                waitForBlocks (blocksBetweenCases);
            }
            waitForBlocks (2 * blocksBetweenCases);
            restoring = false;
        });

    EXPECT_TRUE (meter.finite);
    EXPECT_GT (quietestStretch, 0.05f) << "the chord stopped sounding";
}
} // namespace
