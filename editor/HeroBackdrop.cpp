/*
 * Builds the hero picture for one window width, scaled, cropped and shaded, then copies it
 * unscaled while the area to fill stays within a pixel of its size.
 */
#include "HeroBackdrop.h"

#include "Palette.h"
#include "WendralEditorData.h"

namespace mirn
{
HeroBackdrop::HeroBackdrop()
    : picture (juce::ImageCache::getFromMemory (WendralEditorData::hero_png, WendralEditorData::hero_pngSize))
{
}

void HeroBackdrop::make()
{
    // Kept before the clamp below, so draw compares it with wantedWidth as that was given.
    madeWidth = wantedWidth;
    const int w = juce::jmax (madeWidth, 2);
    const int h = juce::roundToInt (w * 184.0 / 980.0);
    // Opaque, so drawing it copies pixels rather than blending them.
    backdrop = juce::Image (juce::Image::RGB, w, h, true);

    juce::Graphics g (backdrop);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    if (picture.isValid())
        g.drawImage (picture, juce::Rectangle<float> ((float) w, (float) h), juce::RectanglePlacement::fillDestination);

    // Both ends have y 0, so the shade runs sideways only; at width 980 it ends near x 456.
    juce::ColourGradient gradient (palette::backdropShade, 0.0f, 0.0f, palette::backdropClear, 0.465f * (float) w, 0.0f,
                                   false);
    gradient.addColour (0.74, palette::backdropMiddle);
    g.setGradientFill (gradient);
    g.fillAll();
}

void HeroBackdrop::draw (juce::Graphics& g, juce::Rectangle<float> area)
{
    if (madeWidth != wantedWidth || backdrop.isNull())
        make();

    const auto pixels = area.toNearestInt();
    // A pixel's difference is rounding: a 1000 by 673 window gives a scale of 1.0197 and an area
    // 999 wide, against a backdrop of 1000.
    if (std::abs (pixels.getWidth() - backdrop.getWidth()) <= 1 && std::abs (pixels.getHeight() - backdrop.getHeight()) <= 1)
    {
        g.drawImageAt (backdrop, pixels.getX(), pixels.getY());
        return;
    }

    // A window wider than the design's shape (bands at its sides) stretches it.
    g.drawImage (backdrop, area);
}
} // namespace mirn
