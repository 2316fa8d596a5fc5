// The Chords page on a real processor: its layout, its two views, the pads
// heard in the rendered audio, the progression and pad editors, what a host's
// automation shows, and the chord bank files.

#include "ChordsTestSupport.h"
#include "DialogStub.h"

#include "common/ParameterGesture.h"
#include "common/UserFolders.h"
#include "editor/Fonts.h"
#include "editor/Skin.h"
#include "editor/chords/HarmonyPanel.h"

#include <functional>
#include <thread>

using namespace chords;

namespace
{
// Serves twice in expectCaption: as the ground the caption is drawn on, and as the colour a pixel
// must differ from to count as ink. A new panel colour in the skin has to be followed here, or all
// caption checks fail together.
const juce::Colour panelFill { 0xff151f31 };
const juce::Colour captionColour { 0xffc0cde1 };

// Gives a test a real processor and a panel at the size it has in the editor, with user files sent
// to a temporary folder. The helpers find controls by component name, so renaming a control in the
// panel breaks the tests that look it up.
class ChordsPage : public ::testing::Test
{
protected:
    // The folder is redirected before the panel is built, so whatever the panel looks up there
    // already lands in the temporary place. The hanging-note test calls this a second time on the
    // same processor, so it has to stay repeatable.
    void SetUp() override
    {
        mirn::setUserDataFolderForTesting (userFolder.getFile());
        panel = std::make_unique<HarmonyPanel> (processor);
        panel->setLookAndFeel (&skin); // as the editor's skin reaches its pages
        panel->setBounds (0, 0, 944, 248); // its place in the editor is 18, 284, 944, 248
        panel->setVisible (true);
    }

    // The panel goes first, while the folder it was built with still applies; it may already be
    // null if a test closed it, and the reset then does nothing. The deletion is recursive because
    // TemporaryFile by itself would not remove a folder that has banks in it.
    void TearDown() override
    {
        panel.reset();
        mirn::setUserDataFolderForTesting ({});
        userFolder.getFile().deleteRecursively();
    }

    template <typename Type>
    Type& control (const juce::String& name)
    {
        return namedOfType<Type> (*panel, name);
    }

    juce::TextButton& pad (int number) { return control<juce::TextButton> ("Play pad " + juce::String (number)); }
    juce::ComboBox& box (const juce::String& name) { return control<juce::ComboBox> (name); }

    // Reads the plain value, not the 0 to 1 one: a tonic of A reads 9. An id the processor doesn't
    // know gives a null pointer, which is dereferenced here, so ids must match exactly.
    float value (const juce::String& id) { return processor.parameters.getRawParameterValue (id)->load(); }
    juce::RangedAudioParameter& parameter (const juce::String& id) { return *processor.parameters.getParameter (id); }
    void set (const juce::String& id, float plain) { mirn::setInOneGesture (parameter (id), plain); }

    // Callers use these pointers without a null check, so this relies on the processor having
    // nothing but ranged parameters; another kind would come out of the cast as null.
    juce::Array<juce::RangedAudioParameter*> everyParameter()
    {
        juce::Array<juce::RangedAudioParameter*> all;
        for (auto* p : processor.getParameters())
            all.add (dynamic_cast<juce::RangedAudioParameter*> (p));
        return all;
    }

    // Normalised values in the processor's own order, so two snapshots can be compared element by
    // element to show that nothing at all has moved.
    std::vector<float> allValues()
    {
        std::vector<float> values;
        for (auto* p : everyParameter())
            values.push_back (p->getValue());
        return values;
    }

    juce::StringArray padTexts()
    {
        juce::StringArray texts;
        for (int j = 1; j <= 8; ++j)
            texts.add (pad (j).getButtonText());
        return texts;
    }

    // Compares the pixels where a caption belongs with the caption drawn alone
    // on the panel's fill: the right text, font, colour and place.
    static void expectCaption (const juce::Image& page, const juce::Component& control, const juce::String& text)
    {
        // The strip is 20 pixels high and ends one pixel above the control: for a control at y 25
        // it covers rows 4 to 23. The position is used directly as a place in the picture, so the
        // control must be a direct child of the panel and the picture must have one pixel per
        // unit.
        const juce::Rectangle<int> area (control.getX(), control.getY() - 21, control.getWidth(), 20);
        juce::Image expected (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
        {
            // The inner scope ends the drawing context before the pixels are read, so the expected
            // picture is finished by then.
            juce::Graphics g (expected);
            g.fillAll (panelFill);
            g.setFont (mirn::skinFont (14.0f));
            g.setColour (captionColour);
            g.drawText (text, expected.getBounds(), juce::Justification::centredLeft, true);
        }

        // Counting the ink guards against an empty match: if the text drew nothing, a bare panel
        // would agree with the expected picture in every pixel. More than 30 inked pixels shows
        // there was a caption to compare.
        int inked = 0, differing = 0;
        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x)
            {
                const auto want = expected.getPixelAt (x, y);
                const auto got = page.getPixelAt (area.getX() + x, area.getY() + y);
                inked += want != panelFill;
                // Allows a difference of 6 in 255 per channel, for rounding where the edges of
                // letters blend into the ground. The channels are bytes but are subtracted as
                // ints, so a negative difference doesn't wrap.
                differing += std::abs (want.getRed() - got.getRed()) > 6 || std::abs (want.getGreen() - got.getGreen()) > 6
                             || std::abs (want.getBlue() - got.getBlue()) > 6;
            }
        EXPECT_GT (inked, 30) << text;
        EXPECT_EQ (differing, 0) << text;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // panel goes before the processor and the skin it refers to.
    juce::TemporaryFile userFolder;
    mirn::Skin skin;
    MirnProcessor processor;
    std::unique_ptr<HarmonyPanel> panel;
};

// The name is at once the component's name, by which it is found, and the title or description its
// accessibility handler must give. The bounds are in the panel's coordinates.
struct Placement
{
    const char* name;
    juce::Rectangle<int> bounds;
};

// The order of the rows is part of the test, since it is also the expected keyboard focus order.
// The pads step by 115, a width of 109 and a gap of 6, so pad 8 starts at 12 + 7 * 115 = 817.
const Placement setupControls[] = {
    { "Play mode", { 12, 25, 137, 28 } },      { "Tonic", { 156, 25, 65, 28 } },
    { "Scale", { 228, 25, 205, 28 } },         { "Chord formula", { 440, 25, 225, 28 } },
    { "Chord tones", { 672, 25, 110, 28 } },   { "Inversion", { 789, 25, 141, 28 } },
    { "Voicing", { 12, 81, 136, 28 } },        { "Outside scale", { 155, 81, 112, 28 } },
    { "Chord bank", { 274, 81, 183, 28 } },    { "Edit pad", { 464, 81, 77, 28 } },
    { "Pad degree", { 548, 81, 74, 28 } },     { "Pad formula", { 629, 81, 301, 28 } },
    { "Open bank", { 12, 125, 86, 28 } },      { "Save bank", { 104, 125, 86, 28 } },
    { "Latch", { 206, 125, 65, 28 } },         { "Release pads", { 277, 125, 106, 28 } },
    { "Chord timing", { 815, 125, 110, 28 } }, { "Play pad 1", { 12, 172, 109, 57 } },
    { "Play pad 2", { 127, 172, 109, 57 } },   { "Play pad 3", { 242, 172, 109, 57 } },
    { "Play pad 4", { 357, 172, 109, 57 } },   { "Play pad 5", { 472, 172, 109, 57 } },
    { "Play pad 6", { 587, 172, 109, 57 } },   { "Play pad 7", { 702, 172, 109, 57 } },
    { "Play pad 8", { 817, 172, 109, 57 } },
};

// Entry i is the gap before tone i + 2, which the tests count on to work out the parameter and the
// caption: entry 0 goes with chordGap2 and "Tone 1 to 2". Columns step by 231.
const Placement gapSliders[] = {
    { "Gap before tone 2", { 12, 24, 214, 29 } },  { "Gap before tone 3", { 243, 24, 214, 29 } },
    { "Gap before tone 4", { 474, 24, 214, 29 } }, { "Gap before tone 5", { 705, 24, 214, 29 } },
    { "Gap before tone 6", { 12, 80, 214, 29 } },  { "Gap before tone 7", { 243, 80, 214, 29 } },
    { "Gap before tone 8", { 474, 80, 214, 29 } },
};

// The traverser passes over hidden and disabled components, so the result depends on the view that
// is showing and holds just the stops a user can reach with the keyboard.
juce::StringArray focusOrder (juce::Component& parent)
{
    juce::StringArray names;
    for (auto* c : juce::KeyboardFocusTraverser().getAllComponents (&parent))
        names.add (c->getName());
    return names;
}

juce::StringArray namesOf (const Placement* begin, const Placement* end)
{
    juce::StringArray names;
    for (auto* p = begin; p != end; ++p)
        names.add (p->name);
    return names;
}
} // namespace

TEST_F (ChordsPage, ControlsSitWhereTheLayoutPutsThemWithSpokenTitlesAndFocusInLayoutOrder)
{
    OnScreen screen (*panel, { 0, 0, 944, 248 }); // accessibility handlers exist only in a window
    for (const auto& c : setupControls)
    {
        auto& component = control<juce::Component> (c.name);
        EXPECT_EQ (component.getBounds(), c.bounds) << c.name;
        EXPECT_TRUE (component.isVisible()) << c.name;
        auto* handler = component.getAccessibilityHandler();
        ASSERT_NE (handler, nullptr) << c.name;
        // A combo box's handler gives its chosen item as the title.
        const bool isBox = dynamic_cast<juce::ComboBox*> (&component) != nullptr;
        EXPECT_EQ (isBox ? handler->getDescription() : handler->getTitle(), c.name);
    }
    // The sliders must have their places while still hidden, so the layout can't wait for the
    // timing view to be opened.
    for (const auto& s : gapSliders)
    {
        auto& slider = control<juce::Slider> (s.name);
        EXPECT_EQ (slider.getBounds(), s.bounds) << s.name;
        EXPECT_FALSE (slider.isVisible()) << s.name;
    }
    // Checked apart from the table, because the table doubles as the focus order and this label is
    // not a stop in it.
    EXPECT_EQ (control<juce::Label> ("Info line").getBounds(), juce::Rectangle<int> (397, 123, 413, 31));

    const auto setupOrder = namesOf (std::begin (setupControls), std::end (setupControls));
    EXPECT_EQ (focusOrder (*panel).joinIntoString (", "), setupOrder.joinIntoString (", "));
    panel->setTimingView (true);
    for (const auto& s : gapSliders)
        EXPECT_EQ (control<juce::Slider> (s.name).getAccessibilityHandler()->getTitle(), s.name);
    juce::StringArray timingOrder;
    for (const auto& s : gapSliders)
        timingOrder.add (s.name); // one stop each: the value box opens from the slider
    timingOrder.addArray ({ "Open bank", "Save bank", "Latch", "Release pads", "Chord timing" });
    for (int j = 1; j <= 8; ++j)
        timingOrder.add ("Play pad " + juce::String (j));
    EXPECT_EQ (focusOrder (*panel).joinIntoString (", "), timingOrder.joinIntoString (", "));
}

TEST_F (ChordsPage, StartsWithTheDefaultPadsTheirChordNamesAndTheFirstProgression)
{
    // Notes are spelled with sharps, so the sixth degree of D natural minor reads A sharp. Text
    // with that sign goes through fromUTF8, because juce::String takes a plain char literal to be
    // ASCII.
    EXPECT_EQ (padTexts(), strings ({ "1   Dm", juce::String::fromUTF8 ("2   A\u266F"), "3   Gm", "4   Am", "5   Dm",
                                      "6   F", "7   Gm", "8   Am" }));
    EXPECT_EQ (box ("Chord bank").getText(), "Homeward signal");
    EXPECT_EQ (box ("Edit pad").getText(), "Pad 1");
    EXPECT_EQ (box ("Pad degree").getText(), "1");
    EXPECT_EQ (box ("Pad formula").getText(), "From scale");
    EXPECT_EQ (box ("Scale").getText(), "Natural Minor / Aeolian");
    EXPECT_EQ (box ("Tonic").getText(), "D");
    EXPECT_EQ (control<juce::Label> ("Info line").getText(), "Pad bank trigger keys: MIDI 48 to 60.");
}

TEST_F (ChordsPage, TimingViewSwapsTheChoicesForTheGapSlidersAndDrawsTheirCaptions)
{
    auto& timing = control<juce::TextButton> ("Chord timing");
    // triggerClick merely posts a message, so the view hasn't changed until the messages are
    // pumped.
    timing.triggerClick();
    pumpMessages();

    ASSERT_TRUE (panel->isTimingView());
    EXPECT_EQ (timing.getButtonText(), "< Chord setup");
    EXPECT_EQ (control<juce::Label> ("Info line").getText(),
               "Tone 1 starts immediately. Each gap follows the previous tone.");
    // These controls and the eight pads lie below the choices and stay in both views; the other
    // entries of the table must be hidden while the sliders are shown.
    const juce::StringArray inBothViews { "Open bank", "Save bank", "Latch", "Release pads", "Chord timing" };
    for (const auto& c : setupControls)
    {
        const bool shown = inBothViews.contains (c.name) || juce::String (c.name).startsWith ("Play pad");
        EXPECT_EQ (control<juce::Component> (c.name).isVisible(), shown) << c.name;
    }

    auto image = snapshot (*panel);
    savePictureIfAsked (image, "chords-timing");
    for (int i = 0; i < 7; ++i)
    {
        auto& slider = control<juce::Slider> (gapSliders[i].name);
        EXPECT_TRUE (slider.isVisible());
        expectCaption (image, slider, "Tone " + juce::String (i + 1) + " to " + juce::String (i + 2));
    }

    timing.triggerClick();
    pumpMessages();
    ASSERT_FALSE (panel->isTimingView());
    EXPECT_EQ (timing.getButtonText(), "Timing >");
    EXPECT_EQ (control<juce::Label> ("Info line").getText(), "Pad bank trigger keys: MIDI 48 to 60.");
    EXPECT_FALSE (control<juce::Slider> ("Gap before tone 2").isVisible());

    // A new picture is needed after going back. The two views draw their captions in almost the
    // same strips, from row 3 for the upper sliders and row 4 for the upper boxes, so text left
    // over from the timing view would show up as differing pixels.
    image = snapshot (*panel);
    savePictureIfAsked (image, "chords-setup");
    const std::pair<const char*, const char*> captions[] = {
        { "Play mode", "Play mode" },         { "Tonic", "Tonic" },
        { "Scale", "Scale" },                 { "Chord formula", "Chord formula" },
        { "Chord tones", "Chord tones" },     { "Inversion", "Inversion" },
        { "Voicing", "Voicing" },             { "Outside scale", "Outside scale" },
        { "Chord bank", "Progression bank" }, { "Edit pad", "Edit pad" },
        { "Pad degree", "Degree" },           { "Pad formula", "Pad formula" },
    };
    for (const auto& [boxName, caption] : captions)
        expectCaption (image, box (boxName), caption);
}

TEST_F (ChordsPage, EachGapSliderDragsItsOwnGapInOneGesture)
{
    panel->setTimingView (true);
    GestureLog log (everyParameter());

    for (int i = 0; i < 7; ++i)
    {
        auto& gap = parameter ("chordGap" + juce::String (i + 2));
        auto& slider = control<juce::Slider> (gapSliders[i].name);
        // Gaps dragged in earlier rounds keep their values; clearing the log means that just this
        // round's changes count against the other parameters.
        log.clear();

        slider.mouseDown (mouseEventAt (slider, { 10.0f, 14.0f }));
        // Two moves between press and release show that the whole drag is one gesture, not one for
        // each move.
        slider.mouseDrag (mouseEventAt (slider, { 60.0f, 14.0f }, { 10.0f, 14.0f }));
        slider.mouseDrag (mouseEventAt (slider, { 100.0f, 14.0f }, { 10.0f, 14.0f }));
        slider.mouseUp (mouseEventAt (slider, { 100.0f, 14.0f }, { 10.0f, 14.0f }));

        EXPECT_EQ (log.begun (gap), 1) << slider.getName();
        EXPECT_EQ (log.ended (gap), 1) << slider.getName();
        EXPECT_GT (gap.convertFrom0to1 (gap.getValue()), 0.0f) << slider.getName();
        // Catches a slider tied to the wrong parameter, or to more than one, which the checks on
        // its own gap would miss.
        for (auto* other : everyParameter())
            EXPECT_TRUE (other == &gap || log.changes (*other) == 0) << slider.getName() << " moved " << other->getParameterID();
    }
}

TEST_F (ChordsPage, DoubleClickingAGapSetsItToZeroInOneGesture)
{
    panel->setTimingView (true);
    set ("chordGap3", 1.5f);
    auto& slider = control<juce::Slider> ("Gap before tone 3");
    // Relies on the value box being the slider's first child. No messages are pumped between
    // setting the gap and reading the text, so the box has to follow at once.
    auto& text = *dynamic_cast<juce::Label*> (slider.getChildComponent (0));
    EXPECT_EQ (text.getText(), "1.500 s");

    auto& gap = parameter ("chordGap3");
    // Made after the gap was set to 1.5, so that the gesture of that call isn't counted with the
    // one from the double click.
    GestureLog log (juce::Array<juce::RangedAudioParameter*> { &gap });
    slider.mouseDoubleClick (mouseEventAt (slider, { 50.0f, 14.0f }));

    EXPECT_EQ (value ("chordGap3"), 0.0f);
    EXPECT_EQ (text.getText(), "0.000 s");
    EXPECT_EQ (log.begun (gap), 1);
    EXPECT_EQ (log.ended (gap), 1);
    EXPECT_EQ (slider.getTooltip(), "Seconds after the preceding tone. Double-click for simultaneous entry.");
}

TEST_F (ChordsPage, PadThreeSoundsItsChordWhileHeldAndStopsOnRelease)
{
    Host host (processor);
    KeyLog keys (processor.padKeyboardState);
    auto& pad3 = pad (3);

    press (pad3);
    // Pad n plays note n - 1 on the pad keyboard, so pad 3 sends note 2; the processor turns that
    // into the chord. take also empties the log, so the check after the release sees the key-off
    // alone.
    EXPECT_EQ (keys.take(), (std::vector<KeyEvent> { { true, 1, 2, 0.78f } }));
    EXPECT_TRUE (pad3.getToggleState());
    // Pressing a pad also picks it for editing. Pad 3 holds the fourth degree, which in D minor is
    // G.
    EXPECT_EQ (box ("Edit pad").getSelectedId(), 3);
    EXPECT_EQ (box ("Pad degree").getText(), "4");

    // G minor on G3: keys 55, 58 and 62, heard as the foundation an octave lower.
    const auto held = host.render (1.2);
    EXPECT_EQ (heldNotes (processor), (std::vector<int> { 55, 58, 62 }));
    // The first 4800 samples are left out so that the onset of the sound isn't measured. Start and
    // length together need at least 52800 rendered samples.
    const size_t start = 4800, length = 48000;
    double weakestChordTone = 1.0e9, strongestOther = 0.0;
    for (const int key : { 55, 58, 62 })
        weakestChordTone = std::min (weakestChordTone, toneEnergy (held, noteHz (key - 12), start, length));
    for (const int key : { 44, 45, 47, 48, 49, 51, 52 })
        strongestOther = std::max (strongestOther, toneEnergy (held, noteHz (key - 12), start, length));
    EXPECT_GT (weakestChordTone, 1.0e-6);
    EXPECT_GT (weakestChordTone, 100.0 * strongestOther);

    release (pad3);
    EXPECT_EQ (keys.take(), (std::vector<KeyEvent> { { false, 1, 2, 0.0f } }));
    EXPECT_FALSE (pad3.getToggleState());
    const auto after = host.render (0.5);
    EXPECT_TRUE (heldNotes (processor).empty());
    // The first 19200 samples leave the release time to fade. After that the peak must be below a
    // thousandth of the held one, which is 60 dB down.
    EXPECT_LT (peakOf (after, 19200), 1.0e-3 * peakOf (held));
}

TEST_F (ChordsPage, LatchTogglesPadsOnEachPressAndReleasesThemAllWhenSwitchedOff)
{
    Host host (processor);
    KeyLog keys (processor.padKeyboardState);
    auto& latch = control<juce::TextButton> ("Latch");
    latch.triggerClick();
    pumpMessages();
    ASSERT_TRUE (latch.getToggleState());

    // With latch on, the release half of the click must send nothing: the key events checked below
    // come from the presses alone.
    const auto click = [] (juce::Button& b)
    {
        press (b);
        release (b);
    };
    const std::vector<int> dMinor { 50, 53, 57 }, aSharpMajor { 58, 62, 65 };

    click (pad (1));
    // A short render lets the processor take up the key before its held notes are asked for.
    host.render (0.05);
    EXPECT_EQ (keys.take(), (std::vector<KeyEvent> { { true, 1, 0, 0.78f } }));
    EXPECT_EQ (heldNotes (processor), dMinor);
    EXPECT_TRUE (pad (1).getToggleState());

    click (pad (1));
    host.render (0.05);
    EXPECT_EQ (keys.take(), (std::vector<KeyEvent> { { false, 1, 0, 0.0f } }));
    EXPECT_TRUE (heldNotes (processor).empty());
    EXPECT_FALSE (pad (1).getToggleState());

    // Pad 1 was switched off by its second press, so this press starts it again, and pad 2 joins
    // it without ending it. The two chords share no note, which makes six held notes.
    click (pad (1));
    click (pad (2));
    host.render (0.05);
    EXPECT_EQ (keys.take(), (std::vector<KeyEvent> { { true, 1, 0, 0.78f }, { true, 1, 1, 0.78f } }));
    EXPECT_EQ (heldNotes (processor), (std::vector<int> { 50, 53, 57, 58, 62, 65 }));
    EXPECT_TRUE (pad (1).getToggleState() && pad (2).getToggleState());

    // A real click on latch, unlike a silent change of its state, has to release the pads it was
    // holding, both on the keyboard and in their lit buttons.
    latch.triggerClick();
    pumpMessages();
    host.render (0.05);
    EXPECT_EQ (keys.take(), (std::vector<KeyEvent> { { false, 1, 0, 0.0f }, { false, 1, 1, 0.0f } }));
    EXPECT_TRUE (heldNotes (processor).empty());
    EXPECT_FALSE (pad (1).getToggleState() || pad (2).getToggleState());
}

TEST_F (ChordsPage, EveryWayOfLeavingThePadsLeavesNoNoteHanging)
{
    struct Way
    {
        const char* what;
        std::function<void()> leave;
    };
    const Way ways[] = {
        { "Release pads button", [this] { control<juce::TextButton> ("Release pads").triggerClick(); } },
        { "leaving the page or opening the library", [this] { panel->releaseAllPads(); } },
        { "closing the editor", [this] { panel.reset(); } },
    };

    for (const auto& way : ways)
    {
        // Closing the editor destroys the panel, so a way that comes after it gets a new one on
        // the same processor.
        if (panel == nullptr)
            SetUp();
        Host host (processor);
        KeyLog keys (processor.padKeyboardState);

        // Pad 2 latched and pad 4 held down: A sharp major and A minor share
        // no note. Latch goes off by its state alone, which releases nothing.
        auto& latch = control<juce::TextButton> ("Latch");
        latch.setToggleState (true, juce::dontSendNotification);
        press (pad (2));
        release (pad (2));
        latch.setToggleState (false, juce::dontSendNotification);
        press (pad (4));
        host.render (0.05);
        // Three notes from the latched pad and three from the held one. Without this check, a pad
        // that never sounded would pass as one that was properly released.
        ASSERT_EQ (heldNotes (processor).size(), 6u) << way.what;
        keys.take();

        // Fetched before leaving, for the late mouse release further down. Closing the editor
        // destroys the button, so the pointer may be used only while the panel still exists.
        juce::Button* held = &pad (4);
        way.leave();
        pumpMessages();
        host.render (0.05);

        auto events = keys.take();
        // The order in which the pads are let go is left open; sorting by note puts pad 2, note 1,
        // ahead of pad 4, note 3.
        std::sort (events.begin(), events.end(), [] (auto& a, auto& b) { return a.note < b.note; });
        EXPECT_EQ (events, (std::vector<KeyEvent> { { false, 1, 1, 0.0f }, { false, 1, 3, 0.0f } })) << way.what;
        EXPECT_TRUE (heldNotes (processor).empty()) << way.what;

        if (panel != nullptr)
        {
            release (*held); // the mouse comes up after the pads were released: nothing more is sent
            EXPECT_TRUE (keys.take().empty()) << way.what;
            EXPECT_FALSE (pad (2).getToggleState() || pad (4).getToggleState()) << way.what;
        }
    }
}

TEST_F (ChordsPage, ProgressionBoxSetsThePadsAndAnEditedPadShowsCustomBank)
{
    auto& progression = box ("Chord bank");
    progression.setText ("Slow conjunction", juce::sendNotificationSync);

    // The parameters count degrees from 0 while the box and its item ids count from 1. The 5 of
    // pad 5 is therefore the sixth degree, A sharp in D minor, and picking id 7 further down
    // stores 6.
    const int degrees[] = { 0, 0, 3, 3, 5, 5, 4, 4 };
    for (int n = 1; n <= 8; ++n)
    {
        EXPECT_EQ (value ("padDegree" + juce::String (n)), (float) degrees[n - 1]) << n;
        EXPECT_EQ (value ("padShape" + juce::String (n)), 0.0f) << n;
    }
    EXPECT_EQ (progression.getText(), "Slow conjunction");
    EXPECT_EQ (padTexts(), strings ({ "1   Dm", "2   Dm", "3   Gm", "4   Gm", juce::String::fromUTF8 ("5   A\u266F"),
                                      juce::String::fromUTF8 ("6   A\u266F"), "7   Am", "8   Am" }));

    box ("Edit pad").setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (box ("Pad degree").getText(), "1");
    box ("Pad formula").setText ("Power chord", juce::sendNotificationSync);
    EXPECT_EQ (value ("padShape2"), 64.0f);
    // An id of 0 means that no item is chosen: "Custom bank" is a text the box shows when the pads
    // match no progression, not an entry of its list.
    EXPECT_EQ (progression.getSelectedId(), 0);
    EXPECT_EQ (progression.getText(), "Custom bank");
    EXPECT_EQ (pad (2).getButtonText(), "2   D5");

    box ("Pad degree").setSelectedId (7, juce::sendNotificationSync);
    EXPECT_EQ (value ("padDegree2"), 6.0f);
    EXPECT_EQ (pad (2).getButtonText(), "2   C5");
    EXPECT_EQ (value ("padDegree1"), 0.0f); // only the edited pad changes
}

TEST_F (ChordsPage, HostAutomationShowsWithinOneTickAndQuietTicksRepaintNothing)
{
    // A refresh with nothing changed since the panel was built must already be quiet.
    RepaintCounter repaints (*panel);
    panel->refresh();
    EXPECT_EQ (repaints.requests, 0);

    const auto automate = [this] (const juce::String& id, float plain)
    {
        auto& p = parameter (id);
        // Sets the value away from the message thread, as a host may, so the controls can't be
        // updated directly within the call. The join makes sure the value is in place before the
        // test goes on.
        std::thread host ([&p, plain] { p.setValueNotifyingHost (p.convertTo0to1 (plain)); });
        host.join();
    };

    // The steps build on one another: D major, then C major, then a power chord on pad 1, then pad
    // 1 on the fifth degree. That last value is 4, counted from 0, and turns C5 into G5 while the
    // other pads stay.
    struct Step
    {
        const char* id;
        float value;
        juce::StringArray pads;
    };
    const auto sharp = [] (const char* text) { return juce::String::fromUTF8 (text); };
    const Step steps[] = {
        { "scale", 0.0f, { "1   D", "2   Bm", "3   G", "4   A", "5   D", sharp ("6   F\u266Fm"), "7   G", "8   A" } },
        { "tonic", 0.0f, { "1   C", "2   Am", "3   F", "4   G", "5   C", "6   Em", "7   F", "8   G" } },
        { "padShape1", 64.0f, { "1   C5", "2   Am", "3   F", "4   G", "5   C", "6   Em", "7   F", "8   G" } },
        { "padDegree1", 4.0f, { "1   G5", "2   Am", "3   F", "4   G", "5   C", "6   Em", "7   F", "8   G" } },
    };

    for (const auto& step : steps)
    {
        automate (step.id, step.value);
        pumpMessages(); // the attachments' asynchronous updates
        // Cleared after the pumping, so that repaints asked for by the attachments don't count and
        // those from refresh alone are measured.
        repaints.clear();
        panel->refresh();
        EXPECT_EQ (padTexts(), step.pads) << step.id;
        EXPECT_GT (repaints.requests, 0) << step.id;

        repaints.clear();
        panel->refresh();
        EXPECT_EQ (repaints.requests, 0) << step.id;
    }

    EXPECT_EQ (box ("Scale").getText(), "Major / Ionian");
    EXPECT_EQ (box ("Tonic").getText(), "C");
    EXPECT_EQ (box ("Pad formula").getText(), "Power chord");
    EXPECT_EQ (box ("Pad degree").getText(), "5");
    EXPECT_EQ (box ("Chord bank").getText(), "Custom bank");
}

TEST_F (ChordsPage, SavedBanksTakeTheirExtensionAndOpenBackWithTheirPads)
{
    auto& info = control<juce::Label> ("Info line");
    const auto folder = userFolder.getFile().getChildFile ("Chord Banks");

    box ("Chord bank").setText ("Slow conjunction", juce::sendNotificationSync);
    // Each of these is set to something else before the bank is opened again, so the values found
    // afterwards must come from the file. The play mode is changed too, to show that it does not
    // come back.
    set ("tonic", 9.0f);
    set ("chordGap4", 0.25f);
    set ("playMode", 4.0f);

    DialogStub dialog;
    const auto answer = [&] (const juce::File& file, const char* button)
    {
        // The file must be given before the click, which opens the dialog once its message is
        // delivered; the queue is then drained before any result is read.
        dialog.answer (file);
        control<juce::TextButton> (button).triggerClick();
        drainMessages();
        drainMessages();
    };
    // The typed extension is replaced, not added to: night.txt becomes night.kx12bank.
    answer (folder.getChildFile ("night.txt"), "Save bank");
    EXPECT_TRUE (folder.getChildFile ("night.kx12bank").existsAsFile());
    EXPECT_FALSE (folder.getChildFile ("night.txt").exists());
    EXPECT_EQ (info.getText(), "night.kx12bank");

    box ("Chord bank").setText ("Scale degrees", juce::sendNotificationSync);
    set ("tonic", 2.0f);
    set ("chordGap4", 0.0f);
    set ("playMode", 0.0f);

    answer (folder.getChildFile ("night.kx12bank"), "Open bank");
    EXPECT_EQ (info.getText(), "night.kx12bank");
    EXPECT_EQ (value ("tonic"), 9.0f);
    EXPECT_NEAR (value ("chordGap4"), 0.25f, 1.0e-6f);
    EXPECT_EQ (value ("playMode"), 0.0f); // not part of a bank
    EXPECT_EQ (box ("Chord bank").getText(), "Slow conjunction");
    EXPECT_EQ (box ("Tonic").getText(), "A");
    EXPECT_EQ (pad (1).getButtonText(), "1   Am");
}

TEST_F (ChordsPage, ARejectedBankOrAFailedSaveChangesNothingAndSaysSo)
{
    auto& info = control<juce::Label> ("Info line");
    const auto dir = userFolder.getFile();
    dir.createDirectory();

    // Valid but for a scale index one past the catalogue; its tonic and pads must not land either.
    const auto outOfRange = dir.getChildFile ("scale52.kx12bank");
    {
        juce::XmlElement bank ("WendralChordBank");
        bank.setAttribute ("version", 2);
        for (int n = 2; n <= 8; ++n)
            bank.setAttribute ("chordGap" + juce::String (n), 1.0);
        // Spelling out the first pair gives the list its element type, which the plain braces
        // after it then take on. The tonic comes before the bad scale, so a loader that applied
        // values as it read them would be caught.
        for (auto [id, v] : { std::pair { "tonic", 7 }, { "scale", 52 }, { "chordShape", 3 }, { "chordTones", 3 },
                              { "chordVoicing", 1 }, { "chordInversion", 1 }, { "outsideScale", 0 } })
            bank.setAttribute (id, v);
        for (int n = 0; n < 8; ++n)
        {
            auto* p = bank.createNewChildElement ("Pad");
            p->setAttribute ("degree", 6);
            p->setAttribute ("shape", 1);
        }
        ASSERT_TRUE (bank.writeTo (outOfRange));
    }
    // A plain file standing where a folder is needed makes the save fail on any system, whatever
    // rights the user has.
    const auto aFile = dir.getChildFile ("plain-file");
    ASSERT_TRUE (aFile.replaceWithText ("x"));

    // The flag picks the direction, false to open and true to save. Calling the panel directly
    // leaves the file dialog out of these cases.
    const std::pair<const char*, std::function<void()>> cases[] = {
        { "out-of-range scale", [&] { panel->useBankFile (outOfRange, false); } },
        { "missing file", [&] { panel->useBankFile (dir.getChildFile ("none.kx12bank"), false); } },
        { "folder that cannot be made", [&] { panel->useBankFile (aFile.getChildFile ("night.kx12bank"), true); } },
    };

    const auto texts = padTexts();
    for (const auto& [what, attempt] : cases)
    {
        // Emptied before each attempt, so that the message of the case before can't pass for this
        // one's.
        info.setText ("", juce::dontSendNotification);
        const auto before = allValues();
        attempt();
        EXPECT_EQ (info.getText(), "Could not read or write this bank.") << what;
        EXPECT_EQ (allValues(), before) << what;
        EXPECT_EQ (padTexts(), texts) << what;
    }
    EXPECT_FALSE (aFile.getChildFile ("night.kx12bank").exists());

    // A cancelled dialog.
    info.setText ("unchanged", juce::dontSendNotification);
    // No answer is given to this stub, which stands for a user who cancels.
    DialogStub dialog;
    for (const char* button : { "Open bank", "Save bank" })
    {
        control<juce::TextButton> (button).triggerClick();
        drainMessages();
        drainMessages();
    }
    // Needed because a button that did nothing would also leave the info line unchanged; two
    // requests show that both dialogs were asked for.
    EXPECT_EQ (dialog.requests.size(), 2u);
    EXPECT_EQ (info.getText(), "unchanged");
}
