#pragma once

// Every colour the editor draws, named once. The first group is shared by the
// skin, the Flight path pad and every page; the others belong to one part of
// the window each. A colour two parts share is named after its first use.
// Drawing code takes its colours from here or from the skin's colour ids,
// never from numbers typed inline.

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

// The skin: menus, text fields and slider text boxes.
inline const juce::Colour menuHighlight { 0xff314769 };
inline const juce::Colour textHighlight { 0xff354969 };
inline const juce::Colour textBoxBackground { 0xff0d1421 };
inline const juce::Colour inset { 0xff0c1220 };          // combo box bodies, the library's background

// The skin: buttons.
inline const juce::Colour buttonOnBottom { 0xff302722 };
inline const juce::Colour buttonOnTop { 0xff483a30 };
inline const juce::Colour buttonOffBottom { 0xff131b2b };
inline const juce::Colour buttonOffTop { 0xff222e42 };
inline const juce::Colour buttonActiveTop { 0xff354766 };
inline const juce::Colour buttonOutline { 0xff37455e };  // also the outlines of the step cells
inline const juce::Colour buttonText { 0xffd5deef };
inline const juce::Colour disabledText { 0xff788398 };

// The skin: linear sliders and knobs.
inline const juce::Colour linearTrack { 0xff34435c };
inline const juce::Colour thumbShadow { 0xff090d16 };
inline const juce::Colour knobShadowInner { 0xff000208 };
inline const juce::Colour knobShadowOuter { 0x00020509 };
inline const juce::Colour tickUnlit { 0xff627089 };
inline const juce::Colour arcTrack { 0xff303c51 };
inline const juce::Colour knobBodyTopLeft { 0xff090e16 };
inline const juce::Colour knobBodyBottomRight { 0xff566078 };
inline const juce::Colour knobWell { 0xff050911 };
inline const juce::Colour capTopLeft { 0xffc7cfdd };
inline const juce::Colour capBottomRight { 0xff121824 };
inline const juce::Colour capStop1 { 0xff56627a };
inline const juce::Colour capStop2 { 0xff232c40 };
inline const juce::Colour capStop3 { 0xff707e97 };
inline const juce::Colour capFaceLight { 0xff48546c };
inline const juce::Colour capFaceMiddle { 0xff293448 };
inline const juce::Colour pointerShadow { 0xff111822 };

// The window: hero, sound page boxes, output meters.
inline const juce::Colour heroLine { 0x664a6289 };
inline const juce::Colour backdropShade { 0xe5090f1b };
inline const juce::Colour backdropMiddle { 0xa5070d19 };
inline const juce::Colour backdropClear { 0x00080d1a };
inline const juce::Colour boxTop { 0xff1a2539 };
inline const juce::Colour pageFill { 0xff151f31 };       // the Chords and Steps pages, the middle of a box
inline const juce::Colour boxBottom { 0xff101724 };      // also the dark side of a knob cap's face
inline const juce::Colour boxOutline { 0xff303e55 };
inline const juce::Colour segmentOff { 0xff344158 };

// The Flight path pad.
inline const juce::Colour padTopLeft { 0xce121c33 };
inline const juce::Colour padBottomRight { 0xee080e1a };
inline const juce::Colour padRestingBorder { 0x885d769b };
inline const juce::Colour padGridDots { 0x907492bb };
inline const juce::Colour padFrameLines { 0x50496692 };

// The performance keyboard.
inline const juce::Colour whiteKeyBase { 0xffb5c3c0 };
inline const juce::Colour blackKeyBase { 0xff152027 };
inline const juce::Colour keyInk { 0xff30384a };          // white-key edges and octave names
inline const juce::Colour whiteKeyTop { 0xffdadfe9 };     // the white-key gradient, top to bottom
inline const juce::Colour whiteKeyAt28 { 0xffe6ebf3 };
inline const juce::Colour whiteKeyAt89 { 0xfff9f8f6 };
inline const juce::Colour whiteKeyBottom { 0xff949cad };
inline const juce::Colour blackKeyShadow { 0x4304070e };
inline const juce::Colour blackKeyBody { 0xff070b12 };
inline const juce::Colour blackKeyTopHigh { 0xff121927 };
inline const juce::Colour blackKeyTopLow { 0xff3d485c };
inline const juce::Colour blackKeyTopEdge { 0x709aa6c0 };
inline const juce::Colour keyDownDot { 0xff39281b };

// The Chords page.
inline const juce::Colour chordsCaption { 0xffc0cde1 };

// The library and the favourite star.
inline const juce::Colour muted { 0xffbac7dc };           // also the outline of an unmarked star
inline const juce::Colour bright { 0xfff6f5f2 };
inline const juce::Colour currentRow { 0xff30384b };
inline const juce::Colour selectedRow { 0xff202d48 };
inline const juce::Colour oddRow { 0xff151e30 };
inline const juce::Colour evenRow { 0xff111a2b };

// The Steps page and its cells.
inline const juce::Colour stepsLabel { 0xffbdcde3 };      // captions, step numbers, names of silent steps
inline const juce::Colour stepsNoteText { 0xfffffff0 };   // names of sounding steps
inline const juce::Colour cellSoundingBottom { 0xff223552 };
inline const juce::Colour cellRestBottom { 0xff0e1929 };
inline const juce::Colour cellInactiveBottom { 0xff131e2f };
inline const juce::Colour cellSilentTint { 0xff283c5a };
inline const juce::Colour cellInactiveNumber { 0xff7c8da8 };
inline const juce::Colour velocityTrack { 0xff475977 };
} // namespace mirn::palette

// The maker's about box, which each product shows in its own accent.
namespace talvence::palette
{
inline const juce::Colour nameText { 0xffeeeef5 };
inline const juce::Colour makerText { 0xffb5b1c2 };
inline const juce::Colour cardBase { 0xff0a0d13 };
inline const juce::Colour glassBase { 0xff0a0a11 };
inline const juce::Colour glassText { 0xfff0eff5 };
} // namespace talvence::palette
