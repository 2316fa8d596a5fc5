/*
 * Runs a feedback reverberator one pass at a time. The send goes through the low cut, the
 * pre-delay and two all-passes into u, which joins the mixed outputs of the eight lines on its way
 * back into them. A running pass calls readNetwork(), diffuseSample() for samples 0 to n - 1, then
 * writeNetwork(). The returns have to be taken before that last call, because it overwrites y with
 * the feedback.
 */
#include "DiffusionNetwork.h"

#include "engine/Wavetables.h"
#include "EffectMath.h"

#include <algorithm>

namespace mirn
{
namespace
{
constexpr double lineSeconds[DiffusionNetwork::numLines] = { 0.0371, 0.0437, 0.0523, 0.0613,
                                                              0.0719, 0.0817, 0.0937, 0.1051 };
constexpr float allPassCoefficient = 0.56f;
constexpr float sixtyDecibels = 6.907755f; // ln (1000)

float preDelayFor (float predelayMs, float sampleRate) noexcept
{
    return std::max (1.0f, predelayMs * sampleRate / 1000.0f);
}
} // namespace

void DiffusionNetwork::prepare (float rate)
{
    sampleRate = rate;
    glide = glideCoefficient (delayGlideSeconds, rate);
    lowCoefficient = (float) onePoleCoefficient (sendLowCutHz, rate);

    preDelayLine.allocate (4 + (int) std::floor (0.211 * rate));
    diffusers[0].allocate (1 + (int) std::floor (0.0053 * rate));
    diffusers[1].allocate (1 + (int) std::floor (0.0091 * rate));

    // Covers the modulation and the second point of the interpolated read: 40 samples at 48 kHz,
    // against a swing of about 21.
    const int modulationRoom = (int) std::floor (0.0005 * rate) + 16;
    for (int l = 0; l < numLines; ++l)
    {
        baseDelay[l] = (float) std::round ((double) rate * lineSeconds[l]);
        lines[l].allocate ((int) baseDelay[l] + modulationRoom);
    }
    quiet.setLimit (preDelayLine.length() + diffusers[0].length() + diffusers[1].length()
                    + lines[numLines - 1].length());
    // Forces the decay gains to be worked out again, since they depend on the rate and line
    // lengths just set.
    lastDecay = -1.0f;
}

void DiffusionNetwork::reset (float predelayMs) noexcept
{
    preDelayLine.clear();
    for (auto& line : diffusers)
        line.clear();
    for (auto& line : lines)
        line.clear();
    std::fill (std::begin (damping), std::end (damping), 0.0f);
    preLow = 0.0f;
    preDelay = preDelayFor (predelayMs, sampleRate);
    dormant = true;
    quiet.reset();
}

bool DiffusionNetwork::readNetwork (int n, const Settings& settings, float tidePhase) noexcept
{
    const bool sending = settings.send / 100.0f > effectOnThreshold;
    // Exactly zero when off, which watchForQuiet() tests. A closed send does not stop the network
    // by itself; the tail rings on until that method finds it quiet.
    send = sending ? settings.send * 0.011f : 0.0f;
    preDelayTarget = preDelayFor (settings.predelayMs, sampleRate);
    dormant = dormant && ! sending;
    if (dormant)
    {
        preDelay = preDelayTarget; // nothing passes it, so it follows at once
        return false;
    }

    // The line low-pass sits at 14500 Hz at no absorption and falls by 4.75 octaves at full.
    const float kd = (float) onePoleCoefficient (14500.0 * std::exp2 (-4.75 * settings.damping / 100.0),
                                                 sampleRate);

    const float decay = settings.decaySeconds;
    if (decay != lastDecay)
    {
        // A round trip through line l loses 60 dB per decay time.
        for (int l = 0; l < numLines; ++l)
            decayGain[l] = std::exp (-sixtyDecibels * baseDelay[l] / (decay * sampleRate));
        lastDecay = decay;
    }

    for (int l = 0; l < numLines; ++l)
    {
        // Each line swings between its base delay and 0.44 ms more, at its own tide phase.
        const float delay = (sin1 (0.173f * (float) l + tidePhase) + 1.0f) * sampleRate * 0.00022f + baseDelay[l];
        // The whole pass is read before any of it is written, so n must not exceed the shortest
        // line's delay.
        lines[l].readRun (delay, y[l], n);
    }

    // The eight damping low-passes side by side, so that their recurrences
    // overlap instead of waiting on each other.
    float state[numLines];
    std::copy (std::begin (damping), std::end (damping), state);
    for (int i = 0; i < n; ++i)
        for (int l = 0; l < numLines; ++l)
        {
            state[l] += (y[l][i] - state[l]) * kd;
            y[l][i] = state[l];
        }
    std::copy (std::begin (state), std::end (state), damping);
    return true;
}

// The delay is the line's full length, so the oldest sample has to be read before write() replaces
// it. With an empty line, x = 1 gives -0.56 at once and stores 0.6864, which comes out one line
// length later.
float DiffusionNetwork::allPass (DelayLine& line, float x) noexcept
{
    const float d = line.oldest();
    const float out = d - allPassCoefficient * x;
    line.write (out * allPassCoefficient + x);
    return out;
}

void DiffusionNetwork::diffuseSample (int i, float left, float right) noexcept
{
    preDelay += (preDelayTarget - preDelay) * glide;
    float x = preDelayLine.read (preDelay);

    // The send keeps only 7 % of the content below about 115 Hz.
    const float s = (left + right) * 0.5f;
    preLow += (s - preLow) * lowCoefficient;
    // The send gain sits ahead of the pre-delay, so closing it stops new input but lets what is
    // already under way ring out.
    preDelayLine.write ((s - 0.93f * preLow) * send);

    x = allPass (diffusers[0], x);
    x = allPass (diffusers[1], x);
    u[i] = 0.35f * x;
}

void DiffusionNetwork::writeNetwork (int n) noexcept
{
    // Unnormalised fast Walsh-Hadamard transform of the eight line outputs, in place.
    for (int span = 1; span < numLines; span *= 2)
        for (int block = 0; block < numLines; block += 2 * span)
            for (int k = block; k < block + span; ++k)
                for (int i = 0; i < n; ++i)
                {
                    const float a = y[k][i];
                    const float b = y[k + span][i];
                    y[k][i] = a + b;
                    y[k + span][i] = a - b;
                }

    // The transform multiplies the total energy by 8: a lone 1 in one line becomes 1 or -1 in all
    // eight. This factor undoes that, leaving the loss to the decay gains and the damping.
    constexpr float orthonormal = 0.35355338f; // 1 / sqrt (8)
    float passPeak = 0.0f;
    for (int i = 0; i < n; ++i)
        passPeak = std::max (passPeak, std::fabs (u[i]));
    for (int l = 0; l < numLines; ++l)
    {
        const float gain = orthonormal * decayGain[l];
        const float input = (l % 2 == 0) ? 1.0f : -1.0f;
        float* v = y[l];
        for (int i = 0; i < n; ++i)
        {
            v[i] = v[i] * gain + input * u[i];
            passPeak = std::max (passPeak, std::fabs (v[i]));
        }
        lines[l].writeRun (v, n);
    }
    watchForQuiet (n, passPeak);
}

void DiffusionNetwork::watchForQuiet (int n, float passPeak) noexcept
{
    if (quiet.fellQuiet (n, send != 0.0f, passPeak))
    {
        // The filters restart from zero when the send reopens, while the delay lines keep their
        // faint remains.
        dormant = true;
        preLow = 0.0f;
        std::fill (std::begin (damping), std::end (damping), 0.0f);
    }
}

} // namespace mirn
