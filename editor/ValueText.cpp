/*
 * Turns a control's value into display text: the row and the size of the value choose the
 * decimals, and the index just past the table gives a division name instead.
 */
#include "ValueText.h"

#include "common/SoundParameters.h"

#include <cmath>

namespace mirn
{
namespace
{
// The first match wins: rise at 0.5 gets two decimals, at 1.5 it falls through to one.
int decimalsFor (int index, double x)
{
    using namespace param;
    const juce::String unit (soundParameters()[(size_t) index].unit);

    if (index == cutoff || index == echoTime || index == satTone || index == orbitDepth)
        return 0;
    if (index == haloTune || index == sweep)
        return 2;
    if (index == chorusRate || index == flangerRate || (unit == "s" && x < 0.1))
        return 3;
    if ((index == rise || index == fall || index == bloom) && x < 1.0)
        return 2;

    // 50.004 % counts as whole and shows as 50, while 50.3 % keeps its decimal; other units keep
    // one even when whole.
    const bool whole = std::abs (x - std::round (x)) <= 0.01;
    return unit != "%" || ! whole ? 1 : 0;
}
} // namespace

juce::String controlValueText (int index, double value)
{
    if (index == numSoundParameters)
    {
        // An out-of-range value still names a division.
        const int division = juce::jlimit (0, numEchoDivisions - 1, (int) std::round (value));
        return echoDivisions()[(size_t) division].text;
    }

    // The framework reads zero decimals as "as many as needed", so whole numbers are rounded here.
    const int decimals = decimalsFor (index, value);
    const auto number = decimals > 0 ? juce::String (value, decimals) : juce::String (juce::roundToInt (value));
    return number + " " + soundParameters()[(size_t) index].unit;
}
} // namespace mirn
