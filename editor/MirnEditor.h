#pragma once

#include "../core/MirnProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in window. Until the skinned editor exists it shows every parameter
// through the framework's generic controls.
class MirnEditor : public juce::AudioProcessorEditor
{
public:
    explicit MirnEditor (MirnProcessor&);
    void resized() override;

private:
    juce::GenericAudioProcessorEditor controls;
};
