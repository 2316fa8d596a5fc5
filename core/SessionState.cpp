/*
 * Turns the processor's state into a document and back. Writing gathers the parameter values, the
 * recorded keys and the sound's identity into one tree, which getStateInformation packs as binary
 * XML. Reading ends in applyState, which migrates, merges in the live pattern where the use keeps
 * it, validates, and only then changes the processor.
 */
#include "MirnProcessor.h"

#include "StateDocument.h"
#include "common/XmlReading.h"

juce::ValueTree MirnProcessor::buildState()
{
    const juce::ScopedLock lock (soundLock);
    auto state = mirn::state::writtenDocument (getParameters());
    sequence.writeRecordedKeys (state);
    state.setProperty ("version", mirn::state::currentVersion, nullptr);
    state.setProperty ("editorWidth", editorWidth.load(), nullptr);
    state.setProperty ("sound", soundName, nullptr);
    state.setProperty ("factory", factoryIndex.load(), nullptr);
    state.setProperty ("trimDb", (double) trimDb.load(), nullptr);
    return state;
}

bool MirnProcessor::applyState (juce::ValueTree document, const mirn::state::Use& use, const juce::String& name)
{
    namespace state = mirn::state;

    // migrate returns a copy, so the merging below never edits the caller's document.
    auto migrated = state::migrate (document);
    if (! migrated.isValid())
        return false;

    // A sound file, slot or snapshot never changes the pattern, including
    // keys recorded but not yet written into it.
    if (use.keepsPattern())
    {
        auto live = parameters.copyState();
        sequence.writeRecordedKeys (live);
        state::keepPattern (migrated, live, getParameters());
    }

    // Validation follows the merge, so it checks exactly the document that apply receives.
    if (! state::validate (migrated, getParameters(), sequence))
        return false;

    state::apply (*this, migrated, use, name);
    return true;
}

bool MirnProcessor::restoreSoundSnapshot (const juce::MemoryBlock& block)
{
    if (block.getSize() > (size_t) maxSessionBytes)
        return false;
    const auto xml = mirn::parseXmlFromBinary (block.getData(), block.getSize());
    if (xml == nullptr)
        return false;

    auto document = juce::ValueTree::fromXml (*xml);
    // The stored output level gives way to the current one, so a recall does not bring back an old
    // level. A document without the entry stays as it is, and validate refuses it.
    auto master = mirn::state::findParam (document, "master");
    if (master.isValid())
        master.setProperty ("value", sound.read (mirn::param::master), nullptr);
    return applyState (document, mirn::state::soundSnapshot);
}

void MirnProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    if (const auto xml = buildState().createXml())
        copyXmlToBinary (*xml, destData);
}

void MirnProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // The sign is tested before the cast to size_t, which would turn a negative size into a huge
    // one.
    if (sizeInBytes <= 0 || sizeInBytes > maxSessionBytes)
        return;
    if (const auto xml = mirn::parseXmlFromBinary (data, (size_t) sizeInBytes))
        applyState (juce::ValueTree::fromXml (*xml), mirn::state::session);
}
