#pragma once

// The colours that the skin, the Flight path pad and every panel share.
// Panels take their colours from here or from the skin's colour ids, never
// from numbers typed inline.

#include <juce_graphics/juce_graphics.h>

namespace mirn::palette
{
inline const juce::Colour text { 0xfff7f6f1 };      // off-white
inline const juce::Colour amber { 0xffffc887 };     // on state, thumbs, tab icons when on
inline const juce::Colour blue { 0xff9ec4ff };      // focus, tracks, value text
inline const juce::Colour outline { 0xff32415b };   // outlines, disabled
inline const juce::Colour soft { 0xffb5c1d6 };      // soft text
inline const juce::Colour deep { 0xff090e19 };      // deep background
inline const juce::Colour panel { 0xff121b2b };     // panel background
} // namespace mirn::palette
