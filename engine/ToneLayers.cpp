/*
 * Renders voices one sample at a time and prepares the envelope tables that rendering reads.
 * EnvelopeSteps::update must have run for the current parameters before a pass is rendered. Each
 * voice is then set up, run from local copies of its state and written back, so the next pass
 * continues where this one ended.
 */
#include "ToneLayers.h"

#include "VoicePaths.h"

#include <algorithm>
#include <cmath>

namespace mirn
{
namespace
{
float flushNegligible (float value) noexcept
{
    // Sets decaying state to exact zero once it is tiny. A NaN fails the comparison and passes
    // through unchanged.
    return std::fabs (value) < negligibleState ? 0.0f : value;
}

// Interpolated read of the table at offset `table` from the base.
float read (const float* base, int32_t table, uint32_t phase) noexcept
{
    // The top bits pick the point: phase 0x80000000 gives index 1024 with fraction 0. At the last
    // index, 2047, t[1] is the table's guard point.
    const float* t = base + table + (phase >> phase::fractionBits);
    const float fraction = (float) (int32_t) (phase & phase::fractionMask) * phase::fractionScale;
    return t[0] + (t[1] - t[0]) * fraction;
}

// One voice, sample by sample, in the same order of operations as the SSE2
// path, so that the two differ only in the order in which voices are summed.
void renderOneVoice (Voice& voice, const LayerSetup& s, const PassConstants& pass, float* left, float* right,
                     int n) noexcept
{
    const float* base = tableBase (*pass.tables);
    const int32_t sine = sineOffset (*pass.tables);
    uint32_t pA = voice.phaseMirnA, pB = voice.phaseMirnB, pF = voice.phaseFoundation, pC = voice.phaseCorona;
    uint32_t pU = voice.phaseCoronaUpper;
    const float levelFrom = (float) voice.level, attackFrom = (float) voice.attackRamp;
    const float bloomFrom = (float) voice.bloomRamp;
    uint32_t seed = voice.noiseSeed;
    float noisePrevious = voice.noisePrevious;
    float s1L = voice.filterStage1[0], s1R = voice.filterStage1[1];
    float s2L = voice.filterStage2[0], s2R = voice.filterStage2[1];
    float tailL = voice.tail[0], tailR = voice.tail[1];
    float outL = voice.lastOut[0], outR = voice.lastOut[1];
    const float a = s.filterCoefficient;
    const EnvelopeSteps& steps = *pass.envelope;

    for (int i = 0; i < n; ++i)
    {
        float level;
        if (voice.releasing)
        {
            // Each level is computed from the value at the start of the pass, not from the
            // previous sample, so rounding does not build up within the pass.
            level = levelFrom * steps.releaseAfter[i][0];
        }
        else
        {
            const float ramp = std::min (1.0f, attackFrom + steps.attackAfter[i][0]);
            // A smooth S-curve with zero slope at both ends: a ramp of 0.25 gives 0.15625, 0.5
            // gives 0.5 and 1 gives 1.
            level = (3.0f - 2.0f * ramp) * ramp * ramp;
        }
        const float bloomRamp = std::min (1.0f, bloomFrom + steps.bloomAfter[i][0]);

        // Unsigned arithmetic wraps at 2^32, which this generator relies on.
        seed = seed * 1664525u + 1013904223u;
        const float white = (float) (int32_t) seed * 4.656612873077393e-10f; // 2^-31
        // The difference of successive white values weakens the low frequencies. The last value is
        // kept in the voice so that the difference carries on across passes.
        const float N = (white - noisePrevious) * s.gainNoise;
        noisePrevious = white;

        const float lowA = read (base, s.tableLow, pA), lowB = read (base, s.tableLow, pB);
        const float A = (read (base, s.tableHigh, pA) - lowA) * s.morphFraction + lowA;
        const float B = (read (base, s.tableHigh, pB) - lowB) * s.morphFraction + lowB;
        const float C = (s.gainUpper * read (base, sine, pU) + read (base, sine, pC)) * bloomRamp;
        const float F = read (base, sine, pF) * s.gainFoundation;

        const float inL = (A * s.mirnALeft + B * s.mirnBLeft) + (C * s.coronaLeft + N);
        const float inR = (A * s.mirnARight + B * s.mirnBRight) + (C * s.coronaRight + N * -0.48f);
        // Two one-pole low-passes in series. The second stage reads the first one's new value, so
        // swapping these lines would add a sample of delay.
        s1L = (inL - s1L) * a + s1L;
        s1R = (inR - s1R) * a + s1R;
        s2L = (s1L - s2L) * a + s2L;
        s2R = (s1R - s2R) * a + s2R;

        const float gain = s.amplitude * level;
        // The foundation joins after the filter, so the cutoff does not touch it. The tail is
        // added after the gain and fades by its own factor, whatever the envelope does.
        outL = (F + s2L) * gain + tailL;
        outR = (F + s2R) * gain + tailR;
        left[i] += outL;
        right[i] += outR;
        tailL *= pass.tailDecay;
        tailR *= pass.tailDecay;

        pA += s.incrementA;
        pB += s.incrementB;
        pF += s.incrementFoundation;
        pC += s.incrementCorona;
        pU += s.incrementUpper;
    }

    // The loop leaves the envelope fields untouched, so this call still sees their values from the
    // start of the pass.
    finishEnvelope (voice, steps, n);
    voice.noiseSeed = seed;
    voice.noisePrevious = noisePrevious;
    voice.filterStage1[0] = flushNegligible (s1L);
    voice.filterStage1[1] = flushNegligible (s1R);
    voice.filterStage2[0] = flushNegligible (s2L);
    voice.filterStage2[1] = flushNegligible (s2R);
    voice.tail[0] = flushNegligible (tailL);
    voice.tail[1] = flushNegligible (tailR);
    voice.lastOut[0] = outL;
    voice.lastOut[1] = outR;
    voice.phaseMirnA = pA;
    voice.phaseMirnB = pB;
    voice.phaseFoundation = pF;
    voice.phaseCorona = pC;
    voice.phaseCoronaUpper = pU;
}
} // namespace

void EnvelopeSteps::update (const ParameterSnapshot& current, float sampleRate) noexcept
{
    // Skips the exponential and the table fill while the three times and the sample rate are
    // unchanged.
    if (current[param::rise] == rise && current[param::fall] == fall && current[param::bloom] == bloom
        && sampleRate == rate)
        return;
    rise = current[param::rise];
    fall = current[param::fall];
    bloom = current[param::bloom];
    rate = sampleRate;

    attackStep = 1.0 / ((double) rise * (double) rate);
    bloomStep = 1.0 / ((double) bloom * (double) rate);
    // The release falls to e^-6.907755, a thousandth or -60 dB, after fall seconds.
    const double releaseFactor = std::exp (-6.907755 / ((double) fall * (double) rate));
    double release = 1.0;
    for (int i = 0; i < maxPassLength; ++i)
    {
        // The running product stays in double; only the copies for the kernels are rounded to
        // float.
        release *= releaseFactor;
        releaseOver[i] = release;
        std::fill_n (releaseAfter[i], copies, (float) release);
        // Entry i holds the progress after i + 1 samples: with a rise of 0.01 s at 48000 Hz, entry
        // 0 is 1/480 and entry 31 is 32/480.
        std::fill_n (attackAfter[i], copies, (float) ((double) (i + 1) * attackStep));
        std::fill_n (bloomAfter[i], copies, (float) ((double) (i + 1) * bloomStep));
    }
}

// Adds to left and right without clearing them. n must not exceed maxPassLength, since the
// envelope tables are filled only that far.
void renderVoicesScalar (Voice* const* voices, int count, const ModulationInputs& inputs, const PassConstants& pass,
                         float* left, float* right, int n) noexcept
{
    for (int v = 0; v < count; ++v)
        renderOneVoice (*voices[v], setUpVoice (*voices[v], inputs, pass), pass, left, right, n);
}

} // namespace mirn
