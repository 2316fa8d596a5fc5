/*
 * Turns one parameter snapshot into settings for each effect and runs them over a stereo buffer in
 * place. The inserts and then the hall work on the whole pass; after that the network and the echo
 * report whether they are awake, which picks one of four mixPass() variants. That loop carries
 * each sample through echo, network and output stage. An effect that ran is closed with
 * writeNetwork() or endPass() once the loop is done.
 */
#include "EffectsChain.h"

#include "EffectMath.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace mirn
{
// Checked at compile time, so an insert that loses its mixFraction() or a noexcept stops the build
// here.
static_assert (InsertEffect<Saturation> && InsertEffect<Chorus> && InsertEffect<Flanger>);

namespace
{
// Switches an insert effect on or off for this pass from its mix fraction;
// an effect that goes off forgets its memory. Returns whether it runs.
template <typename Effect>
bool gate (Effect& effect, bool& active, const typename Effect::Settings& settings) noexcept
{
    // The threshold is a fraction, not a percentage: a mix of 0.01 percent is 0.0001 and runs,
    // while 0.0005 percent is 0.000005 and counts as off.
    const bool on = settings.mixFraction() > effectOnThreshold;
    // Clears only on the change from on to off, so an effect that stays off is not zeroed again on
    // each pass.
    if (active && ! on)
        effect.clear();
    active = on;
    return on;
}

// The settings of each effect, in the parameters' own units.
Saturation::Settings saturationSettings (const ParameterSnapshot& p) noexcept
{
    return { .mix = p[param::satMix], .driveDb = p[param::satDrive], .toneHz = p[param::satTone],
             .bias = p[param::satBias] };
}

Chorus::Settings chorusSettings (const ParameterSnapshot& p) noexcept
{
    return { .mix = p[param::chorusMix], .rateHz = p[param::chorusRate], .depthMs = p[param::chorusDepth],
             .spreadDegrees = p[param::chorusSpread] };
}

Flanger::Settings flangerSettings (const ParameterSnapshot& p) noexcept
{
    return { .mix = p[param::flangerMix], .rateHz = p[param::flangerRate], .depthMs = p[param::flangerDepth],
             .feedback = p[param::flangerFeedback] };
}

Hall::Settings hallSettings (const ParameterSnapshot& p) noexcept
{
    return { .mix = p[param::roomMix], .size = p[param::roomSize], .damping = p[param::roomTone],
             .width = p[param::roomWidth] };
}

Echo::Settings echoSettings (const ParameterSnapshot& p) noexcept
{
    return { .send = p[param::echo], .timeMs = p[param::echoTime], .feedback = p[param::feedback] };
}

DiffusionNetwork::Settings networkSettings (const ParameterSnapshot& p) noexcept
{
    return { .send = p[param::space], .decaySeconds = p[param::decay], .damping = p[param::damping],
             .predelayMs = p[param::predelay] };
}

// The trim gain is passed in by the caller; the other two values come from the snapshot.
OutputStage::Settings outputSettings (const ParameterSnapshot& p, float trimGain) noexcept
{
    return { .width = p[param::width], .masterDb = p[param::master], .trimGain = trimGain };
}
} // namespace

// The output stage needs no preparing: it holds just two gains, which setPass() works out again
// for each pass.
void EffectsChain::prepare (float rate)
{
    saturation.prepare (rate);
    chorus.prepare (rate);
    flanger.prepare (rate);
    hall.prepare (rate);
    echo.prepare (rate);
    network.prepare (rate);
}

void EffectsChain::reset (const ParameterSnapshot& current)
{
    saturation.clear();
    chorus.clear();
    chorus.resetPhase();
    flanger.clear();
    flanger.resetPhase();
    // The memories are already empty, so with the flags down gate() has nothing to clear on the
    // next pass.
    saturationActive = chorusActive = flangerActive = false;
    hall.reset();
    echo.reset (current[param::echoTime]);
    network.reset (current[param::predelay]);
}

void EffectsChain::jumpEchoTime (float echoTimeMs) { echo.jump (echoTimeMs); }

void EffectsChain::processInserts (float* left, float* right, int n, const ParameterSnapshot& current)
{
    const auto saturationPass = saturationSettings (current);
    const auto chorusPass = chorusSettings (current);
    const auto flangerPass = flangerSettings (current);
    // All three gates run before the early return, so an insert that has just gone off still drops
    // its memory even when no other insert is on.
    const bool saturate = gate (saturation, saturationActive, saturationPass);
    const bool chorusOn = gate (chorus, chorusActive, chorusPass);
    const bool flangerOn = gate (flanger, flangerActive, flangerPass);
    if (! (saturate || chorusOn || flangerOn))
        return;

    // The modulation of chorus and flanger runs on while any insert is on.
    saturation.setPass (saturationPass);
    // Effects that are off get their settings too, so that the flanger's advance() below moves its
    // sweep at the current rate.
    chorus.setPass (chorusPass);
    flanger.setPass (flangerPass);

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

// A call with 80 samples becomes passes of 32, 32 and 16, all using the same snapshot, tide phase
// and trim. The inner calls have exactly maxPass samples and so do not split again.
void EffectsChain::process (float* left, float* right, int n, const ParameterSnapshot& current,
                            float tidePhase, float trimGain)
{
    // The pass buffers of the network hold 32 samples; a longer call is split.
    for (; n > maxPass; n -= maxPass, left += maxPass, right += maxPass)
        process (left, right, maxPass, current, tidePhase, trimGain);

    // Decaying tails and filter states sink into denormal numbers, which can be very slow to
    // compute with; they are flushed to zero until this scope ends.
    juce::ScopedNoDenormals noDenormals;

    processInserts (left, right, n, current);

    hall.process (left, right, n, hallSettings (current));
    const bool networkOn = network.readNetwork (n, networkSettings (current), tidePhase);
    const bool echoOn = echo.setPass (echoSettings (current));
    // Set on each pass, since all four variants below end in the output stage.
    output.setPass (outputSettings (current, trimGain));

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

// The switches are template arguments, so the loop tests nothing per sample and the calls of a
// sleeping effect are left out of it.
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
            // The network is fed after the echo has added its repeats, so these are diffused along
            // with the dry signal.
            network.diffuseSample (i, wetLeft, wetRight);
            wetLeft += network.returnLeft (i);
            wetRight += network.returnRight (i);
        }
        output.process (wetLeft, wetRight, left[i], right[i]);
    }
}

} // namespace mirn
