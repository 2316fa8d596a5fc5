#include "core/MirnProcessor.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double rate = 48000.0;
constexpr int window = 240; // 5 ms

std::vector<float> renderMono (MirnProcessor& processor, int totalSamples, int blockSize)
{
    std::vector<float> out;
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (int done = 0; done < totalSamples; done += blockSize)
    {
        midi.clear();
        processor.processBlock (buffer, midi);
        for (int i = 0; i < blockSize; ++i)
            out.push_back (0.5f * (buffer.getSample (0, i) + buffer.getSample (1, i)));
    }
    return out;
}

std::vector<double> rmsEnvelope (const std::vector<float>& signal)
{
    std::vector<double> envelope;
    for (size_t start = 0; start + window <= signal.size(); start += window)
    {
        double sum = 0.0;
        for (size_t i = start; i < start + window; ++i)
            sum += (double) signal[i] * signal[i];
        envelope.push_back (std::sqrt (sum / window));
    }
    return envelope;
}

// Power at one frequency over [start, start + length) (Goertzel).
double powerAt (const std::vector<float>& signal, double hz, size_t start, size_t length)
{
    const double coefficient = 2.0 * std::cos (2.0 * juce::MathConstants<double>::pi * hz / rate);
    double s1 = 0.0, s2 = 0.0;
    for (size_t i = start; i < start + length; ++i)
    {
        const double s0 = signal[i] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coefficient * s1 * s2;
}
} // namespace

TEST (SequencerThroughProcessor, NotesStartOnTheStepGridAtThePatternPitch)
{
    juce::ScopedJuceInitialiser_GUI juceScope;
    MirnProcessor processor;
    auto& sequence = processor.sequence;

    // Dry, fast-enveloped sound with a strong foundation an octave below the key.
    mirn::test::makeEffectsTransparent (processor);
    const std::pair<const char*, float> sound[] = {
        { "tide", 0.0f }, { "rise", 0.015f }, { "fall", 0.1f }, { "foundation", 100.0f },
    };
    for (const auto& [id, value] : sound)
        mirn::test::setPlain (processor, id, value);

    // Quarter-note steps at 120 BPM: 24000 samples each. Steps 1 and 3 sound
    // for a quarter of their step, steps 2 and 4 are rests.
    const std::pair<const char*, float> pattern[] = {
        { "seqTempo", 120.0f }, { "seqDivision", 0.0f },  { "seqLength", 4.0f },     { "seqRoot", 57.0f },
        { "seqSwing", 0.0f },   { "step1pitch", 0.0f },   { "step1velocity", 120.0f }, { "step1gate", 25.0f },
        { "step2velocity", 0.0f }, { "step3pitch", 12.0f }, { "step3velocity", 120.0f }, { "step3gate", 25.0f },
        { "step4velocity", 0.0f },
    };
    for (const auto& [id, value] : pattern)
        sequence.setParameterValue (id, value);

    processor.setPlayConfigDetails (0, 2, rate, 512);
    processor.prepareToPlay (rate, 512);
    sequence.setParameterValue ("seqClock", 1.0f);

    const auto signal = renderMono (processor, 144000 + 512 * 4, 512);
    const auto envelope = rmsEnvelope (signal);
    const double peak = *std::max_element (envelope.begin(), envelope.end());
    ASSERT_GT (peak, 1.0e-3);

    // Onsets: windows that rise above a tenth of the peak after near silence.
    std::vector<int> onsets;
    bool quiet = true;
    for (size_t w = 0; w < envelope.size(); ++w)
    {
        if (quiet && envelope[w] > 0.1 * peak)
        {
            onsets.push_back ((int) w * window);
            quiet = false;
        }
        else if (envelope[w] < 0.01 * peak)
        {
            quiet = true;
        }
    }
    ASSERT_EQ (onsets.size(), 4u);
    for (size_t i = 0; i < onsets.size(); ++i)
    {
        const int expected = (int) i * 48000;
        EXPECT_GE (onsets[i], expected) << "note " << i;
        EXPECT_LE (onsets[i], expected + 480) << "note " << i; // within 10 ms of the step start
    }

    // Between a step's note-off (6000 samples in) and the next step the voice has died away.
    for (int w = 24000 / window; w < 46000 / window; ++w)
        EXPECT_LT (envelope[(size_t) w], 0.01 * peak) << "window at " << w * window;

    // Step 1 plays A3 with its foundation at 110 Hz; step 3 an octave up has nothing there.
    const double low1 = powerAt (signal, 110.0, 1200, 4800);
    const double low3 = powerAt (signal, 110.0, 49200, 4800);
    const double high3 = powerAt (signal, 220.0, 49200, 4800);
    EXPECT_GT (low1, 20.0 * low3);
    EXPECT_GT (high3, 20.0 * low3);
}
