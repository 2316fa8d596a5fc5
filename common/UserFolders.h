#pragma once

// Per-user folders of the instrument and the one safe way to replace a file.

#include <juce_core/juce_core.h>

namespace mirn
{
// "<user application data>/Talvence Audio/Wendral KX12 II".
juce::File userDataFolder();

// A named folder inside userDataFolder(), such as "Sounds" or "Patterns".
juce::File userSubfolder (const juce::String& name);

// Tests point the user data folder somewhere private; an empty file restores
// the real location.
void setUserDataFolderForTesting (const juce::File& folder);

// Writes the bytes to a temporary file beside the target and only then
// replaces the target, so a failed or interrupted write leaves the old file
// intact. Creates the parent folder when needed. Returns false on any failure.
bool replaceFileAtomically (const juce::File& target, const void* data, size_t numBytes);
bool replaceFileAtomically (const juce::File& target, const juce::String& text);

// Reads a whole file when it exists and is at most maxBytes long.
bool readSmallFile (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& contents);
} // namespace mirn
