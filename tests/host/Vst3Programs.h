#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Program names as the VST3 module lists them in its program list. The
// framework's host only shows programs behind a program-change parameter,
// which a plug-in with one program does not have, so this asks the module.
juce::StringArray vst3ProgramNames (juce::AudioPluginInstance& instance);
