#pragma once

// Helpers for the Chords page and keyboard suites: finding controls by name,
// pressing buttons, a log of what reaches a keyboard state, and a processor driven as a host drives
// it with a plain sine voice that is easy to measure.

#include "InteractionSupport.h"
#include "UiTestSupport.h"
#include "support/ComponentSearch.h"
#include "support/ProcessorHarness.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace chords
{
using mirn::test::namedOfType;

// A button pressed and let go with the mouse at its centre.
inline void press (juce::Component& c) { c.mouseDown (mouseEventAt (c, c.getLocalBounds().getCentre().toFloat())); }
inline void release (juce::Component& c) { c.mouseUp (mouseEventAt (c, c.getLocalBounds().getCentre().toFloat())); }

inline juce::StringArray strings (std::initializer_list<juce::String> list)
{
    juce::StringArray array;
    for (const auto& s : list)
        array.add (s);
    return array;
}

// Records what reaches a keyboard state, in order.
struct KeyEvent
{
    bool on;
    int channel;
    int note;
    float velocity;

    bool operator== (const KeyEvent&) const = default;
};

class KeyLog : private juce::MidiKeyboardState::Listener
{
public:
    explicit KeyLog (juce::MidiKeyboardState& s) : state (s) { state.addListener (this); }
    ~KeyLog() override { state.removeListener (this); }

    std::vector<KeyEvent> take() { return std::exchange (events, {}); }

private:
    void handleNoteOn (juce::MidiKeyboardState*, int channel, int note, float velocity) override
    {
        events.push_back ({ true, channel, note, velocity });
    }
    void handleNoteOff (juce::MidiKeyboardState*, int channel, int note, float) override
    {
        events.push_back ({ false, channel, note, 0.0f });
    }

    juce::MidiKeyboardState& state;
    std::vector<KeyEvent> events;
};

inline std::vector<int> members (const mirn::NoteSet& set)
{
    std::vector<int> notes;
    for (int n = set.lowest(); n >= 0; n = set.nextAbove (n))
        notes.push_back (n);
    return notes;
}

inline std::vector<int> heldNotes (const MirnProcessor& p)
{
    mirn::NoteSet set;
    set.words[0] = p.heldNotesMask[0].load();
    set.words[1] = p.heldNotesMask[1].load();
    return members (set);
}

// The processor as a host plays it: 48 kHz, blocks of 512, and a voice made
// of the foundation sine alone (an octave below each key) with a short
// arrival and departure and no effects, so each key shows as one spectral line.
class Host
{
public:
    static constexpr double rate = 48000.0;
    static constexpr int blockSize = 512;

    explicit Host (MirnProcessor& p) : processor (p)
    {
        mirn::test::makeEffectsTransparent (p);
        const std::pair<const char*, float> sound[] = {
            { "foundation", 100.0f }, { "cloud", 0.0f }, { "halo", 0.0f }, { "air", 0.0f },
            { "rise", 0.015f },       { "fall", 0.1f },
        };
        for (const auto& [id, value] : sound)
            mirn::test::setPlain (p, id, value);
        p.setPlayConfigDetails (0, 2, rate, blockSize);
        p.prepareToPlay (rate, blockSize);
    }

    // Renders whole blocks for about this long; host MIDI goes into the first block.
    std::vector<float> render (double seconds, std::vector<juce::MidiMessage> hostMidi = {})
    {
        std::vector<float> out;
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        const int blocks = juce::jmax (1, (int) std::ceil (seconds * rate / blockSize));
        for (int b = 0; b < blocks; ++b)
        {
            midi.clear();
            if (b == 0)
                for (const auto& m : hostMidi)
                    midi.addEvent (m, 0);
            processor.processBlock (buffer, midi);
            out.insert (out.end(), buffer.getReadPointer (0), buffer.getReadPointer (0) + blockSize);
        }
        return out;
    }

    MirnProcessor& processor;
};

inline double noteHz (int note) { return 440.0 * std::pow (2.0, (note - 69) / 12.0); }

// Energy of one frequency in a Hann-windowed stretch of the signal.
inline double toneEnergy (const std::vector<float>& signal, double hz, size_t start, size_t length)
{
    const double w = 2.0 * juce::MathConstants<double>::pi * hz / Host::rate;
    double re = 0.0, im = 0.0;
    for (size_t i = 0; i < length; ++i)
    {
        const double hann = 0.5 - 0.5 * std::cos (2.0 * juce::MathConstants<double>::pi * (double) i / (double) length);
        const double x = signal[start + i] * hann;
        re += x * std::cos (w * (double) i);
        im -= x * std::sin (w * (double) i);
    }
    return (re * re + im * im) / ((double) length * (double) length);
}

inline double peakOf (const std::vector<float>& signal, size_t start = 0)
{
    double peak = 0.0;
    for (size_t i = start; i < signal.size(); ++i)
        peak = std::max (peak, (double) std::abs (signal[i]));
    return peak;
}
} // namespace chords
