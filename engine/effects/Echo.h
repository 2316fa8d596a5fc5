#pragma once

// The cross-feedback stereo echo. Each channel's line is fed by its own input
// (with most of the low end removed) and by the other line's filtered return,
// so the repeats alternate between the channels and lose treble each time.
// The right delay is three quarters of the left; both glide to new times.
//
// With its send off and its lines holding nothing above -200 dB for a whole
// line length, the echo is dormant: it does no per-sample work, its filters
// start from zero and its delays follow their targets at once (the pass that
// wakes it glides on from there).

#include "DelayLine.h"
#include "QuietWatch.h"

namespace mirn
{
class Echo
{
public:
    struct Settings
    {
        float send;        // percent
        float timeMs;      // the left delay
        float feedback;    // percent
    };

    void prepare (float sampleRate);

    // Zeroes the lines and filter states and sets the delays from the time.
    void reset (float echoTimeMs) noexcept;

    // Sets both delays at once: left = the time, right = 0.75 x left.
    void jump (float echoTimeMs) noexcept;

    // Per-pass values; returns whether the echo runs this pass.
    bool setPass (const Settings&) noexcept;

    // Turns the signal (left, right) into the dry signal plus its echoes.
    void process (float& left, float& right) noexcept;

    // After a pass of n samples that ran: watches for the lines falling quiet.
    void endPass (int n) noexcept;

    double delayLeft() const noexcept { return delay[0]; }

private:
    DelayLine lines[2];
    double sampleRate = 48000.0;
    double glide = 0.0;
    float returnCoefficient = 0.0f;
    float lowCoefficient = 0.0f;

    double delay[2] {};
    double target[2] {};
    float returnLowpass[2] {};
    float inputLow[2] {};
    float send = 0.0f;
    float feedback = 0.0f;

    bool dormant = true;
    float passPeak = 0.0f; // largest value written or read in this pass
    QuietWatch quiet;
};

} // namespace mirn
