#pragma once

// What the message thread does to a running processor: parameter gestures,
// on-screen keyboard and pad presses, sound changes and state round trips.

#include "core/MirnProcessor.h"

namespace rt
{
// One gesture that moves a parameter to a normalised value.
inline void setNormalised (juce::AudioProcessorParameter& parameter, float value)
{
    mirn::setNormalisedInOneGesture (parameter, value);
}

// Sets a parameter by id to a plain value; ids that do not exist (yet) are skipped.
inline void setPlain (MirnProcessor& processor, const juce::String& id, float plain)
{
    if (auto* parameter = processor.parameters.getParameter (id))
        setNormalised (*parameter, parameter->convertTo0to1 (plain));
}

// A message-thread user: between blocks it turns knobs, plays the on-screen
// keyboard and the pads, changes the sound and restores saved states.
class MessageSide
{
public:
    MessageSide (MirnProcessor& p, juce::int64 seed) : processor (p), random (seed) {}

    void act()
    {
        const int roll = random.nextInt (1000);
        if (roll < 300)
        {
            const auto& all = processor.getParameters();
            for (int i = 1 + random.nextInt (3); --i >= 0;)
                setNormalised (*all[random.nextInt (all.size())], random.nextFloat());
        }
        else if (roll < 360)
        {
            const int note = 36 + random.nextInt (60);
            if (random.nextBool())
                processor.keyboardState.noteOn (1, note, 0.2f + 0.8f * random.nextFloat());
            else
                processor.keyboardState.noteOff (1, note, 0.0f);
        }
        else if (roll < 390)
        {
            const int pad = random.nextInt (8);
            if (random.nextBool())
                processor.padKeyboardState.noteOn (1, pad, 0.9f);
            else
                processor.padKeyboardState.noteOff (1, pad, 0.0f);
        }
        else if (roll < 400)
        {
            processor.loadFactorySound (random.nextInt (108));
        }
        else if (roll < 405)
        {
            juce::MemoryBlock state;
            processor.getStateInformation (state);
            processor.setStateInformation (state.getData(), (int) state.getSize());
        }
    }

private:
    MirnProcessor& processor;
    juce::Random random;
};
} // namespace rt
