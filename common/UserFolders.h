#pragma once

// Per-user folders of the instrument and the one safe way to read and to
// replace a user file.

#include "FileAccess.h"

namespace mirn
{
// "<user application data>/Talvence Audio/Wendral KX12 II".
juce::File userDataFolder();

// A named folder inside userDataFolder(), such as "Sounds" or "Patterns".
juce::File userSubfolder (const juce::String& name);

// Tests point the user data folder somewhere private; an empty file restores
// the real location.
void setUserDataFolderForTesting (const juce::File& folder);

// Replaces the target with the bytes through a FileReplacement: a failed or
// interrupted write leaves the old file whole, a symbolic link keeps linking
// to the new content, the permission bits stay. Creates the parent folder
// when needed. Returns false on any failure.
bool replaceFileAtomically (const juce::File& target, const void* data, size_t numBytes);
bool replaceFileAtomically (const juce::File& target, const juce::String& text);

// Writes the bytes to a new file by that name the same way, but only while
// nothing else holds the name: false, with whatever took it untouched, when
// it is taken (by another program writing at the same moment, say).
bool writeFileUnderFreeName (const juce::File& target, const void* data, size_t numBytes);

// Reads a whole regular file of at most maxBytes (readRegularFile).
bool readSmallFile (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& contents);
} // namespace mirn
