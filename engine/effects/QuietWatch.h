#pragma once

// Tells an effect with delay lines when it may sleep: once no send has fed
// it and nothing at or above -200 dB has been written or read for longer
// than its lines can hold, everything left inside is below that level.
// Audio thread.

#include <cstdint>

namespace mirn
{
class QuietWatch
{
public:
    static constexpr float quietLevel = 1.0e-10f; // -200 dB

    // The samples the signal can stay inside: the sum of the line lengths it runs through.
    void setLimit (int64_t samples) noexcept { limit = samples; }
    void reset() noexcept { quietSamples = 0; }

    // After a pass of n samples; true once the effect has been quiet for longer than the limit.
    bool fellQuiet (int n, bool sending, float passPeak) noexcept
    {
        if (sending || passPeak >= quietLevel)
        {
            quietSamples = 0;
            return false;
        }
        quietSamples += n;
        return quietSamples > limit;
    }

private:
    int64_t quietSamples = 0;
    int64_t limit = 0;
};

} // namespace mirn
