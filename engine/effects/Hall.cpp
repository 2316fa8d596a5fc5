/*
 * Wraps the framework's reverb with an on/off switch and a watch on its tail. process() measures
 * the peak before and after the reverb runs and hands both to watchForResidue(), which compares
 * one window with the next and empties the reverb when the tail has stopped falling.
 */
#include "Hall.h"

#include "EffectMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mirn
{
namespace
{
constexpr float silentInput = 1.0e-9f;
constexpr float residueCeiling = 1.0e-4f; // -80 dB
constexpr float steadyRatio = 0.794f;     // -2 dB
// So large that the first window after input or a reset can never pass as steady; a clear takes at
// least two silent windows.
constexpr float noEarlierWindow = std::numeric_limits<float>::max();

float peak (const float* left, const float* right, int n) noexcept
{
    float p = 0.0f;
    for (int i = 0; i < n; ++i)
        p = std::max ({ p, std::fabs (left[i]), std::fabs (right[i]) }); // not fmax: a call per sample
    return p;
}
} // namespace

void Hall::prepare (float sampleRate)
{
    reverb.setSampleRate (sampleRate);
    windowLength = (int) sampleRate;
}

void Hall::reset() noexcept
{
    reverb.reset();
    active = false;
    windowSamples = 0;
    windowPeak = 0.0f;
    previousWindowPeak = noEarlierWindow;
}

void Hall::process (float* left, float* right, int n, const Settings& settings) noexcept
{
    const float mix = settings.mix / 100.0f;
    if (mix <= effectOnThreshold)
    {
        if (active)
            reset();
        return;
    }

    juce::Reverb::Parameters p;
    p.roomSize = settings.size * 0.85f / 100.0f + 0.12f;
    p.damping = settings.damping * 0.0098f;
    p.wetLevel = 0.38f * mix;
    // The reverb doubles its dry level internally, so the half gives unity at mix 0 and 0.35 at
    // full mix.
    p.dryLevel = (1.0f - 0.65f * mix) * 0.5f;
    p.width = settings.width / 100.0f;
    p.freezeMode = 0.0f;
    reverb.setParameters (p);

    // Taken before the reverb overwrites the buffers with its output.
    const float inputPeak = peak (left, right, n);
    reverb.processStereo (left, right, n);
    active = true;

    watchForResidue (inputPeak, peak (left, right, n), n);
}

void Hall::watchForResidue (float inputPeak, float outputPeak, int n) noexcept
{
    if (inputPeak >= silentInput)
    {
        windowSamples = 0;
        windowPeak = 0.0f;
        previousWindowPeak = noEarlierWindow;
        return;
    }

    windowPeak = std::max (windowPeak, outputPeak);
    windowSamples += n;
    if (windowSamples < windowLength)
        return;

    // After a window peaking at 0.00001, one at 0.000009 is above 0.00000794 and clears the
    // memory; one at 0.000006 is still decaying and is left alone.
    if (windowPeak < residueCeiling && windowPeak >= previousWindowPeak * steadyRatio)
        reverb.reset();
    previousWindowPeak = windowPeak;
    windowPeak = 0.0f;
    windowSamples = 0;
}

} // namespace mirn
