// Cost of a block of the built VST3 bundle, loaded from disk through the
// framework's VST3 hosting as a DAW loads it: 48 kHz, blocks of 512, 24 held
// voices with every effect on, and an idle instance. Set beside ProcessorBench
// (the same work called directly) it gives the wrapper's own share. The
// bundle is the build's own unless WENDRAL_VST3_BUNDLE names another.
//
//   build/bench/HostedBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "BenchSupport.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

std::unique_ptr<juce::AudioPluginInstance> loadBundle()
{
    const auto path = juce::SystemStats::getEnvironmentVariable ("WENDRAL_VST3_BUNDLE", WENDRAL_VST3_BUNDLE);
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, path);
    if (found.isEmpty())
        return nullptr;
    juce::String error;
    auto plugin = format.createInstanceFromDescription (*found[0], sampleRate, blockSize, error);
    if (plugin != nullptr)
    {
        plugin->setPlayConfigDetails (0, 2, sampleRate, blockSize);
        plugin->prepareToPlay (sampleRate, blockSize);
    }
    return plugin;
}

// A parameter by the id the plug-in gives it: a JUCE-built VST3 names its
// parameters by the hash of that id.
juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& plugin, const juce::String& id)
{
    const juce::String hostId ((juce::uint32) id.hashCode() & 0x7fffffffu);
    for (auto* p : plugin.getParameters())
        if (auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*> (p))
            if (hosted->getParameterID() == hostId)
                return p;
    return nullptr;
}

void runBlocks (benchmark::State& state, juce::AudioPluginInstance& plugin)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer none;
    for (auto _ : state)
    {
        plugin.processBlock (buffer, none);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    mirn::bench::reportCoreFraction (state, blockSize, sampleRate);
}

void hostedFullLoad (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    auto plugin = loadBundle();
    if (plugin == nullptr)
    {
        state.SkipWithError ("the VST3 bundle did not load");
        return;
    }
    // The mixes run 0..100 %: 40 % is 0.4 of the normalised range.
    for (const char* id : { "roomMix", "chorusMix", "satMix", "flangerMix", "orbitDepth" })
        if (auto* p = findParameter (*plugin, id))
            p->setValueNotifyingHost (0.4f);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (int i = 0; i < 24; ++i)
        midi.addEvent (juce::MidiMessage::noteOn (1 + i % 16, 36 + 2 * i, (juce::uint8) 100), i);
    plugin->processBlock (buffer, midi);
    juce::MidiBuffer none;
    for (int i = 0; i < 200; ++i)
        plugin->processBlock (buffer, none);

    runBlocks (state, *plugin);
}
BENCHMARK (hostedFullLoad)->MinTime (2.0);

void hostedIdle (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    auto plugin = loadBundle();
    if (plugin == nullptr)
    {
        state.SkipWithError ("the VST3 bundle did not load");
        return;
    }
    runBlocks (state, *plugin);
}
BENCHMARK (hostedIdle);
} // namespace

BENCHMARK_MAIN();
