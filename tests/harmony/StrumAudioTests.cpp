// Strummed chords measured on the processor's rendered audio. Each strum is
// compared with a rendering in which the same tones are played as single notes
// at the sample times the strum should use; matching output shows that every
// tone started on its sample, whatever the block size.

#include "HarmonyFixture.h"
#include "support/EffectsOff.h"

#include <cmath>
#include <functional>

namespace
{
// Shared by the renderings, toneEnergy and the expected start times, in which 0.5 s is 24000
// samples.
constexpr double rate = 48000.0;

// An event at a sample time counted from the start of the rendering. Lists must be in ascending
// time order, because render walks them once.
struct TimedEvent
{
    int64_t time;
    juce::MidiMessage message;
};

juce::MidiMessage on (int channel, int note) { return juce::MidiMessage::noteOn (channel, note, (juce::uint8) 100); }
juce::MidiMessage off (int channel, int note) { return juce::MidiMessage::noteOff (channel, note); }

// Energy of one frequency over a window of the signal, per sample.
double toneEnergy (const std::vector<float>& signal, double frequency, int64_t start, int64_t length)
{
    const double w = 2.0 * juce::MathConstants<double>::pi * frequency / rate;
    double re = 0.0, im = 0.0;
    for (int64_t i = 0; i < length; ++i)
    {
        // The Hann window fades both ends of the stretch, so other sounding tones leak little into
        // the measured frequency.
        const double hann = 0.5 - 0.5 * std::cos (2.0 * juce::MathConstants<double>::pi * (double) i / (double) length);
        const double x = signal[(size_t) (start + i)] * hann;
        re += x * std::cos (w * (double) i);
        im -= x * std::sin (w * (double) i);
    }
    // Dividing by the squared length makes windows of different lengths comparable: a steady sine
    // of amplitude A gives about A * A / 16.
    return (re * re + im * im) / ((double) length * (double) length);
}

// Walks the length of a, so b must be at least as long. The tests render both with the same
// length.
double largestDifference (const std::vector<float>& a, const std::vector<float>& b)
{
    double d = 0.0;
    for (size_t i = 0; i < a.size(); ++i)
        d = std::max (d, (double) std::abs (a[i] - b[i]));
    return d;
}

double peak (const std::vector<float>& a)
{
    double p = 0.0;
    for (const float x : a)
        p = std::max (p, (double) std::abs (x));
    return p;
}

// Renders event lists to sample vectors that can be compared directly. A test renders several
// times on one processor, so the comparisons rely on prepareToPlay leaving no sound over from the
// previous rendering.
class StrumAudio : public HarmonyFixture
{
protected:
    // A plain sine an octave below each key (the foundation layer alone), a
    // short arrival and no effect sends, so each tone is easy to find.
    void SetUp() override
    {
        for (const auto& s : mirn::test::effectsOff)
            set (mirn::soundParameters()[(size_t) s.index].id, s.value);
        const std::pair<const char*, float> sound[] = {
            { "foundation", 100.0f }, { "cloud", 0.0f }, { "halo", 0.0f }, { "air", 0.0f }, { "rise", 0.015f },
        };
        for (const auto& [id, value] : sound)
            set (id, value);
    }

    // Returns the left channel only. Parameters are set before the call and stay fixed throughout
    // the rendering.
    std::vector<float> render (const std::vector<TimedEvent>& events, int64_t length, int blockSize,
                               const std::function<void()>& beforeFirstBlock = {})
    {
        processor.setPlayConfigDetails (0, 2, rate, blockSize);
        processor.prepareToPlay (rate, blockSize);
        // Runs after prepareToPlay, so preparing cannot disturb what the callback sets up.
        if (beforeFirstBlock)
            beforeFirstBlock();
        std::vector<float> out;
        juce::AudioBuffer<float> buffer (2, blockSize);
        size_t next = 0;
        for (int64_t start = 0; start < length; start += blockSize)
        {
            // The last block may be short: 36000 samples in blocks of 4096 end with one of 3232.
            const int n = (int) std::min<int64_t> (blockSize, length - start);
            buffer.setSize (2, n, false, false, true);
            juce::MidiBuffer midi;
            // Times become offsets within the block. With blocks of 1000, an event at 24000 is not
            // below the end of the block starting at 23000, so it goes to offset 0 of the next
            // one.
            for (; next < events.size() && events[next].time < start + n; ++next)
                midi.addEvent (events[next].message, (int) (events[next].time - start));
            processor.processBlock (buffer, midi);
            out.insert (out.end(), buffer.getReadPointer (0), buffer.getReadPointer (0) + n);
        }
        return out;
    }

    // The first value goes to chordGap2. Gaps beyond the list keep their earlier values, so a test
    // must pass one for each tone after the first.
    void setGaps (const std::vector<float>& gaps)
    {
        int n = 2;
        for (const float g : gaps)
            set ("chordGap" + juce::String (n++), g);
    }

    void playChords (int shape)
    {
        set ("playMode", (float) mirn::HarmonyEngine::fixedChord);
        set ("chordShape", (float) shape);
    }

    void playSingleNotes() { set ("playMode", (float) mirn::HarmonyEngine::singleNotes); }
};

// Note 69 is 440 Hz and the extra 12 lowers it an octave: key 60 sounds at about 130.8 Hz.
double foundationOf (int note) { return 440.0 * std::pow (2.0, (note - 12 - 69) / 12.0); }
} // namespace

TEST_F (StrumAudio, TonesStartOnTheirSampleAcrossBlocks)
{
    struct Strum
    {
        int shape;
        std::vector<float> gaps;
        std::vector<int> notes;
        std::vector<int64_t> starts;
    };
    // Gaps add up: 0.1, 0.2 and 0.3 s put the tones at 0, 4800, 14400 and 28800. A zero gap starts
    // a tone together with the one before it.
    const Strum strums[] = {
        { 0, { 0.5f, 0.0f }, { 60, 64, 67 }, { 0, 24000, 24000 } },
        { 9, { 0.1f, 0.2f, 0.3f }, { 60, 64, 67, 71 }, { 0, 4800, 14400, 28800 } },
    };

    for (const auto& strum : strums)
    {
        // Blocks of 37 put starts in mid-block, since 24000 falls at offset 24, while 48000 holds
        // the whole rendering in one block.
        for (const int blockSize : { 37, 1000, 4096, 48000 })
        {
            SCOPED_TRACE ("block " + std::to_string (blockSize) + ", notes " + std::to_string (strum.notes.size()));
            const int64_t length = strum.starts.back() + 12000;

            playChords (strum.shape);
            setGaps (strum.gaps);
            const auto strummed = render ({ { 0, on (1, 60) } }, length, blockSize);

            playSingleNotes();
            std::vector<TimedEvent> singles, late;
            for (size_t i = 0; i < strum.notes.size(); ++i)
            {
                singles.push_back ({ strum.starts[i], on (1, strum.notes[i]) });
                // A control rendering with the tones after the first one sample late. It shows
                // that the tolerance would catch so small an error.
                late.push_back ({ strum.starts[i] + (i > 0 ? 1 : 0), on (1, strum.notes[i]) });
            }
            const auto expected = render (singles, length, blockSize);
            const auto oneSampleLate = render (late, length, blockSize);

            // Two silent renderings would match with a tolerance of zero, so sound is required
            // first.
            ASSERT_GT (peak (expected), 0.01);
            const double tolerance = 1.0e-5 * peak (expected);
            EXPECT_LE (largestDifference (strummed, expected), tolerance);
            EXPECT_GT (largestDifference (oneSampleLate, expected), 100.0 * tolerance);

            // The second tone is absent just before its start and present after.
            const double f = foundationOf (strum.notes[1]);
            const int64_t t = strum.starts[1];
            // Needs a start of at least 4800; the second strum's 4800 makes this window begin at
            // sample 0.
            const double before = toneEnergy (strummed, f, t - 4800, 4800);
            const double after = toneEnergy (strummed, f, t + 800, 4800);
            EXPECT_LT (before, 1.0e-3 * after);
        }
    }
}

TEST_F (StrumAudio, ReleasingTheKeyStopsTheWaitingTones)
{
    playChords (0);
    setGaps ({ 0.5f, 0.0f });
    const auto strummed = render ({ { 0, on (1, 60) }, { 9600, off (1, 60) } }, 36000, 512);
    // The same chord without the release gives the energy the waiting tones would have had.
    const auto held = render ({ { 0, on (1, 60) } }, 36000, 512);

    playSingleNotes();
    const auto single = render ({ { 0, on (1, 60) }, { 9600, off (1, 60) } }, 36000, 512);

    ASSERT_GT (peak (single), 0.01);
    EXPECT_LE (largestDifference (strummed, single), 1.0e-5 * peak (single));
    // The window starts 2000 samples after the tones were due at 24000 and ends at 35600, inside
    // the rendering.
    for (const int note : { 64, 67 })
        EXPECT_LT (toneEnergy (strummed, foundationOf (note), 26000, 9600),
                   1.0e-4 * toneEnergy (held, foundationOf (note), 26000, 9600));
}

TEST_F (StrumAudio, AllNotesOffDropsOnlyThatChannelsWaitingTones)
{
    playChords (0);
    setGaps ({ 0.5f, 0.0f });
    const auto cc123 = juce::MidiMessage::controllerEvent (1, 123, 0);
    // At 12000 the later tones of all four chords are still waiting, the earliest being due at
    // 24000. Controller 123 goes to channel 1 only, so the chord on 86 in channel 2 must still
    // complete.
    const auto strummed = render ({ { 0, on (1, 72) }, { 0, on (2, 86) }, { 2000, on (1, 48) }, { 4000, on (1, 53) }, { 12000, cc123 } },
                                  36000, 256);

    playSingleNotes();
    const auto expected = render ({ { 0, on (1, 72) }, { 0, on (2, 86) }, { 2000, on (1, 48) }, { 4000, on (1, 53) }, { 12000, cc123 },
                                    { 24000, on (2, 90) }, { 24000, on (2, 93) } },
                                  36000, 256);

    ASSERT_GT (peak (expected), 0.01);
    EXPECT_LE (largestDifference (strummed, expected), 1.0e-5 * peak (expected));
    // Guards against both renderings lacking the tone, which the comparison alone would accept.
    EXPECT_GT (toneEnergy (strummed, foundationOf (90), 26000, 9600), 1.0e-6);
}

TEST_F (StrumAudio, PadButtonsPlayTheirChordThroughTheScheduler)
{
    setGaps ({ 0.25f, 0.25f });
    // Key 1 is the second pad, whose default chord is A sharp major: 58, 62 and 65 below.
    const auto pad = render ({}, 36000, 512, [this] { processor.padKeyboardState.noteOn (1, 1, 0.8f); });

    // MIDI velocity has 7 bits, so 0.8 is rounded. Reading it back from a message gives the
    // expected notes the same rounding.
    const auto velocity = juce::MidiMessage::noteOn (1, 0, 0.8f).getVelocity();
    const auto single = [&] (int note) { return juce::MidiMessage::noteOn (1, note, velocity); };
    const auto expected = render ({ { 0, single (58) }, { 12000, single (62) }, { 24000, single (65) } }, 36000, 512);

    ASSERT_GT (peak (expected), 0.01);
    EXPECT_LE (largestDifference (pad, expected), 1.0e-5 * peak (expected));
}
