/*
 * Runs signals through the effect chain, or calls the limiter directly, to check stereo width,
 * master gain, trim and limiting. Constant input with dry parameters reduces most expectations to
 * arithmetic on one sample, while a noise burst with effects on checks that zero width still holds
 * in a tail.
 */
#include "ChainRig.h"

#include <cfloat>
#include <gtest/gtest.h>

namespace mirn::test
{
namespace
{
constexpr float rate = 48000.0f;

// Runs a constant stereo value through the chain and returns the last output.
std::pair<float, float> steadyOutput (ChainRig& rig, float left, float right)
{
    Signal s (64);
    std::fill (s.left.begin(), s.left.end(), left);
    std::fill (s.right.begin(), s.right.end(), right);
    rig.process (s);
    return { s.left.back(), s.right.back() };
}
} // namespace

TEST (OutputStage, WidthScalesTheSideSignal)
{
    // Input mid 0.15, side 0.05.
    for (const float width : { 0.0f, 50.0f, 100.0f, 140.0f })
    {
        auto p = dryParameters();
        p[param::width] = width;
        ChainRig rig (rate, p);
        const auto [l, r] = steadyOutput (rig, 0.2f, 0.1f);
        // Width in percent scales only the side signal: at 140 the side becomes 0.07, giving 0.22
        // left and 0.08 right. Both stay below 0.78, where the limiter still passes values
        // unchanged.
        EXPECT_NEAR (l, 0.15 + 0.05 * width / 100.0, 1.0e-6) << "width " << width;
        EXPECT_NEAR (r, 0.15 - 0.05 * width / 100.0, 1.0e-6) << "width " << width;
    }
}

TEST (OutputStage, ZeroWidthGivesIdenticalChannels)
{
    auto p = ParameterSnapshot::defaults(); // echo and diffusion on
    p[param::width] = 0.0f;
    p[param::chorusMix] = 50.0f;
    ChainRig rig (rate, p);
    Signal s ((size_t) rate);
    // Different seeds make the channels differ at the input, so equal outputs can only come from
    // the width setting.
    addNoise (s.left, 0, 4800, 0.5f, 7);
    addNoise (s.right, 0, 4800, 0.5f, 8);
    rig.process (s);
    EXPECT_EQ (s.left, s.right);
    // The burst ends at sample 4800, so sound after 24000 is tail. This keeps the equality above
    // from passing on silence alone.
    EXPECT_GT (peak (s.left, 24000, s.size()), 1.0e-3);
}

TEST (OutputStage, GainAndLimiter)
{
    struct Case
    {
        float input, master, trim, expected;
    };
    // Above 0.78 the excess d is bent to 0.2 * d / (d + 0.2); an input of 2 has d = 1.22. The
    // -6.0206 dB case halves its input, and 6 dB multiplies by 1.99526.
    for (const Case c : { Case { 0.5f, 0.0f, 1.0f, 0.5f },
                          Case { 0.78f, 0.0f, 1.0f, 0.78f },
                          Case { 2.0f, 0.0f, 1.0f, 0.78f + 0.2f * 1.22f / 1.42f }, // about 0.952
                          Case { -2.0f, 0.0f, 1.0f, -(0.78f + 0.2f * 1.22f / 1.42f) },
                          Case { 0.25f, -6.0206f, 1.0f, 0.125f },
                          Case { 0.2f, 6.0f, 1.0f, 0.2f * 1.99526f },
                          Case { 0.4f, 0.0f, 0.5f, 0.2f } })
    {
        auto p = dryParameters();
        p[param::master] = c.master;
        ChainRig rig (rate, p);
        rig.trimGain = c.trim;
        const auto [l, r] = steadyOutput (rig, c.input, c.input);
        EXPECT_NEAR (l, c.expected, 1.0e-4) << c.input << " at " << c.master << " dB, trim " << c.trim;
        EXPECT_EQ (l, r);
    }
}

TEST (OutputStage, LimiterIsMonotonicAndNeverReachesItsCeiling)
{
    float previous = 0.0f;
    // The added 0.001 moves x off zero, and the 5 % growth then spans small and huge inputs in few
    // steps.
    for (float x = 0.0f; x < 1.0e4f; x = x * 1.05f + 0.001f)
    {
        const float y = OutputStage::limit (x);
        ASSERT_GE (y, previous) << x;
        ASSERT_LT (y, 0.98f) << x;
        ASSERT_EQ (OutputStage::limit (-x), -y);
        previous = y;
    }
    EXPECT_GT (previous, 0.979f);
    EXPECT_NEAR (OutputStage::limit (2.0f), 0.952f, 0.0005f);
}

} // namespace mirn::test
