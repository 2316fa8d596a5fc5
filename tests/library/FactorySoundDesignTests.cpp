// The content of the factory bank: every record is a valid, distinct sound.

#include "common/SoundParameters.h"
#include "library/FactorySounds.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
using mirn::factorySounds;
using mirn::soundParameters;

juce::String lowerText (const mirn::FactorySound& sound)
{
    return (juce::String (sound.name) + " " + sound.family + " " + sound.description).toLowerCase();
}

bool isTabled (const mirn::FactorySound& sound)
{
    const juce::String name (sound.name);
    return name == "First Light Beyond Sol" || name == "Saturn at Dawn" || name == "Night over Titan";
}

// A value between two steps of its parameter would be moved when the sound is
// applied, and the sound would no longer read back as stored.
TEST (FactorySoundDesign, EveryValueSitsOnItsParameterGrid)
{
    const auto& table = soundParameters();
    for (const auto& sound : factorySounds())
        for (int p = 0; p < mirn::numSoundParameters; ++p)
        {
            const auto& row = table[(size_t) p];
            const double steps = (sound.values[(size_t) p] - row.minimum) / row.interval;
            EXPECT_NEAR (steps, std::round (steps), std::max (1.0e-3, steps * 1.0e-6)) << sound.name << " " << row.id;
        }
}

TEST (FactorySoundDesign, DescriptionsAreSingleDistinctSentences)
{
    juce::StringArray seen;
    for (const auto& sound : factorySounds())
    {
        const juce::String text (sound.description);
        SCOPED_TRACE (sound.name);
        EXPECT_TRUE (text.isNotEmpty() && juce::CharacterFunctions::isUpperCase (text[0]));
        EXPECT_TRUE (text.endsWith ("."));
        EXPECT_FALSE (text.dropLastCharacters (1).containsAnyOf (".!?"));
        EXPECT_FALSE (seen.contains (text));
        seen.add (text);
    }
}

// The three fixed voicings keep their own texts; the first of them names a
// glass fifth as well.
TEST (FactorySoundDesign, OnlySilicaCathedralPairsGlassWithFifths)
{
    for (const auto& sound : factorySounds())
    {
        if (isTabled (sound))
            continue;
        const auto text = lowerText (sound);
        const bool glassFifth = text.contains ("glass") && text.contains ("fifth");
        EXPECT_EQ (glassFifth, juce::String (sound.name) == "Silica Cathedral") << sound.name;
        if (juce::String (sound.name) == "Silica Cathedral")
        {
            EXPECT_EQ (juce::String (sound.description), "Glass fifths bloom into a large stereo hall.");
        }
    }
}

// Each pair of sounds differs clearly in at least a few controls: the distance
// between their values, each scaled to its range, is well above rounding.
TEST (FactorySoundDesign, NoTwoSoundsAreNearCopies)
{
    const auto& table = soundParameters();
    const auto& bank = factorySounds();
    for (size_t a = 0; a < bank.size(); ++a)
        for (size_t b = a + 1; b < bank.size(); ++b)
        {
            double sum = 0.0;
            for (size_t p = 0; p < (size_t) mirn::numSoundParameters; ++p)
            {
                const double d = (bank[a].values[p] - bank[b].values[p]) / (table[p].maximum - table[p].minimum);
                sum += d * d;
            }
            EXPECT_GT (std::sqrt (sum), 0.15) << bank[a].name << " / " << bank[b].name;
        }
}
} // namespace
