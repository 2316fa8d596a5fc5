#pragma once

namespace mirn
{
// Controller state of one MIDI channel. A default-constructed record holds the
// values after a reset.
struct ChannelState
{
    bool sustain = false;    // controller 64 is down
    float pitchBend = 0.0f;  // -1..1
    float modWheel = 0.0f;   // controller 1 / 127
    float pressure = 0.0f;   // channel pressure 0..1
    float expression = 1.0f; // controller 11 / 127
};
} // namespace mirn
