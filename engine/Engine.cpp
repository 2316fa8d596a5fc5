/*
 * Turns notes, controllers and parameter snapshots into stereo audio. Event calls change only
 * voice records, raw channel values and targets; render() splits the block into passes of at most
 * maxPass samples and does the rest. A pass eases the current values toward their targets, mixes
 * the active voices, runs the effects over the mix and recovers if the result is not finite. With
 * no active voice and no tail left, a pass only smooths and outputs silence. The constructor
 * prepares for 48 kHz; another rate needs prepare(), which also resets. Nothing here locks, so
 * events and rendering must not overlap.
 */
#include "Engine.h"

#include "Modulation.h"
#include "ToneLayers.h"
#include "VoicePaths.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace mirn
{
namespace
{
// MIDI controller numbers the engine answers.
enum Controller : int
{
    modulationWheel = 1,
    expressionPedal = 11,
    sustainPedal = 64,
    allSoundOff = 120,
    resetAllControllers = 121,
    allNotesOff = 123
};
// Compared with the envelope level alone, before velocity gain.
constexpr float freeLevel = 0.0001f;     // a releasing voice below this is freed
// About 140 dB below a full scale of 1.
constexpr float silenceThreshold = 1.0e-7f;

bool validChannel (int channel) noexcept { return channel >= 0 && channel < Engine::numChannels; }

// One pass of the one-pole smoother. A step too small to move the float
// (short passes take small steps) lands on the goal instead of stopping short
// of it by a distance that would depend on the pass length.
float smoothToward (float value, float goal, float coefficient) noexcept
{
    const float next = value + (goal - value) * coefficient;
    return next == value ? goal : next;
}

// x * 0 is 0 for every finite x and NaN for an infinity or a NaN.
bool allFinite (const float* left, const float* right, int n) noexcept
{
    // One bad sample turns the sum into NaN, which is not equal to 0. This relies on strict
    // floating-point rules; a fast-math build could reduce the test to true.
    float sum = 0.0f;
    for (int i = 0; i < n; ++i)
        sum += left[i] * 0.0f + right[i] * 0.0f;
    return sum == 0.0f;
}

bool allFinite (std::initializer_list<double> values) noexcept
{
    return std::all_of (values.begin(), values.end(), [] (double x) { return std::isfinite (x); });
}

bool hasFiniteState (const Voice& v) noexcept
{
    return allFinite ({ v.level, v.attackRamp, v.bloomRamp, v.frequency, v.noisePrevious, v.filterStage1[0],
                        v.filterStage1[1], v.filterStage2[0], v.filterStage2[1], v.lastOut[0], v.lastOut[1],
                        v.tail[0], v.tail[1] });
}
} // namespace

Engine::Engine() : tables (wavetables()), target (ParameterSnapshot::defaults()), current (target)
{
    prepare (48000.0, target, 0.0f);
}

void Engine::prepare (double rate, const ParameterSnapshot& snapshot, float newTrimDb)
{
    sampleRate = (float) std::max (rate, (double) lowestSampleRate);
    effects.prepare (sampleRate);

    // One coefficient per pass length, so a single step of i samples moves as far as i steps of
    // one sample. The time constant is 18 ms, or 864 samples at 48 kHz. Entry 0 is not filled,
    // since a pass has at least one sample.
    for (int i = 1; i <= maxPass; ++i)
        smoothingCoefficient[(size_t) i] = (float) (1.0 - std::exp (-(double) i / (0.018 * (double) sampleRate)));

    setParameters (snapshot, newTrimDb);
    // Starts at the targets instead of gliding to them, and must precede reset(), which hands the
    // current values to the effects.
    current = target;
    trimGainCurrent = trimGainTarget;
    tailDecay = (float) std::exp (-1.0 / (0.002 * (double) sampleRate));
    reset();
}

// Clears voices, channels, phases and effects but keeps the parameters and trim. The note counter
// restarts too, so the same notes played after a reset get the same start phases and noise seeds.
void Engine::reset()
{
    voiceRecords.fill (Voice {});
    noteCounter = 0;
    tailCountdown = 0;
    silentSamples = 0;
    rawChannels.fill (ChannelState {});
    smoothedChannels.fill (ChannelState {});
    effects.reset (current);
    orbitPhase = {};
    tidePhase = {};
    orbitDisplayPhase.store (0.0f, std::memory_order_relaxed);
}

void Engine::setParameters (const ParameterSnapshot& snapshot, float newTrimDb)
{
    // A value that is not finite is skipped and the previous target stays, so
    // recoverFromNonFinite() can fall back on the targets.
    for (int i = 0; i < numSoundParameters; ++i)
        if (std::isfinite (snapshot[i]))
            target[i] = snapshot[i];
    jumpEchoTimeIfIdle();
    updateTrim (newTrimDb);
}

void Engine::jumpEchoTimeIfIdle()
{
    // While a tail is sounding, the echo time glides through smooth(). Once it has ended, nothing
    // audible depends on the old time, so it jumps and the next note starts with the right delay.
    if (tailCountdown != 0)
        return;
    current[param::echoTime] = target[param::echoTime];
    effects.jumpEchoTime (current[param::echoTime]);
}

void Engine::updateTrim (float newTrimDb)
{
    if (newTrimDb == trimDb)
        return;
    trimDb = newTrimDb;
    // A trim that is not a finite number plays at unity rather than silencing
    // or poisoning the output.
    trimGainTarget = std::isfinite (trimDb) ? std::exp2 (trimDb / 6.0206f) : 1.0f;
}

//==============================================================================
int Engine::chooseVoice() const noexcept
{
    for (int i = 0; i < numVoices; ++i)
        if (! voiceRecords[(size_t) i].active)
            return i;

    // Steal: a releasing voice before any held one; among releasing voices the
    // quietest, among held ones the oldest. Ties keep the lower index.
    int candidate = 0;
    for (int i = 1; i < numVoices; ++i)
    {
        const Voice& v = voiceRecords[(size_t) i];
        const Voice& c = voiceRecords[(size_t) candidate];
        bool better;
        // Loudness here is level times velocity gain: a voice at 0.5 x 0.4 = 0.2 is taken before
        // one at 0.3 x 1.0 = 0.3. A lower age means an earlier note.
        if (v.releasing != c.releasing)
            better = v.releasing;
        else if (v.releasing)
            better = v.level * v.velocityGain < c.level * c.velocityGain;
        else
            better = v.age < c.age;
        if (better)
            candidate = i;
    }
    return candidate;
}

void Engine::noteOn (int channel, int note, float velocity, int keySlot, uint64_t serial)
{
    if (! validChannel (channel) || note < 0 || note > 127)
        return;

    // Velocity 0 acts as a note-off without a key slot or serial. It releases one voice, the
    // oldest held one on that note, so repeated notes end in the order they began.
    if (velocity <= 0.0f)
    {
        Voice* oldest = nullptr;
        for (auto& v : voiceRecords)
            if (v.active && v.held && v.channel == channel && v.note == note && (oldest == nullptr || v.age < oldest->age))
                oldest = &v;
        if (oldest != nullptr)
            release (*oldest);
        return;
    }

    Voice& v = voiceRecords[(size_t) chooseVoice()];
    // The last output of a stolen voice moves into the new voice's tail, whose decay is set up in
    // prepare() with a 2 ms time constant, so the old sound need not stop in a single step.
    const float kept[2] = { v.lastOut[0], v.lastOut[1] };
    v = Voice {};
    v.tail[0] = kept[0];
    v.tail[1] = kept[1];

    v.active = true;
    v.held = true;
    v.channel = channel;
    v.note = note;
    v.keySlot = keySlot;
    v.serial = serial;

    ++noteCounter;
    v.age = noteCounter;
    v.frequency = 440.0f * std::exp2 ((float) (note - 69) / 12.0f);
    // Velocity 0.5 gives a gain of 0.58 and velocity 1 gives 1, while the softest notes stay just
    // above 0.16.
    v.velocityGain = 0.16f + 0.84f * velocity;

    // Spreads start phases by note and count, repeatably. The first note after a reset, at note
    // 69, gives 0.167 + 9.453 = 9.62, so the phase is 0.62 of a cycle. The remainder by 97 keeps
    // the sum small, so the fraction keeps its precision.
    const double offset = (double) (noteCounter % 97) * 0.167 + (double) note * 0.137;
    v.voicePhase = (float) (offset - std::floor (offset));
    v.phaseMirnA = phase::fromCycles (v.voicePhase);
    v.phaseMirnB = phase::fromCycles (0.73f * v.voicePhase);
    v.phaseFoundation = 0;
    v.phaseCorona = phase::fromCycles (0.39f);
    v.phaseCoronaUpper = phase::fromCycles (0.17f);
    v.noiseSeed = (uint32_t) note + (uint32_t) noteCounter * 2654435769u;
}

void Engine::release (Voice& v) noexcept
{
    v.held = false;
    // With the pedal down the voice is sustained instead of fading, and releaseSustained in
    // controller() lets it go later. The raw pedal state is used, as smooth() does not handle it.
    v.sustained = rawChannels[(size_t) v.channel].sustain;
    v.releasing = ! v.sustained;
}

void Engine::noteOff (int channel, int keySlot, uint64_t serial)
{
    // Channel, slot and serial must all match, so if each press has its own serial, a late
    // note-off for a stolen voice does not cut the note that replaced it. A bad channel matches
    // nothing, since noteOn() admits valid ones only.
    for (auto& v : voiceRecords)
        if (v.active && v.held && v.channel == channel && v.keySlot == keySlot && v.serial == serial)
            release (v);
}

void Engine::controller (int channel, int number, int value)
{
    if (! validChannel (channel))
        return;
    ChannelState& raw = rawChannels[(size_t) channel];

    // Lets go only of voices that the pedal alone was holding; keys still down keep sounding.
    const auto releaseSustained = [&]
    {
        raw.sustain = false;
        for (auto& v : voiceRecords)
            if (v.active && v.channel == channel && v.sustained)
            {
                v.sustained = false;
                v.releasing = true;
            }
    };

    switch (number)
    {
        case modulationWheel: raw.modWheel = (float) value / 127.0f; break;
        case expressionPedal: raw.expression = (float) value / 127.0f; break;
        case sustainPedal:
            if (value >= 64)
                raw.sustain = true;
            else
                releaseSustained();
            break;
        case resetAllControllers:
            // Must run as well as the reset below: clearing the pedal flag alone would leave
            // sustained voices sounding until a later pedal-up.
            releaseSustained();
            raw = ChannelState {};
            break;
        case allNotesOff:
            // Keys go up as if released; voices already sustained or fading
            // keep their course.
            for (auto& v : voiceRecords)
                if (v.active && v.channel == channel && v.held)
                    release (v);
            break;
        case allSoundOff:
            for (auto& v : voiceRecords)
                if (v.active && v.channel == channel)
                    v = Voice {};
            break;
        default: break;
    }
}

void Engine::pitchBend (int channel, int value)
{
    // The 14-bit value is centred on 8192: 0 gives -1, 8192 gives 0 and 16383 gives just under 1.
    if (validChannel (channel))
        rawChannels[(size_t) channel].pitchBend = (float) (value - 8192) / 8192.0f;
}

void Engine::channelPressure (int channel, float pressure)
{
    if (validChannel (channel))
        rawChannels[(size_t) channel].pressure = pressure;
}

//==============================================================================
void Engine::render (float* left, float* right, int numSamples)
{
    while (numSamples > 0)
    {
        const int n = std::min (numSamples, maxPass);
        renderPass (left, right, n);
        left += n;
        right += n;
        numSamples -= n;
    }
}

void Engine::smooth (int n)
{
    const float c = smoothingCoefficient[(size_t) n];
    for (int i = 0; i < numSoundParameters; ++i)
        current[i] = smoothToward (current[i], target[i], c);
    trimGainCurrent = smoothToward (trimGainCurrent, trimGainTarget, c);

    for (int ch = 0; ch < numChannels; ++ch)
    {
        const ChannelState& raw = rawChannels[(size_t) ch];
        ChannelState& s = smoothedChannels[(size_t) ch];
        s.pitchBend = smoothToward (s.pitchBend, raw.pitchBend, c);
        s.modWheel = smoothToward (s.modWheel, raw.modWheel, c);
        s.pressure = smoothToward (s.pressure, raw.pressure, c);
        s.expression = smoothToward (s.expression, raw.expression, c);
    }
}

void Engine::renderPass (float* left, float* right, int n)
{
    std::fill (left, left + n, 0.0f);
    std::fill (right, right + n, 0.0f);
    // Runs before the idle return below, so changes made during silence have settled or moved on
    // by the next note.
    smooth (n);

    const bool anyActive = activeVoiceCount() > 0;
    if (tailCountdown == 0 && ! anyActive)
        return;

    renderVoices (left, right, n);

    // The phases move on between voices and effects: voices use the value from the start of the
    // pass, the effects use the tide value from its end.
    orbitPhase.advance (phaseStep (n, orbitCycleSeconds (current[param::period]), sampleRate));
    tidePhase.advance (phaseStep (n, tideCycleSeconds (current[param::period]), sampleRate));

    if (anyActive)
    {
        // While a voice sounds, the countdown is refilled on each pass; it starts to run only in
        // the first pass that begins with no active voice.
        const double echoSeconds = echoTailSecondsPerMs * (double) target[param::echoTime];
        tailCountdown = (int64_t) (std::max (echoSeconds, minIdleTailSeconds) * (double) sampleRate);
    }
    else
    {
        tailCountdown = std::max<int64_t> (0, tailCountdown - n);
    }

    if (faultInEffectsInput)
    {
        left[0] = std::numeric_limits<float>::quiet_NaN();
        faultInEffectsInput = false;
    }
    effects.process (left, right, n, current, tidePhase.value(), trimGainCurrent);

    if (! allFinite (left, right, n))
        recoverFromNonFinite (left, right, n);
    if (anyActive)
        silentSamples = 0;
    else
        detectSilence (left, right, n);
}

// Silences the pass and repairs only what went bad, so voices with finite state play on. The
// current values are mended before effects.reset() takes them, or the fault would go straight back
// in.
void Engine::recoverFromNonFinite (float* left, float* right, int n) noexcept
{
    std::fill (left, left + n, 0.0f);
    std::fill (right, right + n, 0.0f);

    for (auto& v : voiceRecords)
        if (v.active && ! hasFiniteState (v))
            v = Voice {};

    for (int i = 0; i < numSoundParameters; ++i)
        if (! std::isfinite (current[i]))
            current[i] = target[i];
    if (! std::isfinite (trimGainCurrent))
        trimGainCurrent = trimGainTarget;
    for (size_t ch = 0; ch < smoothedChannels.size(); ++ch)
    {
        const ChannelState& c = smoothedChannels[ch];
        if (! allFinite ({ c.pitchBend, c.modWheel, c.pressure, c.expression }))
            smoothedChannels[ch] = rawChannels[ch];
    }

    // The effects took the value in and may hold it in any delay line.
    effects.reset (current);
    recoveries.fetch_add (1, std::memory_order_relaxed);
}

void Engine::injectNonFiniteForTesting (FaultSite site) noexcept
{
    if (site == FaultSite::effects)
    {
        faultInEffectsInput = true;
        return;
    }
    // Spoils the filter state of active voices only; with none active this does nothing.
    for (auto& v : voiceRecords)
        if (v.active)
            v.filterStage1[0] = v.filterStage2[1] = std::numeric_limits<float>::quiet_NaN();
}

void Engine::renderVoices (float* left, float* right, int n)
{
    const float orbitAt = orbitPhase.value();
    const OrbitPoint orbit = computeOrbit (current, orbitAt);
    // The display keeps its last phase while the orbit stands still.
    if (orbit.orbiting)
        orbitDisplayPhase.store (orbitAt, std::memory_order_relaxed);

    envelopeSteps.update (current, sampleRate);
    const PassConstants pass { &tables, &envelopeSteps, sampleRate, tailDecay };
    const ModulationInputs inputs { smoothedChannels.data(), &current, orbit, orbitAt, tidePhase.value() };

    Voice* sounding[numVoices];
    int count = 0;
    // The renderer gets a compact list of active voices, which may be empty while just the effects
    // tail is running.
    for (auto& v : voiceRecords)
        if (v.active)
            sounding[count++] = &v;
    voiceRenderer (path) (sounding, count, inputs, pass, left, right, n);

    for (int i = 0; i < count; ++i)
        if (sounding[i]->releasing && sounding[i]->level < freeLevel)
            *sounding[i] = Voice {};
}

void Engine::detectSilence (const float* left, const float* right, int n)
{
    float peak = 0.0f;
    for (int i = 0; i < n; ++i)
        peak = std::max ({ peak, std::fabs (left[i]), std::fabs (right[i]) });

    // One sample at or above the threshold starts the count again.
    silentSamples = peak < silenceThreshold ? silentSamples + n : 0;

    const double rate = (double) sampleRate;
    const double echoSamples = rate * (double) target[param::echoTime] / 1000.0;
    // Silence must outlast the gap between two echoes, or the tail would be cut before the next
    // repeat. Both the target and the actual delay count, because the time may still be gliding.
    // At 48 kHz, a 500 ms echo needs 24000 + 9600 = 33600 samples, so the 1.6 s minimum of 76800
    // applies.
    const double limit = std::max (std::max (echoSamples, effects.echoDelayLeft()) + 0.2 * rate, 1.6 * rate);
    if (silentSamples > (int64_t) limit)
        tailCountdown = 0;
}

//==============================================================================
HeldNoteMask Engine::heldNotes() const noexcept
{
    HeldNoteMask mask;
    // One bit per note, with fading voices left out: note 69 sets bit 5 of word 1.
    for (const auto& v : voiceRecords)
        if (v.active && (v.held || v.sustained))
            mask.words[v.note / 64] |= uint64_t { 1 } << (v.note % 64);
    return mask;
}

int Engine::activeVoiceCount() const noexcept
{
    return (int) std::count_if (voiceRecords.begin(), voiceRecords.end(), [] (const Voice& v) { return v.active; });
}

} // namespace mirn
