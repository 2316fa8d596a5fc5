/*
 * Draws one sequencer step and turns a vertical drag on it into changes of its velocity parameter.
 * show() supplies the state to draw; a drag takes its starting velocity from the parameter, writes
 * the new one through velocityDrag and copies it into look for the repaint. mouseDrag() begins the
 * gesture once the threshold is passed, and endDrag() closes it on mouse up or at the next press.
 * The callbacks tell the owner of a drag's start, of velocity changes and of double-clicks.
 */
#include "Cell.h"

#include "editor/Fonts.h"
#include "editor/Palette.h"

namespace
{
namespace palette = mirn::palette;

constexpr int dragThreshold = 3; // pixels before a drag sets the velocity
constexpr int maxVelocity = 127;
constexpr int middleCOctave = 4; // note 60 is "C4"

// Visible together with every parent. Unlike isShowing() this does not ask
// for a desktop window, so a page that is not on screen yet behaves the same.
bool visibleWithParents (const juce::Component& component)
{
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
        if (! c->isVisible())
            return false;
    return true;
}
} // namespace

SequencePanel::Cell::Cell (int stepIndex, juce::RangedAudioParameter& velocity)
    : juce::Button ("Step " + juce::String (stepIndex + 1)), index (stepIndex), velocityParameter (velocity)
{
    setTitle (getName());
    setTooltip ("Drag up or down for velocity. Double-click for rest or note. Dots show repeated hits.");
}

void SequencePanel::Cell::show (const Look& newLook)
{
    // An unchanged look costs no repaint, so this can be called often.
    if (newLook == look)
        return;
    look = newLook;
    repaint();
}

void SequencePanel::Cell::endDrag()
{
    // Runs even if no drag got past the threshold; only the repaint depends on dragging.
    velocityDrag.end();
    if (dragging)
    {
        dragging = false;
        repaint();
    }
}

juce::String SequencePanel::Cell::centreText() const
{
    if (dragging)
        return juce::String (look.velocity);
    if (look.velocity <= 0)
        return "-";
    // The note is limited to the MIDI range before it is named: 61 gives "C#4", with sharps and
    // the octave.
    return juce::MidiMessage::getMidiNoteName (juce::jlimit (0, 127, look.note), true, true, middleCOctave);
}

int SequencePanel::Cell::parameterVelocity() const
{
    // Rounded to whole units, so that comparing it with a drag's integer velocity is exact.
    return juce::roundToInt (velocityParameter.convertFrom0to1 (velocityParameter.getValue()));
}

void SequencePanel::Cell::mouseDown (const juce::MouseEvent& e)
{
    // Closes a drag whose mouse up never arrived, before a new one can begin.
    endDrag();
    juce::Button::mouseDown (e);
}

void SequencePanel::Cell::mouseDrag (const juce::MouseEvent& e)
{
    juce::Button::mouseDrag (e);
    // Also stops writing if the cell or one of its parents is hidden during the drag.
    if (! e.mods.isLeftButtonDown() || ! visibleWithParents (*this))
        return;

    // Negative when the mouse moves up. From velocity 100, 10 pixels up give 100 - (-10) = 110,
    // and 40 up give 140, limited to 127.
    const int distance = e.getDistanceFromDragStartY();
    if (! dragging)
    {
        if (std::abs (distance) < dragThreshold)
            return;
        // Runs before the starting velocity is read, so a change the callback makes to the
        // parameter is counted.
        if (onDragStart != nullptr)
            onDragStart();
        dragStartVelocity = parameterVelocity();
        velocityDrag.begin (velocityParameter);
        dragging = true;
        repaint();
    }

    // Upwards is louder, one unit per pixel.
    const int velocity = juce::jlimit (0, maxVelocity, dragStartVelocity - distance);
    // Skips the write and the callback when nothing changed, for example while the mouse moves on
    // past either limit.
    if (velocity == parameterVelocity())
        return;
    velocityDrag.setPlain ((float) velocity);
    look.velocity = velocity;
    repaint();
    if (onVelocityChanged != nullptr)
        onVelocityChanged();
}

void SequencePanel::Cell::mouseUp (const juce::MouseEvent& e)
{
    // The gesture is closed first, because the base class may run click handlers.
    endDrag();
    juce::Button::mouseUp (e);
}

void SequencePanel::Cell::mouseDoubleClick (const juce::MouseEvent&)
{
    if (onDoubleClick != nullptr)
        onDoubleClick();
}

void SequencePanel::Cell::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    const auto& amber = palette::amber;
    const auto& blue = palette::blue;
    const auto bounds = getLocalBounds().toFloat().reduced (1.0f);
    const bool sounding = sounds();

    auto bottom = sounding ? palette::cellSoundingBottom : look.active ? palette::cellRestBottom : palette::cellInactiveBottom;
    if (highlighted)
        bottom = bottom.brighter (0.11f);
    const auto tint = ! sounding ? palette::cellSilentTint : look.selected || look.playing ? amber : blue;
    // Velocity 100 gives 0.1 + 0.068 = 0.168 of the tint, so louder steps look brighter; the
    // playing step has a fixed, stronger share.
    const float share = look.playing ? 0.38f : sounding ? 0.1f + (float) look.velocity * 0.00068f : 0.07f;
    g.setGradientFill (juce::ColourGradient::vertical (bottom.interpolatedWith (tint, share), bounds.getY(),
                                                       bottom, bounds.getBottom()));
    g.fillRoundedRectangle (bounds, 5.0f);

    g.setColour (look.selected ? amber : look.playing ? blue : palette::buttonOutline);
    g.drawRoundedRectangle (bounds.reduced (0.6f), 5.0f, look.selected ? 1.4f : 1.0f);

    if (look.playing)
    {
        g.setColour (amber);
        g.fillRoundedRectangle (bounds.getX() + 6.0f, bounds.getY() + 1.0f, bounds.getWidth() - 12.0f, 3.0f, 1.5f);
    }

    g.setFont (mirn::skinFont (13.0f));
    // Steps 1, 5, 9 and so on are amber, as index counts from 0.
    g.setColour (! look.active ? palette::cellInactiveNumber : index % 4 == 0 ? amber : palette::stepsLabel);
    g.drawText (juce::String (index + 1), juce::Rectangle<float> (6.0f, 2.0f, 22.0f, 14.0f),
                juce::Justification::centredLeft, false);

    if (sounding && look.repeats > 1)
    {
        g.setColour (blue);
        // Dots run leftwards from the right edge, one for each hit; a single hit draws none.
        for (int hit = 0; hit < look.repeats; ++hit)
            g.fillEllipse (bounds.getRight() - 8.0f - 4.5f * (float) hit, 8.0f, 2.7f, 2.7f);
    }

    g.setFont (mirn::skinFont (16.0f, true));
    g.setColour (dragging ? amber : sounding ? palette::stepsNoteText : palette::stepsLabel);
    g.drawText (centreText(), juce::Rectangle<float> (3.0f, 12.0f, (float) getWidth() - 6.0f, 20.0f),
                juce::Justification::centred, false);

    if (sounding)
    {
        const float length = bounds.getWidth() - 10.0f;
        const juce::Rectangle<float> track (6.0f, bounds.getBottom() - 6.0f, length, 2.5f);
        g.setColour (palette::velocityTrack);
        g.fillRoundedRectangle (track, 1.0f);
        g.setColour (tint);
        // Velocity 64 on a track 50 long fills 64 * 50 / 127, about 25. The upper limit keeps the
        // fill inside the track.
        g.fillRoundedRectangle (track.withWidth ((float) juce::jmin (look.velocity, maxVelocity) * length / 127.0f), 1.0f);
    }
}
