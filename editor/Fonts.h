#pragma once

// The editor's one source of fonts. Every text is drawn in "Segoe UI" where
// the system has it; elsewhere in the free font embedded in the binary, which
// has close metrics. Message thread only.

#include <juce_graphics/juce_graphics.h>

namespace mirn
{
juce::Font skinFont (float height, bool bold = false);

// True when the system's "Segoe UI" is used rather than the embedded font.
bool skinUsesSystemFont();

// A new instance of the embedded face, with the music signs from the second
// embedded face; skinFont shares one of each for the whole program.
juce::Typeface::Ptr makeEmbeddedFace (bool bold);
} // namespace mirn
