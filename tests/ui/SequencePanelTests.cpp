/*
 * Drives the step sequencer page of the editor through its real controls and checks the result on
 * three sides: the processor's parameters, the gestures a host would be told about, and the text
 * or pixels shown. The fixture builds a prepared processor, a desktop window and the page for each
 * test, and points the user folders at a temporary directory. Tests act by sending mouse events,
 * clicking, automating parameters or rendering audio. Changes made outside the page show once
 * refresh() has run, so most of these tests call it by hand. Posted work such as button clicks
 * needs the message loop pumped before its effect can be checked.
 */
#include "DialogStub.h"
#include "InteractionSupport.h"
#include "UiTestSupport.h"

#include "common/UserFolders.h"
#include "editor/Palette.h"
#include "editor/Skin.h"
#include "editor/steps/Cell.h"
#include "editor/steps/DragButton.h"
#include "editor/steps/SequencePanel.h"
#include "support/ComponentSearch.h"

#include <stdexcept>
#include <vector>

namespace
{
using mirn::Sequence;

// Together with the tempo this fixes the step length that the playback test counts in: 48000 x 60
// / 96 / 4 = 7500 samples for a sixteenth at 96 BPM.
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// Every gesture and change the processor reports to its host, in order.
struct HostLog : juce::AudioProcessorListener
{
    enum Kind
    {
        begin, change, end
    };
    // The defaulted comparison lets a test compare a whole expected sequence of entries with the
    // log in one expression.
    struct Entry
    {
        Kind kind;
        int index;
        bool operator== (const Entry&) const = default;
    };

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override { entries.push_back ({ change, index }); }
    // Only parameter traffic is of interest, so other processor changes leave no entry.
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override { entries.push_back ({ begin, index }); }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override { entries.push_back ({ end, index }); }

    int count (Kind kind) const
    {
        return (int) std::count_if (entries.begin(), entries.end(), [kind] (const Entry& e) { return e.kind == kind; });
    }
    // True when every entry concerns the one parameter.
    bool onlyTouched (int index) const
    {
        // An empty log also gives true, so a test that needs something to have happened must check
        // count() as well.
        return std::all_of (entries.begin(), entries.end(), [index] (const Entry& e) { return e.index == index; });
    }

    std::vector<Entry> entries;
};

const auto& amber = mirn::palette::amber;
const auto& blue = mirn::palette::blue;

// The file dialogs the framework draws itself (where the system offers none).
std::vector<juce::FileChooserDialogBox*> openDialogs()
{
    // The result is empty both when no dialog is open and when the system shows its own, because
    // only dialogs drawn by the framework are desktop components here.
    std::vector<juce::FileChooserDialogBox*> dialogs;
    auto& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* dialog = dynamic_cast<juce::FileChooserDialogBox*> (desktop.getComponent (i)))
            dialogs.push_back (dialog);
    return dialogs;
}

// Cells form two rows of 16, in the panel's coordinates. Index 16 falls in column 0 of row 1: x =
// 10 + 58 x 0 = 10, y = 54 + 43 x 1 = 97. The layout test checks the same numbers against the real
// cells.
juce::Rectangle<int> cellBounds (int index) { return { 10 + 58 * (index % 16), 54 + 43 * (index / 16), 56, 41 }; }

// The page in a desktop window with the editor's skin, as the editor hosts it,
// on a prepared processor whose user folders are private to the test.
class SequencePanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fresh Uuid in the name keeps runs that happen at the same time out of each other's
        // files.
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getChildFile ("steps-page-" + juce::Uuid().toString());
        ASSERT_TRUE (folder.createDirectory());
        mirn::setUserDataFolderForTesting (folder);

        processor.prepareToPlay (sampleRate, blockSize);
        // The listener goes in before the page exists, so whatever the page changes while it is
        // being built is logged too. Tests that count entries therefore clear the log first.
        processor.addListener (&log);
        window.setSize (980, 660);
        window.addToDesktop (0);
        window.setVisible (true);
        panel = std::make_unique<SequencePanel> (processor);
        panel->setBounds (18, 284, 944, 248);
        window.addAndMakeVisible (*panel);
        window.setLookAndFeel (&skin); // as the editor installs its skin once its pages are in
    }

    // The page goes first because its destructor can still end a gesture or apply a played key,
    // which needs the processor and its listener alive. A test may already have destroyed it;
    // resetting an empty pointer does nothing.
    void TearDown() override
    {
        panel.reset();
        window.removeFromDesktop();
        window.setLookAndFeel (nullptr);
        // Members are destroyed in reverse order, so the log dies before the processor. Removing
        // it here keeps the processor from holding a pointer to a dead listener.
        processor.removeListener (&log);
        // The override is taken back before the folder it named is deleted.
        mirn::setUserDataFolderForTesting ({});
        folder.deleteRecursively();
    }

    template <typename Type>
    Type& get (const juce::String& name)
    {
        return mirn::test::namedOfType<Type> (*panel, name);
    }

    // Indices count from 0 and the component names from 1, so cell (4) is the one named "Step 5".
    SequencePanel::Cell& cell (int index) { return get<SequencePanel::Cell> ("Step " + juce::String (index + 1)); }

    // The id must belong to an existing parameter: the lookup gives null for an unknown one, and
    // the result is dereferenced at once.
    juce::RangedAudioParameter& parameter (const juce::String& id) { return *processor.parameters.getParameter (id); }
    juce::RangedAudioParameter& stepParameter (int step, int field)
    {
        return parameter (Sequence::stepParameterId (step, field));
    }
    // Reads the plain value rather than the normalised 0 to 1 one, so a pitch of -5 comes back as
    // -5.
    int value (const juce::String& id) { return (int) processor.parameters.getRawParameterValue (id)->load(); }
    int stepValue (int step, int field) { return value (Sequence::stepParameterId (step, field)); }

    // A change as a host makes it: no gesture, straight to the parameter.
    void automate (const juce::String& id, float plain)
    {
        // The host-facing setter takes a normalised value, hence the conversion. The listener logs
        // a change without a begin or end around it.
        auto& p = parameter (id);
        p.setValueNotifyingHost (p.convertTo0to1 (plain));
    }

    void click (juce::Button& button)
    {
        // triggerClick() only posts the click. Without the pump the checks that follow would run
        // before the button's handler.
        button.triggerClick();
        pumpMessages();
    }

    // Opens the panel's open or save dialog and answers it with file (none: cancelled).
    void chooseThrough (DialogStub& dialog, bool save, bool midi, const juce::File& file)
    {
        // The answer has to be in place before browse() asks for a file. Draining the messages
        // afterwards lets the outcome reach the panel before the caller checks it.
        dialog.answer (file);
        panel->browse (save, midi);
        drainMessages();
    }

    // Works in whole blocks, so a count that is no multiple of 512 is rounded up. The MIDI input
    // is copied into the first block only, which leaves the caller's buffer unchanged and usable
    // again.
    void render (int samples, const juce::MidiBuffer& input = {})
    {
        juce::AudioBuffer<float> audio (2, blockSize);
        for (int done = 0; done < samples; done += blockSize)
        {
            juce::MidiBuffer midi;
            if (done == 0)
                midi = input;
            processor.processBlock (audio, midi);
        }
    }

    // Presses and moves but does not let go, so a test can look at the state in the middle of a
    // drag; release() finishes it. A smaller y is higher on the screen, so toY below fromY raises
    // the velocity. The x of 28 is the middle of a 56 pixel cell.
    void drag (juce::Component& target, float fromY, float toY)
    {
        const juce::Point<float> down { 28.0f, fromY };
        target.mouseDown (mouseEventAt (target, down, down));
        target.mouseDrag (mouseEventAt (target, { 28.0f, toY }, down));
    }

    void release (juce::Component& target)
    {
        const juce::Point<float> at { 28.0f, 20.0f };
        target.mouseUp (mouseEventAt (target, at, at));
    }

    // Takes a new snapshot of the whole page at every call. Pixel positions in the result count
    // from the cell's own top left corner.
    juce::Image cellImage (int index) { return snapshot (*panel).getClippedImage (cellBounds (index)); }

    juce::File folder;
    MirnProcessor processor;
    HostLog log;
    mirn::Skin skin;
    juce::Component window;
    std::unique_ptr<SequencePanel> panel;
};
} // namespace

TEST_F (SequencePanelTest, ControlsSitWhereTheLayoutPutsThemWithTheirNamesAndTitles)
{
    struct Row
    {
        const char* name;
        juce::Rectangle<int> bounds;
    };
    const Row rows[] = {
        { "Pattern library", { 12, 21, 169, 25 } }, { "Sequence clock", { 188, 21, 102, 25 } },
        { "Step division", { 297, 21, 108, 25 } }, { "Tempo", { 414, 21, 125, 25 } },
        { "Steps", { 544, 21, 125, 25 } }, { "Root (MIDI)", { 674, 21, 125, 25 } },
        { "Swing", { 804, 21, 125, 25 } }, { "Step 1", { 10, 54, 56, 41 } },
        { "Step 16", { 880, 54, 56, 41 } }, { "Step 17", { 10, 97, 56, 41 } },
        { "Step 32", { 880, 97, 56, 41 } }, { "Pitch (semitones)", { 12, 164, 147, 28 } },
        { "Velocity", { 166, 164, 147, 28 } }, { "Gate", { 320, 164, 147, 28 } },
        { "Repeats", { 474, 164, 147, 28 } }, { "Octave", { 628, 164, 147, 28 } },
        { "Rest", { 795, 164, 132, 27 } }, { "Open", { 12, 204, 61, 28 } },
        { "Save", { 78, 204, 61, 28 } }, { "MIDI...", { 144, 204, 71, 28 } },
        { "Drag MIDI", { 220, 204, 93, 28 } }, { "Pattern transport", { 320, 204, 107, 28 } },
        { "Edit mode", { 434, 204, 120, 28 } },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        auto& control = get<juce::Component> (row.name);
        EXPECT_EQ (control.getBounds(), row.bounds);
        EXPECT_TRUE (control.isShowing());
        // Asserted rather than expected because the next check dereferences the handler.
        ASSERT_NE (control.getAccessibilityHandler(), nullptr);
        // The rest button is spoken by its label, which names what it does next.
        EXPECT_EQ (row.name == juce::String ("Rest") ? control.getAccessibilityHandler()->getTitle() : control.getTitle(),
                   row.name);
    }

    // Keyboard focus runs row by row, left to right.
    std::vector<juce::Component*> order;
    // The traverser also descends into nested components, such as the parts of a slider. Only
    // direct children of the page are kept for the order check.
    for (auto* c : panel->createKeyboardFocusTraverser()->getAllComponents (panel.get()))
        if (c->getParentComponent() == panel.get())
            order.push_back (c);
    // The terms follow the rows: three boxes, four sliders, 32 cells, five step sliders, the rest
    // button and the six controls at the bottom. A control added to the page has to be counted
    // here too.
    ASSERT_EQ (order.size(), 3u + 4u + 32u + 5u + 1u + 6u);
    // Pairs compare by y first and by x only within the same y, which is reading order. The strict
    // comparison also rejects two controls at the same position.
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LT (std::make_pair (order[i - 1]->getY(), order[i - 1]->getX()),
                   std::make_pair (order[i]->getY(), order[i]->getX()));

    EXPECT_EQ (get<juce::ComboBox> ("Pattern library").getText(), "Telemetry");
    EXPECT_EQ (get<juce::ComboBox> ("Step division").getText(), "1/16");
    EXPECT_EQ (get<juce::Button> ("Pattern transport").getButtonText(), "Play pattern");
    EXPECT_EQ (get<juce::Button> ("Edit mode").getButtonText(), "Edit mode: Off");
    auto& swing = get<juce::Slider> ("Swing");
    EXPECT_EQ (swing.getTextFromValue (swing.getValue()), "4%");
    auto& gate = get<juce::Slider> ("Gate");
    EXPECT_EQ (gate.getTextFromValue (gate.getValue()), "63%");
    EXPECT_EQ (get<juce::Slider> ("Tempo").getTextBoxWidth(), 46);
    // The value boxes were made again under the skin, which gives them no outline.
    for (auto* box : get<juce::Slider> ("Tempo").getChildren())
    {
        if (auto* label = dynamic_cast<juce::Label*> (box))
        {
            EXPECT_EQ (label->findColour (juce::Label::outlineColourId), juce::Colours::transparentBlack);
        }
    }
    EXPECT_EQ (get<juce::Button> ("Drag MIDI").getMouseCursor(), juce::MouseCursor (juce::MouseCursor::DraggingHandCursor));
}

// The sliders are shared by all steps: selecting a cell loads that step's values into them, and
// moving one must write to the selected step alone.
TEST_F (SequencePanelTest, StepSlidersFollowTheSelectedStep)
{
    auto& pitch = get<juce::Slider> ("Pitch (semitones)");
    auto& velocity = get<juce::Slider> ("Velocity");
    EXPECT_EQ (velocity.getValue(), 112.0); // Telemetry step 1

    click (cell (4));
    EXPECT_EQ (panel->getSelectedStep(), 4);
    EXPECT_EQ (pitch.getValue(), 7.0);
    EXPECT_EQ (velocity.getValue(), 107.0);

    log.entries.clear();
    // The synchronous notification runs the slider's callback before setValue returns, so the
    // parameter can be read on the next line without pumping.
    pitch.setValue (-5.0, juce::sendNotificationSync);
    EXPECT_EQ (stepValue (4, Sequence::pitchField), -5);
    // Step 1 was selected when the test began, so a slider still tied to it would show up here.
    EXPECT_EQ (stepValue (0, Sequence::pitchField), 0);
    EXPECT_TRUE (log.onlyTouched (stepParameter (4, Sequence::pitchField).getParameterIndex()));
}

TEST_F (SequencePanelTest, CellDragSetsVelocityInOneGestureOncePastThreshold)
{
    struct Case
    {
        float pixels; // upwards
        int expected;
        int gestures;
    };
    // One pixel is one velocity unit, counted from the value at the press: 100 + 10 = 110 and 100
    // - 30 = 70. Results are held within 0 to 127, so 200 pixels up stops at 127 and 300 down at
    // 0. Two pixels stay under the threshold and must cause no gesture.
    const Case cases[] = { { 2.0f, 100, 0 }, { 10.0f, 110, 1 }, { 200.0f, 127, 1 }, { -30.0f, 70, 1 }, { -300.0f, 0, 1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.pixels);
        // Restores the starting velocity left changed by the case before. This makes a gesture of
        // its own, so the log is cleared only after it.
        mirn::setInOneGesture (stepParameter (5, Sequence::velocityField), 100.0f);
        panel->selectStep (0);
        log.entries.clear();

        drag (cell (5), 20.0f, 20.0f - c.pixels);
        EXPECT_EQ (stepValue (5, Sequence::velocityField), c.expected);
        // Passing the threshold also selects the dragged step. The short movement leaves step 0
        // selected, at least until the button is let go.
        EXPECT_EQ (panel->getSelectedStep(), c.gestures > 0 ? 5 : 0);
        release (cell (5));

        EXPECT_EQ (log.count (HostLog::begin), c.gestures);
        EXPECT_EQ (log.count (HostLog::end), c.gestures);
        // For the two pixel case the log is empty and this holds trivially; the counts above are
        // what prove that nothing was sent.
        EXPECT_TRUE (log.onlyTouched (stepParameter (5, Sequence::velocityField).getParameterIndex()));
        if (c.gestures > 0)
        {
            EXPECT_EQ (log.entries.front().kind, HostLog::begin);
            EXPECT_EQ (log.entries.back().kind, HostLog::end);
        }
    }
}

// A host must get an end for every begin, also when the mouse button is never released. The test
// interrupts a running drag by a new press, by hiding the page and by destroying it, and expects
// exactly one end each time.
TEST_F (SequencePanelTest, CellDragShowsTheVelocityAndEndsWithPressHidingAndDestruction)
{
    auto startDrag = [this]
    {
        log.entries.clear();
        drag (cell (2), 20.0f, 10.0f);
        EXPECT_TRUE (cell (2).isDragging());
        // While dragging, the cell shows the velocity in place of the note name: 94 at the press
        // plus 10 pixels upwards gives 104.
        EXPECT_EQ (cell (2).centreText(), juce::String (94 + 10));
        EXPECT_EQ (log.count (HostLog::begin), 1);
        EXPECT_EQ (log.count (HostLog::end), 0);
    };

    startDrag();
    const juce::Point<float> at { 28.0f, 20.0f };
    cell (2).mouseDown (mouseEventAt (cell (2), at, at)); // a new press
    EXPECT_EQ (log.count (HostLog::end), 1);
    EXPECT_FALSE (cell (2).isDragging());
    EXPECT_EQ (cell (2).centreText(), "A2");
    release (cell (2));

    // The interrupted drag left its velocity of 104 in the parameter. startDrag() expects to begin
    // from 94, so it is put back before each new drag.
    mirn::setInOneGesture (stepParameter (2, Sequence::velocityField), 94.0f);
    startDrag();
    panel->setVisible (false);
    EXPECT_EQ (log.count (HostLog::end), 1);
    EXPECT_FALSE (cell (2).isDragging());
    panel->setVisible (true);

    // A hidden cell does not start a drag.
    panel->setVisible (false);
    log.entries.clear();
    drag (cell (2), 20.0f, 0.0f);
    EXPECT_TRUE (log.entries.empty());
    panel->setVisible (true);

    mirn::setInOneGesture (stepParameter (2, Sequence::velocityField), 94.0f);
    startDrag();
    // Only the log can be checked after this, since the cell is gone together with the page.
    panel.reset();
    EXPECT_EQ (log.count (HostLog::end), 1);
}

TEST_F (SequencePanelTest, RestAndEnableToggleOnlyTheVelocity)
{
    auto& rest = get<juce::TextButton> ("Rest");
    panel->selectStep (1); // a rest in Telemetry
    // Pitch and octave get unusual values first, so a toggle that reset the whole step to defaults
    // could not pass unnoticed.
    mirn::setInOneGesture (stepParameter (1, Sequence::pitchField), 5.0f);
    mirn::setInOneGesture (stepParameter (1, Sequence::octaveField), -1.0f);
    panel->refresh();
    EXPECT_EQ (rest.getButtonText(), "Enable");
    const auto before = processor.sequence.readStep (1);

    log.entries.clear();
    click (rest);
    auto after = processor.sequence.readStep (1);
    EXPECT_EQ (after.velocity, 96);
    // With the old velocity copied in, the one comparison below covers all the other fields of the
    // step.
    after.velocity = before.velocity;
    EXPECT_EQ (after, before);
    EXPECT_EQ (rest.getButtonText(), "Rest");
    // Compares the complete log, so a second change or a gesture on another parameter would fail
    // as well as a missing end.
    EXPECT_EQ ((std::vector<HostLog::Entry> { { HostLog::begin, stepParameter (1, 1).getParameterIndex() },
                                                { HostLog::change, stepParameter (1, 1).getParameterIndex() },
                                                { HostLog::end, stepParameter (1, 1).getParameterIndex() } }),
               log.entries);

    click (rest);
    EXPECT_EQ (stepValue (1, Sequence::velocityField), 0);
    EXPECT_EQ (stepValue (1, Sequence::pitchField), 5);
    EXPECT_EQ (rest.getButtonText(), "Enable");

    // A double-click selects the cell and presses the button for it.
    const juce::Point<float> at { 28.0f, 20.0f };
    cell (6).mouseDoubleClick (mouseEventAt (cell (6), at, at));
    EXPECT_EQ (panel->getSelectedStep(), 6);
    // Step 7 was a rest, so the press enables it with the same velocity of 96 as the button did
    // above.
    EXPECT_EQ (stepValue (6, Sequence::velocityField), 96);
}

TEST_F (SequencePanelTest, PatternBoxShowsTheMatchingFactoryPatternOrCustom)
{
    auto& box = get<juce::ComboBox> ("Pattern library");
    ASSERT_EQ (box.getNumItems(), 24);
    // The default notification is asynchronous, so the pattern is loaded only once the messages
    // are pumped.
    box.setSelectedId (2);
    pumpMessages();
    EXPECT_EQ (value ("seqLength"), 32);
    EXPECT_EQ (value ("seqRoot"), 38);
    panel->refresh();
    EXPECT_EQ (box.getText(), "Escape velocity");

    // A single gate value in a late step is enough to stop the match, so the whole pattern is
    // compared and not just its first steps. Putting 63 back finds the pattern again by its
    // content, without the user choosing it.
    automate (Sequence::stepParameterId (19, Sequence::gateField), 80.0f);
    panel->refresh();
    EXPECT_EQ (box.getText(), "Custom");
    // Id 0 means that no item is selected; "Custom" is only a text shown in the box.
    EXPECT_EQ (box.getSelectedId(), 0);

    automate (Sequence::stepParameterId (19, Sequence::gateField), 63.0f);
    panel->refresh();
    EXPECT_EQ (box.getText(), "Escape velocity");
    EXPECT_EQ (box.getSelectedId(), 2);
}

TEST_F (SequencePanelTest, TransportStartsAndStopsTheInternalClockAndHostClockLocksTheTempo)
{
    auto& transport = get<juce::Button> ("Pattern transport");
    auto& tempo = get<juce::Slider> ("Tempo");

    click (transport);
    EXPECT_EQ (value ("seqClock"), Sequence::clockInternal);
    EXPECT_EQ (transport.getButtonText(), "Stop pattern");
    EXPECT_TRUE (tempo.isEnabled());
    click (transport);
    EXPECT_EQ (value ("seqClock"), Sequence::clockOff);
    EXPECT_EQ (transport.getButtonText(), "Play pattern");

    // A pattern following the host counts as running, so the button offers to stop it and the
    // tempo slider, which has no say then, is disabled. Pressing it goes to off, not to the
    // internal clock.
    automate ("seqClock", (float) Sequence::clockHost);
    panel->refresh();
    EXPECT_EQ (transport.getButtonText(), "Stop pattern");
    EXPECT_FALSE (tempo.isEnabled());
    EXPECT_EQ (get<juce::ComboBox> ("Sequence clock").getText(), "Host");
    click (transport);
    EXPECT_EQ (value ("seqClock"), Sequence::clockOff);
    EXPECT_TRUE (tempo.isEnabled());
}

TEST_F (SequencePanelTest, PlayingStepFollowsTheInternalClock)
{
    // Finds the playing step by its colour in the picture, apart from what the cells report about
    // themselves. The probe is 40 pixels in and 3 down from each cell's corner.
    auto markedCells = [this]
    {
        std::vector<int> marked;
        const auto image = snapshot (*panel);
        for (int i = 0; i < 32; ++i)
            if (nearColour (image.getPixelAt (cellBounds (i).getX() + 40, cellBounds (i).getY() + 3), amber))
                marked.push_back (i);
        return marked;
    };
    EXPECT_TRUE (markedCells().empty());

    click (get<juce::Button> ("Pattern transport"));
    // 96 BPM in sixteenths: a step is 7500 samples, so 23552 samples end in step 4.
    render (46 * blockSize);
    // The processor counts steps from 0, so the fourth step is 3.
    ASSERT_EQ (processor.sequence.currentStep.load(), 3);
    panel->refresh();
    EXPECT_TRUE (cell (3).getLook().playing);
    EXPECT_EQ (markedCells(), std::vector<int> { 3 });

    render (30 * blockSize); // 38912 samples: step 6
    panel->refresh();
    EXPECT_EQ (markedCells(), std::vector<int> { processor.sequence.currentStep.load() });
    EXPECT_EQ (processor.sequence.currentStep.load(), 5);

    click (get<juce::Button> ("Pattern transport"));
    // The processor needs one more block to act on the stopped clock before the page reads its
    // current step.
    render (blockSize);
    panel->refresh();
    EXPECT_TRUE (markedCells().empty());
}

TEST_F (SequencePanelTest, RefreshRepaintsOnlyTheCellsThatChanged)
{
    // One counter per child, in child order, so that index i in the list below also names the
    // child at i. Nothing in this test pumps messages, so the page's own timer cannot add repaints
    // between the explicit refreshes.
    std::vector<std::unique_ptr<RepaintCounter>> counters;
    for (auto* child : panel->getChildren())
        counters.push_back (std::make_unique<RepaintCounter> (*child));
    RepaintCounter page (*panel);
    auto repainted = [&]
    {
        std::vector<juce::String> names;
        // Reading a counter also sets it back to 0, so each call reports only the repaints since
        // the call before.
        for (size_t i = 0; i < counters.size(); ++i)
            if (std::exchange (counters[i]->requests, 0) > 0)
                names.push_back (panel->getChildComponent ((int) i)->getName());
        return names;
    };

    panel->refresh();
    EXPECT_TRUE (repainted().empty());
    EXPECT_EQ (page.requests, 0);

    automate (Sequence::stepParameterId (5, Sequence::velocityField), 50.0f);
    panel->refresh();
    EXPECT_EQ (repainted(), (std::vector<juce::String> { "Pattern library", "Step 6" })); // now "Custom"

    // Written straight to the processor's state in place of rendering audio, which makes the step
    // change exact.
    processor.sequence.currentStep = 2;
    panel->refresh();
    EXPECT_EQ (repainted(), std::vector<juce::String> { "Step 3" });
    processor.sequence.currentStep = 3;
    panel->refresh();
    // Moving the marker has to repaint two cells: the one it leaves and the one it enters.
    EXPECT_EQ (repainted(), (std::vector<juce::String> { "Step 3", "Step 4" }));
    EXPECT_EQ (page.requests, 0);
}

TEST_F (SequencePanelTest, CellsDrawTheirStepAndPastTheLengthAreInactiveButEditable)
{
    // Step 3: velocity 94; step 4: a rest; step 5 with three repeats.
    automate (Sequence::stepParameterId (4, Sequence::repeatsField), 3.0f);
    // With a length of 8 the indices 0 to 7 are active, so cell 8 is the first one past the end.
    automate ("seqLength", 8.0f);
    automate (Sequence::stepParameterId (8, Sequence::velocityField), 127.0f);
    panel->refresh();

    // Names follow from the pattern's root 45, which is A2: pitch 0 gives A2, and pitch 7 gives
    // note 52, E3. A rest shows a dash.
    EXPECT_EQ (cell (2).centreText(), "A2");
    EXPECT_EQ (cell (4).centreText(), "E3");
    EXPECT_EQ (cell (3).centreText(), "-");
    EXPECT_FALSE (cell (8).getLook().active);

    savePictureIfAsked (snapshot (*panel), "steps-page");
    const auto sounding = cellImage (2);
    const auto rest = cellImage (3);
    const auto repeated = cellImage (4);
    const auto inactive = cellImage (8);

    // Velocity bar: 94 of 127 covers up to x = 6 + 44 x 94 / 127, about 38.
    const int barY = 41 - 1 - 6 + 1;
    // The bar row is y = 41 - 1 - 6 + 1 = 35. At x = 30 the pixel lies in the filled part, and at
    // x = 45 in the unfilled track, which runs on to 6 + 44 = 50.
    EXPECT_TRUE (nearColour (sounding.getPixelAt (30, barY), blue));
    EXPECT_TRUE (nearColour (sounding.getPixelAt (45, barY), juce::Colour (0xff475977), 10));
    EXPECT_FALSE (nearColour (rest.getPixelAt (30, barY), blue, 60));
    // This step has velocity 127, which would fill the bar at both probes if the cell were drawn
    // as active. Neither the fill nor the track may be there.
    EXPECT_FALSE (nearColour (inactive.getPixelAt (30, barY), blue, 60));
    EXPECT_FALSE (nearColour (inactive.getPixelAt (45, barY), juce::Colour (0xff475977), 10));

    // Repeat dots, right to left from 8 pixels inside the right edge.
    for (const float x : { 55.0f - 8.0f, 55.0f - 12.5f, 55.0f - 17.0f })
        EXPECT_TRUE (nearColour (repeated.getPixelAt (juce::roundToInt (x + 1.0f), 9), blue, 70)) << x;
    // Dots are 4.5 pixels apart, so a fourth would sit here. The next check looks where the first
    // dot would be, on a step that has no repeats to show.
    EXPECT_FALSE (nearColour (repeated.getPixelAt (juce::roundToInt (55.0f - 21.5f + 1.0f), 9), blue, 70));
    EXPECT_FALSE (nearColour (sounding.getPixelAt (48, 9), blue, 70));

    // The selected cell is outlined in amber.
    EXPECT_TRUE (nearColour (cellImage (0).getPixelAt (28, 1), amber, 60));
    EXPECT_FALSE (nearColour (sounding.getPixelAt (28, 1), amber, 60));

    // The inactive cell still edits its step.
    drag (cell (8), 20.0f, 40.0f);
    release (cell (8));
    // Dragging 20 pixels down from 127 gives 107, the same rule as for an active cell.
    EXPECT_EQ (stepValue (8, Sequence::velocityField), 107);
    EXPECT_EQ (panel->getSelectedStep(), 8);

    // Automation shows at the next tick.
    automate (Sequence::stepParameterId (2, Sequence::octaveField), 1.0f);
    panel->refresh();
    EXPECT_EQ (cell (2).centreText(), "A3");
}

TEST_F (SequencePanelTest, EditModeRecordsPlayedKeysIntoTheSelectedStepUntilThePageHides)
{
    auto& toggle = get<juce::Button> ("Edit mode");
    panel->selectStep (1); // a rest in Telemetry, root 45
    click (toggle);
    EXPECT_TRUE (panel->isEditModeOn());
    EXPECT_EQ (toggle.getButtonText(), "Edit mode: On");
    EXPECT_EQ (processor.sequence.recordStep.load(), 1);

    juce::MidiBuffer keys;
    keys.addEvent (juce::MidiMessage::noteOn (1, 57, (juce::uint8) 100), 0);
    // The key is taken up while audio is processed, but the parameters change only later, when the
    // page's timer runs.
    render (blockSize, keys);
    // The page's 40 ms timer applies the key.
    EXPECT_TRUE (pumpUntil ([&] { return stepValue (1, Sequence::pitchField) == 12; }));
    EXPECT_EQ (stepValue (1, Sequence::velocityField), 100);
    EXPECT_EQ (cell (1).centreText(), "A3");

    // Selecting another step moves the recording with it.
    click (cell (3));
    EXPECT_EQ (processor.sequence.recordStep.load(), 3);

    panel->setVisible (false);
    EXPECT_FALSE (panel->isEditModeOn());
    EXPECT_EQ (toggle.getButtonText(), "Edit mode: Off");
    // A record step of -1 means that played keys are not recorded.
    EXPECT_EQ (processor.sequence.recordStep.load(), -1);
    render (blockSize, keys);
    // 100 ms covers at least two periods of the timer, so a key wrongly taken up would have
    // reached step 4 by then.
    pumpMessages (100);
    EXPECT_EQ (stepValue (3, Sequence::pitchField), 0);
    panel->setVisible (true);
    EXPECT_EQ (panel->getSelectedStep(), 3);
}

TEST_F (SequencePanelTest, ClosingThePageAppliesAKeyPlayedJustBefore)
{
    panel->selectStep (3);
    panel->setEditMode (true);
    juce::MidiBuffer keys;
    keys.addEvent (juce::MidiMessage::noteOn (1, 52, (juce::uint8) 90), 0);
    render (blockSize, keys);
    // No messages run between the render and this line, so the timer cannot have applied the key;
    // the page's destruction has to. Key 52 less the root 45 gives the pitch 7 checked below.
    panel.reset();
    EXPECT_EQ (stepValue (3, Sequence::pitchField), 7);
    EXPECT_EQ (stepValue (3, Sequence::velocityField), 90);
    EXPECT_EQ (processor.sequence.recordStep.load(), -1);
}

TEST_F (SequencePanelTest, DialogsUseTheirTitlesPatternsAndProposedNames)
{
    const auto patterns = folder.getChildFile ("Patterns");
    struct Case
    {
        bool save, midi;
        const char* title;
        const char* patterns;
        juce::File start;
        const char* saveExtension;
    };
    // Opening starts in the patterns folder itself, while saving starts at a proposed file inside
    // it. Only the saving dialogs have an extension to add.
    const Case cases[] = {
        { false, false, "Open sequence", "*.kx12seq;*.q24seq", patterns, "" },
        { true, false, "Save sequence", "*.kx12seq", patterns.getChildFile ("Wendral pattern.kx12seq"), ".kx12seq" },
        { true, true, "Export MIDI pattern", "*.mid", patterns.getChildFile ("Wendral pattern.mid"), ".mid" },
    };
    for (const auto& c : cases)
    {
        const auto dialog = SequencePanel::dialogFor (c.save, c.midi);
        EXPECT_EQ (dialog.title, c.title);
        EXPECT_EQ (dialog.patterns, c.patterns);
        EXPECT_EQ (dialog.start, c.start);
        EXPECT_EQ (dialog.saveExtension, c.saveExtension);
    }

    ASSERT_TRUE (patterns.createDirectory());
    // With the proposed name already in use, the next free one is offered, so accepting the
    // proposal does not overwrite the earlier file.
    ASSERT_TRUE (patterns.getChildFile ("Wendral pattern.kx12seq").replaceWithText ("taken"));
    EXPECT_EQ (SequencePanel::dialogFor (true, false).start.getFileName(), "Wendral pattern(2).kx12seq");
}

TEST_F (SequencePanelTest, SaveDialogProposesItsNameAndSavesWhatTheUserTyped)
{
    panel->browse (true, false);
    pumpMessages();
    auto dialogs = openDialogs();
    // The rest of the test works the dialog's own parts, which is possible only when the framework
    // draws it.
    if (dialogs.empty())
        GTEST_SKIP() << "the system's own file dialog is in use";
    ASSERT_EQ (dialogs.size(), 1u);
    EXPECT_EQ (dialogs[0]->getName(), "Save sequence");

    auto* browser = mirn::test::findOfType<juce::FileBrowserComponent> (*dialogs[0]);
    ASSERT_NE (browser, nullptr);
    const auto patterns = folder.getChildFile ("Patterns");
    EXPECT_EQ (browser->getSelectedFile (0), patterns.getChildFile ("Wendral pattern.kx12seq"));

    // Typed without an extension on purpose: the file must still come out as mine.kx12seq.
    browser->setFileName ("mine");
    auto* save = mirn::test::findOfType<juce::TextButton> (*dialogs[0], [] (juce::TextButton& b) { return b.getButtonText() == "Save"; });
    ASSERT_NE (save, nullptr);
    save->triggerClick();
    pumpMessages (50);
    EXPECT_TRUE (patterns.getChildFile ("mine.kx12seq").existsAsFile());
    EXPECT_EQ (panel->getStatus(), "mine.kx12seq");
    EXPECT_TRUE (openDialogs().empty());

    // A new dialog replaces the open one, and closing the page closes it.
    panel->browse (false, false);
    // Called while the dialog from the line above is still open. Only the newer one may be left
    // after pumping.
    panel->browse (true, true);
    pumpMessages();
    dialogs = openDialogs();
    ASSERT_EQ (dialogs.size(), 1u);
    EXPECT_EQ (dialogs[0]->getName(), "Export MIDI pattern");
    panel.reset();
    pumpMessages();
    EXPECT_TRUE (openDialogs().empty());
}

TEST_F (SequencePanelTest, ChosenFilesAreWrittenWithTheirExtensionAndReadBack)
{
    DialogStub dialog;
    const auto patterns = folder.getChildFile ("Patterns");
    chooseThrough (dialog, true, false, patterns.getChildFile ("Wendral"));
    EXPECT_TRUE (patterns.getChildFile ("Wendral.kx12seq").existsAsFile());
    EXPECT_EQ (panel->getStatus(), "Wendral.kx12seq");

    // A foreign extension is replaced, not added to, so clip.txt becomes clip.mid and nothing is
    // written under the typed name.
    chooseThrough (dialog, true, true, folder.getChildFile ("clip.txt"));
    const auto clip = folder.getChildFile ("clip.mid");
    EXPECT_TRUE (clip.existsAsFile());
    EXPECT_FALSE (folder.getChildFile ("clip.txt").exists());
    // "MThd" is the marker that starts every standard MIDI file.
    EXPECT_TRUE (clip.loadFileAsString().startsWith ("MThd"));
    EXPECT_EQ (panel->getStatus(), "clip.mid");

    automate (Sequence::stepParameterId (0, Sequence::pitchField), 5.0f);
    panel->refresh();
    EXPECT_EQ (get<juce::ComboBox> ("Pattern library").getText(), "Custom");
    chooseThrough (dialog, false, false, patterns.getChildFile ("Wendral.kx12seq"));
    EXPECT_EQ (stepValue (0, Sequence::pitchField), 0);
    EXPECT_EQ (get<juce::ComboBox> ("Pattern library").getText(), "Telemetry");

    // A cancelled dialog changes nothing.
    chooseThrough (dialog, false, false, {});
    // The status still names the file opened before, so a cancelled dialog neither clears it nor
    // reports a failure.
    EXPECT_EQ (panel->getStatus(), "Wendral.kx12seq");
}

TEST_F (SequencePanelTest, RejectedPatternFileChangesNothingAndSaysSo)
{
    DialogStub dialog;
    const auto good = folder.getChildFile ("good.kx12seq");
    ASSERT_TRUE (processor.sequence.savePattern (good));
    const auto bad = folder.getChildFile ("bad.kx12seq");
    // Spoils just one gate value and leaves the rest of a valid file as it was. The file must be
    // refused as a whole, not loaded up to the bad value.
    ASSERT_TRUE (bad.replaceWithText (good.loadFileAsString().replaceFirstOccurrenceOf ("gate=\"63\"", "gate=\"150\"")));
    panel->selectStep (7);
    // The saved files hold the former root, so a load that got partly through would be seen as a
    // root other than 50.
    automate ("seqRoot", 50.0f);

    log.entries.clear();
    for (const auto& file : { bad, folder.getChildFile ("missing.kx12seq") })
    {
        chooseThrough (dialog, false, false, file);
        EXPECT_EQ (panel->getStatus(), "File could not be opened or saved");
        // Stronger than comparing values: not even a change to the same value may reach the host.
        EXPECT_TRUE (log.entries.empty());
        EXPECT_EQ (value ("seqRoot"), 50);
    }

    // Saving where no folder can be made fails the same way and leaves no file.
    const auto blocker = folder.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("a file, not a folder"));
    panel->setEditMode (false); // clears the message
    chooseThrough (dialog, true, false, blocker.getChildFile ("p"));
    EXPECT_EQ (panel->getStatus(), "File could not be opened or saved");

    // Choosing a pattern clears the message.
    get<juce::ComboBox> ("Pattern library").setSelectedId (3, juce::sendNotificationSync);
    EXPECT_TRUE (panel->getStatus().isEmpty());
}

TEST_F (SequencePanelTest, DragMidiStartsOneDragPerPressWithTheNamedClipAndReusesIt)
{
    std::vector<juce::File> dragged;
    // Takes the place of the real drag, so the test sees the file and the source component without
    // involving the desktop. Returning true reports that the drag started.
    panel->externalDrag = [&dragged] (const juce::File& file, juce::Component& source)
    {
        EXPECT_EQ (source.getName(), "Drag MIDI");
        dragged.push_back (file);
        return true;
    };

    auto& button = get<SequencePanel::DragButton> ("Drag MIDI");
    auto press = [&button] (std::initializer_list<float> moves)
    {
        const juce::Point<float> down { 40.0f, 14.0f };
        button.mouseDown (mouseEventAt (button, down, down));
        for (const float x : moves)
            button.mouseDrag (mouseEventAt (button, { 40.0f + x, 14.0f }, down));
        // Called through juce::Component because juce::Button declares mouseUp protected. The call
        // is virtual, so the button's own handling still runs.
        static_cast<juce::Component&> (button).mouseUp (mouseEventAt (button, down, down));
    };

    // Four pixels are not enough and six are, as the single move further down shows. Once a press
    // has started its drag, later moves of 12 and 40 pixels must not start another.
    press ({ 2.0f, 4.0f });
    EXPECT_TRUE (dragged.empty());
    press ({ 3.0f, 5.0f, 12.0f, 40.0f });
    ASSERT_EQ (dragged.size(), 1u);
    press ({ 6.0f });
    ASSERT_EQ (dragged.size(), 2u);

    const auto clips = folder.getChildFile ("MIDI Clips");
    // An unchanged pattern gives the same file name, ending in a hexadecimal hash, so the second
    // drag uses the existing clip and the folder still holds one file.
    EXPECT_EQ (dragged[0], dragged[1]);
    EXPECT_EQ (dragged[0].getParentDirectory(), clips);
    EXPECT_TRUE (dragged[0].getFileName().matchesWildcard ("Telemetry *.mid", false)) << dragged[0].getFileName();
    const auto hash = dragged[0].getFileNameWithoutExtension().fromFirstOccurrenceOf ("Telemetry ", false, false);
    EXPECT_TRUE (hash.containsOnly ("0123456789abcdef")) << hash;
    EXPECT_EQ (clips.getNumberOfChildFiles (juce::File::findFiles), 1);
    EXPECT_TRUE (panel->getStatus().isEmpty());

    // An edited pattern goes out under the generic name.
    automate (Sequence::stepParameterId (0, Sequence::pitchField), 3.0f);
    // No refresh comes between the edit and the press, so the name has to follow the current
    // parameters and not what the pattern box last showed.
    press ({ 9.0f });
    ASSERT_EQ (dragged.size(), 3u);
    EXPECT_TRUE (dragged[2].getFileName().startsWith ("Wendral KX12 II Pattern "));
}

TEST_F (SequencePanelTest, DragMidiFailureShowsTheMessage)
{
    int drags = 0;
    // Counts the attempt, then returns false through the comma operator to report that the drag
    // could not start.
    panel->externalDrag = [&drags] (const juce::File&, juce::Component&) { return ++drags, false; };
    panel->startMidiDrag();
    EXPECT_EQ (drags, 1);
    EXPECT_EQ (panel->getStatus(), "Could not start MIDI drag");

    // A clip folder that cannot be made: no drag is attempted.
    panel->setEditMode (false); // clears the message
    const auto blocker = folder.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("a file, not a folder"));
    // The user folder is now a plain file, so no clip folder can be made under it. The count
    // staying at 1 shows that the failure comes before any drag is tried.
    mirn::setUserDataFolderForTesting (blocker);
    panel->startMidiDrag();
    EXPECT_EQ (drags, 1);
    EXPECT_EQ (panel->getStatus(), "Could not start MIDI drag");
}

TEST_F (SequencePanelTest, FrameworkDragStartsOnTheDisplayAndFailsWithoutAWindow)
{
    pumpMessages (50); // the window maps
    panel->startMidiDrag();
    EXPECT_TRUE (panel->getStatus().isEmpty()) << panel->getStatus();
#if JUCE_WINDOWS
    GTEST_SKIP() << "Windows drags files out without a window of ours";
#endif
    // Without a desktop window there is nothing for the framework to start the drag from. TearDown
    // removes the window again, which has no effect on one already off the desktop.
    window.removeFromDesktop();

    panel->startMidiDrag();
    EXPECT_EQ (panel->getStatus(), "Could not start MIDI drag");
}
