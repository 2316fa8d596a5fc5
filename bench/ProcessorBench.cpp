// Cost of the whole processBlock at 48 kHz in blocks of 512 samples: 24 held
// voices with every effect on, and an idle instance whose tail has ended.

#include "BenchSupport.h"
#include "core/MirnProcessor.h"
#include "engine/Simd.h"

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

const char* pathName (mirn::simd::Path path)
{
    switch (path)
    {
        case mirn::simd::Path::scalar: return "scalar";
        case mirn::simd::Path::sse2: return "sse2";
        case mirn::simd::Path::avx2: return "avx2";
    }
    return "";
}

void setPlain (MirnProcessor& p, const char* id, float plain)
{
    mirn::setInOneGesture (*p.parameters.getParameter (id), plain);
}

struct Instance
{
    Instance()
    {
        processor.setPlayConfigDetails (0, 2, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    void process (juce::MidiBuffer& midi) { processor.processBlock (buffer, midi); }

    // Declared first, so JUCE is up before the processor is constructed and shut down only after
    // it is destroyed.
    juce::ScopedJuceInitialiser_GUI juce;
    MirnProcessor processor;
    juce::AudioBuffer<float> buffer { 2, blockSize };
};

void fullLoad (benchmark::State& state)
{
    Instance instance;
    for (const char* id : { "roomMix", "chorusMix", "satMix", "flangerMix", "orbitDepth" })
        setPlain (instance.processor, id, 40.0f);

    juce::MidiBuffer midi;
    // Steps of two from note 36 give 24 different notes, 36 to 82, over channels 1 to 16 and then
    // 1 to 8 again, each starting one sample after the last.
    for (int i = 0; i < 24; ++i)
        midi.addEvent (juce::MidiMessage::noteOn (1 + i % 16, 36 + 2 * i, (juce::uint8) 100), i);
    instance.process (midi);
    juce::MidiBuffer none;
    // 200 blocks of 512 samples are about 2.1 s of audio, rendered untimed so that the note starts
    // stay out of the measurement.
    for (int i = 0; i < 200; ++i)
        instance.process (none);

    for (auto _ : state)
    {
        // An empty MIDI buffer carries no note-offs, so the keys pressed above stay down
        // throughout the timed loop.
        instance.process (none);
        benchmark::DoNotOptimize (instance.buffer.getReadPointer (0));
    }
    // Must follow the loop, as it reads the final iteration count: 1000 blocks are 10.67 s of
    // audio, so 0.5 s of CPU time would report about 0.047.
    mirn::bench::reportCoreFraction (state, blockSize, sampleRate);
    state.counters["voices"] = instance.processor.activeVoices.load();
    // The voice path the engine ran, so that two builds compare like with like.
    state.SetLabel (pathName (mirn::simd::defaultPath()));
}
BENCHMARK (fullLoad)->MinTime (2.0);

void idle (benchmark::State& state)
{
    Instance instance;
    juce::MidiBuffer none;
    for (auto _ : state)
    {
        instance.process (none);
        benchmark::DoNotOptimize (instance.buffer.getReadPointer (0));
    }
    mirn::bench::reportCoreFraction (state, blockSize, sampleRate);
}
BENCHMARK (idle);
} // namespace

BENCHMARK_MAIN();
