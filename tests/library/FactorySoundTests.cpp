/*
 * Checks the factory bank as stored data and then what happens when a processor loads from it. The
 * bank tests fix the order of the families, the value ranges, three complete records and the wrap
 * of previous and next. The loading tests set up a MirnProcessor, call loadFactorySound or
 * loadRandomFactorySound, and read back parameters, identity, trim, serial and gesture counts.
 * Throughout, index -1 stands for a sound that is not in the bank, and a load must leave the
 * output level and the session values as they were.
 */
#include "core/StateTestSupport.h"

#include "library/FactorySounds.h"

#include <cmath>
#include <set>

using namespace statetest;

namespace
{
const auto& bank() { return mirn::factorySounds(); }

// Searches from the front and returns -1 for an unknown name. The juce::String makes this a
// comparison of text; == on two plain char pointers would compare addresses.
int indexOf (const char* name)
{
    for (int i = 0; i < mirn::numFactorySounds; ++i)
        if (juce::String (bank()[(size_t) i].name) == name)
            return i;
    return -1;
}

// One gesture's worth of tolerance: a plain value survives the trip through
// the normalised range up to the parameter's own snapping.
void expectSoundValues (MirnProcessor& p, const mirn::FactorySound& sound)
{
    const auto& table = mirn::soundParameters();
    for (int i = 0; i < mirn::numSoundParameters; ++i)
    {
        // Loading a sound leaves the output level alone, so the stored master value says nothing
        // about the processor.
        if (i == mirn::param::master)
            continue;
        const float expected = sound.values[(size_t) i];
        // The tolerance grows with the value: 2600 may be off by 0.26, while anything of size 1 or
        // less may be off by 0.0001.
        EXPECT_NEAR (plainValue (p, table[(size_t) i].id), expected, 1e-4f * std::max (1.0f, std::abs (expected)))
            << sound.name << " " << table[(size_t) i].id;
    }
}
} // namespace

TEST (FactoryBank, FamiliesRunInOrderWithTheirSizes)
{
    // Both ends of a range are inclusive. Five families of 6, nine of 8 and a last one of 6 make
    // 30 + 72 + 6 = 108, so the ranges cover the bank without gaps. Inserting or moving a sound
    // shifts every range after it.
    const struct
    {
        const char* family;
        int first;
        int last;
        const char* firstName;
    } families[] = {
        { "Passages", 0, 5, "First Light Beyond Sol" },      { "Deep field", 6, 11, "The Gravity Well" },
        { "Ice & glass", 12, 17, "Europa Under Ice" },       { "Nebulae", 18, 23, "Carina in Slow Motion" },
        { "Orbital tides", 24, 29, "Silent Ephemeris" },     { "Warm currents", 30, 37, "Amber Wake" },
        { "Rift drones", 38, 45, "Basalt Axis" },            { "Glass harmonics", 46, 53, "Arc Lamp Ice" },
        { "Choral fields", 54, 61, "Breath of Cygnus" },     { "Tape archives", 62, 69, "Worn Telemetry" },
        { "Magnetosphere", 70, 77, "Auroral Comb" },         { "Distant signals", 78, 85, "Beacon Forty Two" },
        { "Dark matter", 86, 93, "Unlit Meridian" },         { "Long exposures", 94, 101, "Thirty Second Sky" },
        { "Transit", 102, 107, "Saturn at Dawn" },
    };

    // Stops the test on a wrong size, since the fixed indices below would otherwise read past the
    // end.
    ASSERT_EQ (bank().size(), 108u);
    for (const auto& f : families)
    {
        EXPECT_STREQ (bank()[(size_t) f.first].name, f.firstName);
        for (int i = f.first; i <= f.last; ++i)
            EXPECT_STREQ (bank()[(size_t) i].family, f.family) << i;
    }
    EXPECT_STREQ (bank()[3].name, "Vanishing Terminator");
    EXPECT_STREQ (bank()[105].name, "Night over Titan");
    EXPECT_STREQ (bank()[107].name, "The Last Transmission");

    // A repeated name collapses in the set and leaves fewer than 108 entries.
    std::set<std::string> names;
    for (const auto& s : bank())
        names.insert (s.name);
    EXPECT_EQ (names.size(), 108u);
}

TEST (FactoryBank, EverySoundIsPlayableAsStored)
{
    const auto& table = mirn::soundParameters();
    for (int n = 0; n < mirn::numFactorySounds; ++n)
    {
        const auto& s = bank()[(size_t) n];
        SCOPED_TRACE (s.name);
        EXPECT_GT (std::strlen (s.description), 10u);
        EXPECT_LE (std::abs (s.trimDb), 12.0f); // a sound that needs more is mis-voiced
        EXPECT_EQ (s.values[mirn::param::master], -6.0f);
        for (int i = 0; i < mirn::numSoundParameters; ++i)
        {
            const auto& row = table[(size_t) i];
            EXPECT_GE (s.values[(size_t) i], row.minimum) << row.id;
            EXPECT_LE (s.values[(size_t) i], row.maximum) << row.id;
            // The first 30 sounds, which are the first five families, keep every parameter after
            // master at its default.
            if (n < 30 && i > mirn::param::master)
            {
                EXPECT_EQ (s.values[(size_t) i], row.defaultValue) << row.id;
            }
        }
    }
}

TEST (FactoryBank, TellingRowsHoldTheirExactValues)
{
    const struct
    {
        const char* name;
        std::array<float, mirn::numSoundParameters> values;
        float trimDb;
        const char* description;
    } rows[] = {
        { "First Light Beyond Sol",
          { 35, 82, 30, 39, 9, 2600, 2, 12, 3.6f, 13, 47, 45, 1.15f, 26, 8.4f, 48, 20, 575, 37, 106, 48, 11, 54, 46, -6,
            0, 64, 42, 84, 0, 0.32f, 3.8f, 118, 0, 9, 6800, 12, 0, 0.14f, 3.6f, 24, 0 },
          -0.922f, "A centred low star opens into soft strings and a far-off glass fifth." },
        { "Saturn at Dawn",
          { 41, 84, 38, 33, 10, 2240, 1.5f, 14, 3.8f, 16, 36, 32, 1.25f, 22, 10, 49, 19, 790, 33, 106, 51, 13, 51, 68, -6,
            19, 66, 55, 90, 29, 0.11f, 3.2f, 112, 11, 7, 4500, 9, 0, 0.15f, 3, 22, 56 },
          0.74001f, "Velvet strings open into a bright fifth above a steady low octave." },
        { "Night over Titan",
          { 56, 78, 26, 64, 15, 1140, 1, 68, 7.6f, 19, 66, 25, 0.75f, 46, 16, 38, 17, 944, 37, 96, 59, 16, 68, 28, -6,
            14, 74, 62, 79, 19, 0.065f, 5, 74, 23, 6, 2100, 21, 21, 0.031f, 3.7f, -48, 62 },
          3.06961f, "Muted reeds and a long mirn of dust above a dark octave." },
    };

    // Values are compared exactly, because they come straight from the bank and never pass through
    // a parameter's normalised range.
    for (const auto& r : rows)
    {
        const int index = indexOf (r.name);
        // Must stop the test: -1 cast to size_t would become a huge index.
        ASSERT_GE (index, 0) << r.name;
        const auto& s = bank()[(size_t) index];
        EXPECT_EQ (s.values, r.values) << r.name;
        EXPECT_EQ (s.trimDb, r.trimDb) << r.name;
        EXPECT_STREQ (s.description, r.description);
    }
}

TEST (FactoryBank, PreviousAndNextWrap)
{
    const struct
    {
        // From -1, next goes to the first sound and previous to the last. Plain modular arithmetic
        // is not enough for the latter: (-1 - 1 + 108) % 108 is 106, not 107.
        int current, previous, next;
    } cases[] = { { 0, 107, 1 }, { 107, 106, 0 }, { -1, 107, 0 }, { 50, 49, 51 } };
    for (const auto& c : cases)
    {
        EXPECT_EQ (mirn::previousFactorySound (c.current), c.previous) << c.current;
        EXPECT_EQ (mirn::nextFactorySound (c.current), c.next) << c.current;
    }
}

class FactorySoundLoading : public ProcessorTest
{
};

TEST_F (FactorySoundLoading, NewInstanceStartsOnTheFirstSound)
{
    MirnProcessor p;
    EXPECT_EQ (p.currentSoundName(), "First Light Beyond Sol");
    EXPECT_EQ (p.factoryIndex.load(), 0);
    EXPECT_FLOAT_EQ (p.trimDb.load(), -0.922f);
    EXPECT_FLOAT_EQ (plainValue (p, "master"), -6.0f);
    expectSoundValues (p, bank()[0]);
}

TEST_F (FactorySoundLoading, AppliesTheSoundAndLeavesTheSessionAlone)
{
    // A fresh processor for each index keeps one load from hiding what the next one fails to set.
    for (int index = 0; index < mirn::numFactorySounds; ++index)
    {
        MirnProcessor p;
        setPlainValue (p, "master", -20.0f);
        setPlainValue (p, "echoSync", 4.0f);
        setPlainValue (p, "orbitDepth", 70.0f);
        // Taken after the three changes above, so a later difference can only come from the load.
        const auto untouched = sessionOnlyValues (p);
        // The serial must rise by exactly one per load, not once per parameter.
        const int serial = p.soundSerial.load();

        // Created after the setup so that the setup's own changes are not counted.
        GestureCounter gestures (p);
        p.loadFactorySound (index);

        const auto& sound = bank()[(size_t) index];
        expectSoundValues (p, sound);
        EXPECT_NEAR (plainValue (p, "master"), -20.0f, 1e-4f);
        EXPECT_EQ (plainValue (p, "echoSync"), 0.0f);
        EXPECT_EQ (sessionOnlyValues (p), untouched);
        EXPECT_EQ (p.currentSoundName(), sound.name);
        EXPECT_EQ (p.factoryIndex.load(), index);
        EXPECT_EQ (p.trimDb.load(), sound.trimDb);
        EXPECT_EQ (p.soundSerial.load(), serial + 1);
        // 41 sound parameters and the echo clock, one gesture each.
        EXPECT_EQ (gestures.begun, 42);
        // Every gesture begun must also be ended, or a host would see a control still being held.
        EXPECT_EQ (gestures.ended, 42);
    }
}

TEST_F (FactorySoundLoading, SoundThreeUsesNoEffectModules)
{
    MirnProcessor p;
    // A new processor starts on sound 0, whose rows after master are already at their defaults.
    // Moving these controls to 17 first makes a load that skipped them visible.
    for (auto* id : { "roomMix", "chorusMix", "satMix", "flangerMix", "orbitDepth", "satDrive" })
        setPlainValue (p, id, 17.0f);
    p.loadFactorySound (3);
    for (auto* id : { "roomMix", "chorusMix", "satMix", "flangerMix", "orbitDepth" })
        EXPECT_EQ (plainValue (p, id), 0.0f) << id;
    const auto& table = mirn::soundParameters();
    for (int i = mirn::param::master + 1; i < mirn::numSoundParameters; ++i)
        EXPECT_NEAR (plainValue (p, table[(size_t) i].id), table[(size_t) i].defaultValue, 1e-4f) << table[(size_t) i].id;
}

TEST_F (FactorySoundLoading, EchoSyncOffStaysOffWithoutAGesture)
{
    MirnProcessor p;
    GestureCounter gestures (p);
    // Sounds 0 and 20 both hold defaults after master, yet 41 gestures are expected: sound
    // parameters get one even when their value stays the same, while the echo clock is skipped
    // when it is already off.
    p.loadFactorySound (20);
    EXPECT_EQ (plainValue (p, "echoSync"), 0.0f);
    EXPECT_EQ (gestures.begun, 41);
}

TEST_F (FactorySoundLoading, IndexOutsideTheBankChangesNothing)
{
    MirnProcessor p;
    const auto before = captureState (p);
    // 108 is the first index past the end.
    p.loadFactorySound (108);
    p.loadFactorySound (-1);
    EXPECT_EQ (captureState (p), before);
}

TEST_F (FactorySoundLoading, RandomSoundNeverRepeatsAndReachesTheWholeBankFromAUserSound)
{
    MirnProcessor p;
    std::set<int> fromFive, fromUser;
    for (int i = 0; i < 400; ++i)
    {
        // Reloaded on every pass so that each draw starts from sound 5, the one it must avoid.
        p.loadFactorySound (5);
        p.loadRandomFactorySound();
        fromFive.insert (p.factoryIndex.load());
    }
    EXPECT_EQ (fromFive.count (5), 0u);
    // 400 even draws from the 107 other sounds would miss about 2 or 3 of them, so 90 leaves ample
    // room for chance.
    EXPECT_GT (fromFive.size(), 90u);

    for (int i = 0; i < 2000; ++i)
    {
        // Reset on every pass, because the random load puts a bank index back. With -1 there is no
        // current sound to exclude, so all 108 can be drawn. Over 2000 even draws the chance of
        // missing any of them is about one in a million.
        p.setSoundIdentity ("Mine", -1, 0.0f);
        p.loadRandomFactorySound();
        fromUser.insert (p.factoryIndex.load());
    }
    EXPECT_EQ (fromUser.size(), 108u);
}
