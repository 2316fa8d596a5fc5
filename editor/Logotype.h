#pragma once

// The product word and the maker's emblem as line drawings, for the editor's
// header and hero. Message thread; builds a small path on each call.

#include <juce_graphics/juce_graphics.h>

namespace mirn
{
// "WENDRAL" in single strokes, 40 units high, its top-left corner at the origin.
juce::Path productLogotype();

// A ringed orb about 24 units across, centred on the origin.
juce::Path makerEmblem();
} // namespace mirn
