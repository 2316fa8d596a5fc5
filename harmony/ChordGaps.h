#pragma once

// The gaps of a strummed chord: the time before its second tone, before its
// third, and so on up to the eighth, whose gap every later tone waits too.
// They are the parameters "chordGap2" to "chordGap8". Plain constants.

namespace mirn
{
constexpr int numChordGaps = 7;
constexpr float maxChordGapSeconds = 30.0f;
} // namespace mirn
