#pragma once

// The independent stereo hall, run in place on each pass while its mix is on.
// Switching it off clears its memory, so it always starts again from silence.
//
// The framework's reverb rounds its comb states on a fixed grid, so its tail
// can settle into a tiny cycle near -130 dB that never dies out and would keep
// the engine from going idle. Once the hall has had no input and only such a
// residue for a quarter of a second, its memory is cleared.

#include "engine/ParameterSnapshot.h"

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
    int residueSamples = 0;
    int residueLimit = 12000;
};

} // namespace mirn
