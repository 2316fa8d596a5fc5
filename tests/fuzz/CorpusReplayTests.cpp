// Runs every fuzz target over its committed corpus and over the inputs that
// once broke it, so those cases stay covered in ordinary test runs.

#include "FuzzTargets.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

namespace
{
class FuzzCorpus : public ::testing::TestWithParam<fuzz::NamedTarget>
{
};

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
        GetParam().run (static_cast<const uint8_t*> (bytes.getData()), bytes.getSize());
    }
    GetParam().run (nullptr, 0);
}

INSTANTIATE_TEST_SUITE_P (Targets, FuzzCorpus, ::testing::ValuesIn (fuzz::allTargets),
                          [] (const ::testing::TestParamInfo<fuzz::NamedTarget>& target) { return std::string (target.param.name); });
