// Placeholders for processor operations whose own files have not landed yet.
// Each definition moves to its real file when that part is built.

#include "MirnProcessor.h"

void MirnProcessor::loadFactorySound (int) { setSoundIdentity ("First Light Beyond Sol", 0, 0.0f); }
void MirnProcessor::loadRandomFactorySound() {}
void MirnProcessor::evolveSound() {}

juce::ValueTree MirnProcessor::buildState()
{
    const juce::ScopedLock lock (soundLock);
    return parameters.copyState();
}

bool MirnProcessor::applyState (juce::ValueTree, bool, const juce::String&, bool) { return false; }
bool MirnProcessor::restoreSoundSnapshot (const juce::MemoryBlock&) { return false; }

void MirnProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    if (auto xml = buildState().createXml())
        copyXmlToBinary (*xml, destData);
}

void MirnProcessor::setStateInformation (const void*, int) {}

bool MirnProcessor::saveSoundFile (const juce::File&) { return false; }
bool MirnProcessor::loadSoundFile (const juce::File&) { return false; }
juce::File MirnProcessor::userSoundFolder() { return {}; }
juce::File MirnProcessor::legacySoundFolder() { return {}; }
