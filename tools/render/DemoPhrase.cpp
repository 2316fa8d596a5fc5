#include "DemoPhrase.h"

#include <array>

namespace mirn::render
{
juce::MidiMessageSequence demoPhrase()
{
    struct Chord
    {
        std::array<int, 4> notes;
    };

    // Voiced close around middle C with the root doubled below.
    static constexpr std::array<Chord, 4> progression {{
        { { 38, 62, 65, 69 } },   // D minor
        { { 34, 62, 65, 70 } },   // B flat major
        { { 43, 62, 67, 70 } },   // G minor
        { { 45, 61, 64, 69 } },   // A major
    }};
    constexpr double chordSeconds = 2.5;
    constexpr double pedalLift = 0.05;
    constexpr int channel = 1;
    constexpr int sustainPedal = 64;

    juce::MidiMessageSequence sequence;
    for (size_t i = 0; i < progression.size(); ++i)
    {
        const double start = (double) i * chordSeconds;
        const double end = start + chordSeconds;

        // The pedal holds each chord to its end and lifts just before the next one.
        sequence.addEvent (juce::MidiMessage::controllerEvent (channel, sustainPedal, 127), start);
        for (size_t n = 0; n < progression[i].notes.size(); ++n)
        {
            const int note = progression[i].notes[n];
            sequence.addEvent (juce::MidiMessage::noteOn (channel, note, (juce::uint8) (n == 0 ? 84 : 72)), start + 0.03 * (double) n);
            sequence.addEvent (juce::MidiMessage::noteOff (channel, note), end - 0.4);
        }
        sequence.addEvent (juce::MidiMessage::controllerEvent (channel, sustainPedal, 0), end - pedalLift);
    }
    sequence.sort();
    return sequence;
}
} // namespace mirn::render
