#pragma once

// A set of MIDI notes 0..127 as two 64-bit words (bit n = note n). A value type
// that never allocates; also the layout of the held-note mask.

#include <cstdint>

namespace mirn
{
struct NoteSet
{
    uint64_t words[2] {};

    static constexpr bool valid (int note) noexcept { return note >= 0 && note <= 127; }

    void add (int note) noexcept
    {
        if (valid (note))
            words[note >> 6] |= (uint64_t) 1 << (note & 63);
    }

    void remove (int note) noexcept
    {
        if (valid (note))
            words[note >> 6] &= ~((uint64_t) 1 << (note & 63));
    }

    bool contains (int note) const noexcept
    {
        return valid (note) && ((words[note >> 6] >> (note & 63)) & 1u) != 0;
    }

    int count() const noexcept { return __builtin_popcountll (words[0]) + __builtin_popcountll (words[1]); }

    bool empty() const noexcept { return (words[0] | words[1]) == 0; }

    // Lowest member, or -1 when empty.
    int lowest() const noexcept { return nextAbove (-1); }

    // Smallest member above n, or -1 when there is none.
    int nextAbove (int n) const noexcept
    {
        n = n < -1 ? -1 : n;
        for (int w = (n + 1) >> 6; w < 2 && n < 127; ++w)
        {
            const int start = n + 1 > w * 64 ? n + 1 - w * 64 : 0;
            const uint64_t bits = start >= 64 ? 0 : words[w] >> start;
            if (bits != 0)
                return w * 64 + start + __builtin_ctzll (bits);
        }
        return -1;
    }

    // 12-bit set of the members' pitch classes.
    uint16_t pitchClasses() const noexcept
    {
        uint16_t mask = 0;
        for (int n = lowest(); n >= 0; n = nextAbove (n))
            mask |= (uint16_t) (1u << (n % 12));
        return mask;
    }

    bool operator== (const NoteSet& other) const noexcept
    {
        return words[0] == other.words[0] && words[1] == other.words[1];
    }
};
} // namespace mirn
