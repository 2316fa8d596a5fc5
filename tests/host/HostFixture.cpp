/*
 * Loads the built VST3 bundle through the framework's own host, drives its parameters and audio,
 * and takes apart or rebuilds its saved state. The bundle is scanned once, and each instance is
 * created from that one description. Saved state has two layers: the host's XML document holds
 * base64 text, which decodes to the plug-in's own binary XML. The waiting helpers pump the message
 * loop, so they belong on the message thread that main sets up.
 */
#include "HostFixture.h"

#include "common/SoundParameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

#if JUCE_WINDOWS
#include <windows.h>
#include <psapi.h>
#else
#include <unistd.h>
#endif

namespace host
{
namespace
{
// The framework's binary XML form: magic number, text size, text, terminator.
constexpr juce::uint32 binaryXmlMagic = 0x21324356;
// Four bytes of magic number and four of text size. The terminator is added separately where a
// block's full size is worked out.
constexpr size_t binaryXmlHeader = 8;
} // namespace

juce::String bundlePath()
{
    // The environment variable wins; the macro of the same name is the path compiled in as the
    // default.
    return juce::SystemStats::getEnvironmentVariable ("WENDRAL_VST3_BUNDLE", WENDRAL_VST3_BUNDLE);
}

const juce::PluginDescription* pluginDescription()
{
    // Initialised on the first call only. A failed scan is kept as well, so later calls return
    // null without trying again.
    static const auto description = []() -> std::unique_ptr<juce::PluginDescription>
    {
        // The framework's Windows host opens the module itself, which a
        // bundle keeps in Contents/x86_64-win, as Windows hosts look for it.
        auto module = juce::File (bundlePath());
#if JUCE_WINDOWS
        // For a bundle directory X.vst3 this gives X.vst3/Contents/x86_64-win/X.vst3. A path to a
        // plain file is used as it stands.
        if (module.isDirectory())
            module = module.getChildFile ("Contents/x86_64-win").getChildFile (module.getFileName());
#endif

        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, module.getFullPathName());
        // None and several both count as failure, so a caller never gets an arbitrary pick.
        if (found.size() != 1)
            return nullptr;
        // Copied because the array deletes its entries when the lambda returns.
        return std::make_unique<juce::PluginDescription> (*found[0]);
    }();
    return description.get();
}

std::unique_ptr<juce::AudioPluginInstance> loadPlugin (double sampleRate, int maxBlockSize)
{
    const auto* description = pluginDescription();
    if (description == nullptr)
        return nullptr;

    juce::VST3PluginFormat format;
    juce::String error;
    // The error text is not passed on; a null result is the caller's only sign of failure.
    auto plugin = format.createInstanceFromDescription (*description, sampleRate, maxBlockSize, error);
    if (plugin != nullptr)
        plugin->prepareToPlay (sampleRate, maxBlockSize);
    return plugin;
}

juce::String vst3ParameterId (const juce::String& id)
{
    // The unsigned cast and mask keep a negative hash from printing a minus sign: a hash of -1
    // becomes 2147483647, and 97 stays 97.
    return juce::String ((juce::uint32) id.hashCode() & 0x7fffffffu);
}

juce::Array<juce::AudioProcessorParameter*> ownParameters (juce::AudioPluginInstance& plugin)
{
    juce::Array<juce::AudioProcessorParameter*> own;
    // Collects in list order and stops at "orbitDepth", leaving out whatever the wrapper lists
    // after it. This depends on that parameter staying last among the plug-in's own.
    const auto lastId = vst3ParameterId ("orbitDepth");
    for (auto* parameter : plugin.getParameters())
    {
        own.add (parameter);
        if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameter))
            if (hosted->getParameterID() == lastId)
                return own;
    }
    return {};
}

juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& plugin, const juce::String& id)
{
    const auto wanted = vst3ParameterId (id);
    for (auto* parameter : plugin.getParameters())
        if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameter))
            if (hosted->getParameterID() == wanted)
                return parameter;
    return nullptr;
}

void setSoundValue (juce::AudioPluginInstance& plugin, int row, float plainValue)
{
    const auto& r = mirn::soundParameters()[(size_t) row];
    auto* parameter = findParameter (plugin, r.id);
    // A failed assertion returns from this helper only, so the calling test carries on unless it
    // checks for the failure itself.
    ASSERT_NE (parameter, nullptr) << r.id;
    // The hosted parameter takes values from 0 to 1, so the range is rebuilt from the table row,
    // skew included, to convert the plain value.
    const juce::NormalisableRange<float> range (r.minimum, r.maximum, r.interval, r.skew);
    parameter->setValue (range.convertTo0to1 (plainValue));
}

void setStep (juce::AudioPluginInstance& plugin, const juce::String& id, int index)
{
    auto* parameter = findParameter (plugin, id);
    ASSERT_NE (parameter, nullptr) << id;
    // Steps are spread evenly from 0 to 1: index 2 of 5 steps gives 0.5. The parameter needs at
    // least two steps.
    parameter->setValue ((float) index / (float) (parameter->getNumSteps() - 1));
}

void setShortTail (juce::AudioPluginInstance& plugin)
{
    using namespace mirn::param;
    setSoundValue (plugin, fall, 0.1f);
    setSoundValue (plugin, decay, 0.5f);
    setSoundValue (plugin, echo, 0.0f);
    setSoundValue (plugin, feedback, 0.0f);
    setSoundValue (plugin, echoTime, 60.0f);
    setSoundValue (plugin, roomMix, 0.0f);
    setStep (plugin, "echoSync", 0);
    setStep (plugin, "seqClock", 0);
}

void runAudioThread (const std::function<void()>& audioWork, const std::function<void()>& messageWork)
{
    std::atomic<bool> finished { false };
    std::thread audio ([&]
    {
        audioWork();
        // Set last, so the loop below keeps dispatching until the work has returned.
        finished = true;
    });

    if (messageWork)
        messageWork();
    // Joining straight away would block this thread, and audio work that waits for a message to be
    // handled would never finish.
    while (! finished)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    // Still needed after the flag: destroying a joinable std::thread ends the process, and the
    // thread uses this function's locals.
    audio.join();
}

juce::MidiBuffer chordNoteOns()
{
    juce::MidiBuffer midi;
    for (int note : { 48, 55, 62, 67 })
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
    return midi;
}

void waitForBlocks (const std::atomic<int>& blocks, int count)
{
    // The target is relative to the count at the call. There is no time limit, so the audio thread
    // must keep counting until it is reached.
    const int until = blocks + count;
    while (blocks < until)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
}

void OutputMeter::measure (const juce::AudioBuffer<float>& buffer, int numSamples)
{
    for (int c = 0; c < buffer.getNumChannels(); ++c)
    {
        const float* samples = buffer.getReadPointer (c);
        for (int i = 0; i < numSamples; ++i)
        {
            // Results build up over calls, and once false this stays false. It is tracked apart
            // from the peak because std::max with the peak first ignores a NaN.
            finite = finite && std::isfinite (samples[i]);
            peak = std::max (peak, std::abs (samples[i]));
        }
    }
}

namespace
{
// Gives an empty block when the document has no IComponent child.
juce::MemoryBlock componentState (const juce::XmlElement& hostDocument)
{
    juce::MemoryBlock block;
    if (auto* component = hostDocument.getChildByName ("IComponent"))
        block.fromBase64Encoding (component->getAllSubText());
    return block;
}
} // namespace

// Unwraps both layers, and returns null if either one does not parse.
std::unique_ptr<juce::XmlElement> sessionDocument (const juce::MemoryBlock& hostState)
{
    const auto hostDocument = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    if (hostDocument == nullptr)
        return nullptr;
    const auto component = componentState (*hostDocument);
    return juce::AudioProcessor::getXmlFromBinary (component.getData(), (int) component.getSize());
}

std::map<juce::String, juce::String> savedValues (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock state;
    plugin.getStateInformation (state);
    std::map<juce::String, juce::String> values;
    const auto document = sessionDocument (state);
    if (document == nullptr)
        return values;

    for (int i = 0; i < document->getNumAttributes(); ++i)
        values[document->getAttributeName (i)] = document->getAttributeValue (i);
    // Starts at 1 for the root. Each child adds itself and its direct children, so two children,
    // one with three of its own, give 6.
    int elements = 1;
    for (auto* child : document->getChildIterator())
    {
        // The prefix keeps a parameter id from overwriting a root attribute of the same name.
        values["PARAM " + child->getStringAttribute ("id")] = child->getStringAttribute ("value");
        elements += 1 + child->getNumChildElements();
    }
    values["elements"] = juce::String (elements);
    return values;
}

juce::MemoryBlock withSessionDocument (const juce::MemoryBlock& hostState, const juce::XmlElement& document)
{
    juce::MemoryBlock ownBlock;
    juce::AudioProcessor::copyXmlToBinary (document, ownBlock);
    return withSessionBlock (hostState, ownBlock);
}

juce::MemoryBlock withSessionBlock (const juce::MemoryBlock& hostState, const juce::MemoryBlock& ownBlock)
{
    auto hostDocument = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    if (hostDocument == nullptr)
        return {};
    const auto component = componentState (*hostDocument);
    // The size is checked first so that the header can be read. The first 32 bits are the magic
    // number, the next 32 the text size.
    if (component.getSize() < binaryXmlHeader || component.getBitRange (0, 32) != binaryXmlMagic)
        return {};

    // Whatever the wrapper appends after the plug-in's own block stays as it was.
    const size_t ownSize = binaryXmlHeader + (size_t) component.getBitRange (32, 32) + 1;
    // With 100 bytes of text the old block takes 8 + 100 + 1 = 109 bytes, and what follows from
    // byte 109 is carried over behind the new one.
    auto replaced = ownBlock;
    if (ownSize < component.getSize())
        replaced.append (static_cast<const char*> (component.getData()) + ownSize, component.getSize() - ownSize);

    // The child must exist here, since without it the component would have been empty and the size
    // check would have returned. The old text goes first, or the new base64 would be added to it.
    hostDocument->getChildByName ("IComponent")->deleteAllTextElements();
    hostDocument->getChildByName ("IComponent")->addTextElement (replaced.toBase64Encoding());

    juce::MemoryBlock result;
    juce::AudioProcessor::copyXmlToBinary (*hostDocument, result);
    return result;
}

size_t residentBytes()
{
#if JUCE_WINDOWS
    PROCESS_MEMORY_COUNTERS counters {};
    if (! GetProcessMemoryInfo (GetCurrentProcess(), &counters, sizeof (counters)))
        return 0;
    return counters.WorkingSetSize;
#else
    // Both figures are in pages, the second being the resident count: 1000 pages of 4096 bytes
    // give 4096000. If the file cannot be opened or read, the result is 0.
    long pages = 0, resident = 0;
    if (auto* statm = std::fopen ("/proc/self/statm", "r"))
    {
        if (std::fscanf (statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose (statm);
    }
    return (size_t) resident * (size_t) sysconf (_SC_PAGESIZE);
#endif
}
} // namespace host

int main (int argc, char** argv)
{
    // Created before the tests and destroyed after they have run, so this thread is the message
    // thread throughout.
    juce::ScopedJuceInitialiser_GUI messageThread;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
