/*
 * Builds two paths meant to be stroked, not filled: letters set side by side by advancing x, and a
 * circle crossed by a tilted ellipse.
 */
#include "Logotype.h"

#include <initializer_list>

namespace mirn
{
namespace
{
constexpr float capHeight = 40.0f;
constexpr float letterGap = 11.0f;

// Starts a sub-path of its own, so no line joins it to what was drawn before, and leaves it open.
// Only x is shifted; y is already measured from the letter's top.
void polyline (juce::Path& p, float x, std::initializer_list<juce::Point<float>> points)
{
    bool first = true;
    for (auto point : points)
    {
        if (first)
            p.startNewSubPath (x + point.x, point.y);
        else
            p.lineTo (x + point.x, point.y);
        first = false;
    }
}
} // namespace

juce::Path productLogotype()
{
    const float h = capHeight, m = capHeight * 0.5f;
    juce::Path p;
    float x = 0.0f;

    polyline (p, x, { { 0, 0 }, { 7, h }, { 14, 12 }, { 21, h }, { 28, 0 } });   // W
    // Each advance is the letter's width plus the gap: E starts at 39, N at 72 and L, the last, at
    // 216, which makes the word 236 wide.
    x += 28.0f + letterGap;
    polyline (p, x, { { 22, 0 }, { 0, 0 }, { 0, h }, { 22, h } });               // E
    polyline (p, x, { { 0, m }, { 17, m } });
    x += 22.0f + letterGap;
    polyline (p, x, { { 0, h }, { 0, 0 }, { 24, h }, { 24, 0 } });               // N
    x += 24.0f + letterGap;
    p.startNewSubPath (x, 0.0f);                                                 // D
    p.lineTo (x + 9.0f, 0.0f);
    // With both handles at 30 the curve reaches only 24.75, within the 26 allowed for this letter.
    p.cubicTo (x + 30.0f, 0.0f, x + 30.0f, h, x + 9.0f, h);
    p.lineTo (x, h);
    // Closing the shape draws the stem.
    p.closeSubPath();
    x += 26.0f + letterGap;
    p.startNewSubPath (x, h);                                                    // R
    p.lineTo (x, 0.0f);
    p.lineTo (x + 12.0f, 0.0f);
    p.cubicTo (x + 26.0f, 0.0f, x + 26.0f, 22.0f, x + 12.0f, 22.0f);
    p.lineTo (x, 22.0f);
    polyline (p, x, { { 11, 22 }, { 24, h } });
    x += 24.0f + letterGap;
    polyline (p, x, { { 0, h }, { 13, 0 }, { 26, h } });                         // A
    polyline (p, x, { { 5, 26 }, { 21, 26 } });
    x += 26.0f + letterGap;
    polyline (p, x, { { 0, 0 }, { 0, h }, { 20, h } });                          // L
    return p;
}

juce::Path makerEmblem()
{
    juce::Path p;
    p.addEllipse (-7.0f, -7.0f, 14.0f, 14.0f);
    juce::Path ring;
    ring.addEllipse (-12.0f, -3.5f, 24.0f, 7.0f);
    // Turns about the origin, which keeps the ring centred on the orb; the negative angle lifts
    // its right end.
    ring.applyTransform (juce::AffineTransform::rotation (-0.45f));
    p.addPath (ring);
    return p;
}
} // namespace mirn
