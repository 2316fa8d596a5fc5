#pragma once

// Finding a factory sound by its number or its name on the command line.

#include <string>
#include <variant>

namespace mirn::render
{
// A factory sound index, or a one-line reason why the text names none.
using SoundLookup = std::variant<int, std::string>;

// Takes a number 0..107 or a name. A name matches regardless of case and of
// runs of blanks; when no name matches whole, a text that is part of exactly
// one name picks that sound. Errors name the closest sounds.
SoundLookup findFactorySound (const std::string& text);

// "N  family  name", one line per factory sound, in bank order.
std::string factorySoundList();
} // namespace mirn::render
