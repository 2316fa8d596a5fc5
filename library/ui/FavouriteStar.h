#pragma once

// The five-pointed favourite mark: filled when a sound is a favourite,
// outlined otherwise. The library rows and the editor's star button draw the
// same shape. Message thread only; builds a small path each call.

#include <juce_graphics/juce_graphics.h>

namespace mirn
{
inline juce::Path favouriteStar (juce::Point<float> centre)
{
    juce::Path star;
    star.addStar (centre, 5, 4.2f, 9.2f);
    return star;
}
} // namespace mirn
