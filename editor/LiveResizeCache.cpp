/*
 * Keeps the owner's picture in an image and tracks which part of it is still good. Repaints shrink
 * that part through invalidate, and paint redraws the remainder before handing the image on.
 * sizeChanged switches paint to stretching the old image, and the timer switches it back after the
 * last change.
 */
#include "LiveResizeCache.h"

namespace mirn
{
LiveResizeCache::LiveResizeCache (juce::Component& c) : owner (c) {}

void LiveResizeCache::sizeChanged()
{
    // Before anything was painted there is nothing to stretch, and a layout
    // at the size already painted changes no size.
    if (image.isNull() || (! stretching && owner.getLocalBounds() == paintedBounds))
        return;
    stretching = true;
    // Starting a running timer begins its wait again, so the 150 ms count from the latest size.
    startTimer (restMs);
}

void LiveResizeCache::timerCallback()
{
    // JUCE timers repeat, so this one has to be stopped by hand.
    stopTimer();
    stretching = false;
    owner.repaint();
}

void LiveResizeCache::paint (juce::Graphics& g)
{
    const auto bounds = owner.getLocalBounds();

    if (stretching)
    {
        const juce::Graphics::ScopedSaveState saved (g);
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
        g.drawImage (image, bounds.toFloat());
        return;
    }

    const float scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto imageBounds = bounds * scale;
    // At a scale of 1.5 a 980 by 660 editor needs 1470 by 990 pixels; an image of another size is
    // replaced and nothing in it counts as valid.
    if (image.isNull() || image.getBounds() != imageBounds)
    {
        image = juce::Image (owner.isOpaque() ? juce::Image::RGB : juce::Image::ARGB, juce::jmax (1, imageBounds.getWidth()),
                             juce::jmax (1, imageBounds.getHeight()), ! owner.isOpaque());
        validArea.clear();
    }

    if (! validArea.containsRectangle (bounds))
    {
        juce::Graphics imageGraphics (image);
        auto& context = imageGraphics.getInternalContext();
        context.addTransform (juce::AffineTransform::scale (scale));
        // Clipping out what is still good confines the painting to the changed parts.
        for (const auto& valid : validArea)
            context.excludeClipRectangle (valid);
        if (! owner.isOpaque())
        {
            context.setFill (juce::Colours::transparentBlack);
            context.fillRect (bounds, true);
            context.setFill (juce::Colours::black);
        }
        // Painted without the owner's alpha, which the final draw applies; otherwise it would
        // count twice.
        owner.paintEntireComponent (imageGraphics, true);
    }
    validArea = bounds;
    paintedBounds = bounds;

    g.setColour (juce::Colours::black.withAlpha (owner.getAlpha()));
    g.drawImageTransformed (image, juce::AffineTransform::scale ((float) bounds.getWidth() / (float) image.getWidth(),
                                                                 (float) bounds.getHeight() / (float) image.getHeight()),
                            false);
}

bool LiveResizeCache::invalidateAll()
{
    // Returning true lets the repaint go on to the window.
    validArea.clear();
    return true;
}

bool LiveResizeCache::invalidate (const juce::Rectangle<int>& area)
{
    validArea.subtract (area);
    return true;
}

void LiveResizeCache::releaseResources() { image = {}; }
} // namespace mirn
