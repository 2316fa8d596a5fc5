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
} // namespace mirn
