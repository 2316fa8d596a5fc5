#pragma once

// Documents built to break an XML reader: nesting deeper than any stack
// holds, the size limit filled with small elements or with one attribute,
// and thousands of copies of one child. Each is made from a document the
// instrument wrote itself, so that apart from what the case adds it is one
// the reader accepts.

#include "common/XmlReading.h"

#include <algorithm>
#include <string>

namespace hostile
{
inline std::string repeated (const std::string& text, size_t times)
{
    std::string result;
    result.reserve (text.size() * times);
    for (size_t i = 0; i < times; ++i)
        result += text;
    return result;
}

inline std::string nested (size_t levels) { return repeated ("<a>", levels) + repeated ("</a>", levels); }

// The last child of the root is an empty element in every document the
// instrument writes; this gives it content.
inline std::string insideLastChild (const std::string& document, const std::string& content)
{
    const auto close = document.rfind ("/>");
    const auto open = document.rfind ('<', close);
    const auto tag = document.substr (open + 1, document.find (' ', open) - open - 1);
    return document.substr (0, close) + ">" + content + "</" + tag + ">" + document.substr (close + 2);
}

// Copies of the last child after it, as many as fit into the limit.
inline std::string withRepeatedLastChild (const std::string& document, size_t copies, size_t limit)
{
    const auto close = document.rfind ("/>");
    const auto start = document.rfind ('<', close);
    const auto end = close + 2;
    const auto child = document.substr (start, end - start);
    copies = std::min (copies, (limit - document.size()) / child.size());
    return document.substr (0, end) + repeated (child, copies) + document.substr (end);
}

inline std::string withRootAttribute (const std::string& document, const std::string& name, size_t valueBytes)
{
    const auto declarationEnd = document.find ("?>");
    const auto root = document.find ('<', declarationEnd == std::string::npos ? 0 : declarationEnd);
    const auto nameEnd = document.find (' ', root);
    return document.substr (0, nameEnd) + " " + name + "=\"" + std::string (valueBytes, 'x') + "\"" + document.substr (nameEnd);
}

// Many small elements and white space inside the last child, making the text
// exactly `bytes` long.
inline std::string filledTo (const std::string& document, size_t bytes)
{
    const auto room = bytes - insideLastChild (document, {}).size();
    return insideLastChild (document, repeated ("<a/>", room / 4) + std::string (room % 4, ' '));
}

struct Case
{
    const char* what;
    // From the reader's own document and the most text it takes.
    std::string (*build) (const std::string& document, size_t textLimit);
    // State documents find their children by id, banks and patterns count them.
    enum Outcome { refused, loads, loadsWhereChildrenAreFoundById } outcome;
};

inline const Case cases[] = {
    { "100,000 levels, or as many as the size limit holds",
      [] (const std::string& d, size_t limit) { return insideLastChild (d, nested (std::min<size_t> (100000, (limit - d.size()) / 7 - 4))); },
      Case::refused },
    // The last child is level 2, so what it holds starts at level 3.
    { "the deepest level accepted",
      [] (const std::string& d, size_t) { return insideLastChild (d, nested (mirn::maxXmlDepth - 2)); },
      Case::loads },
    { "one level deeper",
      [] (const std::string& d, size_t) { return insideLastChild (d, nested (mirn::maxXmlDepth - 1)); },
      Case::refused },
    { "many small elements up to the size limit", [] (const std::string& d, size_t limit) { return filledTo (d, limit); }, Case::loads },
    { "the same, one byte over the size limit", [] (const std::string& d, size_t limit) { return filledTo (d, limit + 1); },
      Case::refused },
    { "one attribute filling almost the whole size limit",
      [] (const std::string& d, size_t limit) { return withRootAttribute (d, "note", limit - d.size() - 64); },
      Case::loads },
    { "20,000 copies of the last child, or as many as the size limit holds",
      [] (const std::string& d, size_t limit) { return withRepeatedLastChild (d, 20000, limit); },
      Case::loadsWhereChildrenAreFoundById },
    // A value tree decodes it by allocating (size_t) -1 bytes.
    { "a binary attribute with a negative length",
      [] (const std::string& d, size_t) { return insideLastChild (d, "<a base64:data=\"-1.ABCDEFGH\"/>"); },
      Case::refused },
};

// What copyXmlToBinary makes of a document: magic, length, the text, a zero.
constexpr size_t binaryWrapping = 9;

inline juce::MemoryBlock binaryBlock (const std::string& text)
{
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) text.size());
    out.write (text.data(), text.size());
    out.writeByte (0);
    return out.getMemoryBlock();
}
} // namespace hostile
