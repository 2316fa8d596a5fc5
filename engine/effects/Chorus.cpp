/*
 * Blends each channel with two sine-swept taps of its own recent input. setPass() turns the
 * settings into samples and cycles at the core's rate, so prepare() comes before it, and process()
 * uses those values for the whole pass.
 */
#include "Chorus.h"

namespace mirn
{
void Chorus::prepare (float rate)
{
    core.prepare (rate, 0.052);
    tapDelay1 = 0.028f * rate;
    tapDelay2 = 0.017f * rate;
}

void Chorus::setPass (const Settings& settings) noexcept
{
    core.setRate (settings.rateHz);
    depth = settings.depthMs * 0.001f * core.rate();
    channelOffset = settings.spreadDegrees / 360.0f;
    // At full mix 28 % of the dry input remains.
    wetShare = settings.mixFraction() * 0.72f;
}

void Chorus::process (float* left, float* right, int n) noexcept
{
    using V = ModulatedDelay::V;
    core.process (left, right, n, [this, n] (int c, const float* phases, DelayLine& line, float* x)
    {
        // Each sample's tap delays, four samples at a time.
        alignas (16) float delay1[lanePassLength], delay2[lanePassLength];
        const V::Float offset = V::set ((float) c * channelOffset);
        const V::Float d = V::set (depth), centre1 = V::set (tapDelay1), centre2 = V::set (tapDelay2);
        for (int i = 0; i < n; i += V::width)
        {
            const V::Float p = V::add (offset, V::load (phases + i));
            V::store (delay1 + i, V::add (V::mul (core.sine (V::add (p, V::set (0.37f))), d), centre1));
            V::store (delay2 + i, V::add (V::mul (core.sine (p), d), centre2));
        }

        for (int i = 0; i < n; ++i)
        {
            const float input = x[i];
            // Both taps are read before the write, as the newest stored sample counts as delay 1.
            // The depth must leave the shorter centre delay, 816 samples at 48 kHz, at least 1 at
            // its lowest swing.
            const float tap1 = line.read (delay1[i]);
            const float tap2 = line.read (delay2[i]);
            line.write (input);
            const float wet = 0.55f * tap2 + 0.45f * tap1;
            x[i] = input + (wet - input) * wetShare;
        }
    });
}

} // namespace mirn
