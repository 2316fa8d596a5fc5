/*
 * Works out the values a voice's layers hold for a pass: table offsets, phase increments, stereo
 * gains, filter coefficient and amplitude. The scalar route sends one voice through modulateVoice
 * and then setUpLayers; the lane route does both steps inline for several voices per SSE2
 * register. Both only read the voices, channels and parameters. The lane route keeps the scalar
 * order of operations and hands exponentials and phase conversion to scalar functions, so a change
 * to one route has to be made in the other too.
 */
#include "VoiceSetup.h"

#include "PortableMath.h"
#include "Simd.h"
#include "TableLanes.h"
#include "VoiceShape.h"

#include <algorithm>
#include <cmath>

namespace mirn
{
namespace
{
using namespace voiceShape;

constexpr float twoPi = 6.2831854820251465f;

// Gain of a component at frequency y: full up to 0.44 of the rate, silent from 0.48.
float fade (float y, float sampleRate) noexcept
{
    // The gain falls in a straight line between the two limits: at a rate of 48000 a component at
    // 22080 Hz sits at 0.46 and gets half gain.
    return std::clamp ((fadeEnd - y / sampleRate) * fadeSlope, 0.0f, 1.0f);
}

// The table band for the higher of the two Mirn frequencies: the fewest
// harmonics (2^band) whose highest one still reaches 0.46 of the rate, or all
// 64 for low notes.
int mirnBand (float highestMirnFrequency, float sampleRate) noexcept
{
    const float limit = bandReach * sampleRate;
    // The factor 2 << band is twice the band's harmonic count, so the test looks one band ahead.
    // For 440 Hz at a rate of 48000 the limit is 22080: 440 * 32 = 14080 falls short at band 4,
    // 440 * 64 = 28160 reaches it, and the result is band 5.
    for (int band = 0; band < numBands - 1; ++band)
        if (highestMirnFrequency * (float) (2 << band) >= limit)
            return band;
    return numBands - 1;
}

LayerSetup setUpLayers (const VoiceModulation& modulation, const ParameterSnapshot& current,
                        const PassConstants& pass) noexcept
{
    const float rate = pass.sampleRate;
    const float f = modulation.frequency;
    const float highest = std::max (modulation.frequencyA, modulation.frequencyB);
    const float morph = std::clamp (modulation.morph, 0.0f, 3.0f);
    // The cap keeps station + 1 a valid spectrum. A morph of 1.25 gives station 1 and fraction
    // 0.25; a morph of exactly numSpectra - 1 gives station numSpectra - 2 and fraction 1, which
    // plays the upper table alone.
    const int station = std::min ((int) morph, numSpectra - 2);
    const int band = mirnBand (highest, rate);
    const float fC = f * current[param::haloTune];
    // The exponent counts octaves: 1 doubles the cutoff, -1 halves it. std::clamp needs the floor
    // to stay at or below the ceiling, and the ceiling shrinks with the rate.
    const float cutoff = std::clamp (current[param::cutoff] * portable::exp2 (modulation.filterExponent), minCutoffHz,
                                     maxCutoffShare * rate);
    const float* base = tableBase (*pass.tables);

    const float J = modulation.travel;
    const float gM = current[param::cloud] * mirnGain * fade (highest, rate);
    const float gC = current[param::halo] * coronaGain * fade (fC, rate);

    LayerSetup s;
    s.tableLow = (int32_t) (pass.tables->spectral[station][band] - base);
    s.tableHigh = (int32_t) (pass.tables->spectral[station + 1][band] - base);
    s.morphFraction = morph - (float) station;
    s.incrementA = phase::fromCycles (modulation.frequencyA / rate);
    s.incrementB = phase::fromCycles (modulation.frequencyB / rate);
    // Half of f, an octave down: for f = 1500 Hz at a rate of 48000 this is 1/64 cycle per sample,
    // an increment of 2^26 = 67108864.
    s.incrementFoundation = phase::fromCycles (0.5f * f / rate);
    s.incrementCorona = phase::fromCycles (fC / rate);
    s.incrementUpper = phase::fromCycles (upperRatio * fC / rate);
    // J moves weight from one side to the other. What A gains on the left it loses on the right,
    // and B does the reverse, so the two gains of each oscillator keep their sum whatever J is.
    s.mirnALeft = (mirnNearSide + J) * gM;
    s.mirnARight = (mirnFarSide - J) * gM;
    s.mirnBLeft = (mirnFarSide - J) * gM;
    s.mirnBRight = (mirnNearSide + J) * gM;
    s.coronaLeft = (coronaSide - J) * gC;
    s.coronaRight = (coronaSide + J) * gC;
    s.gainFoundation = current[param::foundation] * foundationGain * fade (0.5f * f, rate);
    // No gC here: renderGroup adds the upper sine to the Corona sine before it applies the Corona
    // side gains, so this gain is relative to the Corona and gC already scales both.
    s.gainUpper = upperGain * fade (upperRatio * fC, rate);
    s.gainNoise = current[param::air] * noiseGain;
    // Coefficient of a one-pole low-pass, which both filter stages use. A cutoff of 1000 Hz at a
    // rate of 48000 gives 1 - exp (-0.1309), about 0.123: each sample closes that share of the gap
    // to the input.
    s.filterCoefficient = 1.0f - portable::exp (-twoPi * cutoff / rate);
    s.amplitude = modulation.amplitude;
    return s;
}
} // namespace

LayerSetup setUpVoice (const Voice& voice, const ModulationInputs& in, const PassConstants& pass) noexcept
{
    const VoiceModulation modulation =
        modulateVoice (voice, in.channels[voice.channel], in.orbit, *in.current, in.orbitPhase, in.tidePhase);
    return setUpLayers (modulation, *in.current, pass);
}

LayerSetup LayerLanes::lane (int l) const noexcept
{
    const auto i = (size_t) l;
    return { .tableLow = (int32_t) tableLow[i], .tableHigh = (int32_t) tableHigh[i], .morphFraction = morph[i],
             .incrementA = incA[i], .incrementB = incB[i], .incrementFoundation = incF[i],
             .incrementCorona = incC[i], .incrementUpper = incU[i],
             .mirnALeft = mirnALeft[i], .mirnARight = mirnARight[i], .mirnBLeft = mirnBLeft[i],
             .mirnBRight = mirnBRight[i], .coronaLeft = coronaLeft[i], .coronaRight = coronaRight[i],
             .gainFoundation = gainF[i], .gainUpper = gainU[i], .gainNoise = gainN[i],
             .filterCoefficient = filter[i], .amplitude = amplitude[i] };
}

//==============================================================================
// The lane version. Each step below is the scalar expression of
// modulateVoice or setUpLayers that it names, lane by lane, with its
// operations in the order the scalar code evaluates them.
namespace
{
using V = simd::Sse2;
using F = V::Float;
using I = V::Int;
// Setup uses SSE2 registers for the AVX2 path too, so a group of eight voices takes two rounds of
// the loop in setUpVoicesInLanes.
constexpr int W = V::width;

F constant (float x) noexcept { return V::set (x); }

// std::clamp: lo below lo, hi above hi, anything else (a NaN too) unchanged.
F clamp (F x, F lo, F hi) noexcept
{
    return V::select (V::less (x, lo), lo, V::select (V::less (hi, x), hi, x));
}

F fadeLanes (F y, F rate) noexcept
{
    return clamp (V::mul (V::sub (constant (fadeEnd), V::div (y, rate)), constant (fadeSlope)), constant (0.0f),
                  constant (1.0f));
}

// sin1. Its phases here are sums of a few phases in [0, 1), where truncation
// to 32 bits equals sin1's truncation to 64.
F sineLanes (const float* sine, F p) noexcept
{
    F fraction = V::sub (p, V::toFloat (V::truncate (p)));
    fraction = V::select (V::less (fraction, constant (0.0f)), V::add (fraction, constant (1.0f)), fraction);
    return lookupLanes (sine, fraction);
}

// The scalar function for the first `used` lanes; the lanes after them
// repeat the last one.
template <typename Function>
F eachLane (F x, int used, Function function) noexcept
{
    alignas (16) float lanes[W];
    V::store (lanes, x);
    // Runs upward so that lanes[used - 1] already holds its result when the later lanes copy it;
    // used has to be at least 1.
    for (int l = 0; l < W; ++l)
        lanes[l] = l < used ? function (lanes[l]) : lanes[used - 1];
    return V::load (lanes);
}

F exp2Lanes (F x, int used) noexcept
{
    return eachLane (x, used, [] (float e) { return portable::exp2 (e); });
}

F expLanes (F x, int used) noexcept
{
    return eachLane (x, used, [] (float e) { return portable::exp (e); });
}

// mirnBand: the loop stops at the first band whose product reaches the
// limit, and the products grow with the band, so the band is the number of
// products that do not reach it (all six for a NaN, as in the loop).
I bandLanes (F highest, F limit) noexcept
{
    I band = V::setInt (0);
    for (int b = 0; b < numBands - 1; ++b)
    {
        // A true comparison sets all bits of its lane, and the shift by 31 leaves a 1 to count. At
        // 440 Hz and a limit of 22080 the products 880 to 14080 fall short and 28160 does not,
        // which makes 5, as in mirnBand.
        const F shortOfLimit = V::notGreaterOrEqual (V::mul (highest, constant ((float) (2 << b))), limit);
        band = V::addInt (band, V::shiftRight<31> (V::bitsOf (shortOfLimit)));
    }
    return band;
}

// phase::fromCycles for the first `used` lanes; the lanes after them repeat the last one.
void incrementLanes (F cycles, int used, uint32_t* increments) noexcept
{
    // fromCycles works in doubles and 64-bit integers, so each used lane goes through the scalar
    // function, which gives equal inputs the same increments on both routes.
    alignas (16) float lanes[W];
    V::store (lanes, cycles);
    for (int l = 0; l < W; ++l)
        increments[l] = l < used ? phase::fromCycles (lanes[l]) : increments[used - 1];
}

// The inputs of up to W voices, lane by lane.
struct Lanes
{
    alignas (16) float voicePhase[W], frequency[W], velocityGain[W], depth[W];
    alignas (16) float pressure[W], modWheel[W], expression[W];
};
} // namespace

// Writes whole registers: for 5 voices it fills 8 lanes of out, so the arrays need room for count
// rounded up to a multiple of W. The surplus lanes repeat the last voice with its amplitude, which
// is why renderLaneGroup calls silence() after this and not before.
void setUpVoicesInLanes (const Voice* const* voices, int count, const ModulationInputs& in,
                         const PassConstants& pass, LayerLanes& out) noexcept
{
    const ParameterSnapshot& current = *in.current;
    const float* sine = pass.tables->sine;
    const F rate = constant (pass.sampleRate);
    const F orbitPhase = constant (in.orbitPhase), tidePhase = constant (in.tidePhase);
    const F halfSeparation = constant (current[param::detune] / 2.0f);
    const F sweep = constant (current[param::sweep]);
    const F travelScale = constant (current[param::wander] * travelPerPercent);
    const F tideScale = constant (current[param::tide] * tidePerPercent);
    const F spectralOffset = constant (in.orbit.spectralOffset);
    const F haloTune = constant (current[param::haloTune]);
    const F cutoffBase = constant (current[param::cutoff]);
    const F cutoffCeiling = constant (maxCutoffShare * pass.sampleRate);
    const F mirnScale = constant (current[param::cloud] * mirnGain);
    const F coronaScale = constant (current[param::halo] * coronaGain);
    const F foundationScale = constant (current[param::foundation] * foundationGain);
    const F bandLimit = constant (bandReach * pass.sampleRate);
    const F gainNoise = constant (current[param::air] * noiseGain);
    const F zero = constant (0.0f), one = constant (1.0f);
    // Strides in floats: a table has tableSize + 1 values, a station numBands tables. With 2048
    // points and 7 bands, station 1 and band 5 give 14343 + 10245 = 24588. This equals the pointer
    // differences in setUpLayers only while the spectral tables lie in one unbroken array in that
    // order.
    const I stationRows = V::setInt (numBands * (tableSize + 1)), bandRows = V::setInt (tableSize + 1);

    for (int first = 0; first < count; first += W)
    {
        // The per-voice and per-channel inputs; lanes after the last voice repeat it.
        const int used = std::min (W, count - first);
        Lanes lanes;
        for (int l = 0; l < W; ++l)
        {
            const Voice& v = *voices[first + std::min (l, used - 1)];
            const ChannelState& channel = in.channels[v.channel];
            lanes.voicePhase[l] = v.voicePhase;
            lanes.frequency[l] = channel.pitchBend != 0.0f ? v.frequency * portable::exp2 (channel.pitchBend / 6.0f)
                                                           : v.frequency;
            lanes.velocityGain[l] = v.velocityGain;
            lanes.depth[l] = std::min (in.orbit.driftDepth + wheelDrift * channel.modWheel, maxDriftDepth);
            lanes.pressure[l] = channel.pressure;
            lanes.modWheel[l] = channel.modWheel;
            lanes.expression[l] = channel.expression;
        }
        const F voicePhase = V::load (lanes.voicePhase), f = V::load (lanes.frequency);
        const F depth = V::load (lanes.depth), pressure = V::load (lanes.pressure);
        const F modWheel = V::load (lanes.modWheel);

        // modulateVoice
        const F t = sineLanes (sine, V::add (orbitPhase, voicePhase));
        const F w = sineLanes (sine, V::add (V::add (V::mul (constant (tideVoiceRatio), voicePhase), tidePhase),
                                             constant (tideOffset)));
        // In cents: half the detune pulls A down and the other half pushes B up, so a detune of 12
        // without drift gives -6 and 6. Dividing by 1200 turns cents into octaves for exp2.
        const F detuneA = V::sub (V::mul (V::mul (constant (driftCentsA), depth), t), halfSeparation);
        const F detuneB = V::add (V::mul (V::mul (constant (driftCentsB), depth), w), halfSeparation);
        const F frequencyA = V::mul (f, exp2Lanes (V::div (detuneA, constant (1200.0f)), used));
        const F frequencyB = V::mul (f, exp2Lanes (V::div (detuneB, constant (1200.0f)), used));
        const F morphTravel = V::add (V::mul (constant (orbitMorph), t), V::mul (constant (tideMorph), w));
        const F morphPosition = V::add (V::add (V::mul (morphTravel, depth), spectralOffset),
                                        V::mul (constant (pressureMorph), pressure));
        const F filterExponent = V::add (V::add (V::mul (t, sweep), V::mul (constant (pressureFilter), pressure)),
                                         V::mul (constant (wheelFilter), modWheel));
        const F J = V::mul (travelScale, w);
        // The factor is 1 at the top of the tide (w = 1) and 1 - 2 * tideScale at the bottom (w =
        // -1): a scale of 0.1 moves the level between 1 and 0.8.
        const F tideFactor = V::sub (one, V::mul (tideScale, V::sub (one, w)));
        const F amplitude = V::mul (V::mul (V::mul (tideFactor, V::load (lanes.velocityGain)), constant (voiceLevel)),
                                    V::load (lanes.expression));

        // setUpLayers
        const F highest = V::select (V::less (frequencyA, frequencyB), frequencyB, frequencyA);
        const F morph = clamp (morphPosition, zero, constant (3.0f));
        const I truncated = V::truncate (morph);
        const I lastStation = V::setInt (numSpectra - 2);
        // SSE2 has no minimum for signed 32-bit integers, so a comparison and a select do the work
        // of std::min.
        const I station = V::selectInt (V::lessInt (lastStation, truncated), lastStation, truncated);
        const I table = V::addInt (V::mulInt (station, stationRows), V::mulInt (bandLanes (highest, bandLimit), bandRows));
        const F fC = V::mul (f, haloTune);
        const F cutoff = clamp (V::mul (cutoffBase, exp2Lanes (filterExponent, used)), constant (minCutoffHz), cutoffCeiling);
        const F gM = V::mul (mirnScale, fadeLanes (highest, rate));
        const F gC = V::mul (coronaScale, fadeLanes (fC, rate));
        const F halfF = V::mul (constant (0.5f), f), upperF = V::mul (constant (upperRatio), fC);

        V::storeInt (out.tableLow + first, table);
        V::storeInt (out.tableHigh + first, V::addInt (table, stationRows));
        V::store (out.morph + first, V::sub (morph, V::toFloat (station)));
        incrementLanes (V::div (frequencyA, rate), used, out.incA + first);
        incrementLanes (V::div (frequencyB, rate), used, out.incB + first);
        incrementLanes (V::div (halfF, rate), used, out.incF + first);
        incrementLanes (V::div (fC, rate), used, out.incC + first);
        incrementLanes (V::div (upperF, rate), used, out.incU + first);
        V::store (out.mirnALeft + first, V::mul (V::add (constant (mirnNearSide), J), gM));
        V::store (out.mirnARight + first, V::mul (V::sub (constant (mirnFarSide), J), gM));
        V::store (out.mirnBLeft + first, V::mul (V::sub (constant (mirnFarSide), J), gM));
        V::store (out.mirnBRight + first, V::mul (V::add (constant (mirnNearSide), J), gM));
        V::store (out.coronaLeft + first, V::mul (V::sub (constant (coronaSide), J), gC));
        V::store (out.coronaRight + first, V::mul (V::add (constant (coronaSide), J), gC));
        V::store (out.gainF + first, V::mul (foundationScale, fadeLanes (halfF, rate)));
        V::store (out.gainU + first, V::mul (constant (upperGain), fadeLanes (upperF, rate)));
        V::store (out.gainN + first, gainNoise);
        V::store (out.filter + first, V::sub (one, expLanes (V::div (V::mul (constant (-twoPi), cutoff), rate), used)));
        V::store (out.amplitude + first, amplitude);
    }
}

} // namespace mirn
