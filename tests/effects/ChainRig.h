#pragma once

// A small harness that drives the effects chain directly in passes of 32
// samples, with helpers to make test signals and to measure the output.

#include "engine/effects/EffectsChain.h"
#include "support/EffectsOff.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace mirn::test
{
// Everything that adds to the signal is off; width 100 %, output 0 dB.
inline ParameterSnapshot dryParameters()
{
    auto p = withEffectsOff();
    p[param::feedback] = 0.0f;
    return p;
}

struct Signal
{
    std::vector<float> left, right;

    explicit Signal (size_t length) : left (length, 0.0f), right (length, 0.0f) {}
    size_t size() const { return left.size(); }
};

struct ChainRig
{
    float sampleRate;
    ParameterSnapshot params;
    EffectsChain chain;
    float tidePhase = 0.0f;
    float trimGain = 1.0f;

    explicit ChainRig (float rate, const ParameterSnapshot& p = dryParameters()) : sampleRate (rate), params (p)
    {
        chain.prepare (rate);
        chain.reset (params);
    }

    int samples (double seconds) const { return (int) std::lround (seconds * sampleRate); }

    // Processes signal[start, start + count) in place, in passes of 32.
    void process (Signal& s, size_t start, size_t count)
    {
        for (size_t done = 0; done < count;)
        {
            const int n = (int) std::min<size_t> (32, count - done);
            chain.process (s.left.data() + start + done, s.right.data() + start + done, n, params, tidePhase, trimGain);
            done += (size_t) n;
        }
    }

    void process (Signal& s) { process (s, 0, s.size()); }
};

// Uniform noise in [-amplitude, amplitude] from a fixed seed.
inline void addNoise (std::vector<float>& x, size_t start, size_t count, float amplitude, uint32_t seed)
{
    for (size_t i = start; i < start + count && i < x.size(); ++i)
    {
        seed = seed * 1664525u + 1013904223u;
        x[i] += amplitude * ((float) (seed >> 8) / 8388608.0f - 1.0f);
    }
}

inline void addSine (std::vector<float>& x, size_t start, size_t count, double hz, double sampleRate, float amplitude)
{
    for (size_t i = 0; i < count && start + i < x.size(); ++i)
        x[start + i] += amplitude * (float) std::sin (6.283185307179586 * hz * (double) i / sampleRate);
}

// Amplitude of the component at hz over x[start, start + count) (Goertzel, Hann window).
inline double toneAmplitude (const std::vector<float>& x, size_t start, size_t count, double hz, double sampleRate)
{
    const double w = 6.283185307179586 * hz / sampleRate;
    double re = 0.0, im = 0.0, windowSum = 0.0;
    for (size_t i = 0; i < count; ++i)
    {
        const double window = 0.5 - 0.5 * std::cos (6.283185307179586 * (double) i / (double) count);
        re += window * x[start + i] * std::cos (w * (double) i);
        im -= window * x[start + i] * std::sin (w * (double) i);
        windowSum += window;
    }
    return 2.0 * std::sqrt (re * re + im * im) / windowSum;
}

inline size_t peakIndex (const std::vector<float>& x, size_t from, size_t to)
{
    size_t best = from;
    for (size_t i = from; i < to; ++i)
        if (std::fabs (x[i]) > std::fabs (x[best]))
            best = i;
    return best;
}

inline double peak (const std::vector<float>& x, size_t from, size_t to)
{
    return std::fabs (x[peakIndex (x, from, to)]);
}

// First index at or after from whose magnitude exceeds the threshold, or x.size().
inline size_t firstAbove (const std::vector<float>& x, size_t from, float threshold)
{
    for (size_t i = from; i < x.size(); ++i)
        if (std::fabs (x[i]) > threshold)
            return i;
    return x.size();
}

// Band-pass filter (constant peak gain, two poles) for measuring one band of a tail.
struct BandPass
{
    double b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    BandPass (double hz, double q, double sampleRate)
    {
        const double w = 6.283185307179586 * hz / sampleRate;
        const double alpha = std::sin (w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2.0 * std::cos (w) / a0;
        a2 = (1.0 - alpha) / a0;
    }

    double operator() (double x)
    {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Time for a 60 dB fall in a band around hz (two cascaded band-passes), from
// a straight-line fit of the band's level in dB (20 ms windows of both
// channels) between the two times.
inline double decayTime (const Signal& s, double hz, double sampleRate, double fromSeconds, double toSeconds)
{
    BandPass bands[4] = { { hz, 4.0, sampleRate }, { hz, 4.0, sampleRate }, { hz, 4.0, sampleRate }, { hz, 4.0, sampleRate } };
    const size_t window = (size_t) (0.02 * sampleRate);
    std::vector<double> t, level;
    double energy = 0.0;
    for (size_t i = 0; i < s.size(); ++i)
    {
        const double l = bands[1](bands[0](s.left[i]));
        const double r = bands[3](bands[2](s.right[i]));
        energy += l * l + r * r;
        if ((i + 1) % window == 0)
        {
            const double time = (double) (i + 1) / sampleRate;
            if (time >= fromSeconds && time <= toSeconds)
            {
                t.push_back (time);
                level.push_back (10.0 * std::log10 (energy / (double) window + 1e-30));
            }
            energy = 0.0;
        }
    }

    const double n = (double) t.size();
    double st = 0, sl = 0, stt = 0, stl = 0;
    for (size_t i = 0; i < t.size(); ++i)
    {
        st += t[i];
        sl += level[i];
        stt += t[i] * t[i];
        stl += t[i] * level[i];
    }
    const double slope = (n * stl - st * sl) / (n * stt - st * st);
    return -60.0 / slope;
}

} // namespace mirn::test
