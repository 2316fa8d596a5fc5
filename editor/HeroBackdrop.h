#pragma once

// The picture behind the hero area: the embedded picture cropped to the hero's
// shape and shaded towards its left edge, made at the window's width the first
// time it is drawn at that width (a window being dragged to other sizes shows
// a stretched image of itself meanwhile, see LiveResizeCache). Message thread
// only; making it allocates.

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirn
{
class HeroBackdrop
{
public:
    HeroBackdrop();

    void setWidth (int windowWidth) noexcept { wantedWidth = windowWidth; }

    // Fills area (window pixels); a backdrop made for it is copied as it is.
    void draw (juce::Graphics&, juce::Rectangle<float> area);

private:
    void make();

    juce::Image picture, backdrop;
    int madeWidth = 0, wantedWidth = 0;
};
} // namespace mirn
