#pragma once

// Where user sounds live and how they are named.

#include <juce_core/juce_core.h>

namespace mirn
{
constexpr const char* soundFileExtension = ".kx12";
constexpr const char* legacySoundFileExtension = ".amirn";
constexpr juce::int64 maxSoundFileBytes = 1048576;

// Wildcards for file choosers and folder scans: the sound files a save
// writes ("*.kx12"), and every sound file an open reads ("*.kx12;*.amirn").
juce::String savedSoundPattern();
juce::String readableSoundPatterns();

// "Talvence Audio/Wendral KX12/Sounds": sounds of the previous edition.
juce::File previousEditionSoundFolder();

// The file a save writes for a chosen file: its extension becomes ".kx12".
juce::File soundFileForSaving (const juce::File& chosen);

// The sound files of the current, the earlier product's and the previous
// edition's folders, sorted by full path.
juce::Array<juce::File> userSoundFiles();
} // namespace mirn
