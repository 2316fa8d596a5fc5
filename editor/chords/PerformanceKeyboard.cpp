/*
 * Draws a piano keyboard that marks the tonic and scale and lights the notes the processor holds,
 * while the JUCE base class plays mouse presses into the processor's keyboardState.
 * updateFromProcessor() polls the held notes and the tonic and scale choices, and repaints just
 * the changed keys unless the markers moved. updateKeyboardRange() separately turns the size and
 * octave choices into a note range and key width. The drawing methods are called by the base class
 * and work from the stored tonic, scale mask and notes.
 */
#include "PerformanceKeyboard.h"

#include "editor/Fonts.h"
#include "editor/Palette.h"

#include <algorithm>

namespace
{
namespace palette = mirn::palette;
using Harmony = mirn::HarmonyEngine;

// Both colours have a second use: amber also fills keys that are down, and blue also tints keys
// under the mouse.
const juce::Colour tonicMarker = palette::amber;
const juce::Colour scaleMarker = palette::blue;


// "keyboardKeys" in choice order: how many keys, and the lowest one at "Centre".
struct KeyboardSize
{
    int keys;
    int lowestAtCentre;
};

constexpr KeyboardSize keyboardSizes[] = {
    { 25, 48 }, { 37, 48 }, { 49, 36 }, { 61, 24 }, { 73, 24 }, { 76, 28 }, { 88, 21 }, { 128, 0 },
};
// Ties the table's length to the number of choices, so an index from readChoice() stays inside it.
static_assert (std::size (keyboardSizes) == Harmony::choiceCounts[Harmony::keyboardKeys]);

constexpr int centreOctave = 2; // the "Centre" index of "keyboardOctave"

// Heights of the octave names under the C keys.
constexpr float nameHeight = 12.0f, smallestNameHeight = 9.0f, stackedNameHeight = 10.0f;
constexpr float keyboardWidth = 718.0f;

int readChoice (const std::atomic<float>* value, int kind)
{
    // The clamp matters because callers use the result to index keyboardSizes and the scale
    // catalogue.
    return std::clamp ((int) value->load (std::memory_order_relaxed), 0, Harmony::choiceCounts[kind] - 1);
}
} // namespace

PerformanceKeyboard::PerformanceKeyboard (MirnProcessor& owner)
    : juce::MidiKeyboardComponent (owner.keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard),
      processor (owner)
{
    // These pointers must be set before updateFromProcessor() at the end of the constructor, which
    // loads through them.
    const auto raw = [this] (int kind)
    { return processor.parameters.getRawParameterValue (Harmony::parameterId (Harmony::firstChoice + kind)); };
    tonicValue = raw (Harmony::tonic);
    scaleValue = raw (Harmony::scale);
    keysValue = raw (Harmony::keyboardKeys);
    octaveValue = raw (Harmony::keyboardOctave);

    setScrollButtonsVisible (false);
    // Note 60 is named C4, which makes note 0 C-1 in drawOctaveName().
    setOctaveForMiddleC (4);
    // With true, the velocity depends on how far down the key the mouse lands, scaled by 0.76.
    setVelocity (0.76f, true);
    setColour (whiteNoteColourId, palette::whiteKeyBase);
    setColour (blackNoteColourId, palette::blackKeyBase);
    setColour (keyDownOverlayColourId, palette::amber.withMultipliedAlpha (0.82f));
    setColour (mouseOverKeyOverlayColourId, palette::blue.withMultipliedAlpha (0.48f));
    setName ("Performance keyboard");
    setTitle ("Performance keyboard");
    updateFromProcessor();
}

void PerformanceKeyboard::updateFromProcessor()
{
    mirn::NoteSet notes;
    notes.words[0] = processor.heldNotesMask[0].load (std::memory_order_relaxed);
    notes.words[1] = processor.heldNotesMask[1].load (std::memory_order_relaxed);
    const int newTonic = readChoice (tonicValue, Harmony::tonic);
    const int newScale = readChoice (scaleValue, Harmony::scale);

    const bool markersChanged = newTonic != tonic || newScale != scaleIndex;
    if (! markersChanged && notes == soundingNotes)
        return;

    // This compares with the old index, so scaleIndex may be overwritten only afterwards;
    // otherwise the mask would stay that of the old scale.
    if (newScale != scaleIndex)
        scaleMask = mirn::scaleCatalogue()[(size_t) newScale].mask();
    scaleIndex = newScale;
    tonic = newTonic;

    mirn::NoteSet changed;
    // XOR keeps the notes found in just one of the sets: from 60 and 64 to 60 and 67 it leaves 64
    // and 67, so key 60 is not redrawn.
    changed.words[0] = notes.words[0] ^ soundingNotes.words[0];
    changed.words[1] = notes.words[1] ^ soundingNotes.words[1];
    soundingNotes = notes;

    // A new tonic or scale can move the markers across the whole keyboard, so single keys are not
    // enough.
    if (markersChanged)
        repaint();
    else
        repaintKeys (changed);
}

void PerformanceKeyboard::repaintKeys (mirn::NoteSet changed)
{
    // A negative note ends the loop, so an empty set repaints nothing. Notes outside the shown
    // range are skipped, as they have no key on screen.
    for (int note = changed.lowest(); note >= 0; note = changed.nextAbove (note))
        if (note >= getRangeStart() && note <= getRangeEnd())
            repaint (getRectangleForKey (note).expanded (2.0f).getSmallestIntegerContainer()); // with a black key's shadow
}

void PerformanceKeyboard::updateKeyboardRange (juce::Component& octaveBox)
{
    const int sizeIndex = readChoice (keysValue, Harmony::keyboardKeys);
    const int octave = readChoice (octaveValue, Harmony::keyboardOctave);
    if (sizeIndex == shownKeys && octave == shownOctave)
        return;
    shownKeys = sizeIndex;
    shownOctave = octave;

    const auto [keys, centre] = keyboardSizes[sizeIndex];
    // Octaves shift by 12 around index 2, and the range is held within notes 0 to 127. At index 0,
    // 37 keys start at 48 - 24 = 24 and end at 60, while 88 keys would start at 21 - 24 = -3 and
    // are moved up to 0.
    const int wanted = centre + 12 * (octave - centreOctave);
    const int lowest = wanted < 0 ? 0 : std::min (wanted, 128 - keys);
    const int highest = lowest + keys - 1;

    // The width is shared among the white keys, as the black ones overlap them. 25 keys from note
    // 48 have 15 white ones, 718 / 15 = 47.9 wide; 128 keys have 75, 9.6 wide.
    int whiteKeys = 0;
    for (int note = lowest; note <= highest; ++note)
        if (! juce::MidiMessage::isMidiNoteBlack (note))
            ++whiteKeys;

    // The range goes first, because setLowestVisibleKey() clamps to the range in force.
    setAvailableRange (lowest, highest);
    setLowestVisibleKey (lowest);
    setKeyWidth (keyboardWidth / (float) whiteKeys);
    // 128 keys start at note 0 whatever the octave, so the choice would have no effect.
    octaveBox.setEnabled (keys != 128);
}

//==============================================================================
juce::Colour PerformanceKeyboard::markerColour (int note) const
{
    // Bit 0 of the mask stands for the tonic. Note 66 with tonic 2 gives 64, pitch class 4, so bit
    // 4 decides. A note below the tonic gives a negative difference, which pitchClass() has to
    // wrap.
    const int pc = mirn::pitchClass (note - tonic);
    if (((scaleMask >> pc) & 1) == 0)
        return juce::Colours::transparentBlack;
    return pc == 0 ? tonicMarker : scaleMarker;
}

void PerformanceKeyboard::drawWhiteNote (int note, juce::Graphics& g, juce::Rectangle<float> area, bool isDown,
                                         bool isOver, juce::Colour, juce::Colour)
{
    // isDown comes from the base class and soundingNotes from the processor's held notes; either
    // one lights the key.
    const bool down = isDown || soundingNotes.contains (note);
    const auto marker = markerColour (note);
    // Down wins over hover, and hover over the scale marker. An idle key outside the scale gets a
    // transparent tint, and its amount of 0 leaves the base colours unchanged.
    const auto tint = down ? tonicMarker : isOver ? scaleMarker : marker;
    const float amount = tint.isTransparent() ? 0.0f : down ? 0.94f : isOver ? 0.58f : 0.26f;
    const auto mix = [tint, amount] (juce::Colour c) { return c.interpolatedWith (tint, amount); };

    juce::ColourGradient gradient = juce::ColourGradient::vertical (mix (palette::whiteKeyTop), area.getY(),
                                                                    mix (palette::whiteKeyBottom), area.getBottom());
    gradient.addColour (0.28, mix (palette::whiteKeyAt28));
    gradient.addColour (0.89, mix (palette::whiteKeyAt89));
    g.setGradientFill (gradient);
    g.fillRect (area);

    g.setColour (palette::keyInk);
    g.fillRect (area.withWidth (1.0f));

    if (note % 12 == 0)
        drawOctaveName (g, note, area);

    drawMarkerAndDot (g, area, marker, down);
}

// Every C carries its name: in the 12-unit font where the key is wide enough,
// smaller on narrower keys (88 keys), and on keys too narrow even for that
// (128 keys) the letter above the octave number.
void PerformanceKeyboard::drawOctaveName (juce::Graphics& g, int note, juce::Rectangle<float> key) const
{
    const auto name = juce::MidiMessage::getMidiNoteName (note, true, true, getOctaveForMiddleC());
    // Trimming 5 units keeps the name clear of the 3-unit marker stripe at the bottom.
    const auto area = key.toNearestInt().withTrimmedBottom (5);
    const float room = (float) area.getWidth() - 1.0f;   // beside the key's edge line

    auto font = mirn::skinFont (nameHeight);
    const float width = font.getStringWidthFloat (name);
    // Shrinks in proportion: a name 16 wide with room for 13 gets height 12 * 13 / 16 = 9.75.
    // Below 9 the height stops shrinking, so the name may still be too wide and is measured again.
    if (width > room)
        font.setHeight (juce::jmax (smallestNameHeight, nameHeight * room / width));
    g.setColour (palette::keyInk);

    if (font.getStringWidthFloat (name) <= room)
    {
        g.setFont (font);
        g.drawText (name, area, juce::Justification::centredBottom, false);
        return;
    }

    font.setHeight (stackedNameHeight);
    // For C-1 this gives -1. If even that is too wide, the key stays without a name.
    const auto octave = name.fromFirstOccurrenceOf ("C", false, false);
    if (font.getStringWidthFloat (octave) > room)
        return;
    g.setFont (font);
    g.drawText (octave, area, juce::Justification::centredBottom, false);
    g.drawText ("C", area.withTrimmedBottom (juce::roundToInt (font.getHeight() * 0.95f)), juce::Justification::centredBottom, false);
}

void PerformanceKeyboard::drawBlackNote (int note, juce::Graphics& g, juce::Rectangle<float> area, bool isDown,
                                         bool isOver, juce::Colour)
{
    const bool down = isDown || soundingNotes.contains (note);
    const float x = area.getX(), y = area.getY(), width = area.getWidth(), height = area.getHeight();

    g.setColour (palette::blackKeyShadow);
    // The shadow reaches 2 units past the right and bottom edges, which is why repaintKeys()
    // widens its area by 2. The max calls keep sizes from going negative on very narrow keys.
    g.fillRoundedRectangle (x, y + 2.0f, std::max (width + 2.0f, 0.0f), std::max (height, 0.0f), 1.8f);
    g.setColour (palette::blackKeyBody);
    g.fillRoundedRectangle (area, 1.8f);

    const float topX = x + 1.4f;
    const float topWidth = std::max (width - 2.8f, 0.0f);
    // The top of a pressed key ends 2 units above the key's bottom instead of 5, so it looks
    // pushed in.
    const float topHeight = std::max (height - (down ? 2.0f : 5.0f), 0.0f);
    const auto low = down ? tonicMarker : isOver ? scaleMarker : palette::blackKeyTopLow;
    g.setGradientFill (juce::ColourGradient::vertical (palette::blackKeyTopHigh, y, low, y + topHeight));
    g.fillRoundedRectangle (topX, y, topWidth, topHeight, 1.4f);

    g.setColour (palette::blackKeyTopEdge);
    g.fillRect (topX, y + topHeight - 1.0f, topWidth, 1.0f);

    // Drawn last, since the top of a pressed key would otherwise cover 1 unit of the 3-unit
    // stripe.
    drawMarkerAndDot (g, area, markerColour (note), down);
}

void PerformanceKeyboard::drawMarkerAndDot (juce::Graphics& g, juce::Rectangle<float> area, juce::Colour marker,
                                            bool down) const
{
    if (! marker.isTransparent())
    {
        const float stripe = std::min (area.getHeight(), 3.0f);
        g.setColour (marker);
        g.fillRect (area.getX() + 1.0f, area.getBottom() - stripe, std::max (area.getWidth() - 2.0f, 0.0f), stripe);
    }

    if (down)
    {
        // The dot scales with the key between two limits: a width of 9.6 gives a radius of 1.5,
        // and from 20 up it stays at 3.2.
        const float radius = juce::jlimit (1.0f, 3.2f, area.getWidth() * 0.16f);
        const auto centre = juce::Point<float> (area.getCentreX(), area.getY() + area.getHeight() * 0.72f);
        g.setColour (palette::keyDownDot);
        g.fillEllipse (juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre));
    }
}
