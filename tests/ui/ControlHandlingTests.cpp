// How the editor's knobs, sliders and boxes handle: typed values read with
// their units, Shift-drags a tenth as fast, the keys, one Tab stop per
// control, and the right-click menus (the host's, or our own), on the real
// editor in a window.

#include "EditorFixture.h"
#include "InteractionSupport.h"
#include "MenuSupport.h"

#include "common/ParameterGesture.h"
#include "common/SoundParameters.h"
#include "editor/controls/ChoiceBox.h"
#include "editor/controls/ControlSlider.h"

#include <cmath>
#include <limits>
#include <optional>

using mirn::test::findOfType;
using mirn::test::namedOfType;

namespace
{
// Drives the editor's controls with made-up mouse, key, wheel and menu events, then checks the
// control's value and, in many cases, the processor parameter behind it. Controls are looked up by
// name on the real editor, which is switched to another page where a test needs one. Table-driven
// tests put the control back to a known start before each row, so rows do not depend on each
// other. Results that arrive through the message loop are read after a drain. GestureLog counts
// the gestures a host would see, and HostMenus records what a host would be asked to show.
const auto unchanged = std::numeric_limits<double>::quiet_NaN();

// Stands in for a host that offers its own menu for each parameter.
struct HostMenus : juce::AudioProcessorEditorHostContext
{
    // Keeps a reference to the HostMenus that made it, so that object has to outlive the menu. Its
    // two methods are the two ways to use a host's menu: take its items into a JUCE menu, or let
    // the host show it.
    struct Menu : juce::HostProvidedContextMenu
    {
        explicit Menu (const HostMenus& h) : host (h) {}
        juce::PopupMenu getEquivalentPopupMenu() const override
        {
            juce::PopupMenu m;
            m.addItem (1, "Show automation");
            return m;
        }
        // Only notes the position and opens nothing, so a test can tell a request for the host's
        // own menu from a JUCE popup.
        void showNativeMenu (juce::Point<int> where) const override { host.shownAt = where; }
        const HostMenus& host;
    };

    // Gives every parameter the same kind of menu and logs which one was asked for. The log keeps
    // the order of the calls, which the Flight path check relies on to match submenus with
    // parameters.
    std::unique_ptr<juce::HostProvidedContextMenu> getContextMenuForParameter (const juce::AudioProcessorParameter* p) const override
    {
        asked.push_back (p);
        return std::make_unique<Menu> (*this);
    }

    // Both records are mutable because the interface methods that fill them are const. The list
    // grows over a whole test and holds pointers it does not own; the position stays empty until a
    // native menu is requested, then keeps the latest one.
    mutable std::vector<const juce::AudioProcessorParameter*> asked;
    mutable std::optional<juce::Point<int>> shownAt;
};

const auto rightButton = juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier);
const auto leftButton = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
const auto leftWithShift = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);
} // namespace

class ControlHandling : public EditorOnDesktopTest
{
protected:
    mirn::ControlSlider& control (const juce::String& name) { return namedOfType<mirn::ControlSlider> (*editor, name); }
    mirn::ChoiceBox& choice (const juce::String& name) { return namedOfType<mirn::ChoiceBox> (*editor, name); }

    // Types into the value box and presses Return, as a user does.
    static void type (mirn::ControlSlider& s, const juce::String& text)
    {
        s.openValueBox();
        auto* editorOfBox = findOfType<juce::TextEditor> (s);
        // A fatal assertion in a helper returns from the helper only, so the calling test carries
        // on with its own checks.
        ASSERT_NE (editorOfBox, nullptr) << s.getName();
        // The false keeps the text change from being announced, so it is the Return below that
        // commits the value.
        editorOfBox->setText (text, false);
        pressReturn (*editorOfBox);
    }

    // The text box hands Return on through the message loop.
    static void pressReturn (juce::TextEditor& box)
    {
        box.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
        drainMessages();
    }

    // Plays one whole drag: a press at the start point, each move in turn, then a release where
    // the last move ended. The press carries the first move's modifiers, so a drag listed with
    // Shift has Shift down from the start. The list must hold at least one move, since its first
    // and last entries are read without a check.
    static void drag (juce::Component& c, juce::Point<float> from, std::initializer_list<std::pair<juce::Point<float>, juce::ModifierKeys>> moves)
    {
        c.mouseDown (mouseEventAt (c, from, from, moves.begin()->second));
        for (auto [to, mods] : moves)
            c.mouseDrag (mouseEventAt (c, to, from, mods));
        c.mouseUp (mouseEventAt (c, std::prev (moves.end())->first, from, std::prev (moves.end())->second));
    }
};

TEST_F (ControlHandling, TypedValuesAreReadWithTheirUnitsAndBadTextKeepsTheValue)
{
    editor->showPage (mirn::Page::layers);
    struct Case
    {
        const char* control;
        const char* typed;
        double expected;   // NaN: the value stays
    };
    // Numbers outside the range stop at its ends: 150 becomes 100 and 20 kHz becomes 16000. A
    // comma works as a decimal point and k multiplies by 1000. A unit of the wrong kind rejects
    // the whole text, as 12 Hz does for Foundation. Arrival is held in seconds, so 350 ms becomes
    // 0.35 while a bare 2 means 2 s.
    const Case cases[] = {
        { "Foundation", "55", 55.0 },          { "Foundation", "55,5", 55.5 },     { "Foundation", "42.5 %", 42.5 },
        { "Foundation", "150", 100.0 },        { "Foundation", "-5", 0.0 },        { "Foundation", "abc", unchanged },
        { "Foundation", "", unchanged },       { "Foundation", "12 Hz", unchanged },
        { "Low-pass", "2600", 2600.0 },        { "Low-pass", "2600 Hz", 2600.0 },  { "Low-pass", "2.6k", 2600.0 },
        { "Low-pass", "2,6 kHz", 2600.0 },     { "Low-pass", "1k", 1000.0 },       { "Low-pass", "20 kHz", 16000.0 },
        { "Low-pass", "2600 ms", unchanged },  { "Low-pass", "1.2.3", unchanged },
        { "Corona ratio", "3,5", 3.5 },        { "Corona ratio", "3.25x", 3.25 },
        { "Separation", "12 ct", 12.0 },       { "Arrival", "350 ms", 0.35 },      { "Arrival", "0,35 s", 0.35 },
        { "Arrival", "2", 2.0 },               { "Output", "-12 dB", -12.0 },      { "Output", "+3", 3.0 },
    };
    for (const auto& c : cases)
    {
        auto& s = control (c.control);
        // Starting each row from the middle of the travel gives rejected text a value to keep, and
        // stops a row from passing on what the row before it left behind.
        s.setValue (s.proportionOfLengthToValue (0.5), juce::sendNotificationSync);
        const double before = s.getValue();
        type (s, c.typed);
        // NaN is unequal even to itself, so the marker has to be found with isnan and not with ==.
        const double want = std::isnan (c.expected) ? before : c.expected;
        EXPECT_NEAR (s.getValue(), want, 1.0e-6) << c.control << " <- \"" << c.typed << "\"";
        // The parameter stores a float between 0 and 1. Its value is converted back to real units
        // here, and the tolerance is wider than the slider's to allow for that round trip.
        EXPECT_NEAR (processor->parameters.getParameter (s.getParameter()->getParameterID())->convertFrom0to1 (s.getParameter()->getValue()),
                     want, 1.0e-3) << c.control << " <- \"" << c.typed << "\"";
    }

    // Time in the other unit on the Motion, Space, Chords and Steps pages too.
    editor->showPage (mirn::Page::space);
    // Echo time is held in milliseconds, so 0.35 s has to arrive as 350. The gap on the Chords
    // page is held in seconds, and there 250 ms has to arrive as 0.25.
    type (control ("Echo time"), "0.35 s");
    EXPECT_EQ (control ("Echo time").getValue(), 350.0);
    editor->showPage (mirn::Page::motion);
    type (control ("Filter travel"), "-1,5 oct");
    EXPECT_NEAR (control ("Filter travel").getValue(), -1.5, 1.0e-6);
    editor->showPage (mirn::Page::chords);
    type (control ("Gap before tone 2"), "250 ms");
    EXPECT_NEAR (control ("Gap before tone 2").getValue(), 0.25, 1.0e-6);
    editor->showPage (mirn::Page::steps);
    type (control ("Swing"), "25%");
    EXPECT_EQ (control ("Swing").getValue(), 25.0);
    type (control ("Pitch (semitones)"), "7 st");
    EXPECT_EQ (control ("Pitch (semitones)").getValue(), 7.0);
}

TEST_F (ControlHandling, ShiftDragsATenthAsFarAndDoubleClickReturnsTheDefault)
{
    auto& knob = control ("Foundation");
    auto& parameter = *knob.getParameter();
    GestureLog gestures (juce::Array<juce::RangedAudioParameter*> { &parameter });
    const auto centre = knob.getLocalBounds().getCentre().toFloat();

    knob.setValue (50.0, juce::sendNotificationSync);
    drag (knob, centre, { { centre.translated (0, -50), leftButton } });
    const double plain = knob.getValue() - 50.0;
    EXPECT_NEAR (plain, 20.0, 1.0e-6) << "50 units up of a 250-unit travel";
    // However many moves a drag has, the host should see one begin and one end, so that it records
    // a single edit.
    EXPECT_EQ (gestures.begun (parameter), 1);
    EXPECT_EQ (gestures.ended (parameter), 1);

    knob.setValue (50.0, juce::sendNotificationSync);
    drag (knob, centre, { { centre.translated (0, -50), leftWithShift } });
    EXPECT_NEAR (knob.getValue() - 50.0, plain * mirn::ControlSlider::fineDragFactor, 1.0e-6);

    // Shift going down halfway changes the speed from there, with no jump.
    knob.setValue (50.0, juce::sendNotificationSync);
    drag (knob, centre, { { centre.translated (0, -25), leftButton }, { centre.translated (0, -50), leftWithShift } });
    // The first 25 units at full speed give 10, and the next 25 with Shift give a tenth of that,
    // 1. Applying the fine speed to the whole distance from the press would give 2 instead, and
    // the value would jump back.
    EXPECT_NEAR (knob.getValue() - 50.0, 10.0 + 1.0, 1.0e-6);

    // A linear slider: a Shift-press away from the thumb does not jump to it.
    auto& output = control ("Output");
    output.setValue (-30.0, juce::sendNotificationSync);
    const juce::Point<float> thumb (output.getPositionOfValue (-30.0), (float) output.getHeight() * 0.5f);
    drag (output, thumb, { { thumb.translated (60, 0), leftButton } });
    const double plainLinear = output.getValue() + 30.0;
    EXPECT_GT (plainLinear, 15.0);
    output.setValue (-30.0, juce::sendNotificationSync);
    // The press lands 40 units right of the thumb. If it moved the thumb there, the result would
    // gain about two thirds of the plain 60-unit drag, and the ratio below would come out near
    // 0.77 rather than 0.1.
    const auto away = thumb.translated (40, 0);
    drag (output, away, { { away.translated (60, 0), leftWithShift } });
    EXPECT_NEAR ((output.getValue() + 30.0) / plainLinear, mirn::ControlSlider::fineDragFactor, 0.05);

    // Forgets the drags above, so the count below belongs to the double-click alone.
    gestures.clear();
    knob.mouseDoubleClick (mouseEventAt (knob, centre));
    EXPECT_NEAR (knob.getValue(), 34.0, 1.0e-6);
    EXPECT_EQ (gestures.begun (parameter), 1);
}

TEST_F (ControlHandling, KeysStepAKnobASliderAndABox)
{
    using K = juce::KeyPress;
    struct Case
    {
        int key;
        bool shift;
        // A value in the control's own units for the sliders, but an item index for the Scale box,
        // where it is cast back to int.
        double expected;
    };
    // The text character is 0, so the control has to act on the key code and the Shift flag. The
    // result is the control's own answer to whether it used the key.
    const auto press = [] (juce::Component& c, const Case& k)
    { return c.keyPressed (K (k.key, k.shift ? juce::ModifierKeys::shiftModifier : 0, 0)); };

    // Foundation runs 0..100 %, from 50.
    const Case knobKeys[] = {
        { K::upKey, false, 51.0 },     { K::rightKey, false, 51.0 },  { K::downKey, false, 49.0 },  { K::leftKey, false, 49.0 },
        { K::upKey, true, 50.1 },      { K::downKey, true, 49.9 },    { K::pageUpKey, false, 60.0 }, { K::pageDownKey, false, 40.0 },
        { K::homeKey, false, 0.0 },    { K::endKey, false, 100.0 },
    };
    // Output runs -48..6 dB in steps of 0.1, from -6: 1 % is 0.54 dB.
    const Case sliderKeys[] = {
        { K::upKey, false, -5.5 },     { K::downKey, false, -6.5 },   { K::upKey, true, -5.9 },      { K::pageUpKey, false, -0.6 },
        { K::pageDownKey, false, -11.4 }, { K::homeKey, false, -48.0 }, { K::endKey, false, 6.0 },
    };
    // The two tables differ in length, so they are copied into vectors to give both tuples the
    // same type, which the braced list needs.
    for (auto [name, start, keys] : { std::tuple { "Foundation", 50.0, std::vector<Case> (std::begin (knobKeys), std::end (knobKeys)) },
                                      std::tuple { "Output", -6.0, std::vector<Case> (std::begin (sliderKeys), std::end (sliderKeys)) } })
    {
        auto& s = control (name);
        GestureLog gestures (juce::Array<juce::RangedAudioParameter*> { s.getParameter() });
        for (const auto& k : keys)
        {
            s.setValue (start, juce::sendNotificationSync);
            // Setting the start value must not count towards the gestures of the key under test.
            gestures.clear();
            EXPECT_TRUE (press (s, k)) << name << " key " << k.key;
            // Output's results include rounding to its 0.1 dB steps. From -6, one step up gives
            // -5.46, which rounds to -5.5; with Shift it gives -5.946, which rounds to -5.9. A
            // page is ten steps, 5.4 dB, and ends at -0.6.
            EXPECT_NEAR (s.getValue(), k.expected, 1.0e-4) << name << " key " << k.key << (k.shift ? " with Shift" : "");
            EXPECT_EQ (gestures.begun (*s.getParameter()), 1) << name;
            EXPECT_EQ (gestures.ended (*s.getParameter()), 1) << name;
        }
        EXPECT_FALSE (s.keyPressed (K (K::upKey, juce::ModifierKeys::ctrlModifier, 0))) << "left to the host";
    }

    // Scale: 52 entries from Natural Minor (index 1); a page is a tenth, 5.
    editor->showPage (mirn::Page::chords);
    auto& scale = choice ("Scale");
    const Case boxKeys[] = {
        { K::downKey, false, 2 }, { K::downKey, true, 2 }, { K::rightKey, false, 2 }, { K::upKey, false, 0 },
        { K::pageDownKey, false, 6 }, { K::pageUpKey, false, 0 }, { K::homeKey, false, 0 }, { K::endKey, false, 51 },
    };
    for (const auto& k : boxKeys)
    {
        scale.setSelectedItemIndex (1, juce::sendNotificationSync);
        // Lets updates from the reset finish first, so that none of them arrives after the key
        // press and undoes it.
        drainMessages();
        EXPECT_TRUE (press (scale, k));
        drainMessages();
        // Page down goes from 1 to 1 + 5 = 6, while page up would reach -4 and stops at 0. Shift
        // has no finer step to offer here, so it moves one entry like the plain key.
        EXPECT_EQ (scale.getSelectedItemIndex(), (int) k.expected) << "key " << k.key;
        EXPECT_EQ ((int) processor->parameters.getRawParameterValue ("scale")->load(), (int) k.expected) << "key " << k.key;
    }
    for (int key : { K::returnKey, K::spaceKey })
    {
        EXPECT_TRUE (scale.keyPressed (K (key)));
        EXPECT_TRUE (scale.isPopupActive());
        // Closes the list before the next key is tried; left open, it would make the popup check
        // pass whatever that key did.
        menus::closeAll();
    }
}

TEST_F (ControlHandling, ReturnOrADigitOpensTheValueBox)
{
    auto& knob = control ("Foundation");
    EXPECT_TRUE (knob.keyPressed (juce::KeyPress ('7', 0, '7')));
    auto* box = findOfType<juce::TextEditor> (knob);
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->getText(), "7") << "the digit starts the new value";
    // Gives 75 only if the caret stands after the 7 with nothing selected. A selected 7 would be
    // replaced, and the value would become 5.
    box->insertTextAtCaret ("5");
    pressReturn (*box);
    EXPECT_EQ (knob.getValue(), 75.0);

    EXPECT_TRUE (knob.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    box = findOfType<juce::TextEditor> (knob);
    ASSERT_NE (box, nullptr);
    EXPECT_EQ (box->getText(), "75 %") << "Return edits the value as shown";
    // With all of the text selected, the first character typed replaces the old value together
    // with its unit.
    EXPECT_TRUE (box->getHighlightedRegion().getLength() == box->getTotalNumChars());

    // The clock division shows a division, not a number to type.
    editor->showPage (mirn::Page::space);
    auto& division = control ("Clock division");
    EXPECT_FALSE (division.keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_EQ (findOfType<juce::TextEditor> (division), nullptr);
}

TEST_F (ControlHandling, EachControlIsOneTabStop)
{
    for (int page = 0; page < mirn::numPages; ++page)
    {
        editor->showPage (static_cast<mirn::Page> (page));
        const auto stops = editor->createKeyboardFocusTraverser()->getAllComponents (editor.get());
        std::vector<juce::Slider*> visibleSliders;
        // The predicate returns false for every component, so the search never stops early and
        // walks the whole tree; it serves to collect sliders, not to find one.
        findChild (*editor, [&] (juce::Component& c)
        {
            // isShowing leaves out sliders that exist but cannot be seen, such as those on a
            // hidden page.
            if (auto* s = dynamic_cast<juce::Slider*> (&c); s != nullptr && s->isShowing())
                visibleSliders.push_back (s);
            return false;
        });
        // Guards the loops below, which would pass without checking anything if the list were
        // empty.
        ASSERT_GE (visibleSliders.size(), 2u) << page;
        // A count of 1 rules out both a slider that Tab cannot reach and one it stops at twice.
        for (auto* s : visibleSliders)
            EXPECT_EQ (std::count (stops.begin(), stops.end(), s), 1) << s->getName() << " on page " << page;
        for (auto* stop : stops)
            EXPECT_EQ (dynamic_cast<juce::Label*> (stop), nullptr) << "a value box is a stop of its own on page " << page;

        // Tab from a slider goes on to the next control, not into its value box.
        for (auto* s : visibleSliders)
        {
            // The traverser may return null when no control follows, in which case this slider has
            // nothing to compare.
            if (auto* next = editor->createKeyboardFocusTraverser()->getNextComponent (s))
            {
                EXPECT_FALSE (s->isParentOf (next)) << s->getName() << " on page " << page;
            }
        }
    }
}

TEST_F (ControlHandling, TheRingShowsForKeyboardFocusNotForAClick)
{
    auto& knob = control ("Low-pass");
    knob.grabKeyboardFocus();   // as Tab does
    EXPECT_TRUE (knob.showsFocusRing());
    // Takes a new snapshot on each call, so the same lambda reads the top centre pixel before and
    // after the focus moves. That pixel is blue when the ring is drawn and fully transparent when
    // it is not.
    const auto ringPixel = [&] { return snapshot (knob).getPixelAt (knob.getWidth() / 2, 0); };
    EXPECT_NEAR (ringPixel().getRed(), mirn::palette::blue.getRed(), 8);
    EXPECT_NEAR (ringPixel().getBlue(), mirn::palette::blue.getBlue(), 8);

    control ("Foundation").grabKeyboardFocus();
    EXPECT_FALSE (knob.showsFocusRing());
    EXPECT_EQ (ringPixel().getAlpha(), 0);

    // A click as the system delivers it, through the window.
    auto* peer = editor->getPeer();
    ASSERT_NE (peer, nullptr);
    // The peer expects positions within its window, so the knob's centre is converted to the
    // editor's coordinates.
    const auto at = editor->getLocalPoint (&knob, knob.getLocalBounds().getCentre()).toFloat();
    const auto now = juce::Time::getMillisecondCounter();
    // JUCE gives a component the focus while it handles window input, before mouseDown is called,
    // so calling mouseDown directly would skip the step under test. The second event, at the same
    // place with no button down, is the release.
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, leftButton, 0.0f, 0.0f, now);
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, {}, 0.0f, 0.0f, now + 10);
    drainMessages();
    EXPECT_TRUE (knob.hasKeyboardFocus (false));
    EXPECT_FALSE (knob.showsFocusRing()) << "a click takes the focus quietly";
    // The knob already has the focus, so no focus change can bring the ring up here; the key press
    // itself has to do it.
    knob.keyPressed (juce::KeyPress (juce::KeyPress::upKey));
    EXPECT_TRUE (knob.showsFocusRing()) << "the keys show where they act";
}

TEST_F (ControlHandling, ARightClickOpensTheHostsMenuForTheParameter)
{
    HostMenus host;
    editor->setHostContext (&host);
    // Sends a press with no release, so the menu has to open on the way down.
    const auto rightClick = [] (juce::Component& c, juce::Point<float> at) { c.mouseDown (mouseEventAt (c, at, at, rightButton)); };

    auto& knob = control ("Low-pass");
    rightClick (knob, { 30.0f, 40.0f });
    ASSERT_EQ (host.asked.size(), 1u);
    EXPECT_EQ (host.asked[0], processor->parameters.getParameter ("cutoff"));
    ASSERT_TRUE (host.shownAt.has_value());
    // The host is given a position in the editor's coordinates, so the knob's local (30, 40) is
    // converted before the comparison.
    EXPECT_EQ (*host.shownAt, editor->getLocalPoint (&knob, juce::Point<int> (30, 40)));
    EXPECT_EQ (menus::openMenu(), nullptr) << "the host shows its own menu";

    rightClick (choice ("Keyboard size"), { 10.0f, 10.0f });
    ASSERT_EQ (host.asked.size(), 2u);
    EXPECT_EQ (host.asked[1], processor->parameters.getParameter ("keyboardKeys"));

    editor->showPage (mirn::Page::chords);
    rightClick (choice ("Scale"), { 10.0f, 10.0f });
    ASSERT_EQ (host.asked.size(), 3u);
    EXPECT_EQ (host.asked[2], processor->parameters.getParameter ("scale"));

    // The pad sets two parameters: one submenu each, the host's items first.
    auto& pad = named ("Flight path");
    rightClick (pad, { 100.0f, 80.0f });
    // One native menu cannot cover two parameters, so this time a JUCE menu opens and the host's
    // items are taken into it.
    auto* menu = menus::openMenu();
    ASSERT_NE (menu, nullptr);
    EXPECT_EQ (menus::titles (*menu).joinIntoString ("|"), "Spectrum|Drift");
    // The log still holds the three earlier requests, so the pad's two bring it to five, at
    // indices 3 and 4.
    ASSERT_EQ (host.asked.size(), 5u);
    EXPECT_EQ (host.asked[3], processor->parameters.getParameter ("spectrum"));
    EXPECT_EQ (host.asked[4], processor->parameters.getParameter ("drift"));
    // The editor holds a plain pointer to a local object, so it is cleared before that object goes
    // out of scope.
    editor->setHostContext (nullptr);
}

TEST_F (ControlHandling, WithoutAHostMenuOurOwnSetsTheDefaultOrTakesATypedValue)
{
    auto& knob = control ("Foundation");
    // Starts well away from the default of 34, so the reset is a visible change. No host context
    // is set in this test, which is what leads to the editor's own menu.
    knob.setValue (80.0, juce::sendNotificationSync);
    GestureLog gestures (juce::Array<juce::RangedAudioParameter*> { knob.getParameter() });
    knob.mouseDown (mouseEventAt (knob, { 20.0f, 20.0f }, { 20.0f, 20.0f }, rightButton));
    auto* menu = menus::openMenu();
    ASSERT_NE (menu, nullptr);
    EXPECT_EQ (menus::titles (*menu).joinIntoString ("|"), "Set to default|Enter value...");
    ASSERT_TRUE (menus::choose ("Set to default"));
    EXPECT_NEAR (knob.getValue(), 34.0, 1.0e-4);
    EXPECT_EQ (gestures.begun (*knob.getParameter()), 1);
    EXPECT_EQ (gestures.ended (*knob.getParameter()), 1);

    // Choosing an item closed the first menu, so a second right-click is needed to reach the other
    // entry.
    knob.mouseDown (mouseEventAt (knob, { 20.0f, 20.0f }, { 20.0f, 20.0f }, rightButton));
    ASSERT_TRUE (menus::choose ("Enter value..."));
    EXPECT_NE (findOfType<juce::TextEditor> (knob), nullptr);

    // A box has no typed entry.
    choice ("Keyboard size").mouseDown (mouseEventAt (choice ("Keyboard size"), { 5.0f, 5.0f }, { 5.0f, 5.0f }, rightButton));
    menu = menus::openMenu();
    ASSERT_NE (menu, nullptr);
    EXPECT_EQ (menus::titles (*menu).joinIntoString ("|"), "Set to default");
}

TEST_F (ControlHandling, TheWheelStepsABoxOneChoiceANotch)
{
    auto& size = choice ("Keyboard size");
    // Every later check counts steps from this size, so the test stops here if the start is
    // different.
    ASSERT_EQ (size.getText(), "49 keys");
    // A notch is about 0.195 in size, and a negative value moves down the list to the next entry.
    // The last three fields are reversed, smooth and inertial.
    juce::MouseWheelDetails notch { 0.0f, -50.0f / 256.0f, false, false, false };   // one notch down, as X11 reports it
    const auto wheel = [&] (juce::MouseWheelDetails w)
    {
        size.mouseWheelMove (mouseEventAt (size, { 20.0f, 10.0f }), w);
        drainMessages();
    };
    wheel (notch);
    EXPECT_EQ (size.getText(), "61 keys");
    // 61 keys is index 3, one step on from 49 keys at index 2.
    EXPECT_EQ ((int) processor->parameters.getRawParameterValue ("keyboardKeys")->load(), 3);
    notch.deltaY = -notch.deltaY;
    wheel (notch);
    // Two notches up from 61 keys pass 49 and end at 37, so the first only undoes the step down.
    wheel (notch);
    EXPECT_EQ (size.getText(), "37 keys");
    // A touchpad's small movements add up to one step.
    for (int i = 0; i < 3; ++i)
        wheel ({ 0.0f, 0.06f, false, true, false });
    // Three smooth movements of 0.06 add up to 0.18, close to one full notch, and take the box
    // from 37 to 25 keys.
    EXPECT_EQ (size.getText(), "25 keys");
}
