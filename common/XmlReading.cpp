#include "XmlReading.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace mirn
{
namespace
{
constexpr juce::uint32 binaryXmlMagic = 0x21324356;

// One pass over the text that reads it the way the framework's parser does
// wherever that parser could start an element, and refuses the document
// wherever the two could read it differently. Every element the parser would
// build is therefore one the scan counted.
class DocumentScan
{
public:
    DocumentScan (const char* text, size_t length) noexcept : p (text), end (text + length) {}

    bool passes() noexcept
    {
        skip ("\xEF\xBB\xBF");
        skipSpace();
        if (skip ("<?xml") && ! skipPast ("?>"))
            return false;

        for (;;)
        {
            skipSpace();
            if (! skip ("<!--"))
                break;
            if (! skipPast ("-->"))
                return false;
        }

        if (! startTag())
            return false;

        // The parser reads nothing after the root element ends.
        while (depth > 0)
        {
            if (p == end)
                return false;

            bool ok = true;
            if (*p == '&')
                ok = reference();
            else if (*p != '<')
                ++p;
            else if (skip ("<!--"))
                ok = skipPast ("-->");
            else if (skip ("<![CDATA["))
                ok = skipPast ("]]>");
            else if (skip ("</"))
            {
                ok = skipPast (">"); // the parser ends the element at the first '>', whatever the name
                --depth;
            }
            else
                ok = startTag();

            if (! ok)
                return false;
        }
        return true;
    }

private:
    // The parser's name characters, with every byte of a multi-byte character
    // taken as one: where the parser ends a name earlier, it also ends that
    // element there, without children, so reading on can only count more.
    static bool isNameByte (unsigned char c) noexcept
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
               || c == ':' || c == '.' || c >= 0x80;
    }

    static char lowerAscii (char c) noexcept { return c >= 'A' && c <= 'Z' ? (char) (c - 'A' + 'a') : c; }

    bool skip (const char* literal) noexcept
    {
        const auto n = std::strlen (literal);
        if ((size_t) (end - p) < n || std::memcmp (p, literal, n) != 0)
            return false;
        p += n;
        return true;
    }

    bool skipIgnoringCase (const char* literal) noexcept
    {
        const auto n = std::strlen (literal);
        if ((size_t) (end - p) < n || ! std::equal (literal, literal + n, p, [] (char a, char b) { return a == lowerAscii (b); }))
            return false;
        p += n;
        return true;
    }

    bool skipPast (const char* literal) noexcept
    {
        const std::string_view rest (p, (size_t) (end - p)), wanted (literal);
        const auto found = rest.find (wanted);
        if (found == std::string_view::npos)
            return false;
        p += found + wanted.size();
        return true;
    }

    void skipSpace() noexcept
    {
        while (p != end && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n'))
            ++p;
    }

    bool skipName() noexcept
    {
        const auto* start = p;
        while (p != end && isNameByte ((unsigned char) *p))
            ++p;
        return p != start;
    }

    // The value tree decodes an attribute named "base64:..." as binary data
    // whose length it reads from the text and takes on trust.
    bool isBinaryAttribute (const char* name) const noexcept
    {
        constexpr char prefix[] = "base64:";
        constexpr size_t length = sizeof (prefix) - 1;
        return (size_t) (p - name) >= length && std::memcmp (name, prefix, length) == 0;
    }

    // "<name attributes>" opens a level, "<name attributes/>" only visits it.
    bool startTag() noexcept
    {
        if (! skip ("<") || ! skipName() || depth >= maxXmlDepth)
            return false;

        for (;;)
        {
            skipSpace();
            if (skip ("/>"))
                return true;
            if (skip (">"))
            {
                ++depth;
                return true;
            }

            const auto* name = p;
            if (! skipName() || isBinaryAttribute (name))
                return false;
            skipSpace();
            if (! skip ("="))
                return false;
            skipSpace();
            if (! quotedValue())
                return false;
        }
    }

    bool quotedValue() noexcept
    {
        if (p == end || (*p != '"' && *p != '\''))
            return false;
        const char quote = *p++;

        for (;;)
        {
            if (p == end)
                return false;
            if (*p == quote)
            {
                ++p;
                return true;
            }
            if (*p != '&')
                ++p;
            else if (! reference())
                return false;
        }
    }

    // The predefined entities (in either case, as the parser reads them) and
    // references to a character by number.
    bool reference() noexcept
    {
        ++p; // '&'
        for (const char* entity : { "amp;", "lt;", "gt;", "quot;", "apos;" })
            if (skipIgnoringCase (entity))
                return true;

        if (! skip ("#"))
            return false;
        const bool hex = skip ("x") || skip ("X");
        const int maxDigits = hex ? 6 : 7;

        juce::uint32 code = 0;
        int digits = 0;
        for (; p != end && digits < maxDigits; ++p, ++digits)
        {
            const int digit = hex ? juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) (unsigned char) *p)
                                  : (*p >= '0' && *p <= '9' ? *p - '0' : -1);
            if (digit < 0)
                break;
            code = code * (hex ? 16u : 10u) + (juce::uint32) digit;
        }

        const bool isCharacter = code >= 1 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        return digits > 0 && skip (";") && isCharacter;
    }

    const char* p;
    const char* const end;
    int depth = 0;
};
} // namespace

std::unique_ptr<juce::XmlElement> parseXmlDocument (const void* data, size_t numBytes)
{
    if (data == nullptr || numBytes == 0 || numBytes > (size_t) std::numeric_limits<int>::max())
        return nullptr;

    const auto* text = static_cast<const char*> (data);
    const auto length = (size_t) (std::find (text, text + numBytes, '\0') - text);
    if (! juce::CharPointer_UTF8::isValidString (text, (int) length) || ! DocumentScan (text, length).passes())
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
