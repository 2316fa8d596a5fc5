#pragma once

// The sound library's list: every factory sound and every user sound file as
// one entry, the family list and the search that narrows it. No GUI; message
// thread only. Building the list reads every marker file; filtering never
// touches the disk and reuses the row vector it is given.

#include <juce_core/juce_core.h>

#include <vector>

namespace mirn
{
struct LibraryEntry
{
    static constexpr int firstUserId = 1001;

    int id = 0;                 // factory: bank index + 1; user: 1001 + position
    juce::String name;
    juce::String family;
    juce::String description;
    juce::File markerFile;
    bool favourite = false;
    juce::String searchText;    // name, family and description in lower case
};

constexpr const char* allFamilies = "All families";
constexpr const char* userSoundsFamily = "User sounds";

// Factory sounds in bank order, then the user files in the given order, each
// with its favourite mark read from the folder.
std::vector<LibraryEntry> buildLibraryEntries (const juce::Array<juce::File>& userSoundFiles,
                                               const juce::File& favouritesFolder);

// "All families", then each family in order of first appearance.
juce::StringArray libraryFamilies (const std::vector<LibraryEntry>& entries);

// What narrows the list: free text whose blank- or tab-separated words must
// all occur (ignoring case) in name, family or description; a family (empty
// or "All families" for any); and favourites only.
struct LibraryFilter
{
    juce::String searchText;
    juce::String family;
    bool favouritesOnly = false;
};

// Indices into entries of the matching entries, in entries order.
void filterLibrary (const std::vector<LibraryEntry>& entries, const LibraryFilter& filter, std::vector<int>& rows);

// Index of the entry with that id, or -1.
int findLibraryEntry (const std::vector<LibraryEntry>& entries, int id) noexcept;
} // namespace mirn
