#pragma once

// The text a sound control shows for its value: the number with the decimals
// that suit the row, a space and the unit; the division name for the echo
// clock. Any thread; allocates the returned string.

#include <juce_core/juce_core.h>

namespace mirn
{
// Index 0..41 is a row of the sound table; numSoundParameters is "echoSync".
juce::String controlValueText (int index, double value);
} // namespace mirn
