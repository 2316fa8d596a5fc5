// Saves and drags seen from outside the process that makes them: a save
// killed at any moment, and two programs dragging clips out at the same time.

#include "ProbeContent.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
class FileProcesses : public ::testing::Test
{
protected:
    // Supplies an unused name, which SetUp turns into a folder. It must be declared before folder,
    // whose initialiser reads it.
    juce::TemporaryFile folderName;
    juce::File folder = folderName.getFile();

    void SetUp() override { ASSERT_TRUE (folder.createDirectory()); }
    void TearDown() override { folder.deleteRecursively(); }

    static bool start (juce::ChildProcess& process, const juce::StringArray& arguments)
    {
        juce::StringArray command { FILE_PROBE_PROGRAM };
        command.addArray (arguments);
        return process.start (command, juce::ChildProcess::wantStdOut);
    }
};
} // namespace

TEST_F (FileProcesses, ASaveKilledAtAnyMomentLeavesAWholeFile)
{
    const auto file = folder.getChildFile ("Sound.kx12");
    const auto first = probe::generation (0);
    // With generation 0 in place, a kill before the first save still finds a whole file. The probe
    // counts from 1, so anything above 0 was written by a probe.
    ASSERT_TRUE (file.replaceWithData (first.getData(), first.getSize()));

    juce::Random random (20260426);
    int runsThatSaved = 0;
    for (int run = 0; run < 100; ++run)
    {
        juce::ChildProcess process;
        ASSERT_TRUE (start (process, { "save", file.getFullPathName() }));
        // The kill lands in the saves, however long the program took to start.
        char ready[7] {};
        // Waits for the seven bytes of "saving" and its line end, which the probe flushes before
        // its first save.
        ASSERT_EQ (process.readProcessOutput (ready, (int) sizeof (ready)), (int) sizeof (ready));
        // The kill comes after 0 to just under 30 ms, a different point in the writing each run.
        std::this_thread::sleep_for (std::chrono::microseconds (random.nextInt (30000)));
        process.kill();
        ASSERT_TRUE (process.waitForProcessToFinish (5000));

        juce::MemoryBlock bytes;
        ASSERT_TRUE (file.loadFileAsData (bytes));
        const int g = probe::wholeGeneration (bytes);
        ASSERT_GE (g, 0) << "run " << run << " left " << bytes.getSize() << " bytes that are no whole save";
        runsThatSaved += g > 0 ? 1 : 0;
    }
    EXPECT_GT (runsThatSaved, 10) << "the kills came too early to interrupt any save";
}

TEST_F (FileProcesses, TwoProgramsDraggingAtOnceEachHandOutTheirOwnClips)
{
    juce::ChildProcess first, second;
    // Both programs export into the same folder. Even drags use the same pattern in both, odd ones
    // differ (1001 against 2001 for drag 1), so equal and unequal clips meet there.
    ASSERT_TRUE (start (first, { "drag", folder.getFullPathName(), "0", "1000" }));
    ASSERT_TRUE (start (second, { "drag", folder.getFullPathName(), "1", "1000" }));

    for (auto* process : { &first, &second })
    {
        // Reading goes on until the program closes its output, so the wait that follows is short.
        const auto output = process->readAllProcessOutput();
        ASSERT_TRUE (process->waitForProcessToFinish (60000));
        EXPECT_EQ (process->getExitCode(), 0u) << output;
        EXPECT_TRUE (output.contains ("1000 drags, 0 wrong")) << output;
    }
}
