#pragma once

#include "core/MirnProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in window. Until the skinned editor exists it shows every parameter
// through the framework's generic controls.
class MirnEditor : public juce::AudioProcessorEditor
{
public:
    class Skin;     // the look and feel (editor/Skin.h)
    class Flight;   // the Flight path pad (editor/Flight.h)

    explicit MirnEditor (MirnProcessor&);
    void resized() override;

private:
    juce::GenericAudioProcessorEditor controls;
};
