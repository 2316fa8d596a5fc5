#include "ChainRig.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mirn::test;

// The hall's rounding can leave a tiny endless cycle in its tail; the output
// must still fall to true silence so the engine can go idle.
TEST (Hall, TailOfAHallSoundEndsInSilence)
{
    juce::ScopedJuceInitialiser_GUI juce;
    MirnProcessor p;
    p.prepareToPlay (48000.0, 512);
    p.loadFactorySound (102);
    ASSERT_GT (p.parameters.getRawParameterValue ("roomMix")->load(), 10.0f);
    setPlain (p, "fall", 1.0f);

    const auto audio = render (p, 48000 * 30, 512,
                               { { 0, juce::MidiMessage::noteOn (1, 50, (juce::uint8) 100) },
                                 { 24000, juce::MidiMessage::noteOff (1, 50) } });

    float early = 0.0f, late = 0.0f;
    for (size_t i = 48000; i < 96000; ++i)
        early = std::fmax (early, std::fabs (audio.left[i]));
    for (size_t i = 48000 * 25; i < audio.left.size(); ++i)
        late = std::fmax (late, std::fmax (std::fabs (audio.left[i]), std::fabs (audio.right[i])));
    EXPECT_GT (early, 1.0e-4f);
    EXPECT_EQ (late, 0.0f);
}

// The largest, least damped hall cycles loudest in its residue; its tail is
// heard for seconds and still ends in exact silence.
TEST (Hall, LargestUndampedHallEndsInSilence)
{
    auto p = dryParameters();
    p[mirn::param::roomMix] = 100.0f;
    p[mirn::param::roomSize] = 100.0f;
    p[mirn::param::roomTone] = 0.0f;
    p[mirn::param::roomWidth] = 100.0f;
    ChainRig rig (48000.0f, p);
    Signal s ((size_t) rig.samples (30.0));
    addNoise (s.left, 0, (size_t) rig.samples (0.5), 0.5f, 11);
    addNoise (s.right, 0, (size_t) rig.samples (0.5), 0.5f, 12);
    rig.process (s);

    const auto from = [&] (double seconds) { return (size_t) rig.samples (seconds); };
    EXPECT_GT (peak (s.left, from (3.0), from (3.5)), 1.0e-3);
    EXPECT_EQ (peak (s.left, from (25.0), s.size()) + peak (s.right, from (25.0), s.size()), 0.0);
}
