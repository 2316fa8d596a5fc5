#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace mirn::render
{
// A slow D minor progression (Dm, Bb, Gm, A) held with the sustain pedal,
// time stamps in seconds. What the render plays when no MIDI file is given.
juce::MidiMessageSequence demoPhrase();
} // namespace mirn::render
