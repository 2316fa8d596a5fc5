/*
 * Checks how evolveSound moves seven parameters in normalised 0 to 1 units, from three step
 * amounts: timbre, motion and room. Explicit steps pin down the scaling and the folding at the
 * range ends, and random steps are held to their bounds and ratios. The last test covers the
 * identity that an evolved sound takes on and the values that must stay put.
 */
#include "StateTestSupport.h"

using namespace statetest;

namespace
{
float normalised (MirnProcessor& p, const char* id) { return parameter (p, id).getValue(); }
void setNormalised (MirnProcessor& p, const char* id, float v) { parameter (p, id).setValueNotifyingHost (v); }
} // namespace

class SoundVariation : public ProcessorTest
{
};

TEST_F (SoundVariation, StepsReflectAtBothEndsOfTheNormalisedRange)
{
    // Each step is its amount times a factor for that parameter, then folded: x above 1 becomes 2
    // - x, and x below 0 becomes -x. Period uses -0.45, so motion -0.2 gives +0.09 and 0.95 ends
    // at 0.96. Bloom uses 0.75, so room 0.1 gives +0.075.
    const struct
    {
        const char* id;
        float start;
        float expected;
    } moves[] = {
        // timbre +0.15, motion -0.2, room +0.1
        { "spectrum", 0.95f, 0.9f },  // 1.1 folds back to 0.9
        { "cutoff", 0.5f, 0.5975f },  // + 0.65 x 0.15
        { "drift", 0.05f, 0.15f },    // -0.15 folds back to 0.15
        { "wander", 0.1f, 0.05f },    // 0.1 - 0.15 = -0.05 folds to 0.05
        { "period", 0.95f, 0.96f },   // 0.95 + 0.09 = 1.04 folds to 0.96
        { "space", 0.3f, 0.4f },
        { "bloom", 0.3f, 0.375f },
    };

    MirnProcessor p;
    for (const auto& m : moves)
        setNormalised (p, m.id, m.start);

    GestureCounter gestures (p);
    p.evolveSound (0.15f, -0.2f, 0.1f);

    for (const auto& m : moves)
        EXPECT_NEAR (normalised (p, m.id), m.expected, 2e-3f) << m.id;
    // One gesture for each of the seven rows above.
    EXPECT_EQ (gestures.begun, 7);
    EXPECT_EQ (gestures.ended, 7);
}

TEST_F (SoundVariation, RandomStepsStayWithinTheirBoundsAndKeepTheirRatios)
{
    MirnProcessor p;
    for (int round = 0; round < 40; ++round)
    {
        // Starting from the middle keeps folding out of the measurement: the largest step, 0.22,
        // stays between 0.28 and 0.72.
        for (auto* id : { "spectrum", "cutoff", "drift", "wander", "period", "space", "bloom" })
            setNormalised (p, id, 0.5f);
        p.evolveSound();

        // Spectrum, drift and space take their amount unscaled, so their moves reveal the three
        // random draws. The sign is free, hence the absolute values below.
        const float timbre = normalised (p, "spectrum") - 0.5f;
        const float motion = normalised (p, "drift") - 0.5f;
        const float room = normalised (p, "space") - 0.5f;
        EXPECT_GE (std::abs (timbre), 0.09f - 1e-3f);
        EXPECT_LE (std::abs (timbre), 0.19f + 1e-3f);
        EXPECT_GE (std::abs (motion), 0.1f - 1e-3f);
        EXPECT_LE (std::abs (motion), 0.22f + 1e-3f);
        EXPECT_GE (std::abs (room), 0.06f - 1e-3f);
        EXPECT_LE (std::abs (room), 0.14f + 1e-3f);
        // Followers must use the same draw as their leader. A motion of 0.2 moves wander by 0.15
        // and period by -0.09, the opposite way.
        EXPECT_NEAR (normalised (p, "cutoff") - 0.5f, 0.65f * timbre, 3e-3f);
        EXPECT_NEAR (normalised (p, "wander") - 0.5f, 0.75f * motion, 3e-3f);
        EXPECT_NEAR (normalised (p, "period") - 0.5f, -0.45f * motion, 3e-3f);
        EXPECT_NEAR (normalised (p, "bloom") - 0.5f, 0.75f * room, 3e-3f);
    }
}

TEST_F (SoundVariation, EvolvedSoundIsAUserSoundNamedOnce)
{
    MirnProcessor p;
    p.setSoundIdentity ("Nebula", 12, 1.25f);
    setPlainValue (p, "master", -9.0f);
    const auto untouched = sessionOnlyValues (p);

    // The second pass starts from a name that already ends in the suffix, which must not be added
    // again. Index 12 becomes -1 while the trim stays.
    for (int i = 1; i <= 2; ++i)
    {
        const int serial = p.soundSerial.load();
        p.evolveSound();
        EXPECT_EQ (p.currentSoundName(), "Nebula / Evolved");
        EXPECT_EQ (p.factoryIndex.load(), -1);
        EXPECT_EQ (p.trimDb.load(), 1.25f);
        EXPECT_EQ (p.soundSerial.load(), serial + 1);
    }
    EXPECT_NEAR (plainValue (p, "master"), -9.0f, 1e-4f);
    EXPECT_EQ (sessionOnlyValues (p), untouched);
}
