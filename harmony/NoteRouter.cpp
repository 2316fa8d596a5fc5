/*
 * Merges the event streams of a block, renders the audio between events and turns key events into
 * voices. playBlock() picks the earliest event, calls renderUpTo() for the samples before it and
 * then dispatch(), which passes notes to keyPressed() or keyReleased(). Those two share
 * keyCounters, whose counts become the serials that tie a release to its press. renderUpTo()
 * advances the scheduler's clock in step with the samples rendered, so chord tones start on their
 * exact sample.
 */
#include "NoteRouter.h"

#include <algorithm>

namespace mirn
{
NoteRouter::NoteRouter (const HarmonyEngine& h, NoteTarget& t) noexcept : harmony (h), target (t) {}

// Sends nothing to the target. A key still held gets no note-off later, because its release then
// finds both counts at 0.
void NoteRouter::reset() noexcept
{
    for (auto& channel : keyCounters)
        for (auto& slot : channel)
            slot = {};
    scheduler.clear();
}

void NoteRouter::playBlock (std::initializer_list<Stream> streams, int numSamples)
{
    jassert (streams.size() <= (size_t) maxStreams);
    const int numStreams = std::min ((int) streams.size(), maxStreams);

    juce::MidiBufferIterator next[maxStreams], end[maxStreams];
    Source sources[maxStreams] {};
    for (int s = 0; s < numStreams; ++s)
    {
        const auto& stream = streams.begin()[s];
        next[s] = stream.events->cbegin();
        end[s] = stream.events->cend();
        sources[s] = stream.source;
    }

    int rendered = 0;
    for (;;)
    {
        int stream = -1;
        int bestPosition = 0;
        for (int s = 0; s < numStreams; ++s)
        {
            if (next[s] == end[s])
                continue;
            const int p = (*next[s]).samplePosition;
            if (stream < 0 || p < bestPosition)
            {
                stream = s;
                bestPosition = p;
            }
        }
        if (stream < 0)
            break;

        const auto metadata = *next[stream];
        // Advance before the length test, or a skipped event would be picked again forever.
        ++next[stream];
        // juce::MidiMessage allocates memory for long data such as SysEx, so the length is tested
        // before getMessage().
        if (metadata.numBytes > 3)
            continue;

        // An event outside the block is moved to its edge: position 600 in a block of 512 is
        // handled after sample 511.
        renderUpTo (rendered, juce::jlimit (0, numSamples, bestPosition));
        dispatch (metadata.getMessage(), sources[stream]);
    }

    renderUpTo (rendered, numSamples);
}

// Renders in pieces that end where a waiting chord tone is due, and starts the
// due tones there.
void NoteRouter::renderUpTo (int& rendered, int position)
{
    auto noteOn = [this] (int channel, int note, float velocity, int keySlot, uint64_t serial)
    { target.noteOn (channel, note, velocity, keySlot, serial); };

    while (rendered < position)
    {
        int stop = position;
        const int64_t due = scheduler.nextDueTime();
        if (due >= 0)
        {
            const int64_t untilDue = due - scheduler.sampleClock();
            // With 412 samples left and a tone due in 150, stop lies 150 ahead; the next pass
            // finds untilDue 0 and starts the tone. An overdue tone counts as 0. A tone due
            // exactly at position is left for the next call, so an event there, such as its key's
            // release, is handled first.
            if (untilDue < (int64_t) (position - rendered))
                stop = rendered + (int) std::max<int64_t> (untilDue, 0);
        }

        if (stop > rendered)
        {
            target.render (rendered, stop - rendered);
            scheduler.advanceClock (stop - rendered);
            rendered = stop;
        }
        else
        {
            scheduler.startDueTones (noteOn);
        }
    }
}

void NoteRouter::dispatch (const juce::MidiMessage& message, Source source)
{
    const int midiChannel = message.getChannel();
    if (midiChannel < 1 || midiChannel > numChannels)
        return;
    const int c = midiChannel - 1;

    // JUCE treats a note-on with velocity 0 as a note-off, so such a message goes to the release
    // branch.
    if (message.isNoteOn())
    {
        keyPressed (c, message.getNoteNumber(), message.getVelocity(), message.getFloatVelocity(), source);
        return;
    }
    if (message.isNoteOff())
    {
        keyReleased (c, message.getNoteNumber(), source);
        return;
    }

    if (message.isController())
    {
        const int number = message.getControllerNumber();
        target.controller (c, number, message.getControllerValue());
        if (number == 120 || number == 123) // all sound off, all notes off
        {
            for (auto& slot : keyCounters[(size_t) c])
                slot = {};
            scheduler.cancelChannel (c);
        }
        return;
    }

    if (message.isPitchWheel())
        target.pitchBend (c, message.getPitchWheelValue());
    else if (message.isChannelPressure())
        target.channelPressure (c, (float) message.getChannelPressureValue() / 127.0f);
}

// The key's serial is its slot's count of note-ons; one note starts at once,
// a chord goes through the scheduler.
void NoteRouter::keyPressed (int channel, int note, int velocity, float gain, Source source)
{
    // For a pad, note is the pad number. The offsets keep equal numbers apart: host note 3 has
    // slot 3, pad 3 slot 131 and sequencer note 3 slot 139.
    const int slot = note + slotOffset (source);
    if (slot >= numKeySlots)
        return;

    if (source == Source::host)
        target.recordKey (note, velocity);

    // Counted even when the key yields no notes, so that its release still has a press to pair
    // with.
    const uint64_t serial = ++keyCounters[(size_t) channel][(size_t) slot].onCount;
    const auto notes = harmony.notesForKey (note, source == Source::pad ? note : -1);

    if (notes.count() == 1)
    {
        target.noteOn (channel, notes.lowest(), gain, slot, serial);
        return;
    }

    float gaps[HarmonyEngine::numGaps];
    harmony.chordGaps (gaps);
    scheduler.schedule (notes, channel, slot, serial, gain, gaps, sampleRate,
                        [this] (int ch, int n, float v, int k, uint64_t s) { target.noteOn (ch, n, v, k, s); });
}

// A release pairs with the oldest press of its slot that is still down; one
// without a press is ignored.
void NoteRouter::keyReleased (int channel, int note, Source source)
{
    const int slot = note + slotOffset (source);
    if (slot >= numKeySlots)
        return;

    auto& counter = keyCounters[(size_t) channel][(size_t) slot];
    // Two presses and three releases give serials 1 and 2; the third release finds 2 >= 2 and is
    // dropped.
    if (counter.offCount >= counter.onCount)
        return;

    const uint64_t serial = ++counter.offCount;
    // Tones still waiting must go too, or they would start after their key's note-off.
    scheduler.cancel (channel, slot, serial);
    target.noteOff (channel, slot, serial);
}
} // namespace mirn
