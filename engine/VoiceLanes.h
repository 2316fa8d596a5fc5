#pragma once

// The vector voice kernel, written once over the operations of Simd.h: each
// lane of a register is one voice, so a pass renders V::width voices per
// step and the filters' sample-to-sample recurrences run side by side.
// Included only by the per-instruction-set files (VoiceLanesSse2.cpp,
// VoiceLanesAvx2.cpp), each of which compiles its own copy; everything here
// therefore has internal linkage. Audio thread; never allocates.

#include "RenderPass.h"
#include "Simd.h"
#include "ToneLayers.h"
#include "VoiceSetup.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace mirn
{
namespace
{
// One group's per-pass values (set up in lanes) and its voices' states,
// lane by lane.
template <typename V>
struct alignas (32) LaneRecords
{
    static constexpr size_t W = (size_t) V::width;
    static_assert (V::width <= LayerLanes::maxLanes);
    LayerLanes setup;
    uint32_t pA[W], pB[W], pF[W], pC[W], pU[W], seed[W];
    float releasing[W]; // all bits set in a releasing lane
    float levelFrom[W], attackFrom[W], bloomFrom[W], noisePrevious[W]; // the envelope as the pass begins
    float s1L[W], s1R[W], s2L[W], s2R[W], tailL[W], tailR[W], outL[W], outR[W];

    // Unused lanes play silence: no amplitude and zero states.
    void silence (size_t from) noexcept
    {
        for (size_t l = from; l < W; ++l)
        {
            setup.amplitude[l] = 0.0f;
            pA[l] = pB[l] = pF[l] = pC[l] = pU[l] = 0;
            seed[l] = 1;
            releasing[l] = levelFrom[l] = attackFrom[l] = bloomFrom[l] = noisePrevious[l] = 0.0f;
            s1L[l] = s1R[l] = s2L[l] = s2R[l] = tailL[l] = tailR[l] = outL[l] = outR[l] = 0.0f;
        }
    }

    void take (size_t l, const Voice& v) noexcept
    {
        pA[l] = v.phaseMirnA;
        pB[l] = v.phaseMirnB;
        pF[l] = v.phaseFoundation;
        pC[l] = v.phaseCorona;
        pU[l] = v.phaseCoronaUpper;
        seed[l] = v.noiseSeed;
        const uint32_t allBits = ~0u;
        releasing[l] = v.releasing ? std::bit_cast<float> (allBits) : 0.0f;
        levelFrom[l] = (float) v.level;
        attackFrom[l] = (float) v.attackRamp;
        bloomFrom[l] = (float) v.bloomRamp;
        noisePrevious[l] = v.noisePrevious;
        s1L[l] = v.filterStage1[0];
        s1R[l] = v.filterStage1[1];
        s2L[l] = v.filterStage2[0];
        s2R[l] = v.filterStage2[1];
        tailL[l] = v.tail[0];
        tailR[l] = v.tail[1];
        outL[l] = v.lastOut[0];
        outR[l] = v.lastOut[1];
    }

    void giveBack (size_t l, Voice& v) const noexcept
    {
        v.phaseMirnA = pA[l];
        v.phaseMirnB = pB[l];
        v.phaseFoundation = pF[l];
        v.phaseCorona = pC[l];
        v.phaseCoronaUpper = pU[l];
        v.noiseSeed = seed[l];
        v.noisePrevious = noisePrevious[l];
        v.filterStage1[0] = s1L[l];
        v.filterStage1[1] = s1R[l];
        v.filterStage2[0] = s2L[l];
        v.filterStage2[1] = s2R[l];
        v.tail[0] = tailL[l];
        v.tail[1] = tailR[l];
        v.lastOut[0] = outL[l];
        v.lastOut[1] = outR[l];
    }
};

template <typename V>
inline typename V::Float readLanes (const float* base, typename V::Int table, typename V::Int p) noexcept
{
    const auto index = V::addInt (table, V::template shiftRight<phase::fractionBits> (p));
    const auto fraction = V::mul (V::toFloat (V::andInt (p, V::setInt (phase::fractionMask))), V::set (phase::fractionScale));
    return V::lookup (base, index, fraction);
}

template <typename V>
inline typename V::Float flushNegligible (typename V::Float x) noexcept
{
    return V::select (V::less (V::abs (x), V::set (negligibleState)), V::set (0.0f), x);
}

// Renders one group for n samples and adds each sample's lanes into
// sums[i] (one register per sample). The order of operations is that of the
// scalar reference. In a steady group every voice is
// held at full level with its bloom complete, so the ramps need no work.
template <typename V, bool steady>
void renderGroup (LaneRecords<V>& r, const PassConstants& pass, int n, typename V::Float* sumsLeft,
                  typename V::Float* sumsRight) noexcept
{
    using F = typename V::Float;
    using I = typename V::Int;
    static_assert (V::width <= EnvelopeSteps::copies);
    const float* base = tableBase (*pass.tables);
    const EnvelopeSteps& steps = *pass.envelope;

    const LayerLanes& u = r.setup;
    const I incA = V::loadInt (u.incA), incB = V::loadInt (u.incB), incF = V::loadInt (u.incF);
    const I incC = V::loadInt (u.incC), incU = V::loadInt (u.incU);
    const I tableLow = V::loadInt (u.tableLow), tableHigh = V::loadInt (u.tableHigh);
    const I sine = V::setInt ((uint32_t) sineOffset (*pass.tables));
    const F morph = V::load (u.morph);
    const F mirnALeft = V::load (u.mirnALeft), mirnARight = V::load (u.mirnARight);
    const F mirnBLeft = V::load (u.mirnBLeft), mirnBRight = V::load (u.mirnBRight);
    const F coronaLeft = V::load (u.coronaLeft), coronaRight = V::load (u.coronaRight);
    const F gainF = V::load (u.gainF), gainU = V::load (u.gainU), gainN = V::load (u.gainN);
    const F a = V::load (u.filter), amplitude = V::load (u.amplitude), releasing = V::load (r.releasing);

    const F one = V::set (1.0f), two = V::set (2.0f), three = V::set (3.0f), tailDecay = V::set (pass.tailDecay);
    const F noiseRight = V::set (-0.48f), noiseScale = V::set (4.656612873077393e-10f); // 2^-31
    const I noiseMultiplier = V::setInt (1664525u), noiseIncrement = V::setInt (1013904223u);

    I pA = V::loadInt (r.pA), pB = V::loadInt (r.pB), pF = V::loadInt (r.pF), pC = V::loadInt (r.pC);
    I pU = V::loadInt (r.pU), seed = V::loadInt (r.seed);
    const F levelFrom = V::load (r.levelFrom), attackFrom = V::load (r.attackFrom), bloomFrom = V::load (r.bloomFrom);
    F level = levelFrom, bloomRamp = bloomFrom;
    F noisePrevious = V::load (r.noisePrevious);
    F s1L = V::load (r.s1L), s1R = V::load (r.s1R), s2L = V::load (r.s2L), s2R = V::load (r.s2R);
    F tailL = V::load (r.tailL), tailR = V::load (r.tailR), outL = V::load (r.outL), outR = V::load (r.outR);

    // First the oscillators and the noise into the filter inputs, then the
    // envelopes, filters and output: two loops that each keep their values
    // in registers.
    F mirnLeft[maxPassLength], mirnRight[maxPassLength], noise[maxPassLength], corona[maxPassLength], dry[maxPassLength];
    for (int i = 0; i < n; ++i)
    {
        seed = V::addInt (V::mulInt (seed, noiseMultiplier), noiseIncrement);
        const F white = V::mul (V::toFloat (seed), noiseScale);
        const F N = V::mul (V::sub (white, noisePrevious), gainN);
        noisePrevious = white;
        noise[i] = N;

        const F lowA = readLanes<V> (base, tableLow, pA), lowB = readLanes<V> (base, tableLow, pB);
        const F A = V::mulAdd (V::sub (readLanes<V> (base, tableHigh, pA), lowA), morph, lowA);
        const F B = V::mulAdd (V::sub (readLanes<V> (base, tableHigh, pB), lowB), morph, lowB);
        corona[i] = V::mulAdd (gainU, readLanes<V> (base, sine, pU), readLanes<V> (base, sine, pC));
        dry[i] = V::mul (readLanes<V> (base, sine, pF), gainF);
        mirnLeft[i] = V::mulAdd (A, mirnALeft, V::mul (B, mirnBLeft));
        mirnRight[i] = V::mulAdd (A, mirnARight, V::mul (B, mirnBRight));

        pA = V::addInt (pA, incA);
        pB = V::addInt (pB, incB);
        pF = V::addInt (pF, incF);
        pC = V::addInt (pC, incC);
        pU = V::addInt (pU, incU);
    }

    for (int i = 0; i < n; ++i)
    {
        if constexpr (! steady)
        {
            const F ramp = V::min (one, V::add (attackFrom, V::load (steps.attackAfter[i])));
            level = V::select (releasing, V::mul (levelFrom, V::load (steps.releaseAfter[i])),
                               V::mul (V::mul (V::sub (three, V::mul (two, ramp)), ramp), ramp));
            bloomRamp = V::min (one, V::add (bloomFrom, V::load (steps.bloomAfter[i])));
        }
        const F C = V::mul (corona[i], bloomRamp);
        const F inL = V::add (mirnLeft[i], V::mulAdd (C, coronaLeft, noise[i]));
        const F inR = V::add (mirnRight[i], V::mulAdd (C, coronaRight, V::mul (noise[i], noiseRight)));
        s1L = V::mulAdd (V::sub (inL, s1L), a, s1L);
        s1R = V::mulAdd (V::sub (inR, s1R), a, s1R);
        s2L = V::mulAdd (V::sub (s1L, s2L), a, s2L);
        s2R = V::mulAdd (V::sub (s1R, s2R), a, s2R);

        const F gain = V::mul (amplitude, level);
        outL = V::mulAdd (V::add (dry[i], s2L), gain, tailL);
        outR = V::mulAdd (V::add (dry[i], s2R), gain, tailR);
        sumsLeft[i] = V::add (sumsLeft[i], outL);
        sumsRight[i] = V::add (sumsRight[i], outR);
        tailL = V::mul (tailL, tailDecay);
        tailR = V::mul (tailR, tailDecay);
    }

    V::storeInt (r.pA, pA);
    V::storeInt (r.pB, pB);
    V::storeInt (r.pF, pF);
    V::storeInt (r.pC, pC);
    V::storeInt (r.pU, pU);
    V::storeInt (r.seed, seed);
    V::store (r.noisePrevious, noisePrevious);
    V::store (r.s1L, flushNegligible<V> (s1L));
    V::store (r.s1R, flushNegligible<V> (s1R));
    V::store (r.s2L, flushNegligible<V> (s2L));
    V::store (r.s2R, flushNegligible<V> (s2R));
    V::store (r.tailL, flushNegligible<V> (tailL));
    V::store (r.tailR, flushNegligible<V> (tailR));
    V::store (r.outL, outL);
    V::store (r.outR, outR);
}

// Sets up and renders `count` voices (at most V::width) as one group into the sums.
template <typename V>
void renderLaneGroup (Voice* const* voices, int count, const ModulationInputs& inputs, const PassConstants& pass,
                      int n, typename V::Float* sumsLeft, typename V::Float* sumsRight) noexcept
{
    LaneRecords<V> records;
    setUpVoicesInLanes (voices, count, inputs, pass, records.setup);
    records.silence ((size_t) count);
    bool steady = true;
    for (int l = 0; l < count; ++l)
    {
        const Voice& v = *voices[l];
        records.take ((size_t) l, v);
        steady = steady && ! v.releasing && v.attackRamp >= 1.0 && v.bloomRamp >= 1.0;
    }
    if (steady)
        renderGroup<V, true> (records, pass, n, sumsLeft, sumsRight);
    else
        renderGroup<V, false> (records, pass, n, sumsLeft, sumsRight);
    for (int l = 0; l < count; ++l)
    {
        records.giveBack ((size_t) l, *voices[l]);
        if (! steady) // a steady voice's envelope and bloom stay complete
            finishEnvelope (*voices[l], *pass.envelope, n);
    }
}

// Adds the lanes of each sample's sums to left and right.
template <typename V>
void addLanes (const typename V::Float* sumsLeft, const typename V::Float* sumsRight, float* left, float* right,
               int n) noexcept
{
    alignas (32) float laneValues[(size_t) V::width];
    for (int i = 0; i < n; ++i)
    {
        for (const auto& [sums, out] : { std::pair { sumsLeft, left }, std::pair { sumsRight, right } })
        {
            V::store (laneValues, sums[i]);
            float sum = 0.0f;
            for (float x : laneValues)
                sum += x;
            out[i] += sum;
        }
    }
}

// Every voice of the pass in groups of Wide::width lanes; a last group that
// fits the lanes of Narrow (the same or a narrower set) runs there instead,
// so that a few voices do not pay for a whole wide register.
template <typename Wide, typename Narrow>
void renderVoiceLanes (Voice* const* voices, int count, const ModulationInputs& inputs, const PassConstants& pass,
                       float* left, float* right, int n) noexcept
{
    typename Wide::Float wideLeft[maxPassLength], wideRight[maxPassLength];
    typename Narrow::Float narrowLeft[maxPassLength], narrowRight[maxPassLength];
    bool anyWide = false, anyNarrow = false;

    for (int first = 0; first < count;)
    {
        const int remaining = count - first;
        if (remaining <= Narrow::width)
        {
            for (int i = 0; i < n; ++i)
                narrowLeft[i] = narrowRight[i] = Narrow::set (0.0f);
            renderLaneGroup<Narrow> (voices + first, remaining, inputs, pass, n, narrowLeft, narrowRight);
            anyNarrow = true;
            break;
        }
        if (! anyWide)
            for (int i = 0; i < n; ++i)
                wideLeft[i] = wideRight[i] = Wide::set (0.0f);
        const int lanes = std::min (Wide::width, remaining);
        renderLaneGroup<Wide> (voices + first, lanes, inputs, pass, n, wideLeft, wideRight);
        anyWide = true;
        first += lanes;
    }

    if (anyWide)
        addLanes<Wide> (wideLeft, wideRight, left, right, n);
    if (anyNarrow)
        addLanes<Narrow> (narrowLeft, narrowRight, left, right, n);
}
} // namespace
} // namespace mirn
