/*
 * Resolves a text to a factory sound index: first as a number, then as a whole name, then as a
 * part of exactly one name. Names and wanted text are compared in normalised form. When nothing
 * fits, the error suggests the names with the smallest edit distance; when several fit, it lists
 * the first of them in bank order.
 */
#include "SoundNames.h"

#include "library/FactorySounds.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace mirn::render
{
namespace
{
// closestSounds resizes its list to this, so it must not exceed the number of factory sounds, or
// the list would be padded with index 0.
constexpr int maxSuggestions = 3;

// Lower case, blanks at either end dropped and inner runs of blanks folded to one.
std::string normalised (const std::string& text)
{
    std::string result;
    bool pendingBlank = false;
    for (const char character : text)
    {
        // The character functions are undefined for negative values, which plain char can hold for
        // bytes above 127.
        const auto c = (unsigned char) character;
        if (std::isspace (c))
        {
            // A blank is only remembered here and written once another character follows, so "
            // Warm   Pad " becomes "warm pad".
            pendingBlank = ! result.empty();
            continue;
        }
        if (pendingBlank)
            result += ' ';
        pendingBlank = false;
        result += (char) std::tolower (c);
    }
    return result;
}

// The fewest edits that turn the wanted text into some stretch of the name,
// so that a misspelt word of a longer name still finds it.
size_t editsToPartOf (const std::string& wanted, const std::string& name)
{
    // The row of zeros lets a match begin anywhere in the name at no cost, and the minimum over
    // the last row lets it end anywhere: "bess" is one edit from "deep bass".
    std::vector<size_t> row (name.size() + 1, 0);
    for (size_t i = 1; i <= wanted.size(); ++i)
    {
        // One row serves for the whole table, so the old value up and to the left is kept here
        // before it is overwritten.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= name.size(); ++j)
        {
            const size_t above = row[j];
            row[j] = std::min ({ row[j] + 1, row[j - 1] + 1, diagonal + (wanted[i - 1] == name[j - 1] ? 0 : 1) });
            diagonal = above;
        }
    }
    return *std::min_element (row.begin(), row.end());
}

std::string quotedNames (const std::vector<int>& indices)
{
    std::string text;
    for (size_t i = 0; i < indices.size(); ++i)
    {
        const auto& sound = factorySounds()[(size_t) indices[i]];
        text += (i == 0 ? "" : ", ") + std::string ("'") + sound.name + "' (" + std::to_string (indices[i]) + ")";
    }
    return text;
}

std::vector<int> closestSounds (const std::string& wanted)
{
    std::vector<int> order (numFactorySounds);
    for (int i = 0; i < numFactorySounds; ++i)
        order[(size_t) i] = i;
    std::vector<size_t> distance (numFactorySounds);
    for (int i = 0; i < numFactorySounds; ++i)
        distance[(size_t) i] = editsToPartOf (wanted, normalised (factorySounds()[(size_t) i].name));
    // A stable sort leaves equally distant names in bank order.
    std::stable_sort (order.begin(), order.end(), [&] (int a, int b) { return distance[(size_t) a] < distance[(size_t) b]; });
    order.resize (maxSuggestions);
    return order;
}

// A leading minus counts, so "-5" gets the message about the number range and not a name search. A
// lone "-" would pass all_of on an empty range, hence the last test.
bool isWholeNumber (const std::string& text)
{
    return ! text.empty() && std::all_of (text.begin() + (text[0] == '-' ? 1 : 0), text.end(),
                                          [] (unsigned char c) { return std::isdigit (c) != 0; })
           && text != "-";
}
} // namespace

SoundLookup findFactorySound (const std::string& text)
{
    if (isWholeNumber (text))
    {
        // Longer texts are refused before std::stol, which throws when a number does not fit.
        const long number = text.size() > 4 ? -1 : std::stol (text);
        if (number < 0 || number >= numFactorySounds)
            return "--sound must be a factory sound number from 0 to 107 or a name, not '" + text + "'";
        return (int) number;
    }

    const auto wanted = normalised (text);
    // An empty text would be found inside every name.
    if (wanted.empty())
        return std::string ("--sound needs a factory sound number or name");

    std::vector<int> partial;
    for (int i = 0; i < numFactorySounds; ++i)
    {
        const auto name = normalised (factorySounds()[(size_t) i].name);
        // A whole match returns at once and so wins over partial matches already collected.
        if (name == wanted)
            return i;
        if (name.find (wanted) != std::string::npos)
            partial.push_back (i);
    }

    if (partial.size() == 1)
        return partial.front();
    if (partial.size() > 1)
    {
        const bool cut = partial.size() > (size_t) maxSuggestions;
        // Counted before the list is cut, so the message gives the full number of matches.
        const auto total = partial.size();
        partial.resize (std::min (partial.size(), (size_t) maxSuggestions));
        return "'" + text + "' names " + std::to_string (total) + " factory sounds: " + quotedNames (partial)
               + (cut ? ", ..." : "") + " (see --list-sounds)";
    }
    return "no factory sound is called '" + text + "'; closest: " + quotedNames (closestSounds (wanted))
           + " (see --list-sounds)";
}

std::string factorySoundList()
{
    std::string list;
    char line[256];
    for (int i = 0; i < numFactorySounds; ++i)
    {
        const auto& sound = factorySounds()[(size_t) i];
        // snprintf cuts an overlong line to the buffer and still terminates it.
        std::snprintf (line, sizeof (line), "%3d  %-22s %s\n", i, sound.family, sound.name);
        list += line;
    }
    return list;
}
} // namespace mirn::render
