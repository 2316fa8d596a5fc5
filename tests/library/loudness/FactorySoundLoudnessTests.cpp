// Renders every factory sound through the processor as musicians play it:
// the bank is level-balanced however it is played, keeps its headroom, holds
// together in mono, is clean, and its families sound as they are named.

#include "PlayingMeasures.h"
#include "library/FactorySounds.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <thread>

namespace
{
class FactorySoundLoudness : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juceScope;
};

struct Rendered
{
    std::vector<mirn::PlayingMeasurement> playing;
    std::map<std::string, double> familyCentroid, familyAttack;
};

// Renders the bank once, on a few threads, inside the first test that asks;
// the others reuse the measurements.
const Rendered& renderedBank()
{
    static const Rendered rendered = []
    {
        Rendered r;
        r.playing = mirn::measureBank ((int) std::clamp (std::thread::hardware_concurrency(), 1u, 4u));
        std::map<std::string, int> count;
        const auto& bank = mirn::factorySounds();
        for (size_t i = 0; i < bank.size(); ++i)
        {
            const std::string family (bank[i].family);
            r.familyCentroid[family] += r.playing[i].phrase.centroidHz;
            r.familyAttack[family] += r.playing[i].phrase.attackSeconds;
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
} // namespace

// A musician stepping through the bank with the phrase, a chord held for a
// moment or a chord held long hears no sound jump out or fall away.
TEST_F (FactorySoundLoudness, EverySoundLiesWithinTwoLoudnessUnitsOfTheBankMedianHoweverItIsPlayed)
{
    const auto& r = renderedBank();
    const auto& bank = mirn::factorySounds();
    struct Measure
    {
        const char* what;
        double mirn::PlayingMeasurement::*reading;
    };
    const Measure measures[] = { { "chord held 6 s", &mirn::PlayingMeasurement::shortHoldLoudness },
                                 { "chord held 20 s", &mirn::PlayingMeasurement::longHoldLoudness } };
    std::vector<double> phrase;
    for (const auto& m : r.playing)
        phrase.push_back (m.phrase.loudness);
    const double phraseMedian = mirn::median (phrase);
    ASSERT_GT (phraseMedian, -40.0);
    for (size_t i = 0; i < bank.size(); ++i)
        EXPECT_NEAR (phrase[i], phraseMedian, 2.0) << bank[i].name << ", reference phrase";

    for (const auto& measure : measures)
    {
        std::vector<double> readings;
        for (const auto& m : r.playing)
            readings.push_back (m.*measure.reading);
        const double centre = mirn::median (readings);
        for (size_t i = 0; i < bank.size(); ++i)
            EXPECT_NEAR (readings[i], centre, 2.0) << bank[i].name << ", " << measure.what;
    }
}

// Eight notes over the keyboard at velocity 110, held until every swell has
// arrived, stay 3 dB below full scale between the samples too, and so never
// reach the output limiter's knee at 0.78.
TEST_F (FactorySoundLoudness, AWideLoudChordKeepsThreeDecibelsOfHeadroom)
{
    const auto& r = renderedBank();
    const auto& bank = mirn::factorySounds();
    for (size_t i = 0; i < bank.size(); ++i)
    {
        EXPECT_LE (r.playing[i].wideTruePeak, -3.0) << bank[i].name;
        EXPECT_LT (r.playing[i].widePeak, 0.78) << bank[i].name;
    }
}

// Summed to mono, no second of the phrase or of a held chord, tails included,
// loses more than two unrelated channels would.
TEST_F (FactorySoundLoudness, NoSecondCancelsInMono)
{
    const auto& r = renderedBank();
    const auto& bank = mirn::factorySounds();
    for (size_t i = 0; i < bank.size(); ++i)
    {
        EXPECT_GE (r.playing[i].monoPhrase, -3.0) << bank[i].name << ", reference phrase";
        EXPECT_GE (r.playing[i].monoChord, -3.0) << bank[i].name << ", held chord";
    }
}

TEST_F (FactorySoundLoudness, EverySoundIsCleanAtStartAndRelease)
{
    const auto& r = renderedBank();
    const auto& bank = mirn::factorySounds();
    for (size_t i = 0; i < bank.size(); ++i)
    {
        SCOPED_TRACE (bank[i].name);
        const auto& m = r.playing[i].phrase;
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
        EXPECT_LT (r.playing[i].phrase.subsonicShare, 0.001) << bank[i].name;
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

    // The long exposures arrive the slowest; their swells are short enough
    // that a chord held a few seconds already sounds.
    for (const auto& [family, seconds] : r.familyAttack)
    {
        if (family == "Long exposures")
            continue;
        EXPECT_GT (attack ("Long exposures"), seconds + 0.2) << family;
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
