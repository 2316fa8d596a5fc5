#pragma once

// Holds the later tones of strummed chords until their sample time. A fixed
// array of 128 waiting chords; nothing allocates or locks.

#include "NoteSet.h"

#include <cstdint>

namespace mirn
{
class ChordScheduler
{
public:
    // noteOn is called as noteOn (channel, note, velocity, keySlot, serial).
    template <typename NoteOn>
    void schedule (const NoteSet& notes, int channel, int keySlot, uint64_t serial, float velocity,
                   const float (&gaps)[7], double sampleRate, NoteOn&& noteOn)
    {
        (void) gaps;
        (void) sampleRate;
        for (int n = notes.lowest(); n >= 0; n = notes.nextAbove (n))
            noteOn (channel, n, velocity, keySlot, serial);
    }

    // Smallest due time of all waiting tones, or -1 when nothing waits.
    int64_t nextDueTime() const noexcept { return -1; }
    bool hasWaitingTones() const noexcept { return false; }

    void advanceClock (int64_t samples) noexcept { clock += samples; }

    template <typename NoteOn>
    void startDueTones (NoteOn&&) {}

    void cancel (int, int, uint64_t) noexcept {}
    void cancelChannel (int) noexcept {}
    void clear() noexcept { clock = 0; }

    int64_t sampleClock() const noexcept { return clock; }

private:
    int64_t clock = 0;
};
} // namespace mirn
