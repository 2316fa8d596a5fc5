#pragma once

// Favourite marks of sounds: one small marker file per sound in the user's
// "Favourites" folder, named by a 64-bit hash of the sound's key and holding
// "1" while the sound is a favourite and "0" after it was removed (the file is
// never deleted). Message thread only; reading and writing touch the disk.

#include <juce_core/juce_core.h>

#include <cstdint>

namespace mirn
{
// The 64-bit string hash: starting at 0, hash = hash * 101 + c for each
// Unicode code point c of the text, wrapping modulo 2^64.
uint64_t stringHash64 (const juce::String& text) noexcept;

// The keys that identify sounds: "Factory/" + name, or a user file's full path.
juce::String factorySoundKey (const juce::String& name);
juce::String userSoundKey (const juce::File& file);

// The hash in lowercase hexadecimal without leading zeros, then ".star".
juce::String favouriteMarkerName (const juce::String& key);

// "<user data folder>/Favourites".
juce::File favouritesFolder();

// True only when the marker exists, can be read and holds exactly "1"; a
// missing, unreadable or odd file is not a favourite.
bool readFavouriteMarker (const juce::File& marker);

// Replaces the marker with "1" or "0" through a temporary file, creating the
// folder when needed. False when either fails; the old marker stays then.
bool writeFavouriteMarker (const juce::File& marker, bool favourite);
} // namespace mirn
