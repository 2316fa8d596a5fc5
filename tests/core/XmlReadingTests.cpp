// What the shape check in front of the XML parser lets through. The refused
// rows are the ways a simpler check could be fooled into passing a document
// that makes the parser recurse, loop or read markup out of text.

#include "support/HostileDocuments.h"

#include <gtest/gtest.h>

namespace
{
using hostile::nested;
using hostile::repeated;

// The result is one level deeper than levels when innermost is itself an element: with levels at 2
// and an empty b inside, the elements are a, a, b, which makes three.
std::string nestedAround (size_t levels, const std::string& innermost)
{
    return repeated ("<a>", levels) + innermost + repeated ("</a>", levels);
}

// Reduces the result to null or not null; the parsed document itself is dropped at the end of the
// expression.
bool parses (const std::string& text) { return mirn::parseXmlDocument (text.data(), text.size()) != nullptr; }

struct ShapeCase
{
    // Printed when a row fails, since all rows share one expectation.
    const char* what;
    std::string text;
    bool accepted;
};

TEST (XmlShape, AcceptsWhatTheInstrumentWritesAndRefusesWhatCouldFoolTheParser)
{
    // Rows about depth are built from the limit itself, so they keep testing both sides of it if
    // the constant changes.
    const size_t deepest = mirn::maxXmlDepth;
    // The rows with 40 openings inside comments, CDATA or attribute values never close them, so a
    // check that counted even one would find the root still open and refuse the text. The row with
    // a space after the bracket reaches one level too deep only when its root is counted along
    // with the deepest inner elements.
    const ShapeCase cases[] = {
        { .what = "declaration, comments and references",
          .text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- saved -->\n<Root name=\"A &amp; B &lt;&#233;&#x1F600;&#10;&GT;\" "
                  "other='it&apos;s'>\n  <PARAM id=\"x\" value=\"1\"/>\n  text &quot;here&quot;<![CDATA[<a><a><a>]]>\n</Root>\n",
          .accepted = true },
        { .what = "the deepest level, with an empty element in it", .text = nestedAround (deepest - 1, "<b/>"), .accepted = true },
        { .what = "markup inside comments, CDATA and attribute values is not a level",
          .text = "<a x=\"" + repeated ("<a>", 40) + "\"><!--" + repeated ("<a>", 40) + "--><![CDATA[" + repeated ("<a>", 40) + "]]></a>",
          .accepted = true },
        { .what = "whatever follows the root element is never read", .text = "<a/>" + repeated ("<a>", 40), .accepted = true },

        { .what = "one level too deep", .text = nested (deepest + 1), .accepted = false },
        { .what = "an empty element one level too deep", .text = nestedAround (deepest, "<b/>"), .accepted = false },
        { .what = "levels whose attribute values look like empty-element ends",
          .text = repeated ("<a x=\"/>\" y='/>'>", deepest + 1) + repeated ("</a>", deepest + 1),
          .accepted = false },
        { .what = "an unknown reference, which the parser reads up to ';' as markup",
          .text = "<r>&" + nested (200) + ";</r>",
          .accepted = false },
        { .what = "a document type, whose entities expand after the check",
          .text = "<!DOCTYPE r [<!ENTITY e \"" + nested (50) + "\">]><r>&e;</r>",
          .accepted = false },
        { .what = "a processing instruction before text, on which the parser loops",
          .text = "<r><?x y?>text</r>",
          .accepted = false },
        { .what = "a reference to no character", .text = "<r v=\"&#0;&#xD800;\"/>", .accepted = false },
        { .what = "a bare ampersand", .text = "<r>A & B</r>", .accepted = false },
        { .what = "levels opened with a space after '<', which the parser skips",
          .text = "<r>" + repeated ("< a>", deepest) + repeated ("</a>", deepest) + "</r>",
          .accepted = false },
        { .what = "a binary attribute with a negative length, which the value tree allocates",
          .text = "<r><PARAM id=\"cutoff\" base64:value=\"-1.ABCDEFGH\"/></r>", .accepted = false },
        { .what = "any binary attribute, which nothing of the instrument writes",
          .text = "<r base64:data=\"3.AAAA\"/>", .accepted = false },
        { .what = "an attribute that only contains the prefix", .text = "<r x.base64:y=\"-1.A\"/>", .accepted = true },
        { .what = "an unquoted attribute", .text = "<r v=1/>", .accepted = false },
        { .what = "a comment inside a tag", .text = "<r <!-- c --> v=\"1\"/>", .accepted = false },
        { .what = "an unterminated comment", .text = "<r><!-- </r>", .accepted = false },
        { .what = "a root that never closes", .text = "<r><a></a>", .accepted = false },
        { .what = "text before the root", .text = "hello <r/>", .accepted = false },
    };

    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    for (const auto& c : cases)
        EXPECT_EQ (parses (c.text), c.accepted) << c.what;
}

TEST (XmlShape, RefusesTextCutInsideAMultiByteCharacterAndReadsUpToAZeroByte)
{
    // 0xC3 starts a two-byte UTF-8 character, but the next byte is the closing quote. A reader
    // that trusted the lead byte would swallow the quote and run on past the value.
    const char cut[] = "<r v=\"\xC3\"/>";
    // The size leaves out the terminating zero that the compiler adds to the literal.
    EXPECT_EQ (mirn::parseXmlDocument (cut, sizeof (cut) - 1), nullptr);

    // Here the size covers 14 bytes: ten of markup, the zero and three stray brackets. The
    // brackets would spoil the document if reading went on past the zero.
    const char withZero[] = "<r v=\"1\"/>\0<<<";
    const auto xml = mirn::parseXmlDocument (withZero, sizeof (withZero) - 1);
    // Must stop the test on null, because the next line dereferences the pointer.
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getStringAttribute ("v"), "1");
}
} // namespace
