#pragma once

// Holds the later tones of strummed chords until their sample time. A fixed
// array of 128 waiting chords of up to 7 tones each; nothing allocates or locks.
// The clock counts rendered samples since the last clear().

#include "harmony/ChordGaps.h"
#include "harmony/NoteSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mirn
{
class ChordScheduler
{
public:
    static constexpr int maxWaitingChords = 128;
    static constexpr int maxWaitingTones = 7;

    // Starts the tones that are due now and keeps the rest. gaps[0] is the time
    // before the second tone, the last gap the time before the eighth and
    // every later one. noteOn is called as noteOn (channel, note, velocity, keySlot, serial).
    template <typename NoteOn>
    void schedule (const NoteSet& notes, int channel, int keySlot, uint64_t serial, float velocity,
                   const float (&gaps)[numChordGaps], double sampleRate, NoteOn&& noteOn)
    {
        WaitingChord chord;
        int64_t t = clock;
        int i = 0;
        for (int note = notes.lowest(); note >= 0; note = notes.nextAbove (note), ++i)
        {
            if (i >= 1)
                t += std::llround ((double) gaps[std::min (i, numChordGaps) - 1] * sampleRate);

            if (t == clock)
                noteOn (channel, note, velocity, keySlot, serial);
            else if (chord.count < maxWaitingTones)
            {
                chord.times[chord.count] = t;
                chord.notes[chord.count] = note;
                ++chord.count;
            }
        }

        if (chord.count == 0)
            return;

        chord.serial = serial;
        chord.age = ++ageCounter;
        chord.channel = channel;
        chord.keySlot = keySlot;
        chord.velocity = velocity;

        if (count < maxWaitingChords)
            entries[count++] = chord;
        else
            *std::min_element (entries, entries + count, [] (const WaitingChord& a, const WaitingChord& b)
                               { return a.age < b.age; }) = chord;
    }

    // Smallest clock time of a waiting tone, or -1 when nothing waits.
    int64_t nextDueTime() const noexcept
    {
        int64_t due = -1;
        for (int i = 0; i < count; ++i)
        {
            const int64_t t = entries[i].times[entries[i].next];
            if (due < 0 || t < due)
                due = t;
        }
        return due;
    }

    bool hasWaitingTones() const noexcept { return count > 0; }
    int waitingChords() const noexcept { return count; }

    void advanceClock (int64_t samples) noexcept { clock += samples; }
    int64_t sampleClock() const noexcept { return clock; }

    // Starts every tone whose time has come and drops the chords that are done.
    template <typename NoteOn>
    void startDueTones (NoteOn&& noteOn)
    {
        removeIf ([&] (WaitingChord& chord)
                  {
                      while (chord.next < chord.count && chord.times[chord.next] <= clock)
                      {
                          noteOn (chord.channel, chord.notes[chord.next], chord.velocity, chord.keySlot,
                                  chord.serial);
                          ++chord.next;
                      }
                      return chord.next >= chord.count;
                  });
    }

    // Drops the waiting tones of one key press.
    void cancel (int channel, int keySlot, uint64_t serial) noexcept
    {
        removeIf ([=] (const WaitingChord& c)
                  { return c.channel == channel && c.keySlot == keySlot && c.serial == serial; });
    }

    // Drops every waiting tone of a channel.
    void cancelChannel (int channel) noexcept
    {
        removeIf ([=] (const WaitingChord& c) { return c.channel == channel; });
    }

    void clear() noexcept
    {
        count = 0;
        clock = 0;
    }

private:
    struct WaitingChord
    {
        int64_t times[maxWaitingTones] {};
        int32_t notes[maxWaitingTones] {};
        uint64_t serial = 0;
        uint64_t age = 0;
        int32_t channel = 0;
        int32_t keySlot = 0;
        int32_t next = 0;
        int32_t count = 0;
        float velocity = 0.0f;
    };

    // Removes matching entries by moving the last live entry into the gap; the
    // moved entry is examined next.
    template <typename Predicate>
    void removeIf (Predicate&& matches)
    {
        for (int i = 0; i < count;)
        {
            if (matches (entries[i]))
                entries[i] = entries[--count];
            else
                ++i;
        }
    }

    WaitingChord entries[maxWaitingChords];
    int count = 0;
    int64_t clock = 0;
    uint64_t ageCounter = 0;
};
} // namespace mirn
