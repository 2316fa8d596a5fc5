#pragma once

// A small host for tests: owns a processor, feeds it MIDI at block offsets and
// collects the rendered audio.

#include "EffectsOff.h"
#include "core/MirnProcessor.h"

#include <cmath>
#include <vector>

namespace mirn::test
{
struct RenderedAudio
{
    std::vector<float> left, right;
};

struct Event
{
    int sample;
    juce::MidiMessage message;
};

class FakePlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        ++calls;
        return info;
    }

    PositionInfo info;
    mutable int calls = 0;
};

inline void setPlain (MirnProcessor& p, const juce::String& id, float plain)
{
    auto* param = p.parameters.getParameter (id);
    jassert (param != nullptr);
    setInOneGesture (*param, plain);
}

// The processor's parameters at effectsOff, so what is measured is the voices alone.
inline void makeEffectsTransparent (MirnProcessor& p)
{
    for (const auto& s : effectsOff)
        setPlain (p, soundParameters()[(size_t) s.index].id, s.value);
}

// Renders numSamples in blocks, delivering each event in the block that holds it.
inline RenderedAudio render (MirnProcessor& p, int numSamples, int blockSize, std::vector<Event> events = {},
                             int numChannels = 2)
{
    RenderedAudio out;
    out.left.reserve ((size_t) numSamples);
    out.right.reserve ((size_t) numSamples);
    juce::AudioBuffer<float> buffer (numChannels, blockSize);
    juce::MidiBuffer midi;

    for (int start = 0; start < numSamples; start += blockSize)
    {
        const int n = std::min (blockSize, numSamples - start);
        buffer.setSize (numChannels, n, false, false, true);
        midi.clear();
        for (const auto& e : events)
            if (e.sample >= start && e.sample < start + n)
                midi.addEvent (e.message, e.sample - start);
        p.processBlock (buffer, midi);
        for (int i = 0; i < n; ++i)
        {
            out.left.push_back (buffer.getSample (0, i));
            out.right.push_back (buffer.getSample (numChannels > 1 ? 1 : 0, i));
        }
    }
    return out;
}
// The RMS level of the left channel while middle C is held for half a second
// at 48 kHz, measured after its first quarter second: above 0.001 when the
// loaded sound plays.
inline double heldNoteLevel (MirnProcessor& p)
{
    const auto audio = render (p, 24000, 512,
                               { { 0, juce::MidiMessage::noteOn (1, 60, 0.8f) },
                                 { 23000, juce::MidiMessage::noteOff (1, 60) } });
    double sum = 0.0;
    for (size_t i = 12000; i < audio.left.size(); ++i)
        sum += (double) audio.left[i] * audio.left[i];
    return std::sqrt (sum / (double) (audio.left.size() - 12000));
}
} // namespace mirn::test
