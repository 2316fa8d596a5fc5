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

struct EmbeddedFaces
{
    juce::Typeface::Ptr regular = juce::Typeface::createSystemTypefaceFor (WendralEditorData::OpenSansRegular_ttf,
                                                                           WendralEditorData::OpenSansRegular_ttfSize);
    juce::Typeface::Ptr bold = juce::Typeface::createSystemTypefaceFor (WendralEditorData::OpenSansBold_ttf,
                                                                        WendralEditorData::OpenSansBold_ttfSize);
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
