#pragma once

// The five-pointed favourite mark that the header's star button and the
// library's rows draw: filled amber for a favourite, a pale outline otherwise.
// Message thread only; builds one small path per call.

#include <juce_graphics/juce_graphics.h>

namespace mirn
{
void drawFavouriteStar (juce::Graphics&, juce::Point<float> centre, bool favourite);
} // namespace mirn
