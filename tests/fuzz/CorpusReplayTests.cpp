// Runs every fuzz target over its committed corpus and over the inputs that
// once broke it, so those cases stay covered in ordinary test runs.

#include "FuzzTargets.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace fuzz
{
// Test output names the target rather than dumping its bytes.
void PrintTo (const NamedTarget& target, std::ostream* out);
void PrintTo (const NamedTarget& target, std::ostream* out) { *out << target.name; }
} // namespace fuzz

namespace
{
class FuzzCorpus : public ::testing::TestWithParam<fuzz::NamedTarget>
{
};

// Runs one input. One still running after 20 s (seeds take well under a
// second) is a hang, reported by name before the program stops.
void runWithin (const fuzz::NamedTarget& target, const juce::MemoryBlock& bytes, const juce::String& name)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog ([&]
    {
        std::unique_lock<std::mutex> lock (mutex);
        if (! finished.wait_for (lock, std::chrono::seconds (20), [&] { return done; }))
        {
            std::fprintf (stderr, "\n%s: still running after 20 s (hang)\n", name.toRawUTF8());
            std::_Exit (1);
        }
    });
    target.run (static_cast<const uint8_t*> (bytes.getData()), bytes.getSize());
    {
        const std::lock_guard<std::mutex> lock (mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
}

juce::Array<juce::File> inputsIn (const char* folder, const char* target)
{
    auto files = juce::File (WENDRAL_FUZZ_DIR).getChildFile (folder).getChildFile (target).findChildFiles (juce::File::findFiles, false);
    files.sort();
    return files;
}
} // namespace

TEST_P (FuzzCorpus, SeedsAndPastFindingsKeepEveryInvariant)
{
    const auto seeds = inputsIn ("corpus", GetParam().name);
    EXPECT_FALSE (seeds.isEmpty()) << "no seed corpus for " << GetParam().name;

    auto inputs = seeds;
    inputs.addArray (inputsIn ("regressions", GetParam().name));
    for (const auto& file : inputs)
    {
        SCOPED_TRACE (file.getFullPathName().toStdString());
        juce::MemoryBlock bytes;
        ASSERT_TRUE (file.loadFileAsData (bytes));
        runWithin (GetParam(), bytes, file.getFullPathName());
    }
    runWithin (GetParam(), {}, "empty input");
}

INSTANTIATE_TEST_SUITE_P (Targets, FuzzCorpus, ::testing::ValuesIn (fuzz::allTargets),
                          [] (const ::testing::TestParamInfo<fuzz::NamedTarget>& target) { return std::string (target.param.name); });
