// An echo or diffusion network whose send is off and whose tail has ended
// sleeps; opened again, it answers as a freshly started one does, at the
// times set while it slept.

#include "ChainRig.h"

#include <gtest/gtest.h>

namespace mirn::test
{
TEST (Dormancy, SendsThatOpenAgainAnswerAsFromSilence)
{
    constexpr float rate = 48000.0f;
    struct Case
    {
        const char* what;
        int send;
        double sleepSeconds; // long enough for the tail to end
    };
    for (const Case c : { Case { "echo", param::echo, 14.0 }, Case { "diffusion network", param::space, 10.0 } })
    {
        auto p = dryParameters();
        p[c.send] = 60.0f;
        p[param::decay] = 1.0f;

        // A burst, then the send closes and the tail runs out.
        ChainRig slept (rate, p);
        Signal first ((size_t) slept.samples (0.5));
        addNoise (first.left, 0, first.size(), 0.5f, 21);
        addNoise (first.right, 0, first.size(), 0.5f, 22);
        slept.process (first);
        slept.params[c.send] = 0.0f;
        Signal quiet ((size_t) slept.samples (c.sleepSeconds));
        const size_t changeAt = quiet.size() * 3 / 4;
        slept.process (quiet, 0, changeAt);
        slept.params[param::echoTime] = 900.0f;
        slept.params[param::predelay] = 150.0f;
        slept.process (quiet, changeAt, quiet.size() - changeAt);

        // The send opens again on a click, as it does on a fresh chain.
        slept.params[c.send] = 60.0f;
        ChainRig fresh (rate, slept.params);
        fresh.tidePhase = slept.tidePhase;
        Signal afterSleep ((size_t) slept.samples (1.5)), afterStart ((size_t) slept.samples (1.5));
        afterSleep.left[0] = afterStart.left[0] = 0.5f;
        slept.process (afterSleep);
        fresh.process (afterStart);

        const double answer = peak (afterStart.left, 1, afterStart.size());
        ASSERT_GT (answer, 1.0e-3) << c.what;
        double difference = 0.0;
        for (size_t i = 0; i < afterStart.size(); ++i)
            difference = std::max (difference, (double) std::fabs (afterSleep.left[i] - afterStart.left[i]));
        EXPECT_LT (difference, 1.0e-6 * answer) << c.what;
    }
}
} // namespace mirn::test
