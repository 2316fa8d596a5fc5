#include "core/MirnProcessor.h"

int main()
{
    juce::ScopedJuceInitialiser_GUI juce;
    MirnProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    return 0;
}
