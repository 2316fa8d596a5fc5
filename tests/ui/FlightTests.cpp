/*
 * Feeds the pad made-up mouse, key and wheel events and checks the parameter values and gestures
 * that follow, the pixels it paints and the areas it asks to repaint. The fixture joins the pad to
 * a real processor, and both work on the same parameters. Pixel checks turn a pair of normalised
 * values into the place where they must show. Tests that follow the engine's orbit first render
 * audio so that its phase moves, then refresh the pad so that it takes the phase over, and then
 * take a picture or count repaints.
 */
#include "InteractionSupport.h"
#include "UiTestSupport.h"

#include "editor/Flight.h"
#include "support/ProcessorHarness.h"

#include <cmath>

namespace
{
// The pad at its size in the editor's design space; its plot area is then
// (15, 36, 258, 88).
constexpr int padWidth = 288;
constexpr int padHeight = 154;
// The right edge is at 273 and the bottom at 124. The positions in the tests below are worked out
// from these numbers, so they must change together with the pad's layout.
const juce::Rectangle<float> plot { 15.0f, 36.0f, 258.0f, 88.0f };

// Drift grows upwards while y grows downwards, so it is measured from the bottom edge. Both values
// at 0.5 give (144, 80), the middle of the plot.
juce::Point<float> padPoint (float spectrum, float drift)
{
    return { plot.getX() + spectrum * plot.getWidth(), plot.getBottom() - drift * plot.getHeight() };
}

// The channels are unsigned bytes, but the subtraction is done in int, so a negative difference
// survives until abs. Alpha is not compared.
int largestChannelDifference (juce::Colour a, juce::Colour b)
{
    return juce::jmax (std::abs (a.getRed() - b.getRed()), std::abs (a.getGreen() - b.getGreen()),
                       std::abs (a.getBlue() - b.getBlue()));
}

bool isNearWhite (juce::Colour c) { return c.getRed() > 225 && c.getGreen() > 225 && c.getBlue() > 225; }
// Red and blue are compared with each other, so white and grey pass neither this test nor the
// next, and no pixel passes both.
bool isAmberish (juce::Colour c) { return c.getRed() > c.getBlue() + 40; }
bool isBlueish (juce::Colour c) { return c.getBlue() > c.getRed() + 40; }

// The right and bottom edges are exclusive, so an empty area finds nothing and returns false.
bool anyPixelIn (const juce::Image& image, juce::Rectangle<int> area, bool (*test) (juce::Colour))
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (test (image.getPixelAt (x, y)))
                return true;
    return false;
}

class FlightPad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pad.setBounds (0, 0, padWidth, padHeight);
        pad.setVisible (true);
        resetValues();
    }

    // Neither start value is one that a press in the tests should produce, so a press that does
    // nothing shows up. Depth 0 switches the orbit off.
    void resetValues()
    {
        setNormalised (spectrum, 0.39f);
        setNormalised (drift, 0.42f);
        setNormalised (depth, 0.0f);
    }

    // As a host sets a parameter: no gesture of the pad's own.
    static void setNormalised (juce::RangedAudioParameter& p, float v) { p.setValueNotifyingHost (v); }

    void press (juce::Point<float> at) { pad.mouseDown (mouseEventAt (pad, at)); }
    // The second point is where the button went down, which a JUCE mouse event carries beside its
    // current position.
    void dragTo (juce::Point<float> at, juce::Point<float> from) { pad.mouseDrag (mouseEventAt (pad, at, from)); }
    void release (juce::Point<float> at, juce::Point<float> from) { pad.mouseUp (mouseEventAt (pad, at, from)); }

    // Plays a held note for a while, so the engine's orbit turns.
    void playFor (double seconds)
    {
        // Preparing and the note-on belong to the first call alone. Later calls render on with the
        // same note held, so the orbit continues from where it stood.
        if (! prepared)
            processor.prepareToPlay (48000.0, 256);
        std::vector<mirn::test::Event> events;
        if (! prepared)
            events.push_back ({ 0, juce::MidiMessage::noteOn (1, 60, 0.8f) });
        // Set after both checks above, or the first call would send no note.
        prepared = true;
        mirn::test::render (processor, (int) (seconds * 48000.0), 256, events);
    }

    // A full-depth orbit of one second a turn around the centre, 0.3 s in and shown.
    void orbitAroundTheCentre()
    {
        setNormalised (spectrum, 0.5f);
        setNormalised (drift, 0.5f);
        setNormalised (depth, 1.0f);
        // Normalised 0 is the lowest period in the parameter's range, so 0.3 s of audio is enough
        // to carry the marker well away from its start.
        processor.parameters.getParameter ("period")->setValueNotifyingHost (0.0f);
        playFor (0.3);
        // Rendering moves the engine's phase, and the pad takes it over here.
        pad.refresh();
    }

    // The order of these members matters: the pad, the references and the gesture log all depend
    // on the processor, so it is built first and destroyed last.
    MirnProcessor processor;
    mirn::Flight pad { processor };
    juce::RangedAudioParameter& spectrum = *processor.parameters.getParameter ("spectrum");
    juce::RangedAudioParameter& drift = *processor.parameters.getParameter ("drift");
    juce::RangedAudioParameter& depth = *processor.parameters.getParameter ("orbitDepth");
    GestureLog gestures { { &spectrum, &drift } };
    bool prepared = false;
};
} // namespace

TEST_F (FlightPad, IsNamedFocusableAndExplainsItself)
{
    EXPECT_EQ (pad.getName(), "Flight path");
    EXPECT_EQ (pad.getTooltip(),
               "Drag horizontally for Spectrum and vertically for Drift. Arrow keys move in one-percent steps.");
    EXPECT_TRUE (pad.getWantsKeyboardFocus());
    EXPECT_TRUE (pad.getMouseCursor() == juce::MouseCursor::CrosshairCursor);

    // JUCE creates an accessibility handler only for a component that is in a window, so the pad
    // has to be on screen before it is asked for one.
    OnScreen screen (pad, { 0, 0, padWidth, padHeight });
    ASSERT_NE (pad.getAccessibilityHandler(), nullptr);
    EXPECT_EQ (pad.getAccessibilityHandler()->getTitle(), "Flight path");
}

TEST_F (FlightPad, APressSetsBothValuesUnlessItLandsInTheTitleOrLabelBand)
{
    // At x 79.5 Spectrum is (79.5 - 15) / 258 = 0.25, and at y 80 Drift is (124 - 80) / 88 = 0.5.
    // Presses at y 30 and 130 still count, those half a pixel further out do not, and points
    // between a band and the plot are pinned to the nearest edge.
    const struct
    {
        const char* what;
        juce::Point<float> at;
        bool starts;
        float spectrum, drift;
    } cases[] = {
        { "inside the plot", { 79.5f, 80.0f }, true, 0.25f, 0.5f },
        { "the plot's top-left corner", { 15.0f, 36.0f }, true, 0.0f, 1.0f },
        { "the plot's bottom-right corner", { 273.0f, 124.0f }, true, 1.0f, 0.0f },
        { "left of the plot", { 4.0f, 80.0f }, true, 0.0f, 0.5f },
        { "right of the plot", { 286.0f, 80.0f }, true, 1.0f, 0.5f },
        { "above the plot, first row below the title band", { 79.5f, 30.0f }, true, 0.25f, 1.0f },
        { "below the plot, last row above the label band", { 79.5f, 130.0f }, true, 0.25f, 0.0f },
        { "in the title band", { 79.5f, 29.5f }, false, 0.39f, 0.42f },
        { "in the label band", { 79.5f, 130.5f }, false, 0.39f, 0.42f },
    };

    for (const auto& c : cases)
    {
        resetValues();
        // Cleared after the reset, so the log holds nothing but this press and release.
        gestures.clear();
        press (c.at);
        release (c.at, c.at);

        EXPECT_NEAR (spectrum.getValue(), c.spectrum, 1e-4f) << c.what;
        EXPECT_NEAR (drift.getValue(), c.drift, 1e-4f) << c.what;
        for (auto* p : { &spectrum, &drift })
        {
            // A press that counts opens and closes one gesture on both parameters; one in a band
            // must open none, not even an empty one.
            EXPECT_EQ (gestures.begun (*p), c.starts ? 1 : 0) << c.what;
            EXPECT_EQ (gestures.ended (*p), c.starts ? 1 : 0) << c.what;
        }
    }
}

TEST_F (FlightPad, ADragIsOneGesturePerParameterAndPinsBeyondThePlot)
{
    const juce::Point<float> start { 79.5f, 80.0f };
    press (start);

    // The bands matter only where a press lands. A drag that began in the plot may cross them and
    // keeps setting values.
    const struct
    {
        juce::Point<float> to;
        float spectrum, drift;
    } steps[] = {
        { { -40.0f, -40.0f }, 0.0f, 1.0f },     // past the top-left, through the title band
        { { 400.0f, 400.0f }, 1.0f, 0.0f },     // past the bottom-right
        { { 144.0f, 80.0f }, 0.5f, 0.5f },
    };

    for (const auto& s : steps)
    {
        dragTo (s.to, start);
        EXPECT_NEAR (spectrum.getValue(), s.spectrum, 1e-4f);
        EXPECT_NEAR (drift.getValue(), s.drift, 1e-4f);
    }

    for (auto* p : { &spectrum, &drift })
    {
        EXPECT_EQ (gestures.begun (*p), 1);
        EXPECT_EQ (gestures.ended (*p), 0) << "the gesture stays open while the button is held";
        // One change comes from the press and one from each of the three drags.
        EXPECT_GE (gestures.changes (*p), 4);
    }

    release ({ 144.0f, 80.0f }, start);
    for (auto* p : { &spectrum, &drift })
        EXPECT_EQ (gestures.ended (*p), 1);

    // After the release further drag events (none should come) change nothing.
    dragTo ({ 10.0f, 10.0f }, start);
    EXPECT_NEAR (spectrum.getValue(), 0.5f, 1e-4f);
}

TEST_F (FlightPad, ArrowKeysMoveOnePercentInOneGestureAndPinAtTheEnds)
{
    const struct
    {
        int key;
        bool onSpectrum;
        float from, to;
    } cases[] = {
        { juce::KeyPress::rightKey, true, 0.39f, 0.40f }, { juce::KeyPress::leftKey, true, 0.39f, 0.38f },
        { juce::KeyPress::upKey, false, 0.42f, 0.43f },   { juce::KeyPress::downKey, false, 0.42f, 0.41f },
        { juce::KeyPress::rightKey, true, 1.0f, 1.0f },   { juce::KeyPress::leftKey, true, 0.0f, 0.0f },
        { juce::KeyPress::upKey, false, 1.0f, 1.0f },     { juce::KeyPress::downKey, false, 0.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        auto& moved = c.onSpectrum ? spectrum : drift;
        auto& other = c.onSpectrum ? drift : spectrum;
        setNormalised (moved, c.from);
        const float otherBefore = other.getValue();
        gestures.clear();

        // At an end the value cannot move, yet the key still counts as used and still makes one
        // complete gesture.
        EXPECT_TRUE (pad.keyPressed (juce::KeyPress (c.key))) << "key " << c.key << " from " << c.from;
        EXPECT_NEAR (moved.getValue(), c.to, 1e-4f) << "key " << c.key << " from " << c.from;
        EXPECT_EQ (other.getValue(), otherBefore);
        EXPECT_EQ (gestures.begun (moved), 1);
        EXPECT_EQ (gestures.ended (moved), 1);
        EXPECT_EQ (gestures.begun (other), 0);
    }

    gestures.clear();
    // Returning false lets JUCE offer the key to the parent components, so keys the pad has no use
    // for must not be swallowed.
    EXPECT_FALSE (pad.keyPressed (juce::KeyPress ('x')));
    EXPECT_FALSE (pad.keyPressed (juce::KeyPress (juce::KeyPress::pageUpKey)));
    EXPECT_EQ (gestures.begun (spectrum) + gestures.begun (drift), 0);
}

TEST_F (FlightPad, PaintsThePointItsCrosshairAndLabelsWhereTheValuesAre)
{
    setNormalised (spectrum, 0.25f);
    setNormalised (drift, 0.75f);
    const auto image = snapshot (pad);
    savePictureIfAsked (image, "flight-orbit-off");

    const auto point = padPoint (0.25f, 0.75f);   // (79.5, 58)
    EXPECT_TRUE (isNearWhite (image.getPixelAt ((int) point.x, (int) point.y)));
    // Rows and columns away from the point are sampled, so its white disk cannot hide the colour
    // of the line.
    EXPECT_TRUE (isAmberish (image.getPixelAt ((int) point.x, 110))) << "vertical crosshair";
    EXPECT_TRUE (isBlueish (image.getPixelAt (220, (int) point.y))) << "horizontal crosshair";
    EXPECT_FALSE (isNearWhite (image.getPixelAt (220, 100))) << "nothing bright away from the point";

    // Each label has the colour of the crosshair line for its value: amber for Spectrum, blue for
    // Drift.
    EXPECT_TRUE (anyPixelIn (image, { 15, padHeight - 26, 139, 20 }, isAmberish)) << "Spectrum label";
    EXPECT_TRUE (anyPixelIn (image, { padWidth - 132, padHeight - 26, 117, 20 }, isBlueish)) << "Drift label";
    EXPECT_TRUE (anyPixelIn (image, { 15, 8, 120, 20 }, isNearWhite)) << "title";
}

TEST_F (FlightPad, WithoutOrbitDepthThereIsNoPathAndNoMarker)
{
    setNormalised (spectrum, 0.5f);
    setNormalised (drift, 0.5f);
    const auto off = snapshot (pad);

    // The smallest depth draws the marker on the point; at depth 0 it must be absent.
    depth.setValueNotifyingHost (depth.convertTo0to1 (0.1f));
    // The 0.1 is in the parameter's own units, hence the conversion. So small an orbit leaves the
    // marker practically on the point.
    const auto barely = snapshot (pad);

    const auto point = padPoint (0.5f, 0.5f);
    // Compares a square of 13 by 13 pixels around (144, 80). If the marker were drawn at depth 0
    // too, the two pictures would hardly differ here.
    int largest = 0;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx)
            largest = juce::jmax (largest, largestChannelDifference (off.getPixelAt ((int) point.x + dx, (int) point.y + dy),
                                                                     barely.getPixelAt ((int) point.x + dx, (int) point.y + dy)));
    EXPECT_GT (largest, 20);
}

TEST_F (FlightPad, FullOrbitAtFullSpectrumReachesTheLeftEdgeAndNeverPassesTheRight)
{
    setNormalised (spectrum, 1.0f);
    const auto without = snapshot (pad);
    setNormalised (depth, 1.0f);
    // The two pictures differ in depth alone, so outside the marker's disk the pixels that changed
    // are the path.
    const auto with = snapshot (pad);
    savePictureIfAsked (with, "flight-full-orbit");

    // The marker sits at the orbit's phase-0 point (top of the plot, right edge);
    // its disk may pass the edge, the path may not.
    const auto marker = juce::Point<float> (plot.getRight(), plot.getY());
    // The extremes start inside out. With no path at all, right would stay -1 and pass its check
    // below, so the pixel count has to rule that case out.
    int left = padWidth, right = -1, pathPixels = 0;
    for (int y = 0; y < padHeight; ++y)
        for (int x = 0; x < padWidth; ++x)
        {
            if (marker.getDistanceFrom ({ (float) x + 0.5f, (float) y + 0.5f }) < 10.0f)
                continue;
            if (largestChannelDifference (with.getPixelAt (x, y), without.getPixelAt (x, y)) > 24)
            {
                left = juce::jmin (left, x);
                right = juce::jmax (right, x);
                ++pathPixels;
            }
        }

    EXPECT_GT (pathPixels, 200);
    EXPECT_LE (left, (int) plot.getX() + 1) << "reaches the left edge";
    EXPECT_GE (left, (int) plot.getX() - 1);
    EXPECT_LE (right, (int) plot.getRight()) << "never passes the right edge";
}

TEST_F (FlightPad, TheMarkerStandsWhereTheEnginesOrbitIs)
{
    orbitAroundTheCentre();

    const float phase = processor.orbitDisplayPhase();
    // Near phase 0 or 1 the marker is close to its starting place, and a pad that ignored the
    // phase would pass as well.
    ASSERT_GT (phase, 0.1f);
    ASSERT_LT (phase, 0.9f);

    // A full-depth orbit around the centre is the ellipse through the plot's edges.
    const auto at = [] (float turns)
    {
        // Phase 0 is the top of the ellipse and the turn runs clockwise: a quarter turn gives
        // Spectrum 1 and Drift 0.5, the pixel (273, 80). A phase above 1, as the opposite point
        // may have, simply wraps round.
        const float a = juce::MathConstants<float>::twoPi * turns;
        return padPoint (0.5f + 0.5f * std::sin (a), 0.5f + 0.5f * std::cos (a));
    };

    const auto image = snapshot (pad);
    savePictureIfAsked (image, "flight-orbit-on");
    const auto marker = at (phase);
    const auto opposite = at (phase + 0.5f);
    EXPECT_TRUE (isNearWhite (image.getPixelAt ((int) marker.x, (int) marker.y))) << marker.toString();
    EXPECT_FALSE (isNearWhite (image.getPixelAt ((int) opposite.x, (int) opposite.y))) << opposite.toString();
}

TEST_F (FlightPad, RepaintsOnlyWhenAShownValueChanged)
{
    RepaintCounter repaints (pad);

    pad.refresh();
    EXPECT_EQ (repaints.requests, 1) << "the first refresh shows the values";
    for (int tick = 0; tick < 5; ++tick)
        pad.refresh();
    EXPECT_EQ (repaints.requests, 1) << "a pad at rest costs nothing per tick";

    setNormalised (drift, 0.6f);
    pad.refresh();
    EXPECT_EQ (repaints.requests, 2) << "a host moved Drift";

    // With the orbit off the engine's phase is not shown, so its moving repaints nothing.
    setNormalised (depth, 0.5f);
    playFor (0.1);
    setNormalised (depth, 0.0f);
    pad.refresh();
    // Counted after the refresh that shows the new depth, so that repaint is not blamed on the
    // phase.
    const int afterDepth = repaints.requests;
    playFor (0.1);
    pad.refresh();
    EXPECT_EQ (repaints.requests, afterDepth);

    // With the orbit on, each tick in which the phase moved repaints.
    setNormalised (depth, 0.5f);
    // Shows the depth change first, so the next refresh has only the moved phase to report.
    pad.refresh();
    const int orbiting = repaints.requests;
    playFor (0.1);
    pad.refresh();
    EXPECT_EQ (repaints.requests, orbiting + 1);
    // No audio was rendered since the last refresh, so the phase stands still and nothing is asked
    // for.
    pad.refresh();
    EXPECT_EQ (repaints.requests, orbiting + 1);
}

TEST_F (FlightPad, AMovingOrbitRepaintsOnlyAroundItsMarker)
{
    orbitAroundTheCentre();
    const auto before = snapshot (pad);

    RepaintCounter repaints (pad);
    playFor (0.05);
    pad.refresh();
    // Counting ends before the second picture, so the area below belongs to the single refresh.
    repaints.uninstall();
    ASSERT_EQ (repaints.requests, 1);
    ASSERT_FALSE (repaints.whole);
    // The limit is a twentieth of the pad, 2217 pixels, or about 47 by 47.
    EXPECT_LT (repaints.region.getWidth() * repaints.region.getHeight(), padWidth * padHeight / 20);

    // Every pixel the phase changed lies in the area asked for.
    const auto after = snapshot (pad);
    int changed = 0;
    for (int y = 0; y < padHeight; ++y)
        for (int x = 0; x < padWidth; ++x)
            if (before.getPixelAt (x, y) != after.getPixelAt (x, y))
            {
                ++changed;
                // A pixel outside the area would keep its old colour on screen and leave a trail
                // behind the marker.
                EXPECT_TRUE (repaints.region.contains (x, y)) << x << ", " << y << " outside " << repaints.region.toString();
            }
    // Without this the loop would also pass if nothing had moved.
    EXPECT_GT (changed, 20) << "the marker moved";
}

TEST_F (FlightPad, TheBorderLightsWhileThePadHasKeyboardFocus)
{
    OnScreen screen (pad, { 0, 0, padWidth, padHeight });

    // The top border's middle, where nothing but the border is painted.
    const auto borderPixel = [this] { return snapshot (pad).getPixelAt (padWidth / 2, 0); };
    const auto resting = borderPixel();

    pad.grabKeyboardFocus();
    // Focus changes come from the window system as messages, so they need time to arrive before
    // the state is checked.
    pumpMessages (50);
    ASSERT_TRUE (pad.hasKeyboardFocus (false));
    const auto focused = borderPixel();

    // Focus moves on to another control. (Giving it away to nothing would let
    // the window hand it straight back when its own focus event arrives.)
    juce::TextButton elsewhere ("Elsewhere");
    // One pixel in the bottom left corner is enough to take the focus and stays clear of the
    // border pixel being compared.
    elsewhere.setBounds (0, padHeight - 1, 1, 1);
    screen.window.addAndMakeVisible (elsewhere);
    elsewhere.grabKeyboardFocus();
    pumpMessages (50);
    ASSERT_FALSE (pad.hasKeyboardFocus (false));

    EXPECT_GT (focused.getBlue(), 0xe0);
    EXPECT_GT (focused.getBlue(), resting.getBlue() + 60);
    EXPECT_EQ (borderPixel(), resting);
}

TEST_F (FlightPad, TheWheelMovesDriftAndWithShiftOrSidewaysSpectrumInOneGestureAStep)
{
    // A notch is about 0.195, and the expected change is 0.15 times that, so one notch moves a
    // value by about 0.029.
    const float notch = 50.0f / 256.0f;   // one notch, as X11 reports it
    const auto shift = juce::ModifierKeys (juce::ModifierKeys::shiftModifier);
    // Sideways movement has the opposite sign: a negative deltaX raises Spectrum, a positive one
    // lowers it.
    const struct
    {
        juce::ModifierKeys mods;
        float deltaX, deltaY;
        bool onSpectrum;
        float change;
    } cases[] = {
        { {}, 0.0f, notch, false, 0.15f * notch },    { {}, 0.0f, -notch, false, -0.15f * notch },
        { shift, 0.0f, notch, true, 0.15f * notch },  { {}, -notch, 0.0f, true, 0.15f * notch },
        { {}, notch, 0.0f, true, -0.15f * notch },
    };
    for (const auto& c : cases)
    {
        // The reset puts both values far from 0 and 1, so no step in either direction is cut
        // short.
        resetValues();
        auto& moved = c.onSpectrum ? spectrum : drift;
        auto& other = c.onSpectrum ? drift : spectrum;
        const float from = moved.getValue(), otherFrom = other.getValue();
        gestures.clear();
        pad.mouseWheelMove (mouseEventAt (pad, { 100.0f, 80.0f }, { 100.0f, 80.0f }, c.mods), { c.deltaX, c.deltaY, false, false, false });
        EXPECT_NEAR (moved.getValue() - from, c.change, 0.001f) << c.deltaX << ", " << c.deltaY;
        EXPECT_EQ (other.getValue(), otherFrom);
        EXPECT_EQ (gestures.begun (moved), 1);
        EXPECT_EQ (gestures.ended (moved), 1);
    }

    // At the top it stays there.
    setNormalised (drift, 1.0f);
    pad.mouseWheelMove (mouseEventAt (pad, { 100.0f, 80.0f }), { 0.0f, notch, false, false, false });
    EXPECT_EQ (drift.getValue(), 1.0f);
}
