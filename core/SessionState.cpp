#include "MirnProcessor.h"

#include "../library/FactorySounds.h"
#include "XmlReading.h"

#include <cmath>

namespace
{
const juce::Identifier stateType ("AmbersolMirn");
const juce::Identifier paramType ("PARAM");
const juce::Identifier idProperty ("id");
const juce::Identifier valueProperty ("value");

constexpr int documentVersion = 4;
constexpr double rangeTolerance = 0.0001;
constexpr double maxTrimDb = 30.0;
constexpr int maxSoundNameLength = 120;
constexpr int defaultEditorWidth = 980;

bool isPatternId (const juce::String& id) { return id.startsWith ("seq") || id.startsWith ("step"); }

juce::ValueTree findParam (const juce::ValueTree& document, const juce::String& id)
{
    return document.getChildWithProperty (idProperty, id);
}

juce::ValueTree findOrAppendParam (juce::ValueTree& document, const juce::String& id)
{
    auto child = findParam (document, id);
    if (! child.isValid())
    {
        child = juce::ValueTree (paramType);
        child.setProperty (idProperty, id, nullptr);
        document.appendChild (child, nullptr);
    }
    return child;
}

bool isFiniteWithin (double value, double low, double high)
{
    return std::isfinite (value) && value >= low && value <= high;
}

float plainDefault (const juce::RangedAudioParameter& p) { return p.convertFrom0to1 (p.getDefaultValue()); }

juce::Array<juce::RangedAudioParameter*> rangedParameters (juce::AudioProcessor& processor)
{
    juce::Array<juce::RangedAudioParameter*> result;
    for (auto* p : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p))
            result.add (ranged);
    return result;
}

// Exactly one PARAM child per parameter, the one that was checked, so that a
// document with duplicate or foreign children cannot slip an unchecked value in.
// Root properties stay behind; buildState writes them afresh.
juce::ValueTree checkedParameterState (const juce::ValueTree& document,
                                       const juce::Array<juce::RangedAudioParameter*>& params)
{
    juce::ValueTree state (stateType);
    for (auto* p : params)
    {
        const auto child = findParam (document, p->paramID);
        if (child.isValid())
        {
            juce::ValueTree copy (paramType);
            copy.copyPropertiesFrom (child, nullptr);
            state.appendChild (copy, nullptr);
        }
    }
    return state;
}
} // namespace

juce::ValueTree MirnProcessor::buildState()
{
    const juce::ScopedLock lock (soundLock);
    auto state = parameters.copyState();
    sequence.writeRecordedKeys (state);
    state.setProperty ("version", documentVersion, nullptr);
    state.setProperty ("editorWidth", editorWidth.load(), nullptr);
    state.setProperty ("sound", soundName, nullptr);
    state.setProperty ("factory", factoryIndex.load(), nullptr);
    state.setProperty ("trimDb", (double) trimDb.load(), nullptr);
    return state;
}

bool MirnProcessor::applyState (juce::ValueTree document, bool asSession, const juce::String& name, bool liveOnly)
{
    if (! document.hasType (stateType))
        return false;
    const int version = document.getProperty ("version", 0);
    if (version < 1 || version > documentVersion)
        return false;

    // Everything below works on a copy; the processor changes only once the
    // whole document has passed.
    auto doc = document.createCopy();
    const bool keepLive = ! asSession || liveOnly;
    const auto params = rangedParameters (*this);

    if (version < 3 || keepLive)
    {
        juce::ValueTree live;
        if (keepLive)
        {
            live = parameters.copyState();
            sequence.writeRecordedKeys (live);
        }

        for (auto* p : params)
        {
            const bool pattern = isPatternId (p->paramID);
            if (! pattern && ! (version < 3 && p->paramID == "echoSync"))
                continue;
            auto child = findOrAppendParam (doc, p->paramID);
            const auto liveChild = pattern && live.isValid() ? findParam (live, p->paramID) : juce::ValueTree();
            child.setProperty (valueProperty,
                               liveChild.isValid() ? liveChild[valueProperty] : juce::var (plainDefault (*p)), nullptr);
        }
    }

    if (! sequence.validateState (doc))
        return false;

    const double trim = doc.getProperty ("trimDb", 0.0);
    if (! isFiniteWithin (trim, -maxTrimDb, maxTrimDb))
        return false;

    const auto& table = mirn::soundParameters();
    for (int i = 0; i < mirn::numSoundParameters; ++i)
    {
        const auto& row = table[(size_t) i];
        auto child = findParam (doc, row.id);
        if (! child.isValid())
        {
            const bool mayLack = (version == 1 && i > mirn::param::master)
                                 || (version < 4 && i == mirn::param::orbitDepth);
            if (! mayLack)
                return false;
            child = findOrAppendParam (doc, row.id);
            child.setProperty (valueProperty, row.defaultValue, nullptr);
        }

        if (! child.hasProperty (valueProperty)
            || ! isFiniteWithin (child[valueProperty], row.minimum - rangeTolerance, row.maximum + rangeTolerance))
            return false;

        if (! asSession && i == mirn::param::master)
            child.setProperty (valueProperty, rawSoundValues[(size_t) i]->load(), nullptr);
    }

    for (int n = 2; n <= 8; ++n)
    {
        const auto id = "chordGap" + juce::String (n);
        if (parameters.getParameter (id) == nullptr)
            continue;
        auto child = findParam (doc, id);
        if (! child.isValid() && version == 1)
        {
            child = findOrAppendParam (doc, id);
            child.setProperty (valueProperty, 0.0, nullptr);
        }
        if (! isFiniteWithin (child.getProperty (valueProperty, -1.0), 0.0, (double) mirn::HarmonyEngine::maxGapSeconds))
            return false;
    }

    int factory = -1;
    if (asSession)
    {
        const double stored = doc.getProperty ("factory", -1);
        if (isFiniteWithin (stored, 0.0, mirn::numFactorySounds - 1))
            factory = (int) stored;
    }

    const auto newName = asSession ? doc.getProperty ("sound", "User sound").toString() : name;

    for (auto* p : params)
    {
        auto* choice = dynamic_cast<juce::AudioParameterChoice*> (p);
        if (choice == nullptr)
            continue;
        auto child = findParam (doc, choice->paramID);
        if (! child.isValid())
        {
            if (version != 1)
                return false;
            child = findOrAppendParam (doc, choice->paramID);
            child.setProperty (valueProperty, plainDefault (*choice), nullptr);
        }
        const double index = child.getProperty (valueProperty, -1.0);
        if (! isFiniteWithin (index, 0.0, choice->choices.size() - 1) || index != std::floor (index))
            return false;
    }

    if (liveOnly)
    {
        for (int i = 0; i < mirn::numSoundParameters; ++i)
            if (i != mirn::param::master)
                sequence.setParameterValue (table[(size_t) i].id, (float) findParam (doc, table[(size_t) i].id)[valueProperty]);

        if (const auto echoSync = findParam (doc, "echoSync"); echoSync.isValid())
            sequence.setParameterValue ("echoSync", (float) echoSync[valueProperty]);
    }
    else
    {
        if (asSession)
        {
            const double width = doc.getProperty ("editorWidth", defaultEditorWidth);
            editorWidth.store (std::isnan (width) ? defaultEditorWidth
                                                  : (int) juce::jlimit ((double) minEditorWidth, (double) maxEditorWidth, width));
        }
        if (! keepLive)
            sequence.clearRecordedKeys();
        parameters.replaceState (checkedParameterState (doc, params));
    }

    setSoundIdentity (newName.substring (0, maxSoundNameLength), factory, (float) trim);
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
    auto master = findParam (document, "master");
    if (master.isValid())
        master.setProperty (valueProperty, rawSoundValues[mirn::param::master]->load(), nullptr);
    return applyState (document, true, {}, true);
}

void MirnProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    if (const auto xml = buildState().createXml())
        copyXmlToBinary (*xml, destData);
}

void MirnProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (sizeInBytes <= 0 || sizeInBytes > maxSessionBytes)
        return;
    if (const auto xml = mirn::parseXmlFromBinary (data, (size_t) sizeInBytes))
        applyState (juce::ValueTree::fromXml (*xml), true, {}, false);
}
