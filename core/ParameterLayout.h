#pragma once

// The instrument's parameters, described once in host order, and the layout
// built from that description. Message thread; everything here allocates.

#include "common/ParameterInfo.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace mirn
{
// Every automatable parameter in host order: the sound table (rows 0..40), the
// harmony group, the sequencer group, "echoSync", then "orbitDepth". Built
// once on first use.
const ParameterInfos& parameterTable();

// The row with this id, or null.
const ParameterInfo* findParameterInfo (const juce::String& id);

// The layout of parameterTable().
juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
} // namespace mirn
