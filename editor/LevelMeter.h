#pragma once

// One channel of the output meter: the shown level follows a new peak at once
// and otherwise falls by a fixed factor per editor tick; 36 segments light
// from -60 dB up. Message thread only; no allocation.

#include <cmath>

namespace mirn
{
class LevelMeter
{
public:
    static constexpr int numSegments = 36;
    static constexpr int firstAmberSegment = 34;
    static constexpr float fallPerTick = 0.76f;

    // Takes the peak measured since the last tick; true when the shown level moved.
    bool update (float peak) noexcept
    {
        float next = std::fmax (peak, fallPerTick * level);
        if (next < 0.0001f)
            next = 0.0f;
        const bool moved = std::fabs (next - level) > 0.0001f;
        level = next;
        return moved;
    }

    float shown() const noexcept { return level; }

    // Segments lit for a level: (dB + 60) x 0.6, with dB at least -60.
    static float litSegments (float level) noexcept
    {
        const float db = level > 0.0f ? std::fmax (-60.0f, 20.0f * std::log10 (level)) : -60.0f;
        return (db + 60.0f) * 0.6f;
    }

private:
    float level = 0.0f;
};
} // namespace mirn
