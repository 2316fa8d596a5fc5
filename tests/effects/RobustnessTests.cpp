#include "ChainRig.h"

#include <cfloat>
#include <gtest/gtest.h>

namespace mirn::test
{
namespace
{
// A short tail: nothing audible should remain of it after a few seconds.
ParameterSnapshot shortTail()
{
    auto p = withEveryEffectAtItsMost();
    p[param::feedback] = 0.0f;
    p[param::decay] = 0.5f;
    p[param::roomMix] = 0.0f;
    return p;
}

// A loud noise burst, then silence, with the tide moving as it does in the engine.
Signal renderTail (float rate, const ParameterSnapshot& p, double seconds)
{
    ChainRig rig (rate, p);
    Signal s ((size_t) (seconds * rate));
    const auto burst = (size_t) rig.samples (0.5);
    addNoise (s.left, 0, burst, 1.0f, 9);
    addNoise (s.right, 0, burst, 1.0f, 10);
    for (size_t start = 0; start < s.size(); start += 32)
    {
        rig.process (s, start, std::min<size_t> (32, s.size() - start));
        rig.tidePhase += 32.0f / (8.0f * rate);
        rig.tidePhase -= std::floor (rig.tidePhase);
    }
    return s;
}
} // namespace

TEST (Robustness, LongTailsStayFiniteAtEveryRate)
{
    for (const float rate : { 8000.0f, 44100.0f, 96000.0f, 192000.0f, 384000.0f })
    {
        const auto s = renderTail (rate, withEveryEffectAtItsMost(), 8.0);
        size_t bad = 0;
        for (const auto* channel : { &s.left, &s.right })
            for (const float x : *channel)
                if (! std::isfinite (x) || std::fpclassify (x) == FP_SUBNORMAL || std::fabs (x) >= 0.98f)
                    ++bad;
        EXPECT_EQ (bad, 0u) << rate << " Hz";
        EXPECT_GT (peak (s.left, s.size() - (size_t) rate, s.size()), 1.0e-4) << rate << " Hz, the tail is still sounding";
    }
}

TEST (Robustness, ShortTailsFallFarBelowHearing)
{
    for (const float rate : { 8000.0f, 48000.0f, 192000.0f })
    {
        const auto s = renderTail (rate, shortTail(), 12.0);
        const auto lastSecond = s.size() - (size_t) rate;
        // Filter states may stop just above the smallest normal float, where
        // their next step would be subnormal and is flushed; that is silence.
        EXPECT_LT (peak (s.left, lastSecond, s.size()) + peak (s.right, lastSecond, s.size()), 1.0e-30) << rate << " Hz";
    }
}

TEST (Robustness, LongCallsAreSplitIntoPasses)
{
    const float rate = 48000.0f;
    ChainRig whole (rate, withEveryEffectAtItsMost());
    ChainRig passes (rate, withEveryEffectAtItsMost());
    Signal a (4000), b (4000);
    addNoise (a.left, 0, a.size(), 0.5f, 11);
    addNoise (a.right, 0, a.size(), 0.5f, 12);
    b = a;

    whole.chain.process (a.left.data(), a.right.data(), (int) a.size(), whole.params, 0.0f, 1.0f);
    passes.process (b);
    EXPECT_EQ (a.left, b.left);
    EXPECT_EQ (a.right, b.right);
}

} // namespace mirn::test
