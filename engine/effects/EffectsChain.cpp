#include "EffectsChain.h"

#include "EffectMath.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace mirn
{
namespace
{
// Switches an insert effect on or off for this pass from its mix fraction;
// an effect that goes off forgets its memory. Returns whether it runs.
template <typename Effect>
bool gate (Effect& effect, bool& active, float fraction) noexcept
{
    const bool on = fraction > effectOnThreshold;
    if (active && ! on)
        effect.clear();
    active = on;
    return on;
}
} // namespace

void EffectsChain::prepare (float rate)
{
    sampleRate = rate;
    saturation.prepare (rate);
    chorus.allocate (rate);
    flanger.allocate (rate);
    hall.prepare (rate);
    echo.allocate (rate);
    network.allocate (rate);
}

void EffectsChain::reset (const ParameterSnapshot& current)
{
    saturation.clear();
    chorus.clear();
    chorus.resetPhase();
    flanger.clear();
    flanger.resetPhase();
    saturationActive = chorusActive = flangerActive = false;
    hall.reset();
    echo.reset (current[param::echoTime]);
    network.reset (current[param::predelay]);
}

void EffectsChain::jumpEchoTime (float echoTimeMs) { echo.jump (echoTimeMs); }

void EffectsChain::processInserts (float* left, float* right, int n, const ParameterSnapshot& current)
{
    const bool saturate = gate (saturation, saturationActive, current[param::satMix] / 100.0f);
    const bool chorusOn = gate (chorus, chorusActive, current[param::chorusMix] / 100.0f);
    const bool flangerOn = gate (flanger, flangerActive, current[param::flangerMix] / 100.0f);
    if (! (saturate || chorusOn || flangerOn))
        return;

    saturation.setPass (current, sampleRate);
    chorus.setPass (current);
    flanger.setPass (current);

    if (saturate)
        saturation.process (left, right, n);
    if (chorusOn)
        chorus.process (left, right, n);
    else
        chorus.advance (n);
    if (flangerOn)
        flanger.process (left, right, n);
    else
        flanger.advance (n);
}

void EffectsChain::process (float* left, float* right, int n, const ParameterSnapshot& current,
                            float tidePhase, float trimGain)
{
    // The pass buffers of the network hold 32 samples; a longer call is split.
    for (; n > maxPass; n -= maxPass, left += maxPass, right += maxPass)
        process (left, right, maxPass, current, tidePhase, trimGain);

    juce::ScopedNoDenormals noDenormals;

    processInserts (left, right, n, current);

    hall.process (left, right, n, current);
    const bool networkOn = network.readNetwork (n, current, tidePhase);
    const bool echoOn = echo.setPass (current);
    output.setPass (current, trimGain);

    // A dormant echo or network costs nothing per sample.
    if (echoOn && networkOn)
        mixPass<true, true> (left, right, n);
    else if (echoOn)
        mixPass<true, false> (left, right, n);
    else if (networkOn)
        mixPass<false, true> (left, right, n);
    else
        mixPass<false, false> (left, right, n);

    if (networkOn)
        network.writeNetwork (n);
    if (echoOn)
        echo.endPass (n);
}

template <bool echoOn, bool networkOn>
void EffectsChain::mixPass (float* left, float* right, int n) noexcept
{
    for (int i = 0; i < n; ++i)
    {
        float wetLeft = left[i];
        float wetRight = right[i];
        if constexpr (echoOn)
            echo.process (wetLeft, wetRight);
        if constexpr (networkOn)
        {
            network.diffuseSample (i, wetLeft, wetRight);
            wetLeft += network.returnLeft (i);
            wetRight += network.returnRight (i);
        }
        output.process (wetLeft, wetRight, left[i], right[i]);
    }
}

} // namespace mirn
