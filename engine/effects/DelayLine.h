#pragma once

// A circular buffer of fixed length with fractional reads. The newest stored
// sample has delay 1; a read at delay d interpolates linearly between the
// samples at floor(d) and floor(d) + 1.

#include <algorithm>
#include <cmath>
#include <vector>

namespace mirn
{
class DelayLine
{
public:
    // Allocates a zero-filled buffer of the given length (message thread only).
    void allocate (int length)
    {
        buffer.assign ((size_t) length, 0.0f);
        writePosition = 0;
    }

    void clear() noexcept
    {
        std::fill (buffer.begin(), buffer.end(), 0.0f);
        writePosition = 0;
    }

    int length() const noexcept { return (int) buffer.size(); }

    // Read at a delay d >= 1, before the current input is written. For a
    // positive delay truncation is floor, and much cheaper without SSE4.1.
    template <typename Real>
    float read (Real delay) const noexcept
    {
        const int whole = (int) delay;
        return readAt (writePosition - whole, (float) (delay - (Real) whole));
    }

    // Reads n consecutive samples at a fixed delay d, as if the line advanced
    // one position per sample without being written.
    void readRun (float delay, float* out, int n) const noexcept
    {
        const int whole = (int) delay;
        const float fraction = delay - (float) whole;
        int r = writePosition - whole;
        if (r < 0)
            r += length();
        if (r >= 1 && r + n <= length())
        {
            // The run and the sample before it lie in one piece: a plain loop the compiler vectorises.
            const float* stored = buffer.data() + r;
            for (int i = 0; i < n; ++i)
                out[i] = stored[i] + (stored[i - 1] - stored[i]) * fraction;
            return;
        }
        for (int i = 0; i < n; ++i)
        {
            out[i] = readAt (r, fraction);
            if (++r == length())
                r = 0;
        }
    }

    // Writes n samples, as n calls of write() would.
    void writeRun (const float* values, int n) noexcept
    {
        const int first = std::min (n, length() - writePosition);
        std::copy (values, values + first, buffer.begin() + writePosition);
        std::copy (values + first, values + n, buffer.begin());
        writePosition = first < n ? n - first : writePosition + n;
        if (writePosition == length())
            writePosition = 0;
    }

    // The stored sample at the write position: the oldest, delay = length.
    float oldest() const noexcept { return buffer[(size_t) writePosition]; }

    void write (float value) noexcept
    {
        buffer[(size_t) writePosition] = value;
        if (++writePosition == length())
            writePosition = 0;
    }

private:
    float readAt (int r, float fraction) const noexcept
    {
        const int size = length();
        if (r < 0)
            r += size;
        const float a = buffer[(size_t) r];
        const float b = buffer[(size_t) (r == 0 ? size - 1 : r - 1)];
        return a + (b - a) * fraction;
    }

    std::vector<float> buffer;
    int writePosition = 0;
};

} // namespace mirn
