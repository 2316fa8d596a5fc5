#pragma once

// How the editor reaches the window. At rest it is an image of the editor at
// the window's pixel size: a repaint draws what changed into the image, and
// the window is given the image. While the window's size is being dragged
// (sizes that follow each other within restMs), that image, made at the size
// the drag started from, is stretched to each new size; once the size has
// rested, the editor is painted afresh at its new size. So a drag costs a
// stretched image per step, not a whole new picture. Message thread only.

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirn
{
class LiveResizeCache : public juce::CachedComponentImage, private juce::Timer
{
public:
    static constexpr int restMs = 150;

    explicit LiveResizeCache (juce::Component& owner);

    // The owner's size changed (from its resized()).
    void sizeChanged();
    bool isStretching() const noexcept { return stretching; }

    void paint (juce::Graphics&) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>&) override;
    void releaseResources() override;

private:
    void timerCallback() override;

    juce::Component& owner;
    juce::Image image;
    juce::RectangleList<int> validArea;
    juce::Rectangle<int> paintedBounds; // the owner's size when the image was last painted at rest
    bool stretching = false;

    JUCE_DECLARE_NON_COPYABLE (LiveResizeCache)
};
} // namespace mirn
