#pragma once

// The Steps page's own colours, beside the shared palette (amber and blue).

#include <juce_graphics/juce_graphics.h>

namespace mirn::stepsColours
{
inline const juce::Colour panel { 0xff151f31 };    // the page's background
inline const juce::Colour label { 0xffbdcde3 };    // captions, step numbers, names of silent steps
inline const juce::Colour outline { 0xff37455e };  // cell outlines
inline const juce::Colour noteText { 0xfffffff0 }; // names of sounding steps
} // namespace mirn::stepsColours
