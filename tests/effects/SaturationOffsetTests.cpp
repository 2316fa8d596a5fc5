// The asymmetry of the saturation adds even harmonics but no offset: measured
// on the processor's output with factory sounds that drive it hard, and on
// sines through the chain against the bare curve.

#include "ChainRig.h"
#include "support/ProcessorHarness.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cmath>

namespace mirn::test
{
namespace
{
constexpr double rate = 48000.0;
constexpr int block = 512;
constexpr double twoPi = 6.283185307179586;

size_t at (double seconds) { return (size_t) std::llround (seconds * rate); }

double decibels (double x) { return 20.0 * std::log10 (std::fabs (x) + 1.0e-30); }

// Mean of the mid signal over [from, to), Hann-weighted so that the tones of
// the chord do not leak into it.
double windowedMean (const RenderedAudio& a, size_t from, size_t to)
{
    double sum = 0.0, weights = 0.0;
    for (size_t i = from; i < to; ++i)
    {
        const double w = 0.5 - 0.5 * std::cos (twoPi * (double) (i - from) / (double) (to - from));
        sum += w * (a.left[i] + a.right[i]) * 0.5;
        weights += w;
    }
    return sum / weights;
}

// Share of the energy of both channels in the DFT bins below hz.
double energyShareBelow (const RenderedAudio& a, double hz)
{
    double total = 0.0, low = 0.0;
    const size_t n = a.left.size();
    const int bins = (int) std::ceil (hz * (double) n / rate);
    for (const auto* x : { &a.left, &a.right })
    {
        for (float v : *x)
            total += (double) v * v;
        for (int k = 0; k < bins; ++k)
        {
            const double c = std::cos (twoPi * k / (double) n), s = std::sin (twoPi * k / (double) n);
            double re = 0.0, im = 0.0, pr = 1.0, pi = 0.0; // rotating phasor
            for (size_t i = 0; i < n; ++i)
            {
                re += (*x)[i] * pr;
                im -= (*x)[i] * pi;
                const double next = pr * c - pi * s;
                pi = pr * s + pi * c;
                pr = next;
            }
            low += (k == 0 ? 1.0 : 2.0) * (re * re + im * im) / (double) n;
        }
    }
    return low / total;
}

// Largest magnitude of the mid signal below 20 Hz (a fourth-order Butterworth
// low-pass) over [from, to).
double largestSubAudio (const RenderedAudio& a, size_t from, size_t to)
{
    const double g = std::tan (3.141592653589793 * 20.0 / rate);
    struct Stage
    {
        double damping, band = 0.0, low = 0.0;
    };
    Stage stages[2] = { { 1.847759 }, { 0.765367 } }; // 1 / Q of the two pole pairs
    double largest = 0.0;
    for (size_t i = 0; i < to; ++i)
    {
        double x = (a.left[i] + a.right[i]) * 0.5;
        for (auto& s : stages)
        {
            const double high = (x - (s.damping + g) * s.band - s.low) / (1.0 + g * s.damping + g * g);
            const double band = g * high + s.band;
            const double low = g * band + s.low;
            s.band = g * high + band;
            s.low = g * band + low;
            x = low;
        }
        if (i >= from)
            largest = std::max (largest, std::fabs (x));
    }
    return largest;
}

class SaturationOffset : public ::testing::Test
{
protected:
    // A four-note chord (48, 55, 60, 64) held for 4 s, then 2 s of release.
    static RenderedAudio playChord (int sound, const std::vector<std::pair<const char*, float>>& settings)
    {
        MirnProcessor p;
        p.setPlayConfigDetails (0, 2, rate, block);
        p.prepareToPlay (rate, block);
        p.loadFactorySound (sound);
        for (const auto& [id, value] : settings)
            setPlain (p, id, value);
        std::vector<Event> events;
        for (int note : { 48, 55, 60, 64 })
        {
            events.push_back ({ 0, juce::MidiMessage::noteOn (1, note, (juce::uint8) 100) });
            events.push_back ({ (int) at (4.0), juce::MidiMessage::noteOff (1, note) });
        }
        return render (p, (int) at (6.0), block, events);
    }

    // Sound 56 with the saturation at full asymmetry and a fast Arrival.
    static const std::vector<std::pair<const char*, float>>& hardAsymmetry()
    {
        static const std::vector<std::pair<const char*, float>> settings {
            { "satMix", 100.0f }, { "satBias", 75.0f }, { "satDrive", 30.0f }, { "rise", 0.015f }
        };
        return settings;
    }

    juce::ScopedJuceInitialiser_GUI juce;
};

// The saturation of the chain without its offset removal, for comparison.
struct BareSaturation
{
    float drive, bias, biasCurve, compensation, tone, mix;
    float previous = 0.0f, lowpass = 0.0f;

    BareSaturation (const ParameterSnapshot& p)
        : drive (std::exp2 (p[param::satDrive] / 6.0206f)), bias (p[param::satBias] * 0.009f),
          biasCurve (curve (bias)), compensation (1.0f / std::sqrt (drive)),
          tone ((float) (1.0 - std::exp (-twoPi * p[param::satTone] / rate))), mix (p[param::satMix] / 100.0f)
    {
    }

    static float curve (float u) { return u / std::sqrt (u * u + 1.0f); }

    float operator() (float input)
    {
        const float x = drive * input;
        const float mid = (x + previous) * 0.5f + bias;
        previous = x;
        lowpass += (((curve (x + bias) + curve (mid)) * 0.5f - biasCurve) * compensation - lowpass) * tone;
        return input + (lowpass - input) * mix;
    }
};
} // namespace

TEST_F (SaturationOffset, DrivenChordsCarryNoOffset)
{
    struct Case
    {
        const char* what;
        int sound;
        std::vector<std::pair<const char*, float>> settings;
    };
    for (const Case& c : { Case { "sound 68 as stored", 68, {} }, Case { "sound 56 at full asymmetry", 56, hardAsymmetry() } })
    {
        const auto audio = playChord (c.sound, c.settings);
        EXPECT_LT (decibels (windowedMean (audio, at (1.0), at (4.0))), -80.0) << c.what;
        EXPECT_LT (energyShareBelow (audio, 10.0), 0.001) << c.what;
    }
}

// The offset follows the chord's 15 ms Arrival, so what remains of it is a
// brief pulse in the few hertz above the DC blocker; the lasting step is gone.
TEST_F (SaturationOffset, AttackLeavesNoLastingStep)
{
    const auto audio = playChord (56, hardAsymmetry());
    EXPECT_LT (decibels (largestSubAudio (audio, 0, at (0.5))), -30.0);
    EXPECT_LT (decibels (largestSubAudio (audio, at (0.5), at (4.0))), -40.0);
}

// Above 20 Hz the chain's saturation matches the bare curve within 0.1 dB, in
// the fundamental and in the second harmonic, blended or not; only the mean
// differs.
TEST_F (SaturationOffset, TonesAboveTwentyHertzKeepTheirLevel)
{
    for (const float bias : { 0.0f, 75.0f })
        for (const float mix : { 50.0f, 100.0f })
            for (const double hz : { 20.0, 31.0, 110.0, 1000.0, 4000.0 })
            {
                auto p = dryParameters();
                p[param::satMix] = mix;
                p[param::satBias] = bias;
                ChainRig rig ((float) rate, p);
                BareSaturation bare (p);

                Signal chain (at (2.5));
                addSine (chain.left, 0, chain.size(), hz, rate, 0.3f);
                chain.right = chain.left;
                std::vector<float> reference (chain.left);
                for (float& x : reference)
                    x = bare (x);
                rig.process (chain);

                const size_t from = at (0.5), count = chain.size() - from;
                for (const double harmonic : { 1.0, 2.0 })
                {
                    const double expected = toneAmplitude (reference, from, count, harmonic * hz, rate);
                    if (expected < 1.0e-4)
                        continue; // no second harmonic without asymmetry
                    const double measured = toneAmplitude (chain.left, from, count, harmonic * hz, rate);
                    EXPECT_NEAR (decibels (measured / expected), 0.0, 0.1)
                        << "bias " << bias << ", mix " << mix << ", " << harmonic * hz << " Hz";
                }
            }
}

// After a burst the output returns to exact zero, so tails end and the
// engine's silence detection can make it idle.
TEST_F (SaturationOffset, SilenceAfterSoundIsExact)
{
    auto p = dryParameters();
    p[param::satMix] = 100.0f;
    p[param::satBias] = 75.0f;
    p[param::satDrive] = 30.0f;
    ChainRig rig ((float) rate, p);
    Signal s (at (4.0));
    addNoise (s.left, 0, at (0.5), 0.8f, 7);
    addNoise (s.right, 0, at (0.5), 0.8f, 8);
    rig.process (s);
    EXPECT_GT (peak (s.left, at (0.5), at (0.6)), 1.0e-4);
    EXPECT_EQ (peak (s.left, at (3.0), s.size()) + peak (s.right, at (3.0), s.size()), 0.0);
}

} // namespace mirn::test
