// The chorus and flanger sweeps run at their rate at every sample rate: the
// delay each one reads, found from the echo of an impulse, follows the sine of
// rate x time to a ten-thousandth of the time.

#include "ChainRig.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace mirn;
using namespace mirn::test;

namespace
{
struct Sweep
{
    const char* what;
    ParameterSnapshot params;
    double fromMs, toMs; // where the measured tap's echo lies after an impulse
    double centreMs, depthMs; // the tap delay is centre + depth x sine
};

Sweep chorusTap (float rate)
{
    auto p = dryParameters();
    p[param::chorusMix] = 100.0f;
    p[param::chorusRate] = rate;
    p[param::chorusDepth] = 3.0f;
    // The second tap sweeps 17 ms +- 3 ms; the first lies at 28 ms +- 3 ms.
    return { "chorus", p, 12.0, 22.0, 17.0, 3.0 };
}

Sweep flangerComb (float rate)
{
    auto p = dryParameters();
    p[param::flangerMix] = 100.0f;
    p[param::flangerRate] = rate;
    p[param::flangerDepth] = 9.0f;
    p[param::flangerFeedback] = 0.0f;
    // 0.45 ms + 4.5 ms x (sine + 1), plus one sample.
    return { "flanger", p, 0.2, 10.0, 0.45 + 4.5, 4.5 };
}
} // namespace

TEST (SweepRate, ChorusAndFlangerSweepAtTheirRateAtEverySampleRate)
{
    constexpr double sweepHz = 0.1;
    constexpr double spacing = 0.04;  // seconds between impulses
    for (const double rate : { 44100.0, 192000.0 })
        for (const auto& sweep : { chorusTap ((float) sweepHz), flangerComb ((float) sweepHz) })
        {
            SCOPED_TRACE (testing::Message() << sweep.what << " at " << rate << " Hz");
            ChainRig rig ((float) rate, sweep.params);
            // Six seconds carry the sweep past 0.6 of its cycle, where a float
            // phase is coarsest; impulses in the half second after that.
            const size_t from = (size_t) rig.samples (6.0), length = from + (size_t) rig.samples (0.5);
            Signal s (length);
            const auto gap = (size_t) rig.samples (spacing);
            for (size_t t = from; t + gap <= length; t += gap)
                s.left[t] = 1.0f;
            rig.process (s);

            const double samplesPerMs = rate / 1000.0;
            const double extra = std::string (sweep.what) == "flanger" ? 1.0 : 0.0;
            int checked = 0;
            for (size_t t = from; t + gap <= length; t += gap)
            {
                // The echo's centre of mass is the fractional delay read.
                double weight = 0.0, moment = 0.0;
                for (auto i = t + (size_t) (sweep.fromMs * samplesPerMs); i < t + (size_t) (sweep.toMs * samplesPerMs); ++i)
                {
                    weight += s.left[i];
                    moment += (double) s.left[i] * (double) (i - t);
                }
                const double delay = moment / weight - extra;
                const double sine = (delay / samplesPerMs - sweep.centreMs) / sweep.depthMs;
                // At 0.6 of the cycle the sine falls through negative values.
                const double phase = 0.5 - std::asin (std::clamp (sine, -1.0, 1.0)) / (2.0 * std::numbers::pi);
                const double expected = sweepHz * (double) (t + (size_t) std::llround (delay)) / rate;
                EXPECT_NEAR (phase / expected, 1.0, 1.0e-4) << "at " << (double) t / rate << " s";
                ++checked;
            }
            EXPECT_GT (checked, 10);
        }
}
