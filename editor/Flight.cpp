/*
 * Maps the mouse, wheel and arrow keys onto two normalised parameters and paints where they stand.
 * A press that starts a drag opens a gesture on both parameters, movement writes to them and the
 * release closes them; wheel and keys go through nudge() instead. Either way refresh() follows,
 * comparing the parameters with the shown values it keeps to decide how much to repaint. Painting
 * reads the parameters afresh but takes the marker's phase from those shown values. orbitPoint()
 * places both the path and its marker, so they follow the same formula.
 */
#include "Flight.h"

#include "Fonts.h"
#include "Palette.h"
#include "Skin.h"
#include "controls/ParameterMenu.h"

#include <cmath>

namespace
{
constexpr float plotLeft = 15.0f;
constexpr float plotTop = 36.0f;
constexpr float titleBand = 30.0f;    // presses above this start no drag
constexpr float labelBand = 24.0f;    // nor presses this close to the bottom
constexpr float keyStep = 0.01f;      // one percent of either parameter
constexpr float wheelScale = 0.15f;   // of the range per unit of wheel movement, as the sliders do
constexpr int orbitSegments = 96;
constexpr float markerHalo = 15.0f;   // across the orbit marker's soft ring

const char* const tooltipText = "Drag horizontally for Spectrum and vertically for Drift. "
                                "Arrow keys move in one-percent steps.";
} // namespace

namespace mirn
{
Flight::Flight (MirnProcessor& owner) : processor (owner)
{
    spectrumParameter = processor.parameters.getParameter ("spectrum");
    driftParameter = processor.parameters.getParameter ("drift");
    // This is the plain value in percent, unlike getValue() on the other two, which runs from 0 to
    // 1. All three pointers are used later without a check, so the IDs must exist in the
    // processor.
    orbitDepth = processor.parameters.getRawParameterValue ("orbitDepth");
    jassert (spectrumParameter != nullptr && driftParameter != nullptr && orbitDepth != nullptr);

    setName ("Flight path");
    setTitle ("Flight path");
    setDescription ("Spectrum and Drift");
    setTooltip (tooltipText);
    setHelpText (tooltipText);
    setWantsKeyboardFocus (true);
    setMouseCursor (juce::MouseCursor::CrosshairCursor);
}

juce::Rectangle<float> Flight::plotArea (int width, int height) noexcept
{
    // The 30 is the left margin on both sides, and the 66 is the 36 above plus 30 below: a pad of
    // 330 by 166 has a plot of 300 by 100. A smaller pad gets a size of zero, never a negative
    // one.
    return { plotLeft, plotTop, (float) juce::jmax (0, width - 30), (float) juce::jmax (0, height - 66) };
}

void Flight::refresh()
{
    const float depth = orbitDepth->load();
    const float phase = depth > 0.0f ? processor.orbitDisplayPhase() : 0.0f;
    const float spectrum = spectrumParameter->getValue();
    const float drift = driftParameter->getValue();

    // The shown values start at -1, which no normalised value equals, so the first call repaints
    // the whole pad.
    if (spectrum == shownSpectrum && drift == shownDrift && depth == shownDepth)
    {
        if (phase == shownPhase)
            return;

        // Only the orbit marker moved (the phase stays 0 while the orbit is off).
        const auto area = markerArea (shownPhase).getUnion (markerArea (phase));
        // The area above must be taken before this line: it covers the old marker, to erase it, as
        // well as the new one.
        shownPhase = phase;
        repaint (area.getSmallestIntegerContainer());
        return;
    }

    shownSpectrum = spectrum;
    shownDrift = drift;
    shownDepth = depth;
    shownPhase = phase;
    repaint();
}

//==============================================================================
void Flight::mouseDown (const juce::MouseEvent& e)
{
    if (e.mods.isPopupMenu())
    {
        // Returning with dragging still false makes the drag and release that follow this press do
        // nothing, so no gesture is ended that was not begun.
        mirn::showParametersMenu (*this, { spectrumParameter, driftParameter }, e.position);
        return;
    }
    // The plot ends 30 above the bottom and starts at 36, so a press up to 6 outside either edge
    // still starts a drag, with Drift clamped to 0 or 1.
    if (e.position.y < titleBand || e.position.y > (float) getHeight() - labelBand)
        return;

    // The flag has to be set before mouseDrag() is called below, which would otherwise return at
    // once. That call makes a plain click move the point to the pointer.
    dragging = true;
    spectrumDrag.begin (*spectrumParameter);
    driftDrag.begin (*driftParameter);
    mouseDrag (e);
}

void Flight::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;

    // A pad too small to have a plot area leaves that axis where it is.
    const auto plot = plotArea (getWidth(), getHeight());
    // In a pad of 330 by 166, a pointer at (165, 61) gives Spectrum (165 - 15) / 300 = 0.5 and
    // Drift 1 - (61 - 36) / 100 = 0.75. Beyond the plot the value stays at the nearer end.
    if (plot.getWidth() > 0.0f)
        spectrumDrag.setNormalised (juce::jlimit (0.0f, 1.0f, (e.position.x - plot.getX()) / plot.getWidth()));
    if (plot.getHeight() > 0.0f)
        driftDrag.setNormalised (juce::jlimit (0.0f, 1.0f, 1.0f - (e.position.y - plot.getY()) / plot.getHeight()));

    // Shows the new point now instead of at the next timer call.
    refresh();
}

void Flight::mouseUp (const juce::MouseEvent&)
{
    if (! dragging)
        return;

    dragging = false;
    spectrumDrag.end();
    driftDrag.end();
}

void Flight::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // A wheel step is a gesture of its own and must not start inside the one the drag holds open.
    if (dragging)
        return;

    // A sideways wheel, or Shift with the wheel, moves across.
    const bool across = e.mods.isShiftDown() || std::abs (wheel.deltaX) > std::abs (wheel.deltaY);
    // A wheel turned to the right reports a negative sideways movement.
    const float amount = across && wheel.deltaX != 0.0f ? -wheel.deltaX : wheel.deltaY;
    if (amount == 0.0f)
        return;
    // Undoes the system's reversed scrolling, so the wheel's physical direction decides. A
    // movement of 0.5 changes the value by 0.075 of its range.
    const float step = (wheel.isReversed ? -amount : amount) * wheelScale;
    nudge (across ? *spectrumParameter : *driftParameter, step);
}

bool Flight::keyPressed (const juce::KeyPress& key)
{
    // The key code leaves out modifiers, so Shift with an arrow moves by the same step. Other keys
    // return false and remain available to the parent components.
    const int code = key.getKeyCode();

    if (code == juce::KeyPress::leftKey)
        nudge (*spectrumParameter, -keyStep);
    else if (code == juce::KeyPress::rightKey)
        nudge (*spectrumParameter, keyStep);
    else if (code == juce::KeyPress::upKey)
        nudge (*driftParameter, keyStep);
    else if (code == juce::KeyPress::downKey)
        nudge (*driftParameter, -keyStep);
    else
        return false;

    return true;
}

void Flight::nudge (juce::RangedAudioParameter& parameter, float step)
{
    mirn::setNormalisedInOneGesture (parameter, parameter.getValue() + step);
    refresh();
}

// The border colour depends on the focus, so both changes need a repaint.
void Flight::focusGained (FocusChangeType) { repaint(); }
void Flight::focusLost (FocusChangeType) { repaint(); }

juce::Rectangle<float> Flight::markerArea (float phase) const noexcept
{
    // The phase is a fraction of a turn. The extra 1 on each side takes in the halo's smoothed
    // edge, which would otherwise leave traces as the marker moves.
    const auto marker = orbitPoint (juce::MathConstants<float>::twoPi * phase, shownSpectrum, shownDrift, shownDepth);
    return juce::Rectangle<float> (markerHalo, markerHalo).withCentre (marker).expanded (1.0f);
}

//==============================================================================
juce::Point<float> Flight::orbitPoint (float angle, float spectrum, float drift, float depth) const noexcept
{
    // The engine's orbit in pad coordinates: Spectrum on the sine, Drift on the
    // cosine, each side scaled by the room left towards that edge.
    const auto plot = plotArea (getWidth(), getHeight());
    // With depth 50 and Spectrum 0.2, x swings from 0.2 - 0.5 * 0.2 = 0.1 to 0.2 + 0.5 * 0.8 =
    // 0.6. The path is therefore lopsided around the point, and up to depth 100 it stays within
    // the plot.
    const float k = depth / 100.0f;
    const float s = std::sin (angle);
    const float c = std::cos (angle);
    const float x = s * k * (s < 0.0f ? spectrum : 1.0f - spectrum) + spectrum;
    const float y = c * k * (c < 0.0f ? drift : 1.0f - drift) + drift;
    return { plot.getX() + x * plot.getWidth(), plot.getBottom() - y * plot.getHeight() };
}

void Flight::paint (juce::Graphics& g)
{
    const float spectrum = spectrumParameter->getValue();
    const float drift = driftParameter->getValue();
    const float depth = orbitDepth->load();

    const auto body = getLocalBounds().toFloat().reduced (0.8f);
    g.setGradientFill (juce::ColourGradient (palette::padTopLeft, body.getTopLeft(), palette::padBottomRight,
                                             body.getBottomRight(), false));
    g.fillRoundedRectangle (body, 9.0f);
    g.setColour (hasKeyboardFocus (false) ? mirn::palette::blue : palette::padRestingBorder);
    g.drawRoundedRectangle (body, 9.0f, 1.0f);

    Skin::drawSectionTitle (g, "FLIGHT PATH", 15.0f, 8.0f, mirn::palette::text);

    const auto plot = plotArea (getWidth(), getHeight());
    drawGrid (g, plot);

    const juce::Point<float> point { plot.getX() + spectrum * plot.getWidth(), plot.getBottom() - drift * plot.getHeight() };

    // At depth 0 every orbit point coincides with the chosen point, so there is no path to draw.
    if (depth > 0.0f)
        drawOrbit (g, spectrum, drift, depth);

    drawPoint (g, plot, point);
    drawLabels (g, spectrum, drift);
}

void Flight::drawGrid (juce::Graphics& g, juce::Rectangle<float> plot) const
{
    g.setColour (palette::padGridDots);
    // Intervals of 20 by 8 put dots on the quarter lines drawn below: columns 5, 10 and 15, rows
    // 2, 4 and 6.
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 8; ++j)
            g.fillEllipse (plot.getX() + (float) i * plot.getWidth() / 20.0f - 0.65f,
                           plot.getY() + (float) j * plot.getHeight() * 0.125f - 0.65f, 1.3f, 1.3f);

    g.setColour (palette::padFrameLines);
    g.drawRect (plot, 0.8f);
    for (int k = 1; k <= 3; ++k)
    {
        const float x = plot.getX() + plot.getWidth() * (float) k / 4.0f;
        const float y = plot.getY() + plot.getHeight() * (float) k / 4.0f;
        g.drawLine (x, plot.getY(), x, plot.getBottom(), 0.9f);
        g.drawLine (plot.getX(), y, plot.getRight(), y, 0.9f);
    }
}

void Flight::drawOrbit (juce::Graphics& g, float spectrum, float drift, float depth) const
{
    juce::Path path;
    // The last step repeats the angle of the first after a full turn, which closes the outline.
    for (int j = 0; j <= orbitSegments; ++j)
    {
        const auto p = orbitPoint (juce::MathConstants<float>::twoPi * (float) j / (float) orbitSegments, spectrum, drift, depth);
        if (j == 0)
            path.startNewSubPath (p);
        else
            path.lineTo (p);
    }

    g.setColour (mirn::palette::blue.withMultipliedAlpha (0.76f));
    g.strokePath (path, juce::PathStrokeType (1.45f));

    // Using the phase refresh() stored, not the processor's current one, keeps the marker inside
    // the area that was invalidated for it.
    const auto marker = orbitPoint (juce::MathConstants<float>::twoPi * shownPhase, spectrum, drift, depth);
    g.setColour (mirn::palette::blue.withMultipliedAlpha (0.36f));
    g.fillEllipse (juce::Rectangle<float> (markerHalo, markerHalo).withCentre (marker));
    g.setColour (juce::Colours::white);
    g.fillEllipse (juce::Rectangle<float> (6.0f, 6.0f).withCentre (marker));
}

void Flight::drawPoint (juce::Graphics& g, juce::Rectangle<float> plot, juce::Point<float> point) const
{
    const auto amber = mirn::palette::amber;

    // The upright line marks Spectrum and the level one Drift, in the colours of their labels.
    g.setColour (amber.withMultipliedAlpha (0.66f));
    g.drawLine (point.x, plot.getY(), point.x, plot.getBottom(), 1.0f);
    g.setColour (mirn::palette::blue.withMultipliedAlpha (0.66f));
    g.drawLine (plot.getX(), point.y, plot.getRight(), point.y, 1.0f);

    // The radial gradient reaches zero alpha at 21, the radius of the disc filled with it, so the
    // glow has no visible rim.
    g.setGradientFill (juce::ColourGradient (amber.withMultipliedAlpha (0.6f), point, amber.withAlpha (0.0f),
                                             point.translated (21.0f, 0.0f), true));
    g.fillEllipse (juce::Rectangle<float> (42.0f, 42.0f).withCentre (point));

    g.setColour (amber);
    g.drawEllipse (juce::Rectangle<float> (16.0f, 16.0f).withCentre (point), 1.1f);
    g.setColour (mirn::palette::text);
    g.fillEllipse (juce::Rectangle<float> (6.0f, 6.0f).withCentre (point));
}

void Flight::drawLabels (juce::Graphics& g, float spectrum, float drift) const
{
    // Shows the position within the range, not the parameter's own units: 0.456 reads 46%.
    const auto percent = [] (float normalised) { return juce::String (std::lround (normalised * 100.0f)) + "%"; };
    const int w = getWidth();
    const int h = getHeight();

    g.setFont (mirn::skinFont (14.0f));
    g.setColour (mirn::palette::amber);
    g.drawText ("X   Spectrum   " + percent (spectrum), juce::Rectangle<int> (15, h - 26, 139, 20),
                juce::Justification::centredLeft, true);
    g.setColour (mirn::palette::blue);
    g.drawText ("Y   Drift   " + percent (drift), juce::Rectangle<int> (w - 132, h - 26, 117, 20),
                juce::Justification::centredRight, true);
}
} // namespace mirn
