#pragma once

// The independent stereo hall, run in place on each pass while its mix is on.
// Switching it off clears its memory, so it always starts again from silence.
//
// The framework's reverb rounds its comb states on a fixed grid, so its tail
// can settle into a tiny cycle, between -130 dB and (largest room, no damping)
// -100 dB, that never dies out and would keep the engine from going idle.
// While the hall has no input its output peak is taken over one-second
// windows; a window far below hearing that is no quieter than the one before
// (a real tail falls by at least 3.5 dB a second) is such a residue, and the
// memory is cleared. Audio thread; never allocates.

#include <juce_audio_basics/juce_audio_basics.h>

#include <limits>

namespace mirn
{
class Hall
{
public:
    struct Settings
    {
        float mix;        // percent
        float size;       // percent
        float damping;    // percent
        float width;      // percent
    };

    void prepare (float sampleRate);
    void reset() noexcept;
    void process (float* left, float* right, int n, const Settings&) noexcept;

private:
    juce::Reverb reverb;
    void watchForResidue (float inputPeak, float outputPeak, int n) noexcept;

    bool active = false;
    int windowLength = 48000;
    int windowSamples = 0;
    float windowPeak = 0.0f;
    float previousWindowPeak = std::numeric_limits<float>::max();
};

} // namespace mirn
