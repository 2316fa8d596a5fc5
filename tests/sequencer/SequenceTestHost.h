#pragma once

// A bare processor that holds only the sequencer's parameters, and helpers that
// drive renderBlock over many blocks and collect what it emits.

#include "common/UserFolders.h"
#include "sequencer/Sequence.h"
#include "support/BareProcessor.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace seqtest
{
class HostProcessor : public mirn::test::BareProcessor
{
public:
    HostProcessor()
        : parameters (*this, nullptr, "AmbersolMirn", makeLayout()),
          sequence (parameters)
    {
    }

    static juce::AudioProcessorValueTreeState::ParameterLayout makeLayout()
    {
        juce::AudioProcessorValueTreeState::ParameterLayout layout;
        mirn::ParameterInfos rows;
        mirn::Sequence::describeParameters (rows);
        mirn::addParameters (layout, rows);
        return layout;
    }

    // Every sequencer value, in the order of the sequencer's own handles.
    std::vector<float> allValues()
    {
        std::vector<float> values;
        for (int s = 0; s < mirn::Sequence::numSettings; ++s)
            values.push_back (value (mirn::Sequence::settingParameterId (s)));
        for (int step = 0; step < mirn::numPatternSteps; ++step)
            for (int field = 0; field < mirn::Sequence::numStepFields; ++field)
                values.push_back (value (mirn::Sequence::stepParameterId (step, field)));
        return values;
    }

    float value (const juce::String& id) { return parameters.getRawParameterValue (id)->load(); }
    void set (const juce::String& id, float plain) { sequence.setParameterValue (id, plain); }

    void setStep (int step, int pitch, int velocity, int gate, int repeats = 1, int octave = 0)
    {
        const int values[] = { pitch, velocity, gate, repeats, octave };
        for (int field = 0; field < mirn::Sequence::numStepFields; ++field)
            set (mirn::Sequence::stepParameterId (step, field), (float) values[field]);
    }

    void setAllSteps (int velocity, int gate, int repeats = 1)
    {
        for (int step = 0; step < mirn::numPatternSteps; ++step)
            setStep (step, 0, velocity, gate, repeats);
    }

    // Pattern settings for a playback test; the clock is started last.
    void setPattern (int clock, float tempo, int division, int length, int root, int swing)
    {
        set ("seqTempo", tempo);
        set ("seqDivision", (float) division);
        set ("seqLength", (float) length);
        set ("seqRoot", (float) root);
        set ("seqSwing", (float) swing);
        set ("seqClock", (float) clock);
    }

    juce::AudioProcessorValueTreeState parameters;
    mirn::Sequence sequence;
};

struct Event
{
    int64_t sample; // counted from the first rendered block
    bool on;
    int note;
    int velocity;

    bool operator== (const Event&) const = default;
};

inline std::ostream& operator<< (std::ostream& os, const Event& e)
{
    return os << (e.on ? "on " : "off ") << e.note << " v" << e.velocity << " @" << e.sample;
}

// Host transport for one block that starts at the given absolute sample.
using HostPosition = std::function<std::optional<juce::AudioPlayHead::PositionInfo> (int64_t blockStart)>;

// Renders totalSamples in blocks of blockSize starting at absolute sample
// `start` and returns the events with absolute sample positions.
inline std::vector<Event> render (mirn::Sequence& sequence, int64_t totalSamples, int blockSize,
                                  double sampleRate = 48000.0, const HostPosition& host = {}, int64_t start = 0)
{
    std::vector<Event> events;
    juce::MidiBuffer buffer;
    for (int64_t at = start; at < start + totalSamples; at += blockSize)
    {
        const int n = (int) std::min<int64_t> (blockSize, start + totalSamples - at);
        std::optional<juce::AudioPlayHead::PositionInfo> position;
        if (host)
            position = host (at);
        sequence.renderBlock (buffer, n, sampleRate, position ? &*position : nullptr);
        for (const auto metadata : buffer)
        {
            const auto m = metadata.getMessage();
            EXPECT_EQ (m.getChannel(), 1);
            EXPECT_GE (metadata.samplePosition, 0);
            EXPECT_LT (metadata.samplePosition, n);
            events.push_back ({ at + metadata.samplePosition, m.isNoteOn(), m.getNoteNumber(), m.getVelocity() });
        }
    }
    return events;
}

inline std::vector<Event> only (const std::vector<Event>& events, bool on)
{
    std::vector<Event> selected;
    for (const auto& e : events)
        if (e.on == on)
            selected.push_back (e);
    return selected;
}

inline std::vector<int64_t> samplesOf (const std::vector<Event>& events)
{
    std::vector<int64_t> samples;
    for (const auto& e : events)
        samples.push_back (e.sample);
    return samples;
}

// A playing host whose position advances with the samples from startBeat.
inline HostPosition playingHost (double bpm, double sampleRate, double startBeat = 0.0)
{
    return [=] (int64_t blockStart)
    {
        juce::AudioPlayHead::PositionInfo info;
        info.setIsPlaying (true);
        info.setBpm (bpm);
        info.setPpqPosition (startBeat + (double) blockStart * bpm / (60.0 * sampleRate));
        return std::optional (info);
    };
}
} // namespace seqtest

namespace seqtest
{
// Tests that need a sequencer over its own parameters.
class SequenceTest : public ::testing::Test
{
protected:
    juce::ScopedJuceInitialiser_GUI juceScope;
    HostProcessor host;
    mirn::Sequence& sequence = host.sequence;
};
} // namespace seqtest

namespace seqtest
{
// A sequencer test whose user data folder is a fresh temporary folder.
class SequenceFileTest : public SequenceTest
{
protected:
    void SetUp() override
    {
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getChildFile ("sequencer-files-" + juce::Uuid().toString());
        ASSERT_TRUE (folder.createDirectory());
        mirn::setUserDataFolderForTesting (folder);
    }

    void TearDown() override
    {
        mirn::setUserDataFolderForTesting ({});
        folder.deleteRecursively();
    }

    juce::File folder;
};
} // namespace seqtest
