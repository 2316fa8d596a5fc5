#pragma once

// The one way the instrument reads XML from outside: session blocks, sound
// files, chord banks, pattern files and the A/B and undo snapshots. Message
// thread (or any thread but the audio thread); parsing allocates.
//
// Before the framework's parser sees a document, one pass over the text,
// without recursion, checks its shape: valid UTF-8, an optional leading
// declaration, comments, elements with quoted attributes, text with the
// predefined and numeric character references, CDATA sections, and elements
// nested at most maxXmlDepth deep. Anything else is refused unparsed:
//  - deeper nesting, because the parser, the element tree's destructor and
//    the value tree built from it each recurse once per level, and a deep
//    enough document runs any thread out of stack;
//  - a document type declaration, whose entities can expand into elements
//    (and into more text than the file holds) after the scan;
//  - a reference other than the predefined and numeric ones, because the
//    parser reads an unknown one up to the next ';' as more markup;
//  - a processing instruction after the declaration, on which the parser
//    loops for ever when text follows;
//  - text that stops inside a multi-byte UTF-8 sequence, which the parser
//    reads past the end of;
//  - an attribute whose name begins with "base64:", which the value tree
//    built from the document decodes as binary data of a length written in
//    the value and taken on trust: "-1.ABCDEFGH" asks for (size_t) -1 bytes.
// None of these appears in a document this instrument writes.

#include <juce_core/juce_core.h>

#include <memory>

namespace mirn
{
// The deepest element nesting accepted, the root element being level 1. The
// instrument's own documents are two levels deep.
inline constexpr int maxXmlDepth = 32;

// A whole XML document given as UTF-8 bytes, or nullptr. A zero byte ends
// the text, as it does for the parser.
std::unique_ptr<juce::XmlElement> parseXmlDocument (const void* data, size_t numBytes);

// A document in the framework's binary wrapping (as copyXmlToBinary writes
// it), or nullptr.
std::unique_ptr<juce::XmlElement> parseXmlFromBinary (const void* data, size_t numBytes);
} // namespace mirn
