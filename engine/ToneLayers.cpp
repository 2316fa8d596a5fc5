#include "ToneLayers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace mirn
{
namespace
{
constexpr float twoPi = 6.2831854820251465f;

// Gain of a component at frequency y: full up to 0.44 of the rate, silent from 0.48.
float fade (float y, float sampleRate) noexcept
{
    return std::clamp ((0.48f - y / sampleRate) * 25.0f, 0.0f, 1.0f);
}

inline float wrap (float phase) noexcept
{
    return phase - (float) (int) phase;
}

// States that have decayed far below audibility are set to zero so that a
// voice never keeps computing with denormal numbers.
inline void flushNegligible (float& value) noexcept
{
    if (std::fabs (value) < 1.0e-20f)
        value = 0.0f;
}
} // namespace

PassConstants makePassConstants (const Wavetables& tables, const ParameterSnapshot& current, float sampleRate,
                                 float tailDecay) noexcept
{
    PassConstants pass;
    pass.tables = &tables;
    pass.sampleRate = sampleRate;
    pass.attackStep = 1.0f / (current[param::rise] * sampleRate);
    pass.releaseFactor = std::exp (-6.907755f / (current[param::fall] * sampleRate));
    pass.bloomStep = 1.0f / (current[param::bloom] * sampleRate);
    pass.tailDecay = tailDecay;
    return pass;
}

int mirnBand (float highestMirnFrequency, float sampleRate) noexcept
{
    const float limit = 0.46f * sampleRate;
    for (int band = 0; band < numBands - 1; ++band)
        if (highestMirnFrequency * (float) (2 << band) >= limit)
            return band;
    return numBands - 1;
}

void renderVoice (Voice& voice, const VoiceModulation& modulation, const ParameterSnapshot& current,
                  const PassConstants& pass, float* left, float* right, int n) noexcept
{
    const float rate = pass.sampleRate;
    const float f = modulation.frequency;
    const float fA = modulation.frequencyA;
    const float fB = modulation.frequencyB;
    const float highest = std::max (fA, fB);

    const float morph = std::clamp (modulation.morph, 0.0f, 3.0f);
    const int station = std::min ((int) morph, 2);
    const float q = morph - (float) station;
    const int band = mirnBand (highest, rate);
    const float* tableLow = pass.tables->spectral[station][band];
    const float* tableHigh = pass.tables->spectral[station + 1][band];
    const float* sine = pass.tables->sine;

    const float fC = f * current[param::haloTune];
    const float gF = current[param::foundation] * 0.008f * fade (0.5f * f, rate);
    const float gM = current[param::cloud] * 0.0067f * fade (highest, rate);
    const float gC = current[param::halo] * 0.0055f * fade (fC, rate);
    const float gU = 0.34f * fade (1.503f * fC, rate);
    const float gN = current[param::air] * 0.00052f;

    const float incA = fA / rate;
    const float incB = fB / rate;
    const float incF = 0.5f * f / rate;
    const float incC = fC / rate;
    const float incU = 1.503f * fC / rate;

    const float cutoff = std::clamp (current[param::cutoff] * std::exp2 (modulation.filterExponent), 35.0f, 0.43f * rate);
    const float a = 1.0f - std::exp (-twoPi * cutoff / rate);

    const float J = modulation.travel;
    const float G = modulation.amplitude;
    const float mirnALeft = 0.75f + J, mirnARight = 0.25f - J;
    const float mirnBLeft = 0.25f - J, mirnBRight = 0.75f + J;
    const float coronaLeft = 0.87f - J, coronaRight = 0.87f + J;

    const bool releasing = voice.releasing;
    const float attackStep = pass.attackStep;
    const float releaseFactor = pass.releaseFactor;
    const float bloomStep = pass.bloomStep;
    const float tailDecay = pass.tailDecay;

    float level = voice.level, attackRamp = voice.attackRamp, bloomRamp = voice.bloomRamp;
    float pA = voice.phaseMirnA, pB = voice.phaseMirnB, pF = voice.phaseFoundation;
    float pC = voice.phaseCorona, pU = voice.phaseCoronaUpper;
    uint32_t seed = voice.noiseSeed;
    float noisePrevious = voice.noisePrevious;
    float s1L = voice.filterStage1[0], s1R = voice.filterStage1[1];
    float s2L = voice.filterStage2[0], s2R = voice.filterStage2[1];
    float tailL = voice.tail[0], tailR = voice.tail[1];
    float outL = voice.lastOut[0], outR = voice.lastOut[1];

    for (int i = 0; i < n; ++i)
    {
        if (releasing)
        {
            level *= releaseFactor;
        }
        else
        {
            attackRamp = std::min (1.0f, attackRamp + attackStep);
            level = (3.0f - 2.0f * attackRamp) * attackRamp * attackRamp;
        }
        bloomRamp = std::min (1.0f, bloomRamp + bloomStep);

        const float lowA = lookup (tableLow, pA);
        const float A = (lowA + (lookup (tableHigh, pA) - lowA) * q) * gM;
        const float lowB = lookup (tableLow, pB);
        const float B = (lowB + (lookup (tableHigh, pB) - lowB) * q) * gM;
        const float F = lookup (sine, pF) * gF;
        const float C = (lookup (sine, pC) + gU * lookup (sine, pU)) * gC * bloomRamp;

        pA = wrap (pA + incA);
        pB = wrap (pB + incB);
        pF = wrap (pF + incF);
        pC = wrap (pC + incC);
        pU = wrap (pU + incU);

        seed = seed * 1664525u + 1013904223u;
        const float noise = (float) (int32_t) seed * 4.656612873077393e-10f;
        const float N = (noise - noisePrevious) * gN;
        noisePrevious = noise;

        const float inL = A * mirnALeft + B * mirnBLeft + C * coronaLeft + N;
        const float inR = A * mirnARight + B * mirnBRight + C * coronaRight - 0.48f * N;
        s1L += (inL - s1L) * a;
        s1R += (inR - s1R) * a;
        s2L += (s1L - s2L) * a;
        s2R += (s1R - s2R) * a;

        const float gain = G * level;
        outL = (F + s2L) * gain + tailL;
        outR = (F + s2R) * gain + tailR;
        left[i] += outL;
        right[i] += outR;
        tailL *= tailDecay;
        tailR *= tailDecay;
    }

    for (float* state : { &s1L, &s1R, &s2L, &s2R, &tailL, &tailR })
        flushNegligible (*state);

    voice.level = level;
    voice.attackRamp = attackRamp;
    voice.bloomRamp = bloomRamp;
    voice.phaseMirnA = pA;
    voice.phaseMirnB = pB;
    voice.phaseFoundation = pF;
    voice.phaseCorona = pC;
    voice.phaseCoronaUpper = pU;
    voice.noiseSeed = seed;
    voice.noisePrevious = noisePrevious;
    voice.filterStage1[0] = s1L;
    voice.filterStage1[1] = s1R;
    voice.filterStage2[0] = s2L;
    voice.filterStage2[1] = s2R;
    voice.tail[0] = tailL;
    voice.tail[1] = tailR;
    voice.lastOut[0] = outL;
    voice.lastOut[1] = outR;
}

} // namespace mirn
