/*
 * Turns a sound's key into the name of its marker file and reads or replaces the single character
 * in it. The name depends only on the key's text and the hash, so changing either loses touch with
 * the markers already on disk.
 */
#include "Favourites.h"

#include "common/UserFolders.h"

namespace mirn
{
namespace
{
// A marker holds one character; anything much longer is not ours.
constexpr juce::int64 maxMarkerBytes = 16;
} // namespace

uint64_t stringHash64 (const juce::String& text) noexcept
{
    // For "ab" the loop gives 97 * 101 + 98 = 9895, so its marker is 26a7.star.
    uint64_t hash = 0;
    for (auto p = text.getCharPointer(); ! p.isEmpty();)
        hash = hash * 101u + (uint64_t) p.getAndAdvance();
    return hash;
}

juce::String factorySoundKey (const juce::String& name) { return "Factory/" + name; }

juce::String userSoundKey (const juce::File& file) { return file.getFullPathName(); }

juce::String favouriteMarkerName (const juce::String& key)
{
    return juce::String::toHexString ((juce::uint64) stringHash64 (key)) + ".star";
}

juce::File favouritesFolder() { return userSubfolder ("Favourites"); }

bool readFavouriteMarker (const juce::File& marker)
{
    juce::MemoryBlock contents;
    return readSmallFile (marker, maxMarkerBytes, contents) && contents.getSize() == 1
           && static_cast<const char*> (contents.getData())[0] == '1';
}

bool writeFavouriteMarker (const juce::File& marker, bool favourite)
{
    return replaceFileAtomically (marker, juce::String (favourite ? "1" : "0"));
}
} // namespace mirn
