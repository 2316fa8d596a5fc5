// A host's block size does not change the sound: the same notes on the same
// samples render the same in blocks of one sample as in blocks of 512.

#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mirn::test;

namespace
{
// The difference of two renders against the level of the first, in dB.
double differenceDb (const RenderedAudio& a, const RenderedAudio& b)
{
    double signal = 0.0, difference = 0.0;
    for (const auto& [x, y] : { std::pair { &a.left, &b.left }, std::pair { &a.right, &b.right } })
        for (size_t i = 0; i < x->size(); ++i)
        {
            signal += (double) (*x)[i] * (*x)[i];
            difference += ((double) (*x)[i] - (*y)[i]) * ((double) (*x)[i] - (*y)[i]);
        }
    return 10.0 * std::log10 (difference / signal);
}
} // namespace

TEST (BlockSize, TheSameNotesSoundTheSameInBlocksOfOneAndOf512)
{
    juce::ScopedJuceInitialiser_GUI juce;
    for (const double rate : { 48000.0, 192000.0 })
    {
        SCOPED_TRACE (testing::Message() << rate << " Hz");
        const auto at = [rate] (double seconds) { return (int) std::lround (seconds * rate); };
        const std::vector<Event> notes {
            { 0, juce::MidiMessage::noteOn (1, 50, 0.8f) },       { 0, juce::MidiMessage::noteOn (1, 57, 0.7f) },
            { at (0.31), juce::MidiMessage::noteOn (1, 62, 0.9f) }, { at (1.7), juce::MidiMessage::noteOff (1, 50) },
            { at (1.7), juce::MidiMessage::noteOff (1, 57) },     { at (2.05), juce::MidiMessage::noteOff (1, 62) },
        };
        RenderedAudio audio[2];
        for (const int block : { 512, 1 })
        {
            // Orbit, tide, chorus, flanger, hall, echo and the diffuse space all move.
            MirnProcessor processor;
            processor.loadFactorySound (105); // "Night over Titan"
            processor.prepareToPlay (rate, block);
            audio[block == 1] = render (processor, at (3.0), block, notes);
        }
        EXPECT_LT (differenceDb (audio[0], audio[1]), -60.0);
    }
}
