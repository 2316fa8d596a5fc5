#include "Chorus.h"

#include "EffectMath.h"
#include "engine/TableLanes.h"

namespace mirn
{
void Chorus::allocate (float rate)
{
    sampleRate = rate;
    sine = wavetables().sine;
    tapDelay1 = 0.028f * rate;
    tapDelay2 = 0.017f * rate;
    for (auto& line : lines)
        line.allocate (5 + (int) std::floor (0.052 * rate));
}

void Chorus::clear() noexcept
{
    for (auto& line : lines)
        line.clear();
}

void Chorus::setPass (const ParameterSnapshot& current) noexcept
{
    increment = (double) current[param::chorusRate] / (double) sampleRate;
    depth = current[param::chorusDepth] * 0.001f * sampleRate;
    channelOffset = current[param::chorusSpread] / 360.0f;
    wetShare = current[param::chorusMix] / 100.0f * 0.72f;
}

void Chorus::process (float* left, float* right, int n) noexcept
{
    using V = simd::Sse2;
    // The phase of each sample of the pass, then each channel's tap delays
    // four samples at a time.
    alignas (16) float phases[lanePassLength];
    passPhases (phase, increment, n, phases);

    float* channels[2] = { left, right };
    for (int c = 0; c < 2; ++c)
    {
        alignas (16) float delay1[lanePassLength], delay2[lanePassLength];
        const V::Float offset = V::set ((float) c * channelOffset);
        const V::Float d = V::set (depth), centre1 = V::set (tapDelay1), centre2 = V::set (tapDelay2);
        for (int i = 0; i < n; i += V::width)
        {
            const V::Float p = V::add (offset, V::load (phases + i));
            V::store (delay1 + i, V::add (V::mul (sineCycleLanes (sine, V::add (p, V::set (0.37f))), d), centre1));
            V::store (delay2 + i, V::add (V::mul (sineCycleLanes (sine, p), d), centre2));
        }

        auto& line = lines[c];
        float* x = channels[c];
        for (int i = 0; i < n; ++i)
        {
            const float input = x[i];
            const float tap1 = line.read (delay1[i]);
            const float tap2 = line.read (delay2[i]);
            line.write (input);
            const float wet = 0.55f * tap2 + 0.45f * tap1;
            x[i] = input + (wet - input) * wetShare;
        }
    }
}

void Chorus::advance (int n) noexcept
{
    advancePhase (phase, increment, n);
}

} // namespace mirn
