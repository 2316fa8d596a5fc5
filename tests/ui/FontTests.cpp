// The skin's font draws the music signs of scale and chord names as real
// signs of the text's size, not as the empty box of a missing glyph, and sets
// a text the same way however often it has been set before.

#include "editor/Fonts.h"

#include <gtest/gtest.h>

namespace
{
juce::Rectangle<float> glyphBounds (const juce::Font& font, juce::juce_wchar c)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, juce::String::charToString (c), 0.0f, 0.0f);
    juce::Path outline;
    glyphs.createPath (outline);
    return outline.getBounds();
}

TEST (SkinFont, DrawsMusicSignsAtTheSizeOfTheText)
{
    for (const bool bold : { false, true })
    {
        const auto font = mirn::skinFont (18.0f, bold);
        const auto capital = glyphBounds (font, 'H');
        const auto missing = glyphBounds (font, 0xe000); // a private-use code point no face has
        ASSERT_GT (capital.getHeight(), 5.0f);

        for (const juce::juce_wchar sign : std::initializer_list<juce::juce_wchar> { 0x266d, 0x266e, 0x266f })
        {
            SCOPED_TRACE (juce::String::charToString (sign) + (bold ? " bold" : " plain"));
            const auto bounds = glyphBounds (font, sign);
            EXPECT_NE (bounds, missing);
            EXPECT_GT (bounds.getHeight(), 0.8f * capital.getHeight());
            EXPECT_LT (bounds.getHeight(), 1.6f * capital.getHeight());
            // It stands on the text's line: it reaches up to about the cap height and
            // not far below the baseline.
            EXPECT_NEAR (bounds.getY(), capital.getY(), 0.35f * capital.getHeight());
            EXPECT_LT (bounds.getBottom(), capital.getBottom() + 0.4f * capital.getHeight());
            EXPECT_GT (font.getStringWidthFloat (juce::String::charToString (sign)), 0.3f * capital.getWidth());
        }
    }
}

TEST (SkinFont, SetsATextTheSameTheFirstTimeAsEverAfter)
{
    for (const bool bold : { false, true })
    {
        // A face of its own, which has set no text yet.
        juce::Font font (mirn::makeEmbeddedFace (bold));
        font.setHeight (21.0f);
        const juce::String text ("Spectral colour, AVATAR, Wave Tov");

        juce::GlyphArrangement first, again;
        first.addLineOfText (font, text, 0.0f, 0.0f);
        again.addLineOfText (font, text, 0.0f, 0.0f);
        ASSERT_EQ (first.getNumGlyphs(), again.getNumGlyphs());
        for (int i = 0; i < first.getNumGlyphs(); ++i)
            EXPECT_EQ (first.getGlyph (i).getLeft(), again.getGlyph (i).getLeft()) << (bold ? "bold " : "plain ") << i;

        juce::Font fresh (mirn::makeEmbeddedFace (bold));
        fresh.setHeight (21.0f);
        EXPECT_EQ (fresh.getStringWidthFloat (text), font.getStringWidthFloat (text));
    }
}
} // namespace
