#include "MirnEditor.h"

MirnEditor::MirnEditor (MirnProcessor& owner) : juce::AudioProcessorEditor (owner), controls (owner)
{
    addAndMakeVisible (controls);
    setResizable (true, true);
    setSize (juce::jlimit (MirnProcessor::minEditorWidth, MirnProcessor::maxEditorWidth, owner.editorWidth.load()), 620);
}

void MirnEditor::resized() { controls.setBounds (getLocalBounds()); }
