#pragma once

// The one way the instrument reads XML from outside: session blocks, sound
// files, chord banks and pattern files.
//
// The framework's parser reads past the end of text that stops inside a
// multi-byte UTF-8 sequence, and loops for ever on a processing instruction
// that comes before an element's text. Neither appears in a document this
// instrument writes, so such input is refused before it reaches the parser.

#include <juce_core/juce_core.h>

#include <memory>

namespace mirn
{
// A whole XML document given as UTF-8 bytes, or nullptr.
std::unique_ptr<juce::XmlElement> parseXmlDocument (const void* data, size_t numBytes);

// A document in the framework's binary wrapping (as copyXmlToBinary writes
// it), or nullptr.
std::unique_ptr<juce::XmlElement> parseXmlFromBinary (const void* data, size_t numBytes);
} // namespace mirn
