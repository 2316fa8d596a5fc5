#include "XmlReading.h"

#include <cstring>

namespace mirn
{
namespace
{
constexpr juce::uint32 binaryXmlMagic = 0x21324356;

// Only a leading declaration ("<?xml ... ?>") may use "<?".
bool hasOnlyLeadingDeclaration (const char* text, size_t length)
{
    size_t start = 0;
    if (length >= 3 && std::memcmp (text, "\xEF\xBB\xBF", 3) == 0)
        start = 3;
    while (start < length && juce::CharacterFunctions::isWhitespace ((juce::juce_wchar) (unsigned char) text[start]))
        ++start;

    size_t from = start;
    if (length - start >= 5 && std::memcmp (text + start, "<?xml", 5) == 0)
    {
        const char* end = static_cast<const char*> (memmem (text + start, length - start, "?>", 2));
        if (end == nullptr)
            return false;
        from = (size_t) (end - text) + 2;
    }
    return memmem (text + from, length - from, "<?", 2) == nullptr;
}
} // namespace

std::unique_ptr<juce::XmlElement> parseXmlDocument (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes == 0 || numBytes > (size_t) std::numeric_limits<int>::max())
        return nullptr;

    const auto* text = static_cast<const char*> (data);
    // A terminating zero ends the text, as it does for the parser.
    const auto length = (size_t) (std::find (text, text + numBytes, '\0') - text);
    if (! juce::CharPointer_UTF8::isValidString (text, (int) length) || ! hasOnlyLeadingDeclaration (text, length))
        return nullptr;

    return juce::parseXML (juce::String::fromUTF8 (text, (int) length));
}

std::unique_ptr<juce::XmlElement> parseXmlFromBinary (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes <= 8)
        return nullptr;

    const auto* bytes = static_cast<const char*> (data);
    if (juce::ByteOrder::littleEndianInt (bytes) != binaryXmlMagic)
        return nullptr;

    const auto declared = (size_t) juce::ByteOrder::littleEndianInt (bytes + 4);
    return parseXmlDocument (bytes + 8, std::min (declared, numBytes - 8));
}
} // namespace mirn
