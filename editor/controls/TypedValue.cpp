#include "TypedValue.h"

namespace mirn
{
namespace
{
struct Conversion
{
    const char* typed;   // a unit as typed, compared without regard to case
    const char* unit;    // the control unit it converts to
    double factor;
};

// Units that differ from the control's own yet mean the same quantity.
constexpr Conversion conversions[] = {
    { "k",   "Hz",  1000.0 },
    { "kHz", "Hz",  1000.0 },
    { "s",   "ms",  1000.0 },
    { "ms",  "s",   0.001 },
    { "\xc2\xb0", "deg", 1.0 },  // the degree sign, in UTF-8
};

// The leading number of the text: an optional sign, digits and at most one
// decimal sign; the rest of the text is left in `rest`.
std::optional<double> readNumber (juce::String::CharPointerType& p)
{
    bool negative = false;
    if (*p == '+' || *p == '-' || *p == 0x2212)   // a typographic minus too
        negative = *p++ != '+';

    juce::String digits;
    bool decimalSign = false;
    for (;; ++p)
    {
        const auto c = *p;
        if (juce::CharacterFunctions::isDigit (c))
            digits << juce::String::charToString (c);
        else if ((c == '.' || c == ',') && ! decimalSign)
        {
            decimalSign = true;
            digits << ".";
        }
        else
            break;
    }

    if (! digits.containsAnyOf ("0123456789"))
        return std::nullopt;
    const double value = digits.getDoubleValue();
    return negative ? -value : value;
}

std::optional<double> unitFactor (const juce::String& typed, const juce::String& unit)
{
    if (typed.isEmpty() || typed.equalsIgnoreCase (unit))
        return 1.0;
    for (const auto& c : conversions)
        if (typed.equalsIgnoreCase (juce::String::fromUTF8 (c.typed)) && unit == c.unit)
            return c.factor;
    return std::nullopt;
}
} // namespace

std::optional<double> parseTypedValue (const juce::String& text, const juce::String& unit)
{
    const auto trimmed = text.trim();
    auto p = trimmed.getCharPointer();
    const auto number = readNumber (p);
    if (! number)
        return std::nullopt;

    // "2.6kHz" and "2.6 k Hz" alike: the unit is what follows, blanks removed.
    const auto typedUnit = juce::String (p).removeCharacters (" \t");
    const auto factor = unitFactor (typedUnit, unit.trim());
    if (! factor)
        return std::nullopt;
    return *number * *factor;
}
} // namespace mirn
