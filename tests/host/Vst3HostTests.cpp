// Loads the built VST3 bundle through the framework's VST3 host and checks what
// a DAW sees: identity, buses, MIDI, programs, parameters, and a played note.

#include "Vst3Programs.h"
#include "core/SoundParameters.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace
{
const juce::String pluginName = "Wendral KX12 II";

// The id a JUCE-built VST3 gives a parameter: the hash of its string id with the
// top bit cleared. Hosted parameters report it as decimal text.
juce::String vst3ParameterId (const char* id)
{
    return juce::String ((juce::uint32) juce::String (id).hashCode() & 0x7fffffffu);
}

class HostedPlugin : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        juce::VST3PluginFormat format;
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, WENDRAL_VST3_BUNDLE);
        if (found.size() != 1)
            return;
        description = *found[0];

        juce::String error;
        instance = format.createInstanceFromDescription (description, 48000.0, 512, error);
    }

    static void TearDownTestSuite() { instance.reset(); }

    void SetUp() override
    {
        ASSERT_NE (instance, nullptr) << "could not load " << WENDRAL_VST3_BUNDLE;
    }

    // Our own parameters come first; the VST3 wrapper appends a bypass switch
    // and its MIDI controller parameters after them.
    static juce::Array<juce::AudioProcessorParameter*> ownParameters()
    {
        juce::Array<juce::AudioProcessorParameter*> own;
        const auto lastId = vst3ParameterId ("orbitDepth");
        for (auto* parameter : instance->getParameters())
        {
            own.add (parameter);
            if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameter))
                if (hosted->getParameterID() == lastId)
                    return own;
        }
        return {};
    }

    static inline juce::PluginDescription description;
    static inline std::unique_ptr<juce::AudioPluginInstance> instance;
};

TEST_F (HostedPlugin, ReportsItsIdentity)
{
    EXPECT_EQ (description.name, pluginName);
    EXPECT_EQ (description.manufacturerName, "Talvence Audio");
    EXPECT_EQ (description.version, "5.2.0");
    EXPECT_TRUE (description.category.contains ("Instrument")) << description.category;
    EXPECT_TRUE (description.category.contains ("Synth")) << description.category;
    EXPECT_TRUE (description.isInstrument);
    EXPECT_EQ (instance->getName(), pluginName);
    EXPECT_EQ (vst3ProgramNames (*instance), juce::StringArray { "Session" });
}

TEST_F (HostedPlugin, HasOneOutputBusAndTakesMidiOnly)
{
    EXPECT_EQ (instance->getBusCount (true), 0);
    ASSERT_EQ (instance->getBusCount (false), 1);
    EXPECT_EQ (instance->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (instance->getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_TRUE (instance->acceptsMidi());
    EXPECT_FALSE (instance->producesMidi());

    juce::AudioProcessor::BusesLayout layout;
    layout.outputBuses.add (juce::AudioChannelSet::stereo());
    EXPECT_TRUE (instance->checkBusesLayoutSupported (layout));
    layout.outputBuses.getReference (0) = juce::AudioChannelSet::mono();
    EXPECT_TRUE (instance->checkBusesLayoutSupported (layout));

    auto withInput = layout;
    withInput.inputBuses.add (juce::AudioChannelSet::stereo());
    EXPECT_FALSE (instance->checkBusesLayoutSupported (withInput));
}

TEST_F (HostedPlugin, ExposesTheSoundParametersInTableOrder)
{
    const auto own = ownParameters();
    ASSERT_GE (own.size(), mirn::numSoundParameters + 1) << "orbitDepth not found among the hosted parameters";

    const auto& table = mirn::soundParameters();
    for (int i = 0; i < mirn::param::orbitDepth; ++i)
    {
        const auto& row = table[(size_t) i];
        SCOPED_TRACE (row.id);
        auto* parameter = dynamic_cast<juce::HostedAudioProcessorParameter*> (own[i]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->getParameterID(), vst3ParameterId (row.id));
        EXPECT_EQ (parameter->getName (128), juce::String (row.name));
        EXPECT_EQ (parameter->getLabel(), juce::String::fromUTF8 (row.unit));

        // The host sees normalised values only; the range shows through the value texts.
        const juce::NormalisableRange<float> range (row.minimum, row.maximum, row.interval, row.skew);
        const float tolerance = row.interval * 0.51f + 1.0e-6f;
        EXPECT_NEAR (parameter->getDefaultValue(), range.convertTo0to1 (row.defaultValue), 1.0e-4f);
        EXPECT_NEAR (parameter->getText (0.0f, 64).getFloatValue(), row.minimum, tolerance);
        EXPECT_NEAR (parameter->getText (1.0f, 64).getFloatValue(), row.maximum, tolerance);
        EXPECT_NEAR (parameter->getText (0.5f, 64).getFloatValue(), range.convertFrom0to1 (0.5f), tolerance);
    }
}

TEST_F (HostedPlugin, EndsItsOwnParametersWithEchoSyncAndOrbitDepth)
{
    const auto own = ownParameters();
    ASSERT_GE (own.size(), mirn::numSoundParameters + 1);

    auto* echoSync = dynamic_cast<juce::HostedAudioProcessorParameter*> (own[own.size() - 2]);
    ASSERT_NE (echoSync, nullptr);
    EXPECT_EQ (echoSync->getParameterID(), vst3ParameterId ("echoSync"));
    const auto& divisions = mirn::echoDivisions();
    EXPECT_EQ (echoSync->getNumSteps(), mirn::numEchoDivisions);
    EXPECT_EQ (echoSync->getText (0.0f, 64), juce::String (divisions.front().text));
    EXPECT_EQ (echoSync->getText (1.0f, 64), juce::String (divisions.back().text));

    const auto& orbit = mirn::soundParameters()[(size_t) mirn::param::orbitDepth];
    EXPECT_EQ (own.getLast()->getName (128), juce::String (orbit.name));

    // Everything after ours is what the VST3 wrapper adds.
    const auto& all = instance->getParameters();
    for (int i = own.size(); i < all.size(); ++i)
    {
        const auto name = all[i]->getName (128);
        EXPECT_TRUE (name == "Bypass" || name.startsWith ("MIDI CC")) << i << ": " << name;
    }
}

TEST_F (HostedPlugin, PlaysANoteOnTheAudioThreadWithFiniteOutput)
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int numBlocks = 200; // about two seconds
    instance->prepareToPlay (rate, blockSize);

    std::atomic<bool> finished { false };
    bool allFinite = true;
    int processed = 0;

    // A host's audio thread processes while its message thread keeps running.
    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        for (int b = 0; b < numBlocks; ++b)
        {
            midi.clear();
            if (b == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 57, (juce::uint8) 100), 17);
            if (b == numBlocks / 2)
                midi.addEvent (juce::MidiMessage::noteOff (1, 57), 0);
            buffer.clear();
            instance->processBlock (buffer, midi);
            for (int c = 0; c < buffer.getNumChannels(); ++c)
                for (int i = 0; i < blockSize; ++i)
                    allFinite = allFinite && std::isfinite (buffer.getSample (c, i));
            ++processed;
        }
        finished = true;
    });

    while (! finished)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    audio.join();
    instance->releaseResources();

    EXPECT_EQ (processed, numBlocks);
    EXPECT_TRUE (allFinite);
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI messageThread;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
