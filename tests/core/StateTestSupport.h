#pragma once

// Shared fixture and helpers for tests that drive a real processor.

#include "core/MirnProcessor.h"
#include "common/UserFolders.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace statetest
{
inline juce::RangedAudioParameter& parameter (MirnProcessor& p, const juce::String& id)
{
    auto* param = p.parameters.getParameter (id);
    if (param == nullptr)
        throw std::runtime_error ("no parameter " + id.toStdString());
    return *param;
}

inline juce::Array<juce::RangedAudioParameter*> rangedParameters (MirnProcessor& p)
{
    juce::Array<juce::RangedAudioParameter*> result;
    for (auto* param : p.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (param))
            result.add (ranged);
    return result;
}

inline float plainValue (MirnProcessor& p, const juce::String& id)
{
    auto& param = parameter (p, id);
    return param.convertFrom0to1 (param.getValue());
}

inline void setPlainValue (MirnProcessor& p, const juce::String& id, float value)
{
    mirn::setInOneGesture (parameter (p, id), value);
}

inline bool isSoundTableId (const juce::String& id)
{
    for (const auto& row : mirn::soundParameters())
        if (id == row.id)
            return true;
    return false;
}

// Everything a state document can change, as plain values.
struct ProcessorState
{
    std::map<juce::String, float> values;
    juce::String name;
    int factory = 0;
    float trim = 0.0f;
    int serial = 0;
    int editorWidth = 0;

    bool operator== (const ProcessorState&) const = default;
};

inline ProcessorState captureState (MirnProcessor& p)
{
    ProcessorState s;
    for (auto* ranged : rangedParameters (p))
        s.values[ranged->paramID] = ranged->convertFrom0to1 (ranged->getValue());
    s.name = p.currentSoundName();
    s.factory = p.factoryIndex.load();
    s.trim = p.trimDb.load();
    s.serial = p.soundSerial.load();
    s.editorWidth = p.editorWidth.load();
    return s;
}

inline bool isPatternId (const juce::String& id) { return id.startsWith ("seq") || id.startsWith ("step"); }

inline std::map<juce::String, float> valuesWhere (MirnProcessor& p, std::function<bool (const juce::String&)> keep)
{
    std::map<juce::String, float> values;
    for (const auto& [id, value] : captureState (p).values)
        if (keep (id))
            values[id] = value;
    return values;
}

// What recalling a sound snapshot must leave alone: everything outside the
// sound table and "echoSync" (harmony, pads, pattern).
inline std::map<juce::String, float> sessionOnlyValues (MirnProcessor& p)
{
    return valuesWhere (p, [] (const juce::String& id) { return ! isSoundTableId (id) && id != "echoSync"; });
}

// The step pattern and its clock, which no sound change may touch.
inline std::map<juce::String, float> patternValues (MirnProcessor& p)
{
    return valuesWhere (p, [] (const juce::String& id) { return isPatternId (id); });
}

// Harmony and pad settings: neither sound table, "echoSync" nor pattern.
inline bool isHarmonyId (const juce::String& id)
{
    return ! isSoundTableId (id) && id != "echoSync" && ! isPatternId (id);
}

inline juce::MemoryBlock toBinary (const juce::ValueTree& document)
{
    juce::MemoryBlock block;
    if (auto xml = document.createXml())
        juce::AudioProcessor::copyXmlToBinary (*xml, block);
    return block;
}

inline juce::ValueTree paramChild (const juce::ValueTree& document, const juce::String& id)
{
    return document.getChildWithProperty ("id", id);
}

// Counts the change gestures the processor reports to its host.
struct GestureCounter : juce::AudioProcessorListener
{
    explicit GestureCounter (MirnProcessor& p) : processor (p) { processor.addListener (this); }
    ~GestureCounter() override { processor.removeListener (this); }

    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++changes; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++begun; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { ++ended; }

    MirnProcessor& processor;
    int begun = 0, ended = 0, changes = 0;
};

class ProcessorTest : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI gui;
};

// A private user data folder laid out like the real one:
// <temp>/Talvence Audio/Wendral KX12 II.
class UserFolderTest : public ProcessorTest
{
protected:
    UserFolderTest()
    {
        // A random name, so test programs running side by side never share a folder.
        root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                   .getChildFile ("kx12-state-test-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
        userFolder = root.getChildFile ("Talvence Audio").getChildFile ("Wendral KX12 II");
        userFolder.createDirectory();
        mirn::setUserDataFolderForTesting (userFolder);
    }

    ~UserFolderTest() override
    {
        mirn::setUserDataFolderForTesting ({});
        root.deleteRecursively();
    }

    juce::File root;
    juce::File userFolder;
};
} // namespace statetest
