#pragma once

// The engine renders in passes of at most this many samples: per-pass values
// (smoothed parameters, modulation, filter coefficients) hold for one pass,
// and every per-pass buffer is this long. Plain constants.

namespace mirn
{
constexpr int maxPassLength = 32;

// Voice buffers are processed in groups of four samples.
static_assert (maxPassLength % 4 == 0);
} // namespace mirn
