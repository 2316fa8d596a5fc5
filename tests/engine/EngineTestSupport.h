/*
 * Supplies engine tests with sounds, prepared engines, rendered audio and measurements. A test
 * usually picks a sound, passes it to makeEngine, sends notes, renders, and then measures a range
 * of samples in one channel. The engine keeps its state between render calls, so successive calls
 * return consecutive stretches of sound, each indexed from zero.
 */
#pragma once

// Helpers for engine tests: parameter sets that leave the effects chain
// transparent, rendering, and spectral measurement (FFT and single-frequency
// DFT with a Blackman-Harris window).

#include "engine/Engine.h"
#include "support/EffectsOff.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <vector>

namespace enginetest
{
using mirn::ParameterSnapshot;
namespace param = mirn::param;

// Default sound with every effect out of the way, unity output, no slow motion.
inline ParameterSnapshot transparentSound()
{
    auto s = mirn::test::withEffectsOff();
    s[param::drift] = 0.0f;
    s[param::tide] = 0.0f;
    s[param::wander] = 0.0f;
    s[param::sweep] = 0.0f;
    s[param::orbitDepth] = 0.0f;
    // Rise is in seconds, so notes reach full level after 15 ms and can be measured soon after
    // their start.
    s[param::rise] = 0.015f;
    return s;
}

// Only the given layer sounds (param::foundation, cloud, halo or air).
inline ParameterSnapshot soloLayer (int layer, float amount = 100.0f)
{
    auto s = transparentSound();
    // All four layers are cleared before the chosen one is set; the reverse order would erase it.
    for (int l : { (int) param::foundation, (int) param::cloud, (int) param::halo, (int) param::air })
        s[l] = 0.0f;
    s[layer] = amount;
    return s;
}

inline std::unique_ptr<mirn::Engine> makeEngine (const ParameterSnapshot& sound, double rate = 48000.0)
{
    auto engine = std::make_unique<mirn::Engine>();
    // The engine comes back already prepared, so notes can be sent at once. With a rate other than
    // the default, pass the same rate to seconds and to the spectral helpers.
    engine->prepare (rate, sound, 0.0f);
    return engine;
}

struct Stereo
{
    std::vector<float> left, right;
    // Only the left channel is counted, so code that reads both channels by this size needs them
    // equally long.
    size_t size() const { return left.size(); }
};

// Renders in blocks of 512 samples.
inline Stereo render (mirn::Engine& engine, size_t samples)
{
    Stereo out { std::vector<float> (samples), std::vector<float> (samples) };
    for (size_t done = 0; done < samples;)
    {
        // The last block takes the remainder: 1000 samples become blocks of 512 and 488.
        const int n = (int) std::min<size_t> (512, samples - done);
        engine.render (out.left.data() + done, out.right.data() + done, n);
        done += (size_t) n;
    }
    return out;
}

inline size_t seconds (double s, double rate = 48000.0) { return (size_t) std::llround (s * rate); }

inline float peakAbs (const std::vector<float>& x, size_t from, size_t to)
{
    float peak = 0.0f;
    // The end is clamped to the data, and an empty range gives 0.
    for (size_t i = from; i < std::min (to, x.size()); ++i)
        peak = std::max (peak, std::fabs (x[i]));
    return peak;
}

// Unlike peakAbs this does not clamp: it needs from < to <= x.size(), since an empty range would
// divide zero by zero.
inline double rms (const std::vector<float>& x, size_t from, size_t to)
{
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += (double) x[i] * x[i];
    return std::sqrt (sum / (double) (to - from));
}

// The window is symmetric, falling to 0.00006 at both ends, and needs a size of at least 2 because
// it divides by size - 1.
inline double blackmanHarris (size_t i, size_t size)
{
    const double x = 2.0 * std::numbers::pi * (double) i / (double) (size - 1);
    return 0.35875 - 0.48829 * std::cos (x) + 0.14128 * std::cos (2.0 * x) - 0.01168 * std::cos (3.0 * x);
}

inline double windowSum (size_t size)
{
    double sum = 0.0;
    for (size_t i = 0; i < size; ++i)
        sum += blackmanHarris (i, size);
    return sum;
}

// Amplitude of the component at exactly `frequency` in x[from, from + size).
inline double toneAmplitude (const std::vector<float>& x, size_t from, size_t size, double rate, double frequency)
{
    const std::complex<double> step = std::polar (1.0, -2.0 * std::numbers::pi * frequency / rate);
    std::complex<double> rotor = 1.0, sum = 0.0;
    for (size_t i = 0; i < size; ++i)
    {
        sum += rotor * (blackmanHarris (i, size) * (double) x[from + i]);
        rotor *= step;
        // Repeated multiplication lets rounding change the rotor's length, so it is scaled back to
        // 1 every 1024 samples.
        if ((i & 1023) == 0)
            rotor /= std::abs (rotor);
    }
    // A real sine splits its amplitude between a positive and a negative frequency, so one side
    // holds half of it times the window sum.
    return 2.0 * std::abs (sum) / windowSum (size);
}

// Windowed amplitude spectrum of x[from, from + size), size a power of two;
// a sine of amplitude A shows a peak of about A.
struct Spectrum
{
    std::vector<double> magnitude;
    double binHz = 0.0;

    double frequencyOf (double bin) const { return bin * binHz; }
    size_t binOf (double hz) const { return (size_t) std::llround (hz / binHz); }

    double maxIn (double fromHz, double toHz) const
    {
        double m = 0.0;
        // Both end bins are included, and the upper one is clamped to the last bin held.
        for (size_t k = binOf (fromHz); k <= std::min (binOf (toHz), magnitude.size() - 1); ++k)
            m = std::max (m, magnitude[k]);
        return m;
    }

    // Frequency of the largest peak between two frequencies, refined by a
    // parabola through the log magnitudes around it.
    double peakFrequency (double fromHz, double toHz) const
    {
        // The range must keep the peak off the first and last bins, because both its neighbours
        // are read below. Those magnitudes must also be above zero for the logarithms.
        size_t best = binOf (fromHz);
        for (size_t k = best; k <= binOf (toHz); ++k)
            if (magnitude[k] > magnitude[best])
                best = k;
        const double l = std::log (magnitude[best - 1]), c = std::log (magnitude[best]), r = std::log (magnitude[best + 1]);
        // Equal neighbours give no shift. With logs -2, 0 and -1 the shift is 0.5 * -1 / -3, about
        // 0.17 bin towards the larger right neighbour.
        return frequencyOf ((double) best + 0.5 * (l - r) / (l - 2.0 * c + r));
    }
};

inline Spectrum spectrum (const std::vector<float>& x, size_t from, size_t size, double rate)
{
    std::vector<std::complex<double>> data (size);
    for (size_t i = 0; i < size; ++i)
        data[i] = blackmanHarris (i, size) * (double) x[from + i];

    // Reorders the input by reversed index bits, as the in-place passes below expect. j counts in
    // reversed binary: for size 8 it runs 4, 2, 6 as i runs 1, 2, 3. Swapping only when i < j
    // exchanges each pair once.
    for (size_t i = 1, j = 0; i < size; ++i)
    {
        size_t bit = size >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap (data[i], data[j]);
    }
    // Each pass joins pairs of half-length transforms into one of this length, which works only if
    // size is a power of two.
    for (size_t length = 2; length <= size; length <<= 1)
    {
        const std::complex<double> w = std::polar (1.0, -2.0 * std::numbers::pi / (double) length);
        for (size_t start = 0; start < size; start += length)
        {
            std::complex<double> rotor = 1.0;
            for (size_t k = 0; k < length / 2; ++k)
            {
                const auto even = data[start + k];
                const auto odd = data[start + k + length / 2] * rotor;
                data[start + k] = even + odd;
                data[start + k + length / 2] = even - odd;
                rotor *= w;
            }
        }
    }

    Spectrum s;
    s.binHz = rate / (double) size;
    s.magnitude.resize (size / 2);
    const double scale = 2.0 / windowSum (size);
    // The upper half of the transform of real input mirrors the lower, so it is dropped and the
    // scale carries a factor of 2.
    for (size_t k = 0; k < size / 2; ++k)
        s.magnitude[k] = std::abs (data[k]) * scale;
    return s;
}

inline double noteFrequency (int note) { return 440.0 * std::pow (2.0, (note - 69) / 12.0); }
inline double cents (double ratio) { return 1200.0 * std::log2 (ratio); }
// Expects an amplitude ratio: 0.5 gives about -6.02, and 0 gives minus infinity.
inline double decibels (double ratio) { return 20.0 * std::log10 (ratio); }

} // namespace enginetest
