#pragma once

// The cross-feedback stereo echo. Each channel's line is fed by its own input
// (with most of the low end removed) and by the other line's filtered return,
// so the repeats alternate between the channels and lose treble each time.
// The right delay is three quarters of the left; both glide to new times.

#include "engine/ParameterSnapshot.h"
#include "DelayLine.h"

namespace mirn
{
class Echo
{
public:
    void allocate (float sampleRate);

    // Zeroes the lines and filter states and sets the delays from the time.
    void reset (float echoTimeMs) noexcept;

    // Sets both delays at once: left = the time, right = 0.75 x left.
    void jump (float echoTimeMs) noexcept;

    void setPass (const ParameterSnapshot& current) noexcept;

    // Turns the signal (left, right) into the dry signal plus its echoes.
    void process (float& left, float& right) noexcept;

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
};

} // namespace mirn
