#include "ChainRig.h"

#include <gtest/gtest.h>

namespace mirn::test
{
namespace
{
constexpr float rate = 48000.0f;

ParameterSnapshot networkParameters (float decay, float damping)
{
    auto p = dryParameters();
    p[param::space] = 100.0f;
    p[param::decay] = decay;
    p[param::damping] = damping;
    p[param::predelay] = 0.0f;
    return p;
}

// The chain's output after a 50 ms noise burst into the network.
Signal burstTail (const ParameterSnapshot& p, double seconds)
{
    ChainRig rig (rate, p);
    Signal s ((size_t) rig.samples (seconds));
    addNoise (s.left, 0, (size_t) rig.samples (0.05), 0.5f, 1);
    addNoise (s.right, 0, (size_t) rig.samples (0.05), 0.5f, 2);
    rig.process (s);
    return s;
}
} // namespace

TEST (DiffusionNetwork, LowFrequencyDecayFollowsAfterglow)
{
    for (const float decay : { 3.0f, 10.0f })
    {
        const auto s = burstTail (networkParameters (decay, 0.0f), 0.6 + 0.5 * decay);
        const double t60 = decayTime (s, 150.0, rate, 0.5, 0.5 + 0.5 * decay);
        EXPECT_NEAR (t60, decay, 0.1 * decay) << "decay " << decay;
    }
}

TEST (DiffusionNetwork, AbsorptionShortensOnlyTheHighs)
{
    const auto open = burstTail (networkParameters (10.0f, 0.0f), 4.0);
    const auto damped = burstTail (networkParameters (10.0f, 50.0f), 4.0);

    const double lowOpen = decayTime (open, 150.0, rate, 0.3, 4.0);
    const double lowDamped = decayTime (damped, 150.0, rate, 0.3, 4.0);
    const double highOpen = decayTime (open, 6000.0, rate, 0.1, 0.6);
    const double highDamped = decayTime (damped, 6000.0, rate, 0.1, 0.6);

    EXPECT_NEAR (lowDamped, lowOpen, 0.08 * lowOpen);
    EXPECT_GT (lowOpen, 8.0);
    EXPECT_GT (highOpen, 2.5); // little high loss without absorption
    EXPECT_LT (highDamped, 0.3 * highOpen);
}

TEST (DiffusionNetwork, NoSendNoField)
{
    for (const float space : { 0.0f, 100.0f })
    {
        auto p = networkParameters (10.0f, 0.0f);
        p[param::space] = space;
        ChainRig rig (rate, p);
        Signal s ((size_t) rig.samples (1.0));
        s.left[0] = s.right[0] = 0.5f;
        rig.process (s);
        if (space == 0.0f)
            EXPECT_EQ (peak (s.left, 1, s.size()) + peak (s.right, 1, s.size()), 0.0);
        else
            EXPECT_GT (peak (s.left, 1, s.size()), 1.0e-3);
    }
}

TEST (DiffusionNetwork, PreDelayIsAtLeastOneSample)
{
    auto onsetAfter = [] (float predelayMs)
    {
        auto p = networkParameters (10.0f, 0.0f);
        p[param::predelay] = predelayMs;
        ChainRig rig (rate, p);
        Signal s ((size_t) rig.samples (0.5));
        s.left[0] = s.right[0] = 0.5f;
        rig.process (s);
        return firstAbove (s.left, 1, 0.0f);
    };

    const size_t shortest = onsetAfter (0.0f);
    ASSERT_LT (shortest, (size_t) rate);
    // 10 ms and 210 ms are 480 and 10080 samples; the shortest is one sample.
    EXPECT_EQ (onsetAfter (10.0f) - shortest, 479u);
    EXPECT_EQ (onsetAfter (210.0f) - shortest, 10079u);
}

TEST (DiffusionNetwork, PreDelayChangeGlides)
{
    // The time goes from 0 to 210 ms as an impulse enters; the impulse leaves
    // the pre-delay where the gliding delay (85 ms time constant) meets its age.
    auto onset = [] (bool change)
    {
        auto p = networkParameters (10.0f, 0.0f);
        ChainRig rig (rate, p);
        if (change)
            rig.params[param::predelay] = 210.0f;
        Signal s ((size_t) rig.samples (0.5));
        s.left[0] = s.right[0] = 0.5f;
        rig.process (s);
        return (double) firstAbove (s.left, 1, 0.0f);
    };

    double crossing = 0.0;
    for (double t = 1.0e-6; t < 0.21; t += 1.0e-6)
        if (t >= 0.21 * (1.0 - std::exp (-t / 0.085)))
        {
            crossing = t;
            break;
        }
    ASSERT_LT (crossing, 0.19);
    EXPECT_NEAR ((onset (true) - onset (false)) / rate, crossing, 0.0005);
}

TEST (DiffusionNetwork, PreDelayGlideArrivesAtItsTimeAtEveryRate)
{
    // An impulse after the glide from 0 to 210 ms has settled (47 time
    // constants) comes out of the network on the same sample as one sent
    // into a network that started at 210 ms, however small the glide's last
    // steps. The threshold ignores what a delay short of its target by far
    // less than a sample leaks into the sample before.
    for (const float sampleRate : { 48000.0f, 192000.0f })
    {
        auto onsetAfterImpulse = [sampleRate] (float startMs)
        {
            auto p = networkParameters (10.0f, 0.0f);
            p[param::predelay] = startMs;
            ChainRig rig (sampleRate, p);
            rig.params[param::predelay] = 210.0f;
            Signal s ((size_t) rig.samples (4.3));
            const auto impulseAt = (size_t) rig.samples (4.0);
            s.left[impulseAt] = s.right[impulseAt] = 0.5f;
            rig.process (s);
            return firstAbove (s.left, impulseAt + 1, 1.0e-6f) - impulseAt;
        };
        EXPECT_EQ (onsetAfterImpulse (0.0f), onsetAfterImpulse (210.0f)) << sampleRate << " Hz";
    }
}

TEST (DiffusionNetwork, ReturnIsStereo)
{
    const auto s = burstTail (networkParameters (3.0f, 20.0f), 1.0);
    double sumLL = 0, sumRR = 0, sumLR = 0;
    for (size_t i = (size_t) (0.2 * rate); i < s.size(); ++i)
    {
        sumLL += s.left[i] * s.left[i];
        sumRR += s.right[i] * s.right[i];
        sumLR += s.left[i] * s.right[i];
    }
    EXPECT_NEAR (sumLL / sumRR, 1.0, 0.5);
    EXPECT_LT (std::fabs (sumLR) / std::sqrt (sumLL * sumRR), 0.5);
}

} // namespace mirn::test
