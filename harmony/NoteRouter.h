#pragma once

// Carries one audio block's note streams to the voices. It merges the host's
// MIDI, the pads and the sequencer by sample position, gives every key a slot
// and a serial so that a note-off finds exactly the voices its note-on
// started, asks the harmony engine for the notes of each key and holds the
// later tones of strummed chords in the chord scheduler until their sample
// time. Between events it has its target render the output.
//
// Audio thread only (setSampleRate and reset while no block is processed);
// nothing allocates or locks.

#include "harmony/ChordScheduler.h"
#include "harmony/HarmonyEngine.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace mirn
{
// What the router plays into: the synthesis engine and the output bus in the
// instrument, a recorder in tests.
class NoteTarget
{
public:
    virtual ~NoteTarget() = default;

    virtual void noteOn (int channel, int note, float velocity, int keySlot, uint64_t serial) = 0;
    virtual void noteOff (int channel, int keySlot, uint64_t serial) = 0;
    virtual void controller (int channel, int number, int value) = 0;
    virtual void pitchBend (int channel, int value) = 0;
    virtual void channelPressure (int channel, float pressure) = 0;

    // A host key's note-on, offered to step recording before it sounds.
    virtual void recordKey (int note, int velocity) = 0;

    // Renders samples start .. start + count - 1 of the block's output.
    virtual void render (int start, int count) = 0;
};

class NoteRouter
{
public:
    // Where a key comes from. The host's stream includes the on-screen keyboard.
    enum class Source
    {
        host, pad, sequencer
    };

    // Key slots: the host's notes, then the pads, then the sequencer's notes.
    static constexpr int numNotes = 128;
    static constexpr int firstPadSlot = numNotes;
    static constexpr int firstSequencerSlot = firstPadSlot + HarmonyEngine::numPads;
    static constexpr int numKeySlots = firstSequencerSlot + numNotes;
    static constexpr int numChannels = 16;

    static constexpr int slotOffset (Source source) noexcept
    {
        return source == Source::pad ? firstPadSlot : source == Source::sequencer ? firstSequencerSlot : 0;
    }

    // One stream of a block's events, in sample order, and where its keys come from.
    struct Stream
    {
        const juce::MidiBuffer* events;
        Source source;
    };
    static constexpr int maxStreams = 4;

    NoteRouter (const HarmonyEngine& harmony, NoteTarget& target) noexcept;

    void setSampleRate (double rate) noexcept { sampleRate = rate; }

    // Forgets every key and drops the waiting tones.
    void reset() noexcept;

    // Plays a block of numSamples: takes the events of all streams in sample
    // order (at equal positions in the order the streams are given), renders
    // up to each one, handles it, and renders the rest of the block. Events
    // longer than three bytes are skipped.
    void playBlock (std::initializer_list<Stream> streams, int numSamples);

    // Handles one event at once, without rendering.
    void dispatch (const juce::MidiMessage& message, Source source);

    int waitingChords() const noexcept { return scheduler.waitingChords(); }

private:
    struct KeyCounter
    {
        uint64_t onCount = 0;
        uint64_t offCount = 0;
    };

    void renderUpTo (int& rendered, int position);
    void keyPressed (int channel, int note, int velocity, float gain, Source source);
    void keyReleased (int channel, int note, Source source);

    const HarmonyEngine& harmony;
    NoteTarget& target;
    std::array<std::array<KeyCounter, numKeySlots>, numChannels> keyCounters {};
    ChordScheduler scheduler;
    double sampleRate = 48000.0;
};
} // namespace mirn
