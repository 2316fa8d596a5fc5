#pragma once

// What a value typed into a control's value box means. A number takes a point
// or a comma as its decimal sign and may be followed by the control's unit or
// by one that converts to it: "2.6k" and "2.6 kHz" for a control in hertz,
// "350 ms" and "0.35 s" for one in seconds or milliseconds. Text that is not a
// number in such a unit means nothing, and the control keeps its value; a
// number outside the control's range is the control's to clamp. Any thread;
// it allocates only what reading the text does.

#include <juce_core/juce_core.h>

#include <optional>

namespace mirn
{
// unit is the control's own unit as it shows it ("%", "Hz", "s", "dB", ...),
// or empty for a plain number.
std::optional<double> parseTypedValue (const juce::String& text, const juce::String& unit);
} // namespace mirn
