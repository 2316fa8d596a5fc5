#pragma once

// The independent stereo hall, run in place on each pass while its mix is on.
// Switching it off clears its memory, so it always starts again from silence.

#include "../ParameterSnapshot.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace mirn
{
class Hall
{
public:
    void prepare (float sampleRate);
    void reset() noexcept;
    void process (float* left, float* right, int n, const ParameterSnapshot& current) noexcept;

private:
    juce::Reverb reverb;
    bool active = false;
};

} // namespace mirn
