// Ten minutes of playing at 48 kHz in blocks of 512: a dense random
// performance (more keys down than there are voices), the sustain pedal, knob
// moves and the odd sound change. Reports the worst and mean block load (CPU
// time of the block over its duration), voice counts and resident memory
// before and after. Run by hand:
//
//   build/bench/SoakBench                       (600 s of audio)
//   WENDRAL_SOAK_SECONDS=60 build/bench/SoakBench

#include "core/MirnProcessor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <unistd.h>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// CPU time of the calling thread alone: time spent preempted does not count, and neither would
// work done on another thread.
double threadSeconds()
{
    timespec t {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t);
    return (double) t.tv_sec + 1.0e-9 * (double) t.tv_nsec;
}

double residentMegabytes()
{
    // The second field of statm is the resident set in pages, hence the page size: 25600 pages of
    // 4096 bytes are 100 MB. If the read fails the result is 0.
    std::ifstream statm ("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return (double) resident * (double) sysconf (_SC_PAGESIZE) / (1024.0 * 1024.0);
}

double soakSeconds()
{
    // atof gives 0 for text that is not a number, which the lower bound turns into one second, so
    // there is always at least one block to divide by.
    const char* text = std::getenv ("WENDRAL_SOAK_SECONDS");
    return text != nullptr ? std::max (1.0, std::atof (text)) : 600.0;
}

// Keeps about 30 keys down, pedal on and off, moves a knob now and then.
class Player
{
public:
    explicit Player (MirnProcessor& p) : processor (p) {}

    // Called once before each block, about 94 times a second, so the odds below are per block: one
    // in six means roughly 16 knob moves a second.
    void beforeBlock (juce::MidiBuffer& midi, int block)
    {
        if (random.nextInt (6) == 0)
            setRandomSoundParameter();
        // First true at block 3999, about 43 s in; the default 600 s are 56250 blocks and so hold
        // 14 sound changes.
        if (block % 4000 == 3999)
            processor.loadFactorySound (random.nextInt (108));

        if (random.nextInt (60) == 0)
            midi.addEvent (juce::MidiMessage::controllerEvent (1, 64, pedalDown ? 0 : 127), random.nextInt (blockSize));
        if (random.nextInt (60) == 0)
            pedalDown = ! pedalDown;

        // Runs zero to three times, each pass pressing or releasing one key.
        for (int e = random.nextInt (4); --e >= 0;)
        {
            const int position = random.nextInt (blockSize);
            const int note = 28 + random.nextInt (72);
            // A key already down is never pressed again, which keeps heldCount equal to the number
            // of true flags. From 30 keys up, one draw in three may still press, so the count
            // hovers around 30 instead of stopping there.
            if (held[(size_t) note] || (heldCount >= 30 && random.nextInt (3) != 0))
                release (midi, position);
            else
            {
                midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) (40 + random.nextInt (88))), position);
                held[(size_t) note] = true;
                ++heldCount;
            }
        }
        if (random.nextInt (20) == 0)
            midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, random.nextInt (128)), random.nextInt (blockSize));
    }

private:
    void release (juce::MidiBuffer& midi, int position)
    {
        // Draws keys at random until one is down. With 30 of the 72 down a few tries do; the cap
        // bounds the search when few are, and if it runs out nothing is released.
        for (int tries = 0; tries < 200 && heldCount > 0; ++tries)
        {
            const int note = 28 + random.nextInt (72);
            if (held[(size_t) note])
            {
                midi.addEvent (juce::MidiMessage::noteOff (1, note), position);
                held[(size_t) note] = false;
                --heldCount;
                return;
            }
        }
    }

    void setRandomSoundParameter()
    {
        const auto& row = mirn::soundParameters()[(size_t) random.nextInt (mirn::numSoundParameters)];
        if (juce::String (row.id) == "master")
            return;
        if (auto* parameter = processor.parameters.getParameter (row.id))
            mirn::setNormalisedInOneGesture (*parameter, random.nextFloat());
    }

    MirnProcessor& processor;
    // The fixed seed repeats the same sequence of draws in each run, so two runs of equal length
    // can be compared.
    juce::Random random { 20261231 };
    std::array<bool, 128> held {};
    int heldCount = 0;
    bool pedalDown = false;
};

void Soak (benchmark::State& state)
{
    const juce::ScopedJuceInitialiser_GUI runtime;
    // Taken before the processor exists, so the difference from rssPrepared is what constructing
    // and preparing it adds.
    const double rssBefore = residentMegabytes();

    MirnProcessor processor;
    processor.setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
    const double rssPrepared = residentMegabytes();

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    midi.ensureSize (4096);
    Player player (processor);

    const int blocks = (int) (soakSeconds() * sampleRate / blockSize);
    const double blockDuration = blockSize / sampleRate;
    double worst = 0.0, total = 0.0;
    int worstBlock = 0, maxVoices = 0;
    double voiceSum = 0.0;
    float peak = 0.0f;

    for (auto _ : state)
    {
        for (int b = 0; b < blocks; ++b)
        {
            player.beforeBlock (midi, b);
            // The clock starts after beforeBlock, so the time spent there on loading sounds and
            // setting parameters is left out of the block load.
            const double start = threadSeconds();
            processor.processBlock (buffer, midi);
            const double used = threadSeconds() - start;
            // The buffer is reused, so without this the next block would play these events again.
            midi.clear();

            total += used;
            if (used > worst)
            {
                worst = used;
                worstBlock = b;
            }
            const int voices = processor.activeVoices.load();
            maxVoices = std::max (maxVoices, voices);
            voiceSum += voices;
            peak = std::max (peak, buffer.getMagnitude (0, blockSize));
            benchmark::DoNotOptimize (buffer.getReadPointer (0));
        }
    }

    // A load of 1 means the block took as long to compute as it lasts, 10.67 ms; 2 ms of CPU time
    // gives about 0.19.
    state.counters["worst_block_load"] = worst / blockDuration;
    state.counters["worst_block_at_s"] = worstBlock * blockDuration;
    state.counters["mean_block_load"] = total / blocks / blockDuration;
    state.counters["max_voices"] = maxVoices;
    state.counters["mean_voices"] = voiceSum / blocks;
    state.counters["peak_level"] = peak;
    state.counters["rss_before_mb"] = rssBefore;
    state.counters["rss_prepared_mb"] = rssPrepared;
    // Read while the processor is still alive, so growth over rss_prepared_mb is memory gained
    // during the performance.
    state.counters["rss_after_mb"] = residentMegabytes();
    state.counters["audio_seconds"] = blocks * blockDuration;
}
} // namespace

// One iteration is the whole performance. The means divide by the blocks of a single pass, so more
// iterations would inflate them.
BENCHMARK (Soak)->Iterations (1)->Unit (benchmark::kSecond);
BENCHMARK_MAIN();
