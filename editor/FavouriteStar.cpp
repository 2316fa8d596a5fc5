/*
 * Builds one star path around the centre and either fills or strokes it; the stroke straddles the
 * path's edge, so the outline reaches slightly beyond the filled shape.
 */
#include "FavouriteStar.h"

#include "Palette.h"

namespace mirn
{
namespace
{
constexpr float innerRadius = 4.2f, outerRadius = 9.2f, outlineWidth = 1.3f;
} // namespace

void drawFavouriteStar (juce::Graphics& g, juce::Point<float> centre, bool favourite)
{
    juce::Path star;
    star.addStar (centre, 5, innerRadius, outerRadius);
    if (favourite)
    {
        g.setColour (palette::amber);
        g.fillPath (star);
    }
    else
    {
        g.setColour (palette::muted);
        g.strokePath (star, juce::PathStrokeType (outlineWidth));
    }
}
} // namespace mirn
