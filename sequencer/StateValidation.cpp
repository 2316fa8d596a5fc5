/*
 * Checks that a state tree holds a usable value for each sequencer parameter, without changing
 * anything. validateState looks up each id, and the value's text must parse completely and fit
 * that parameter's range. The first failure refuses the whole state.
 */
#include "Sequence.h"

#include <charconv>
#include <cmath>

namespace mirn
{
namespace
{
// Parses the whole text as a decimal number made only of "0123456789.+-eE".
bool parseDecimal (const juce::String& text, double& value)
{
    // The character check also keeps out "inf" and "nan", which from_chars would accept.
    if (text.isEmpty() || ! text.containsOnly ("0123456789.+-eE"))
        return false;

    const auto utf8 = text.toStdString();
    const char* begin = utf8.data();
    const char* end = begin + utf8.size();
    // "+5" loses its sign here, while "+-5" keeps it and so fails to parse.
    if (*begin == '+' && end - begin > 1 && begin[1] != '-' && begin[1] != '+')
        ++begin; // from_chars takes no leading plus sign

    const auto result = std::from_chars (begin, end, value, std::chars_format::general);
    // Requiring the end of the text refuses leftovers, as in "1-2".
    return result.ec == std::errc() && result.ptr == end && std::isfinite (value);
}
} // namespace

bool Sequence::valueTextFits (int handle, const juce::String& text) const
{
    double value = 0.0;
    if (! parseDecimal (text, value))
        return false;

    const auto& range = parameters.parameter (handle)->getNormalisableRange();
    if (value < (double) range.start || value > (double) range.end)
        return false;
    // With an interval of 1 only whole numbers pass: "5.0" fits and "5.5" does not. Other
    // intervals are not checked for values between steps.
    return range.interval != 1.0f || value == std::floor (value);
}

bool Sequence::validateState (const juce::ValueTree& state) const
{
    auto fits = [&] (int handle, const juce::String& id)
    {
        const auto child = state.getChildWithProperty ("id", id);
        // A child without a value property gives empty text, which parseDecimal refuses.
        return child.isValid() && valueTextFits (handle, child.getProperty ("value").toString());
    };

    for (int setting = 0; setting < numSettings; ++setting)
        if (! fits (setting, settingParameterId (setting)))
            return false;

    for (int step = 0; step < numPatternSteps; ++step)
        for (int field = 0; field < numStepFields; ++field)
            if (! fits (stepHandle (step, field), stepParameterId (step, field)))
                return false;
    return true;
}
} // namespace mirn
