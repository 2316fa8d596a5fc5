#pragma once

// The phase of a slow oscillator in cycles, kept in [0, 1). It accumulates in
// double precision: one step of a long cycle (a 150 s orbit moved on by one
// sample at 192 kHz advances 3.5e-8 of a cycle) lies below the resolution of
// a float near 1, so a float phase would run slow or stand still, by an
// amount that depends on how many samples each step covers. Readers take the
// float value(), which is plenty for a sine lookup.

namespace mirn
{
struct SlowPhase
{
    double cycles = 0.0;

    // Moves on by step cycles, 0 <= step < 1.
    void advance (double step) noexcept
    {
        cycles += step;
        if (cycles >= 1.0)
            cycles -= 1.0;
    }

    float value() const noexcept { return (float) cycles; }
};

} // namespace mirn
