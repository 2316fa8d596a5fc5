#pragma once

// A random player for render tests: notes and clusters on several channels,
// sustain, the controllers the instrument answers (1, 11, 64, 120, 121, 123),
// pitch bend, channel pressure and the odd system-exclusive message.

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

namespace rt
{
class Performer
{
public:
    struct Style
    {
        int maxHeld = 28;          // the player releases keys once this many are down
        int eventsPerBlock = 4;    // upper bound of events in one block
        int sustainPercent = 6;    // share of events that move the pedal
        int channels = 3;          // notes go mostly to channels 1..channels
    };

    Performer (juce::int64 seed, Style styleToUse) : random (seed), style (styleToUse) {}

    // Adds this block's events, at positions inside the block.
    void perform (juce::MidiBuffer& midi, int numSamples)
    {
        if (numSamples <= 0)
            return;

        const int events = random.nextInt (style.eventsPerBlock + 1);
        for (int e = 0; e < events; ++e)
            addEvent (midi, random.nextInt (numSamples));
    }

    // Lifts every held key and the pedal on all channels at the given position.
    void releaseAll (juce::MidiBuffer& midi, int position)
    {
        for (int channel = 1; channel <= 16; ++channel)
        {
            for (int note = 0; note < 128; ++note)
                if (isHeld (channel, note))
                    release (midi, channel, note, position);
            midi.addEvent (juce::MidiMessage::controllerEvent (channel, 64, 0), position);
        }
    }

    int heldCount() const noexcept { return held; }

private:
    bool& heldFlag (int channel, int note) { return down[(size_t) ((channel - 1) * 128 + note)]; }
    bool isHeld (int channel, int note) { return heldFlag (channel, note); }

    int pickChannel()
    {
        return random.nextInt (10) == 0 ? 1 + random.nextInt (16) : 1 + random.nextInt (style.channels);
    }

    void press (juce::MidiBuffer& midi, int channel, int note, int position)
    {
        midi.addEvent (juce::MidiMessage::noteOn (channel, note, (juce::uint8) (1 + random.nextInt (127))), position);
        if (! isHeld (channel, note))
            ++held;
        heldFlag (channel, note) = true;
    }

    void release (juce::MidiBuffer& midi, int channel, int note, int position)
    {
        // Half the releases use the running-status form: note-on with velocity 0.
        if (random.nextBool())
            midi.addEvent (juce::MidiMessage::noteOff (channel, note), position);
        else
            midi.addEvent (juce::MidiMessage (0x90 | (channel - 1), note, 0), position);
        if (isHeld (channel, note))
            --held;
        heldFlag (channel, note) = false;
    }

    void releaseRandomKey (juce::MidiBuffer& midi, int position)
    {
        if (held == 0)
        {
            // A stray note-off without a note-on.
            release (midi, pickChannel(), random.nextInt (128), position);
            return;
        }
        for (;;)
        {
            const int channel = 1 + random.nextInt (16);
            const int note = random.nextInt (128);
            if (isHeld (channel, note))
            {
                release (midi, channel, note, position);
                return;
            }
        }
    }

    void addEvent (juce::MidiBuffer& midi, int position)
    {
        const int roll = random.nextInt (100);
        const int channel = pickChannel();

        if (roll < style.sustainPercent)
        {
            const int value = random.nextInt (3) == 0 ? random.nextInt (128) : (random.nextBool() ? 127 : 0);
            midi.addEvent (juce::MidiMessage::controllerEvent (channel, 64, value), position);
        }
        else if (roll < 50)
        {
            if (held >= style.maxHeld)
            {
                releaseRandomKey (midi, position);
                return;
            }
            // Mostly single keys, sometimes a cluster struck at one instant.
            const int keys = random.nextInt (5) == 0 ? 2 + random.nextInt (4) : 1;
            const int base = 24 + random.nextInt (84);
            for (int k = 0; k < keys; ++k)
                press (midi, channel, juce::jmin (127, base + k * (2 + random.nextInt (4))), position);
        }
        else if (roll < 80)
        {
            releaseRandomKey (midi, position);
        }
        else if (roll < 88)
        {
            midi.addEvent (juce::MidiMessage::controllerEvent (channel, random.nextBool() ? 1 : 11, random.nextInt (128)), position);
        }
        else if (roll < 93)
        {
            midi.addEvent (juce::MidiMessage::pitchWheel (channel, random.nextInt (16384)), position);
        }
        else if (roll < 97)
        {
            midi.addEvent (juce::MidiMessage::channelPressureChange (channel, random.nextInt (128)), position);
        }
        else if (roll < 99)
        {
            static constexpr int resets[] = { 120, 121, 123 };
            midi.addEvent (juce::MidiMessage::controllerEvent (channel, resets[random.nextInt (3)], 0), position);
        }
        else
        {
            const juce::uint8 sysex[] = { 0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7 };
            midi.addEvent (sysex, (int) sizeof (sysex), position);
        }
    }

    juce::Random random;
    Style style;
    std::array<bool, 16 * 128> down {};
    int held = 0;
};
} // namespace rt
