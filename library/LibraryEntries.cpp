/*
 * Builds the flat list of factory and user sounds and answers searches on it without copying
 * entries. buildLibraryEntries() does the disk work once and prepares each entry's lower-case
 * search text; filterLibrary() then yields indices into that vector. These indices, like user ids,
 * follow position, so they hold only for the list they were made from.
 */
#include "LibraryEntries.h"

#include "Favourites.h"
#include "FactorySounds.h"

namespace mirn
{
namespace
{
LibraryEntry makeEntry (int id, const juce::String& name, const juce::String& family, const juce::String& description,
                        const juce::String& key, const juce::File& folder)
{
    LibraryEntry entry;
    entry.id = id;
    entry.name = name;
    entry.family = family;
    entry.description = description;
    // The marker depends on the key, not the id, so a user file keeps its mark when its position
    // in the list changes.
    entry.markerFile = folder.getChildFile (favouriteMarkerName (key));
    entry.favourite = readFavouriteMarker (entry.markerFile);
    // The blank between fields keeps a search word from matching across two of them, since the
    // words are split at blanks.
    entry.searchText = (name + " " + family + " " + description).toLowerCase();
    return entry;
}
} // namespace

std::vector<LibraryEntry> buildLibraryEntries (const juce::Array<juce::File>& userSoundFiles,
                                               const juce::File& favouritesFolder)
{
    std::vector<LibraryEntry> entries;
    entries.reserve ((size_t) (numFactorySounds + userSoundFiles.size()));

    const auto& bank = factorySounds();
    for (int i = 0; i < numFactorySounds; ++i)
    {
        const auto& sound = bank[(size_t) i];
        // Ids run from 1 to 108, well below firstUserId, so the two kinds cannot collide.
        entries.push_back (makeEntry (i + 1, sound.name, sound.family, sound.description,
                                      factorySoundKey (sound.name), favouritesFolder));
    }

    for (int i = 0; i < userSoundFiles.size(); ++i)
    {
        const auto& file = userSoundFiles.getReference (i);
        entries.push_back (makeEntry (LibraryEntry::firstUserId + i, file.getFileNameWithoutExtension(),
                                      userSoundsFamily, file.getFileName(), userSoundKey (file), favouritesFolder));
    }
    return entries;
}

juce::StringArray libraryFamilies (const std::vector<LibraryEntry>& entries)
{
    juce::StringArray families { allFamilies };
    for (const auto& entry : entries)
        families.addIfNotAlreadyThere (entry.family);
    return families;
}

void filterLibrary (const std::vector<LibraryEntry>& entries, const LibraryFilter& filter, std::vector<int>& rows)
{
    // Consecutive blanks give empty words, which match everything anyway.
    auto words = juce::StringArray::fromTokens (filter.searchText.trim().toLowerCase(), " \t", "");
    words.removeEmptyStrings();

    const bool anyFamily = filter.family.isEmpty() || filter.family == allFamilies;

    rows.clear();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const auto& entry = entries[i];
        if (filter.favouritesOnly && ! entry.favourite)
            continue;
        if (! anyFamily && entry.family != filter.family)
            continue;

        // With "warm pad" both words must occur, in either order and in different fields if need
        // be; with no words, each entry that got this far is kept.
        bool matches = true;
        for (const auto& word : words)
            if (! entry.searchText.contains (word))
            {
                matches = false;
                break;
            }
        if (matches)
            rows.push_back ((int) i);
    }
}

int findLibraryEntry (const std::vector<LibraryEntry>& entries, int id) noexcept
{
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == id)
            return (int) i;
    return -1;
}
} // namespace mirn
