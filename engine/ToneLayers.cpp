#include "ToneLayers.h"

#include "PhaseLanes.h"
#include "RenderPass.h"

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

// States that have decayed far below audibility are set to zero so that a
// voice never keeps computing with denormal numbers.
inline void flushNegligible (float& value) noexcept
{
    if (std::fabs (value) < 1.0e-20f)
        value = 0.0f;
}
// Per-sample values of one voice during one pass, padded to whole groups of four.
struct PassBuffers
{
    alignas (16) float gain[maxPassLength];  // G x envelope level
    alignas (16) float bloom[maxPassLength]; // Corona bloom ramp
    alignas (16) float noise[maxPassLength]; // Stardust, gain applied
    alignas (16) float inputLeft[maxPassLength];
    alignas (16) float inputRight[maxPassLength];
    alignas (16) float dry[maxPassLength]; // Foundation, gain applied
};

// What one voice's layers hold constant for a pass.
struct LayerSetup
{
    const float* tableLow;  // spectral table of the lower morph station
    const float* tableHigh; // and of the next one
    const float* sine;
    float morphFraction;
    float gainFoundation, gainMirn, gainCorona, gainUpper, gainNoise;
    float frequencyA, frequencyB, frequencyFoundation, frequencyCorona, frequencyUpper;
    float filterCoefficient;
    float travel;    // J
    float amplitude; // G
};

LayerSetup setUpLayers (const VoiceModulation& modulation, const ParameterSnapshot& current, const PassConstants& pass) noexcept
{
    const float rate = pass.sampleRate;
    const float f = modulation.frequency;
    const float highest = std::max (modulation.frequencyA, modulation.frequencyB);
    const float morph = std::clamp (modulation.morph, 0.0f, 3.0f);
    const int station = std::min ((int) morph, numSpectra - 2);
    const int band = mirnBand (highest, rate);
    const float fC = f * current[param::haloTune];
    const float cutoff = std::clamp (current[param::cutoff] * std::exp2 (modulation.filterExponent), 35.0f, 0.43f * rate);

    LayerSetup s;
    s.tableLow = pass.tables->spectral[station][band];
    s.tableHigh = pass.tables->spectral[station + 1][band];
    s.sine = pass.tables->sine;
    s.morphFraction = morph - (float) station;
    s.gainFoundation = current[param::foundation] * 0.008f * fade (0.5f * f, rate);
    s.gainMirn = current[param::cloud] * 0.0067f * fade (highest, rate);
    s.gainCorona = current[param::halo] * 0.0055f * fade (fC, rate);
    s.gainUpper = 0.34f * fade (1.503f * fC, rate);
    s.gainNoise = current[param::air] * 0.00052f;
    s.frequencyA = modulation.frequencyA;
    s.frequencyB = modulation.frequencyB;
    s.frequencyFoundation = 0.5f * f;
    s.frequencyCorona = fC;
    s.frequencyUpper = 1.503f * fC;
    s.filterCoefficient = 1.0f - std::exp (-twoPi * cutoff / rate);
    s.travel = modulation.travel;
    s.amplitude = modulation.amplitude;
    return s;
}

// Envelope, bloom and noise, sample by sample. A held voice whose ramps are
// complete keeps constant values.
void shapeVoice (Voice& voice, const LayerSetup& setup, const PassConstants& pass, int n, PassBuffers& buffers) noexcept
{
    const float G = setup.amplitude;
    float level = voice.level, attackRamp = voice.attackRamp, bloomRamp = voice.bloomRamp;
    if (voice.releasing)
    {
        for (int i = 0; i < n; ++i)
        {
            level *= pass.releaseFactor;
            buffers.gain[i] = G * level;
        }
    }
    else if (attackRamp >= 1.0f)
    {
        level = 1.0f;
        std::fill (buffers.gain, buffers.gain + n, G);
    }
    else
    {
        for (int i = 0; i < n; ++i)
        {
            attackRamp = std::min (1.0f, attackRamp + pass.attackStep);
            level = (3.0f - 2.0f * attackRamp) * attackRamp * attackRamp;
            buffers.gain[i] = G * level;
        }
    }

    if (bloomRamp >= 1.0f)
    {
        std::fill (buffers.bloom, buffers.bloom + n, 1.0f);
    }
    else
    {
        for (int i = 0; i < n; ++i)
        {
            bloomRamp = std::min (1.0f, bloomRamp + pass.bloomStep);
            buffers.bloom[i] = bloomRamp;
        }
    }

    uint32_t seed = voice.noiseSeed;
    float noisePrevious = voice.noisePrevious;
    for (int i = 0; i < n; ++i)
    {
        seed = seed * 1664525u + 1013904223u;
        const float white = (float) (int32_t) seed * 4.656612873077393e-10f; // 2^-31
        buffers.noise[i] = (white - noisePrevious) * setup.gainNoise;
        noisePrevious = white;
    }

    voice.level = level;
    voice.attackRamp = attackRamp;
    voice.bloomRamp = bloomRamp;
    voice.noiseSeed = seed;
    voice.noisePrevious = noisePrevious;
}

// The oscillators, four samples at a time, into the filter inputs and the dry
// Foundation. `lanes` is n rounded up to a multiple of four.
void playOscillators (Voice& voice, const LayerSetup& setup, float rate, int n, int lanes, PassBuffers& buffers) noexcept
{
    const float* sine = setup.sine;
    const uint32_t startA = phase::fromCycles (voice.phaseMirnA), incA = phase::fromCycles (setup.frequencyA / rate);
    const uint32_t startB = phase::fromCycles (voice.phaseMirnB), incB = phase::fromCycles (setup.frequencyB / rate);
    const uint32_t startF = phase::fromCycles (voice.phaseFoundation), incF = phase::fromCycles (setup.frequencyFoundation / rate);
    const uint32_t startC = phase::fromCycles (voice.phaseCorona), incC = phase::fromCycles (setup.frequencyCorona / rate);
    const uint32_t startU = phase::fromCycles (voice.phaseCoronaUpper), incU = phase::fromCycles (setup.frequencyUpper / rate);
    PhaseLanes pA (startA, incA), pB (startB, incB), pF (startF, incF), pC (startC, incC), pU (startU, incU);

    // Layer gains folded into the stereo placement.
    const float J = setup.travel, gM = setup.gainMirn, gC = setup.gainCorona;
    const __m128 mirnALeft = _mm_set1_ps ((0.75f + J) * gM), mirnARight = _mm_set1_ps ((0.25f - J) * gM);
    const __m128 mirnBLeft = _mm_set1_ps ((0.25f - J) * gM), mirnBRight = _mm_set1_ps ((0.75f + J) * gM);
    const __m128 coronaLeft = _mm_set1_ps ((0.87f - J) * gC), coronaRight = _mm_set1_ps ((0.87f + J) * gC);
    const __m128 morphFraction = _mm_set1_ps (setup.morphFraction);
    const __m128 upper = _mm_set1_ps (setup.gainUpper), foundation = _mm_set1_ps (setup.gainFoundation);
    const __m128 noiseRight = _mm_set1_ps (-0.48f);

    for (int i = n; i < lanes; ++i)
        buffers.bloom[i] = buffers.noise[i] = 0.0f;

    for (int i = 0; i < lanes; i += 4)
    {
        const TablePoints atA (pA.phases), atB (pB.phases);
        const __m128 lowA = readTable (setup.tableLow, atA);
        const __m128 A = _mm_add_ps (lowA, _mm_mul_ps (_mm_sub_ps (readTable (setup.tableHigh, atA), lowA), morphFraction));
        const __m128 lowB = readTable (setup.tableLow, atB);
        const __m128 B = _mm_add_ps (lowB, _mm_mul_ps (_mm_sub_ps (readTable (setup.tableHigh, atB), lowB), morphFraction));
        const __m128 corona = _mm_add_ps (readTable (sine, TablePoints (pC.phases)),
                                          _mm_mul_ps (upper, readTable (sine, TablePoints (pU.phases))));
        const __m128 C = _mm_mul_ps (corona, _mm_load_ps (buffers.bloom + i));
        const __m128 N = _mm_load_ps (buffers.noise + i);
        _mm_store_ps (buffers.dry + i, _mm_mul_ps (readTable (sine, TablePoints (pF.phases)), foundation));

        const __m128 inL = _mm_add_ps (_mm_add_ps (_mm_mul_ps (A, mirnALeft), _mm_mul_ps (B, mirnBLeft)),
                                       _mm_add_ps (_mm_mul_ps (C, coronaLeft), N));
        const __m128 inR = _mm_add_ps (_mm_add_ps (_mm_mul_ps (A, mirnARight), _mm_mul_ps (B, mirnBRight)),
                                       _mm_add_ps (_mm_mul_ps (C, coronaRight), _mm_mul_ps (N, noiseRight)));
        _mm_store_ps (buffers.inputLeft + i, inL);
        _mm_store_ps (buffers.inputRight + i, inR);

        pA.advance();
        pB.advance();
        pF.advance();
        pC.advance();
        pU.advance();
    }

    const uint32_t samples = (uint32_t) n;
    voice.phaseMirnA = phase::toCycles (startA + samples * incA);
    voice.phaseMirnB = phase::toCycles (startB + samples * incB);
    voice.phaseFoundation = phase::toCycles (startF + samples * incF);
    voice.phaseCorona = phase::toCycles (startC + samples * incC);
    voice.phaseCoronaUpper = phase::toCycles (startU + samples * incU);
}

// The two low-pass stages per channel, the voice's output and its tail.
void filterIntoOutput (Voice& voice, float a, float tailDecay, int n, const PassBuffers& buffers, float* left,
                       float* right) noexcept
{
    float s1L = voice.filterStage1[0], s1R = voice.filterStage1[1];
    float s2L = voice.filterStage2[0], s2R = voice.filterStage2[1];
    float tailL = voice.tail[0], tailR = voice.tail[1];
    float outL = voice.lastOut[0], outR = voice.lastOut[1];

    for (int i = 0; i < n; ++i)
    {
        s1L += (buffers.inputLeft[i] - s1L) * a;
        s1R += (buffers.inputRight[i] - s1R) * a;
        s2L += (s1L - s2L) * a;
        s2R += (s1R - s2R) * a;

        outL = (buffers.dry[i] + s2L) * buffers.gain[i] + tailL;
        outR = (buffers.dry[i] + s2R) * buffers.gain[i] + tailR;
        left[i] += outL;
        right[i] += outR;
        tailL *= tailDecay;
        tailR *= tailDecay;
    }

    for (float* state : { &s1L, &s1R, &s2L, &s2R, &tailL, &tailR })
        flushNegligible (*state);

    voice.filterStage1[0] = s1L;
    voice.filterStage1[1] = s1R;
    voice.filterStage2[0] = s2L;
    voice.filterStage2[1] = s2R;
    voice.tail[0] = tailL;
    voice.tail[1] = tailR;
    voice.lastOut[0] = outL;
    voice.lastOut[1] = outR;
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
    const LayerSetup setup = setUpLayers (modulation, current, pass);
    PassBuffers buffers;
    shapeVoice (voice, setup, pass, n, buffers);
    playOscillators (voice, setup, pass.sampleRate, n, (n + 3) & ~3, buffers);
    filterIntoOutput (voice, setup.filterCoefficient, pass.tailDecay, n, buffers, left, right);
}

} // namespace mirn
