#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace mirn
{
// Every automatable parameter in host order: the sound table (rows 0..40), the
// harmony group, the sequencer group, "echoSync", then "orbitDepth".
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
} // namespace mirn
