#pragma once

// Where chord bank files live and the names a save dialog offers. Message
// thread only; plain file-name work that allocates only strings.

#include <juce_core/juce_core.h>

namespace mirn
{
constexpr const char* bankExtension = ".kx12bank";

// The user's "Chord Banks" folder, beside the sound folder.
juce::File chordBankFolder();

// "Wendral bank.kx12bank" when folder has no such file, otherwise the first
// of "Wendral bank (2).kx12bank", "Wendral bank (3).kx12bank" ... not taken.
juce::File firstFreeBankFile (const juce::File& folder);
} // namespace mirn
