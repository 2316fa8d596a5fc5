#pragma once

// The texts of the harmony engine's choice parameters that are not catalogue
// names. Their counts are the parameters' ranges, so a text added here widens
// its parameter. Plain constant data.

#include <iterator>

namespace mirn::harmonychoices
{
inline constexpr const char* playModes[] = { "Single notes", "Scale notes", "Fixed chord", "Scale chords", "Pad bank" };
inline constexpr const char* tonics[] = { "C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B" };
inline constexpr const char* toneCounts[] = { "Auto", "2 tones", "3 tones", "4 tones", "5 tones", "6 tones", "7 tones" };
inline constexpr const char* voicings[] = { "Close", "Open", "Octave bass", "Open + bass", "Colour tone", "Open + colour" };
inline constexpr const char* inversions[] = { "Root position", "First", "Second", "Third" };
inline constexpr const char* outsideRules[] = { "As played", "Mute", "Nearest", "Up", "Down" };
inline constexpr const char* keyboardSizes[] = { "25 keys", "37 keys", "49 keys", "61 keys",
                                                 "73 keys", "76 keys", "88 keys", "128 keys" };
inline constexpr const char* keyboardOctaves[] = { "-2 oct", "-1 oct", "Centre", "+1 oct", "+2 oct" };

template <typename Texts>
constexpr int countOf (const Texts& texts) noexcept
{
    return (int) std::size (texts);
}
} // namespace mirn::harmonychoices
