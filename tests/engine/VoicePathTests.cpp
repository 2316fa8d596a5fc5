// The vector code paths play what the scalar reference plays: the same
// performances rendered through the whole processor on each path differ by
// less than -100 dB relative to the signal.

#include "support/ProcessorHarness.h"

#include "engine/Simd.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
using mirn::simd::Path;
using mirn::test::Event;
using mirn::test::RenderedAudio;

constexpr double rate = 48000.0;
constexpr int block = 512;

// One piece of music to play on each path. setUp receives a processor that is already prepared,
// and event times count samples, so a release at 192000 comes after 4 s.
struct Performance
{
    const char* what;
    std::function<void (MirnProcessor&)> setUp;
    std::vector<Event> events;
    double seconds;
};

std::vector<Event> chord (std::initializer_list<int> notes, int releaseAt)
{
    std::vector<Event> events;
    int channel = 0;
    for (int note : notes)
    {
        // Each note gets the next MIDI channel, 1 to 16 and then from 1 again.
        const int ch = 1 + channel++ % 16;
        events.push_back ({ 0, juce::MidiMessage::noteOn (ch, note, (juce::uint8) 100) });
        events.push_back ({ releaseAt, juce::MidiMessage::noteOff (ch, note) });
    }
    return events;
}

std::vector<Performance> performances()
{
    std::vector<Event> twentyFour;
    for (int i = 0; i < 24; ++i)
    {
        // Notes 36 to 82 in whole tones, starting 64 samples apart, so eight starts fall into one
        // block of 512 and the last comes at sample 1472. The releases begin at 2 s.
        const int ch = 1 + i % 16, note = 36 + 2 * i;
        twentyFour.push_back ({ 64 * i, juce::MidiMessage::noteOn (ch, note, (juce::uint8) (60 + i)) });
        twentyFour.push_back ({ 96000 + 500 * i, juce::MidiMessage::noteOff (ch, note) });
    }
    // Channel 1 carries notes 36 and 68, channel 2 notes 38 and 70, so bend and modulation wheel
    // each reach two of the 24 voices. Both events come after later releases in the list, which is
    // therefore not sorted by time.
    twentyFour.push_back ({ 30000, juce::MidiMessage::pitchWheel (1, 12000) });
    twentyFour.push_back ({ 40000, juce::MidiMessage::controllerEvent (2, 1, 90) });

    return {
        { "default sound", [] (MirnProcessor&) {}, chord ({ 50, 53, 57, 62 }, 192000), 6.0 },
        { "24 voices, every effect on",
          [] (MirnProcessor& p)
          {
              for (const char* id : { "roomMix", "chorusMix", "satMix", "flangerMix", "orbitDepth" })
                  mirn::test::setPlain (p, id, 40.0f);
              mirn::test::setPlain (p, "rise", 0.2f);
              mirn::test::setPlain (p, "fall", 0.5f);
          },
          twentyFour, 3.0 },
        { "sequenced pattern",
          [] (MirnProcessor& p)
          {
              mirn::test::setPlain (p, "rise", 0.05f);
              mirn::test::setPlain (p, "fall", 1.0f);
              // This performance has no MIDI events; what sounds comes from the sequencer.
              p.sequence.loadFactoryPattern (3);
              p.sequence.setParameterValue ("seqTempo", 132.0f);
              p.sequence.setParameterValue ("seqClock", 1.0f);
          },
          {}, 4.0 },
    };
}

RenderedAudio renderOn (Path path, const Performance& performance)
{
    // The path has to be set before the processor is built. The default goes back to the best path
    // right after, so the choice does not leak into later tests.
    mirn::simd::setDefaultPath (path);
    MirnProcessor p;
    mirn::simd::setDefaultPath (mirn::simd::bestPath());
    p.setPlayConfigDetails (0, 2, rate, block);
    p.prepareToPlay (rate, block);
    performance.setUp (p);
    return mirn::test::render (p, (int) (performance.seconds * rate), block, performance.events);
}

// Energy of the difference relative to the energy of the reference, in dB.
double differenceDecibels (const RenderedAudio& reference, const RenderedAudio& other)
{
    double signal = 0.0, error = 0.0;
    for (size_t i = 0; i < reference.left.size(); ++i)
        for (const auto& [r, o] : { std::pair { reference.left[i], other.left[i] }, std::pair { reference.right[i], other.right[i] } })
        {
            signal += (double) r * r;
            error += ((double) o - r) * ((double) o - r);
        }
    // The tiny addend keeps the logarithm finite when both renderings are identical. The signal
    // must not be zero, which the caller checks first. A limit of -100 dB is an energy ratio of
    // 1e-10, or 1e-5 in amplitude, and a NaN fails the comparison.
    return 10.0 * std::log10 ((error + 1.0e-300) / signal);
}
} // namespace

TEST (VoicePaths, VectorPathsPlayWhatTheScalarReferencePlays)
{
    juce::ScopedJuceInitialiser_GUI juce;
    // SSE2 is required and AVX2 optional, so the test cannot pass without having compared at least
    // one vector path.
    ASSERT_TRUE (mirn::simd::supports (Path::sse2));
    for (const auto& performance : performances())
    {
        const auto reference = renderOn (Path::scalar, performance);
        float loudest = 0.0f;
        for (float x : reference.left)
            loudest = std::fmax (loudest, std::fabs (x));
        // A silent reference would leave nothing to measure the difference against.
        ASSERT_GT (loudest, 1.0e-3) << performance.what;

        for (const Path path : { Path::sse2, Path::avx2 })
        {
            if (! mirn::simd::supports (path))
                continue; // this CPU cannot run it: nothing to compare
            const auto fast = renderOn (path, performance);
            EXPECT_LT (differenceDecibels (reference, fast), -100.0)
                << performance.what << (path == Path::sse2 ? ", SSE2" : ", AVX2");
        }
    }
}
