#include "Fonts.h"

#include "WendralEditorData.h"

namespace mirn
{
namespace
{
constexpr const char* systemFamily = "Segoe UI";

// The embedded face sets a little wider than the system one; this brings
// line widths close to the layout the texts were fitted to.
constexpr float embeddedWidthScale = 0.95f;

bool isMusicSign (juce::juce_wchar c) noexcept { return c >= 0x266d && c <= 0x266f; } // flat, natural, sharp

float capHeight (juce::Typeface& face)
{
    juce::Array<int> glyphs;
    juce::Array<float> offsets;
    face.getGlyphPositions ("H", glyphs, offsets);
    juce::Path outline;
    if (glyphs.isEmpty() || ! face.getOutlineForGlyph (glyphs.getFirst(), outline))
        return 1.0f;
    return juce::jmax (1.0e-3f, outline.getBounds().getHeight());
}

// The embedded text face has no music signs, and the framework's own reader
// would draw its empty-box glyph for them rather than fall back, so scale and
// chord names such as "Lydian ♯2" or "7♭9" would lose their signs. This face
// takes every glyph from the text face and the three signs from a second
// embedded face, each sign scaled to a little over the text's cap height and
// centred on it, as chord symbols set them.
class TextFaceWithMusicSigns : public juce::CustomTypeface
{
public:
    TextFaceWithMusicSigns (juce::Typeface::Ptr textFace, juce::Typeface::Ptr signFace)
        : text (std::move (textFace)), signs (std::move (signFace)), textCapHeight (capHeight (*text))
    {
        setCharacteristics (text->getName(), text->getStyle(), text->getAscent(), L' ');
    }

    // The framework's face looks up the kerning of a pair before it loads the
    // pair's second glyph, so a text that brings a new glyph would be set
    // without that pair's kerning the first time and with it ever after. When
    // a text loads glyphs, it is set again with all of them there.
    float getStringWidth (const juce::String& s) override
    {
        const int known = loaded.size();
        const float width = CustomTypeface::getStringWidth (s);
        return loaded.size() == known ? width : CustomTypeface::getStringWidth (s);
    }

    void getGlyphPositions (const juce::String& s, juce::Array<int>& glyphNumbers, juce::Array<float>& xOffsets) override
    {
        const int known = loaded.size(), glyphsBefore = glyphNumbers.size(), offsetsBefore = xOffsets.size();
        CustomTypeface::getGlyphPositions (s, glyphNumbers, xOffsets);
        if (loaded.size() == known)
            return;
        glyphNumbers.removeRange (glyphsBefore, glyphNumbers.size() - glyphsBefore);
        xOffsets.removeRange (offsetsBefore, xOffsets.size() - offsetsBefore);
        CustomTypeface::getGlyphPositions (s, glyphNumbers, xOffsets);
    }

protected:
    bool loadGlyphIfPossible (juce::juce_wchar c) override
    {
        const bool sign = isMusicSign (c);
        auto& source = sign ? *signs : *text;

        juce::Array<int> glyphNumbers;
        juce::Array<float> offsets;
        source.getGlyphPositions (juce::String::charToString (c), glyphNumbers, offsets);
        if (glyphNumbers.isEmpty() || offsets.size() < 2)
            return false;

        juce::Path outline;
        source.getOutlineForGlyph (glyphNumbers.getFirst(), outline);
        float width = offsets[1];
        if (sign && ! outline.isEmpty())
        {
            const auto bounds = outline.getBounds();
            const float scale = signHeight * textCapHeight / bounds.getHeight();
            const float capCentre = -0.5f * textCapHeight; // glyph outlines have the baseline at y = 0
            const float sideBearing = signSpacing * textCapHeight;
            outline.applyTransform (juce::AffineTransform::translation (0.0f, -bounds.getCentreY())
                                        .scaled (scale)
                                        .translated (sideBearing, capCentre));
            width = width * scale + 2.0f * sideBearing;
        }
        addGlyph (c, outline, width);

        // Kerning against every glyph already here, both ways round, as the
        // text face spaces the pair.
        if (! sign)
        {
            for (const auto other : loaded)
            {
                addKerningPair (c, other, pairSpacing (c, other) - width);
                if (other != c)
                    addKerningPair (other, c, pairSpacing (other, c) - advanceOf (other));
            }
        }
        loaded.add (c);
        return true;
    }

private:
    float pairSpacing (juce::juce_wchar first, juce::juce_wchar second)
    {
        juce::Array<int> glyphNumbers;
        juce::Array<float> offsets;
        text->getGlyphPositions (juce::String::charToString (first) + juce::String::charToString (second), glyphNumbers, offsets);
        return offsets.size() > 1 ? offsets[1] : 0.0f;
    }

    float advanceOf (juce::juce_wchar c)
    {
        juce::Array<int> glyphNumbers;
        juce::Array<float> offsets;
        text->getGlyphPositions (juce::String::charToString (c), glyphNumbers, offsets);
        return offsets.size() > 1 ? offsets[1] : 0.0f;
    }

    static constexpr float signHeight = 1.2f;   // in cap heights of the text
    static constexpr float signSpacing = 0.06f; // extra room each side, in cap heights

    juce::Typeface::Ptr text, signs;
    float textCapHeight;
    juce::Array<juce::juce_wchar> loaded;
};

juce::Typeface::Ptr embeddedFace (const void* textData, int textSize, const void* signData, int signSize)
{
    return new TextFaceWithMusicSigns (juce::Typeface::createSystemTypefaceFor (textData, (size_t) textSize),
                                       juce::Typeface::createSystemTypefaceFor (signData, (size_t) signSize));
}
} // namespace

juce::Typeface::Ptr makeEmbeddedFace (bool bold)
{
    using namespace WendralEditorData;
    return bold ? embeddedFace (OpenSansBold_ttf, OpenSansBold_ttfSize, DejaVuSansBold_ttf, DejaVuSansBold_ttfSize)
                : embeddedFace (OpenSansRegular_ttf, OpenSansRegular_ttfSize, DejaVuSans_ttf, DejaVuSans_ttfSize);
}

namespace
{
struct EmbeddedFaces
{
    juce::Typeface::Ptr regular = makeEmbeddedFace (false);
    juce::Typeface::Ptr bold = makeEmbeddedFace (true);
};

const EmbeddedFaces& embeddedFaces()
{
    static const EmbeddedFaces faces;
    return faces;
}
} // namespace

bool skinUsesSystemFont()
{
    static const bool present = juce::Font::findAllTypefaceNames().contains (systemFamily);
    return present;
}

juce::Font skinFont (float height, bool bold)
{
    if (skinUsesSystemFont())
        return juce::Font (systemFamily, height, bold ? juce::Font::bold : juce::Font::plain);

    const auto& faces = embeddedFaces();
    juce::Font font (bold ? faces.bold : faces.regular);
    font.setHeight (height);
    font.setHorizontalScale (embeddedWidthScale);
    return font;
}
} // namespace mirn
