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

// The file a "Save as" proposes for a sound of this name in folder: its
// legal file name, with every run of blanks (such as the one a removed slash
// leaves) made one, and ".kx12".
juce::File proposedSoundFile (const juce::File& folder, const juce::String& soundName);

// The sound files of the current, the earlier product's and the previous
// edition's folders, sorted by full path.
juce::Array<juce::File> userSoundFiles();
} // namespace mirn
