#pragma once

// The instrument's reverberant field: a pre-delay with a low cut, two
// all-pass diffusers and an eight-line feedback delay network mixed by a
// Hadamard matrix, with slowly modulated line delays, per-line damping and
// decay gains set from the decay time.
//
// The network works on whole passes: readNetwork() reads every line's output
// for the pass, diffuseSample() feeds the send one sample at a time, and
// writeNetwork() mixes and writes the pass back into the lines.
//
// With the send off and nothing above -200 dB entering any line for longer
// than the longest path through the network, it is dormant: readNetwork()
// returns false and the pass does no network work until the send opens.

#include "engine/RenderPass.h"
#include "DelayLine.h"
#include "QuietWatch.h"

namespace mirn
{
class DiffusionNetwork
{
public:
    static constexpr int numLines = 8;
    static constexpr int maxPass = maxPassLength;

    struct Settings
    {
        float send;          // percent
        float decaySeconds;
        float damping;       // absorption, percent
        float predelayMs;
    };

    void prepare (float sampleRate);

    // Zeroes all lines and states; the pre-delay is set from the time in ms.
    void reset (float predelayMs) noexcept;

    // Per-pass values and the lines' outputs for the next n samples; returns
    // whether the network runs this pass (if not, skip the other calls).
    bool readNetwork (int n, const Settings&, float tidePhase) noexcept;

    // Sends sample i of the pass (the voices with their echoes) into the network.
    void diffuseSample (int i, float left, float right) noexcept;

    // The network's return into the mix for sample i of the pass.
    float returnLeft (int i) const noexcept { return 0.54f * (y[0][i] + y[2][i] - y[3][i] + y[7][i]); }
    float returnRight (int i) const noexcept { return 0.54f * (y[1][i] + y[4][i] - y[5][i] + y[6][i]); }

    void writeNetwork (int n) noexcept;

private:
    float allPass (DelayLine& line, float x) noexcept;
    void watchForQuiet (int n, float passPeak) noexcept;

    float sampleRate = 48000.0f;
    double glide = 0.0;
    float lowCoefficient = 0.0f;

    DelayLine preDelayLine;
    DelayLine diffusers[2];
    DelayLine lines[numLines];
    float baseDelay[numLines] {};
    float decayGain[numLines] {};
    float damping[numLines] {};
    float lastDecay = -1.0f;

    // In samples. The glide's last steps lie far below a float's resolution
    // at a long pre-delay, so the gliding time is a double.
    double preDelay = 1.0;
    float preDelayTarget = 1.0f;
    float preLow = 0.0f;
    float send = 0.0f;

    float y[numLines][maxPass] {};
    float u[maxPass] {};

    bool dormant = true;
    QuietWatch quiet;
};

} // namespace mirn
