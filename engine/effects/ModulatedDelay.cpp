/*
 * Sizes the two delay lines and fetches the sine table, which sine() needs, so prepare() must come
 * first.
 */
#include "ModulatedDelay.h"

#include "engine/Wavetables.h"

namespace mirn
{
void ModulatedDelay::prepare (float rate, double longestSeconds)
{
    sampleRate = rate;
    sineTable = wavetables().sine;
    for (auto& line : lines)
        line.allocate (5 + (int) std::floor (longestSeconds * rate));
}

void ModulatedDelay::clear() noexcept
{
    for (auto& line : lines)
        line.clear();
}
} // namespace mirn
