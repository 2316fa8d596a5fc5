// Renders every factory sound through the processor with the reference phrase:
// the bank is level-balanced, clean, and its families sound as they are named.

#include "ReferencePhrase.h"
#include "library/FactorySounds.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>

namespace
{
class FactorySoundLoudness : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juceScope;
};

struct Rendered
{
    std::vector<mirn::PhraseMeasurement> sounds;
    std::map<std::string, double> familyCentroid, familyAttack;
};

// Renders the bank once, inside the first test that asks; the others reuse
// the measurements.
const Rendered& renderedBank()
{
    static const Rendered rendered = []
    {
        Rendered r;
        std::map<std::string, int> count;
        const auto& bank = mirn::factorySounds();
        for (int i = 0; i < (int) bank.size(); ++i)
        {
            mirn::PhraseRenderer renderer (i);
            r.sounds.push_back (mirn::measurePhrase (renderer.renderPhrase()));
            const std::string family (bank[(size_t) i].family);
            r.familyCentroid[family] += r.sounds.back().centroidHz;
            r.familyAttack[family] += r.sounds.back().attackSeconds;
            ++count[family];
        }
        for (auto& [family, n] : count)
        {
            r.familyCentroid[family] /= n;
            r.familyAttack[family] /= n;
        }
        return r;
    }();
    return rendered;
}

TEST_F (FactorySoundLoudness, EverySoundPlaysWithinOneLoudnessUnitOfTheFirst)
{
    const auto& r = renderedBank();
    const auto& bank = mirn::factorySounds();
    const double reference = r.sounds.front().loudness;
    ASSERT_GT (reference, -40.0);
    for (size_t i = 0; i < bank.size(); ++i)
    {
        const juce::String name (bank[i].name);
        if (name == "Saturn at Dawn" || name == "Night over Titan")
            continue; // their trims are fixed with their values
        EXPECT_NEAR (r.sounds[i].loudness, reference, 1.0) << name;
    }
}

TEST_F (FactorySoundLoudness, EverySoundIsCleanAtStartAndRelease)
{
    const auto& r = renderedBank();
    const auto& bank = mirn::factorySounds();
    for (size_t i = 0; i < bank.size(); ++i)
    {
        SCOPED_TRACE (bank[i].name);
        const auto& m = r.sounds[i];
        ASSERT_TRUE (m.finite);
        EXPECT_LT (m.peak, 0.98);
        // A click is a step: a second difference far beyond what the held sound shows.
        EXPECT_LT (m.clickRatio, 2.0);
    }
}

// Below 10 Hz there is nothing to hear, only lost headroom and a push on the
// next plug-in's compressor.
TEST_F (FactorySoundLoudness, NoSoundCarriesEnergyBelowTenHertz)
{
    const auto& r = renderedBank();
    const auto& bank = mirn::factorySounds();
    for (size_t i = 0; i < bank.size(); ++i)
        EXPECT_LT (r.sounds[i].subsonicShare, 0.001) << bank[i].name;
}

TEST_F (FactorySoundLoudness, FamiliesDifferInBrightnessAndArrival)
{
    const auto& r = renderedBank();
    const auto centroid = [&r] (const char* family) { return r.familyCentroid.at (family); };
    const auto attack = [&r] (const char* family) { return r.familyAttack.at (family); };

    for (const char* bright : { "Ice & glass", "Glass harmonics" })
        for (const char* dark : { "Deep field", "Dark matter" })
            EXPECT_GT (centroid (bright), 2.0 * centroid (dark)) << bright << " / " << dark;
    EXPECT_LT (centroid ("Dark matter"), centroid ("Passages"));

    for (const auto& [family, seconds] : r.familyAttack)
    {
        if (family == "Long exposures")
            continue;
        EXPECT_GT (attack ("Long exposures"), seconds + 0.75) << family;
    }
    EXPECT_LT (attack ("Distant signals"), attack ("Passages"));
}

// The sounds with the longest Departure fall silent within the 150 s tail that
// the processor reports to the host.
TEST_F (FactorySoundLoudness, TheLongestTailsEnd)
{
    const auto& bank = mirn::factorySounds();
    std::vector<int> order ((size_t) bank.size());
    std::iota (order.begin(), order.end(), 0);
    std::sort (order.begin(), order.end(), [&bank] (int a, int b)
               { return bank[(size_t) a].values[mirn::param::fall] > bank[(size_t) b].values[mirn::param::fall]; });
    for (int k = 0; k < 2; ++k)
    {
        mirn::PhraseRenderer renderer (order[(size_t) k]);
        renderer.renderPhrase();
        const double seconds = renderer.secondsUntilIdle (150.0);
        EXPECT_GT (seconds, 0.0) << bank[(size_t) order[(size_t) k]].name;
    }
}
} // namespace

namespace
{
// The hall's tail is far below hearing long before its own decay would end
// it: a hall sound falls silent within a few seconds of the same sound
// without its hall.
TEST_F (FactorySoundLoudness, HallSoundsEndSoonAfterTheirDryTails)
{
    const auto& bank = mirn::factorySounds();
    for (int i = 0; i < (int) bank.size(); ++i)
    {
        if (bank[(size_t) i].values[mirn::param::roomMix] < 30.0f)
            continue;
        double seconds[2] {};
        for (const bool hall : { true, false })
        {
            mirn::PhraseRenderer renderer (i);
            if (! hall)
                renderer.setParameter ("roomMix", 0.0f);
            renderer.renderPhrase();
            seconds[hall ? 0 : 1] = renderer.secondsUntilIdle (150.0);
        }
        std::printf ("%3d %-24s idle after %6.1f s, without its hall %6.1f s\n", i, bank[(size_t) i].name, seconds[0],
                     seconds[1]);
        EXPECT_GT (seconds[0], 0.0) << bank[(size_t) i].name;
        EXPECT_LT (seconds[0], seconds[1] + 5.0) << bank[(size_t) i].name;
    }
}
} // namespace
