/*
 * Runs a two-channel delay whose filtered returns swap sides. Before a pass, setPass() turns the
 * settings into delay targets and gains and tells whether the echo has to run; process() then
 * takes one sample pair at a time and gathers the pass's peak, from which endPass() decides when
 * to sleep. prepare() comes first, as it sizes the lines and sets the rate used to turn times into
 * samples.
 */
#include "Echo.h"

#include "EffectMath.h"
#include "common/SoundParameters.h"

#include <algorithm>

namespace mirn
{
namespace
{
constexpr double rightShare = 0.75;
} // namespace

void Echo::prepare (float rate)
{
    sampleRate = rate;
    const double longestLeft = maxSyncedEchoMs / 1000.0;
    lines[0].allocate (4 + (int) std::floor (longestLeft * rate));
    lines[1].allocate (4 + (int) std::floor (rightShare * longestLeft * rate));
    glide = glideCoefficient (delayGlideSeconds, rate);
    returnCoefficient = (float) onePoleCoefficient (3700.0, rate);
    lowCoefficient = (float) onePoleCoefficient (sendLowCutHz, rate);
    quiet.setLimit (std::max (lines[0].length(), lines[1].length()));
}

void Echo::reset (float echoTimeMs) noexcept
{
    for (int c = 0; c < 2; ++c)
    {
        lines[c].clear();
        returnLowpass[c] = 0.0f;
        inputLow[c] = 0.0f;
    }
    dormant = true;
    quiet.reset();
    jump (echoTimeMs);
}

void Echo::jump (float echoTimeMs) noexcept
{
    // At 48 kHz, 500 ms gives 24000 samples on the left and 18000 on the right.
    delay[0] = (double) echoTimeMs * sampleRate / 1000.0;
    delay[1] = rightShare * delay[0];
}

bool Echo::setPass (const Settings& settings) noexcept
{
    target[0] = (double) settings.timeMs * sampleRate / 1000.0;
    target[1] = rightShare * target[0];
    const bool sending = settings.send / 100.0f > effectOnThreshold;
    // Exactly zero when off, because endPass() tests send against 0; 50 percent gives 0.45.
    send = sending ? settings.send * 0.009f : 0.0f;
    feedback = settings.feedback / 100.0f;
    passPeak = 0.0f;

    // A send wakes the echo at once, but turning it off does not stop it: the repeats ring on
    // until endPass() finds them quiet.
    dormant = dormant && ! sending;
    if (dormant)
    {
        delay[0] = target[0];
        delay[1] = target[1];
    }
    return ! dormant;
}

void Echo::endPass (int n) noexcept
{
    if (quiet.fellQuiet (n, send != 0.0f, passPeak))
    {
        dormant = true;
        returnLowpass[0] = returnLowpass[1] = inputLow[0] = inputLow[1] = 0.0f;
    }
}

void Echo::process (float& left, float& right) noexcept
{
    float in[2] = { left, right };
    float out[2];
    for (int c = 0; c < 2; ++c)
    {
        delay[c] += (target[c] - delay[c]) * glide;
        // Both lines are read before either is written, so the crossing treats the two channels
        // alike.
        out[c] = lines[c].read (delay[c]);
        returnLowpass[c] += (out[c] - returnLowpass[c]) * returnCoefficient;
        inputLow[c] += (in[c] - inputLow[c]) * lowCoefficient;
    }

    // Each line takes the other line's return: the repeats cross over.
    const float written[2] = { (in[0] - 0.86f * inputLow[0]) * send + returnLowpass[1] * feedback,
                               (in[1] - 0.86f * inputLow[1]) * send + returnLowpass[0] * feedback };
    lines[0].write (written[0]);
    lines[1].write (written[1]);
    passPeak = std::max ({ passPeak, std::fabs (written[0]), std::fabs (written[1]), std::fabs (out[0]), std::fabs (out[1]) });

    left = in[0] + 0.75f * out[0];
    right = in[1] + 0.75f * out[1];
}

} // namespace mirn
