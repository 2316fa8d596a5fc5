// Loads the built VST3 bundle through the framework's VST3 host and checks what
// a DAW sees: identity, buses, MIDI, programs, parameters, and a played note.

#include "HostFixture.h"
#include "Vst3Programs.h"
#include "common/SoundParameters.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <gtest/gtest.h>

#include <atomic>


namespace
{
const juce::String pluginName = "Wendral KX12 II";

// The bundle is loaded once for the whole suite, so the tests share one instance and whatever one
// test changes in it is still there for the next. Tests that play prepare it themselves first.
class HostedPlugin : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { instance = host::loadPlugin (48000.0, 512); }
    static void TearDownTestSuite() { instance.reset(); }

    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so the tests can dereference the
        // instance without checking it, and the description is only dereferenced once a plug-in
        // has loaded.
        ASSERT_NE (instance, nullptr) << "could not load " << host::bundlePath();
        description = *host::pluginDescription();
    }

    static juce::Array<juce::AudioProcessorParameter*> ownParameters() { return host::ownParameters (*instance); }

    juce::PluginDescription description;
    static inline std::unique_ptr<juce::AudioPluginInstance> instance;
};

TEST_F (HostedPlugin, ReportsItsIdentity)
{
    EXPECT_EQ (description.name, pluginName);
    EXPECT_EQ (description.manufacturerName, "Talvence Audio");
    EXPECT_EQ (description.version, WENDRAL_VERSION);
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

    // By now the output is mono, a layout accepted just above, so the added stereo input is the
    // one difference that can cause the refusal.
    auto withInput = layout;
    withInput.inputBuses.add (juce::AudioChannelSet::stereo());
    EXPECT_FALSE (instance->checkBusesLayoutSupported (withInput));
}

TEST_F (HostedPlugin, ExposesExactlyOurParametersInHostOrderBeforeTheWrappers)
{
    const auto own = ownParameters();
    ASSERT_EQ (own.size(), host::numOwnParameters) << "orbitDepth missing or not where expected";

    const auto expected = mirn::test::expectedParameterIds();
    ASSERT_EQ (expected.size(), host::numOwnParameters);
    for (int i = 0; i < own.size(); ++i)
    {
        auto* parameter = dynamic_cast<juce::HostedAudioProcessorParameter*> (own[i]);
        ASSERT_NE (parameter, nullptr) << i;
        EXPECT_EQ (parameter->getParameterID(), host::vst3ParameterId (expected[i])) << i << ": " << expected[i];
    }

    // Everything after ours is what the VST3 wrapper adds.
    const auto& all = instance->getParameters();
    // At least one wrapper parameter must follow, or the loop below would check nothing and still
    // pass.
    ASSERT_GT (all.size(), own.size());
    for (int i = own.size(); i < all.size(); ++i)
    {
        const auto name = all[i]->getName (128);
        EXPECT_TRUE (name == "Bypass" || name.startsWith ("MIDI CC")) << i << ": " << name;
    }
}

TEST_F (HostedPlugin, GivesTheSoundRowsTheirNamesUnitsRangesAndDefaults)
{
    const auto own = ownParameters();
    ASSERT_EQ (own.size(), host::numOwnParameters);

    // Rows 0..40 lead the layout; the last row comes last of all.
    const auto& table = mirn::soundParameters();
    for (int row = 0; row < mirn::numSoundParameters; ++row)
    {
        const auto& r = table[(size_t) row];
        SCOPED_TRACE (r.id);
        const int position = row == mirn::param::orbitDepth ? host::numOwnParameters - 1 : row;
        auto* parameter = dynamic_cast<juce::HostedAudioProcessorParameter*> (own[position]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->getParameterID(), host::vst3ParameterId (r.id));
        EXPECT_EQ (parameter->getName (128), juce::String (r.name));
        EXPECT_EQ (parameter->getLabel(), juce::String::fromUTF8 (r.unit));

        // The host sees normalised values only; the range shows through the value texts.
        const juce::NormalisableRange<float> range (r.minimum, r.maximum, r.interval, r.skew);
        // Half an interval of rounding is allowed in the text, with a little slack for float
        // error: an interval of 0.1 gives about 0.051. With an interval of 0 just the 0.000001 is
        // left.
        const float tolerance = r.interval * 0.51f + 1.0e-6f;
        EXPECT_NEAR (parameter->getDefaultValue(), range.convertTo0to1 (r.defaultValue), 1.0e-4f);
        EXPECT_NEAR (parameter->getText (parameter->getDefaultValue(), 64).getFloatValue(), r.defaultValue, tolerance);
        EXPECT_NEAR (parameter->getText (0.0f, 64).getFloatValue(), r.minimum, tolerance);
        EXPECT_NEAR (parameter->getText (1.0f, 64).getFloatValue(), r.maximum, tolerance);
        // The two ends look the same for any skew, so the middle is what shows it. For a range of
        // 0 to 100, a skew of 1 puts 50 here and a skew of 0.5 puts 25, as 0.5 to the power 1/0.5
        // is 0.25.
        EXPECT_NEAR (parameter->getText (0.5f, 64).getFloatValue(), range.convertFrom0to1 (0.5f), tolerance);
    }
}

TEST_F (HostedPlugin, OffersTheEchoDivisionsAsChoices)
{
    auto* echoSync = host::findParameter (*instance, "echoSync");
    ASSERT_NE (echoSync, nullptr);
    const auto& divisions = mirn::echoDivisions();
    // The loop below places choice i at i divided by the count less one, so a list of five would
    // sit at 0, 0.25, 0.5, 0.75 and 1. With another step count those positions would miss the
    // choices.
    ASSERT_EQ (echoSync->getNumSteps(), mirn::numEchoDivisions);
    EXPECT_EQ (echoSync->getName (128), "Echo clock division");
    EXPECT_EQ (echoSync->getDefaultValue(), 0.0f);
    for (int i = 0; i < mirn::numEchoDivisions; ++i)
        EXPECT_EQ (echoSync->getText ((float) i / (mirn::numEchoDivisions - 1), 64), juce::String (divisions[(size_t) i].text));
}

TEST_F (HostedPlugin, PlaysANoteOnTheAudioThreadWithFiniteAudibleOutput)
{
    constexpr double rate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int numBlocks = 200; // about two seconds
    instance->prepareToPlay (rate, blockSize);

    // Block 0 goes to one meter and the later blocks to the other. The note is sent in block 1, so
    // the first meter must read exact zero while the second must hear the note.
    host::OutputMeter before, held;
    int processed = 0;

    host::runAudioThread ([&]
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        for (int b = 0; b < numBlocks; ++b)
        {
            midi.clear();
            if (b == 1)
                midi.addEvent (juce::MidiMessage::noteOn (1, 57, (juce::uint8) 100), 0);
            // This is block 100, so the note is held for 99 blocks of 512 samples, about 1.06
            // seconds, and the rest of the run covers its release.
            if (b == numBlocks / 2)
                midi.addEvent (juce::MidiMessage::noteOff (1, 57), 0);
            // Without this, a block the plug-in left unwritten would still hold the previous
            // block's audio and be measured as sound.
            buffer.clear();
            instance->processBlock (buffer, midi);
            (b == 0 ? before : held).measure (buffer, blockSize);
            ++processed;
        }
    });
    instance->releaseResources();

    EXPECT_EQ (processed, numBlocks);
    EXPECT_TRUE (before.finite && held.finite);
    EXPECT_EQ (before.peak, 0.0f);
    EXPECT_GT (held.peak, 1.0e-3f);
    EXPECT_LT (held.peak, 1.0f);
}

TEST_F (HostedPlugin, OpensItsOwnEditorWhileProcessingAndClosesItAgain)
{
    constexpr int blockSize = 512;
    instance->prepareToPlay (48000.0, blockSize);
    ASSERT_TRUE (instance->hasEditor());

    // Shared between the two callbacks, hence atomic: the audio side counts blocks, the editor
    // side reads the count and sets closed when the editor is gone.
    std::atomic<bool> closed { false };
    std::atomic<int> blocks { 0 };
    int blocksWhileOpen = 0;
    host::OutputMeter meter;

    host::runAudioThread (
        [&]
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;
            // Plays until the editor has closed again, then a few blocks more.
            for (int b = 0, after = 0; b < 20000 && after < 20; ++b)
            {
                midi.clear();
                // Every 50 blocks a new note starts, and 40 blocks later all notes are released.
                // At b = 150 the note is 48 + 3 = 51, released at b = 190; after twelve notes the
                // pitches start again at 48.
                if (b % 50 == 0)
                    midi.addEvent (juce::MidiMessage::noteOn (1, 48 + (b / 50) % 12, (juce::uint8) 90), 0);
                if (b % 50 == 40)
                    midi.addEvent (juce::MidiMessage::allNotesOff (1), 0);
                buffer.clear();
                instance->processBlock (buffer, midi);
                meter.measure (buffer, blockSize);
                ++blocks;
                after += closed ? 1 : 0;
            }
        },
        [&]
        {
            std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
            // On failure this leaves the callback with closed still false; the audio loop then
            // ends at its limit of 20000 blocks.
            ASSERT_NE (editor, nullptr);
            // The plug-in's own window at its stored width and the design's aspect.
            EXPECT_EQ (editor->getWidth(), 1120);
            EXPECT_EQ (editor->getHeight(), 754);
            editor->addToDesktop (0);
            editor->setVisible (true);
            // Taken once the editor is visible, so the difference counts blocks rendered while the
            // message loop below serves the editor.
            const int before = blocks.load();
            juce::MessageManager::getInstance()->runDispatchLoopUntil (600);   // some of the editor's 12 Hz ticks
            blocksWhileOpen = blocks.load() - before;
            // The editor is destroyed while audio still runs, and closed is set after that, so the
            // last blocks are rendered with no editor.
            editor.reset();
            closed = true;
        });
    instance->releaseResources();

    EXPECT_GT (blocksWhileOpen, 0) << "audio stalled while the editor was open";
    EXPECT_TRUE (meter.finite);
    EXPECT_GT (meter.peak, 1.0e-3f);
}
} // namespace

// A host may send events with an empty block (a flush between transport
// moves). They still count: a lost note-off would hold its voice forever.
TEST (HostedEvents, NotesInAnEmptyBlockStillStartAndEnd)
{
    constexpr int blockSize = 256;
    auto plugin = host::loadPlugin (48000.0, blockSize);
    ASSERT_NE (plugin, nullptr);
    host::setShortTail (*plugin);
    host::setSoundValue (*plugin, mirn::param::rise, 0.015f);

    host::OutputMeter held, released;
    host::runAudioThread ([&]
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::AudioBuffer<float> empty (2, 0);
        juce::MidiBuffer midi;
        // Hands over whatever midi holds with its blocks, so callers empty it first. The length is
        // rounded up to whole blocks: 0.2 seconds is 9600 samples, which takes 38 blocks of 256.
        auto render = [&] (double seconds, host::OutputMeter& meter)
        {
            for (int done = 0; done < (int) (seconds * 48000.0); done += blockSize)
            {
                buffer.clear();
                plugin->processBlock (buffer, midi);
                meter.measure (buffer, blockSize);
            }
        };

        host::OutputMeter settle;
        render (0.1, settle);
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
        plugin->processBlock (empty, midi);
        // If the note-on stayed here, render would send it again with an ordinary block, and the
        // test would pass even with the empty block ignored.
        midi.clear();
        render (0.2, held);

        midi.addEvent (juce::MidiMessage::noteOff (1, 60), 0);
        plugin->processBlock (empty, midi);
        midi.clear();
        // Takes the fade and is not checked; the quarter second after it has to be silent.
        host::OutputMeter fading;
        render (3.0, fading);
        render (0.25, released);
    });

    EXPECT_GT (held.peak, 0.02f) << "the note-on was lost";
    EXPECT_LT (released.peak, 1.0e-6f) << "the note-off was lost";
}
