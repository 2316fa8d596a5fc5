/*
 * Turns the LFO phases supplied by the shared core into a moving delay for each sample, then
 * reads, feeds back and blends one channel at a time. setPass() must come before process() or
 * advance(), as it sets the sweep rate.
 */
#include "Flanger.h"

namespace mirn
{
void Flanger::setPass (const Settings& settings) noexcept
{
    core.setRate (settings.rateHz);
    // Half the depth in seconds, because sine + 1 spans 0 to 2: a depth of 2 ms gives 0.001 and a
    // sweep of 0 to 2 ms.
    sweep = settings.depthMs * 0.0005f;
    feedback = settings.feedback / 100.0f;
    wetShare = settings.mixFraction() * 0.54f;
}

void Flanger::process (float* left, float* right, int n) noexcept
{
    using V = ModulatedDelay::V;
    core.process (left, right, n, [this, n] (int c, const float* phases, DelayLine& line, float* x)
    {
        // The comb delay sweeps from 0.45 ms to 0.45 ms + the excursion, plus
        // one sample; four samples at a time.
        alignas (16) float delays[lanePassLength];
        const V::Float offset = V::set ((float) c * 0.22f);
        for (int i = 0; i < n; i += V::width)
        {
            const V::Float p = V::add (offset, V::load (phases + i));
            const V::Float swept = V::add (V::mul (V::add (core.sine (p), V::set (1.0f)), V::set (sweep)),
                                           V::set (0.00045f));
            V::store (delays + i, V::add (V::mul (swept, V::set (core.rate())), V::set (1.0f)));
        }

        for (int i = 0; i < n; ++i)
        {
            const float input = x[i];
            const float v = line.read (delays[i]);
            line.write (v * feedback + input);
            x[i] = input + (v - input) * wetShare;
        }
    });
}

} // namespace mirn
