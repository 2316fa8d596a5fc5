/*
 * Edits the harmony parameters and plays the chord pads. Edits leave through attached controls or
 * the engine's setters and come back through refresh(), which compares the watched raw values with
 * the last ones seen and updates the display without notifications, so showing a value does not
 * edit it. Pad presses take a separate path: padStateChanged turns button edges into notes, with
 * padDown holding the last edge seen and padSounding the notes still owed a note-off. The setup
 * and timing views share one area and swap by visibility.
 */
#include "HarmonyPanel.h"

#include "editor/Fonts.h"
#include "editor/Palette.h"
#include "harmony/ChordBankFolder.h"

namespace
{
using Harmony = mirn::HarmonyEngine;

constexpr int padChannel = 1;
constexpr float padVelocity = 0.78f;
constexpr float captionHeight = 14.0f;

const char* const setupInfo = "Pad bank trigger keys: MIDI 48 to 60.";
const char* const timingInfo = "Tone 1 starts immediately. Each gap follows the previous tone.";
const char* const bankFailed = "Could not read or write this bank.";
const char* const customBank = "Custom bank";
const char* const gapTooltip = "Seconds after the preceding tone. Double-click for simultaneous entry.";

struct Place
{
    int x, y, width, height;
};

void place (juce::Component& c, Place p) { c.setBounds (p.x, p.y, p.width, p.height); }

// The choice boxes, in parameter order ("playMode" .. "outsideScale").
constexpr Place choicePlaces[] = {
    { 12, 25, 137, 28 },  // Play mode
    { 156, 25, 65, 28 },  // Tonic
    { 228, 25, 205, 28 }, // Scale
    { 440, 25, 225, 28 }, // Chord formula
    { 672, 25, 110, 28 }, // Chord tones
    { 12, 81, 136, 28 },  // Voicing
    { 789, 25, 141, 28 }, // Inversion
    { 155, 81, 112, 28 }, // Outside scale
};

constexpr Place progressionPlace { 274, 81, 183, 28 };
constexpr Place editPadPlace { 464, 81, 77, 28 };
constexpr Place padDegreePlace { 548, 81, 74, 28 };
constexpr Place padFormulaPlace { 629, 81, 301, 28 };
constexpr Place openBankPlace { 12, 125, 86, 28 };
constexpr Place saveBankPlace { 104, 125, 86, 28 };
constexpr Place latchPlace { 206, 125, 65, 28 };
constexpr Place releasePadsPlace { 277, 125, 106, 28 };
constexpr Place infoPlace { 397, 123, 413, 31 };
constexpr Place timingPlace { 815, 125, 110, 28 };

// Four gap sliders in the first row of boxes, three in the second.
Place gapPlace (int i) { return { 12 + 231 * (i % 4), 24 + 56 * (i / 4), 214, 29 }; }
// Neighbouring pads are 6 apart: pad 7 runs from 12 + 805 = 817 to 926.
Place padPlace (int j) { return { 12 + 115 * j, 172, 109, 57 }; }

// Sets the component name, which paint() uses for the captions of the choice boxes, and the title
// that accessibility clients read.
void name (juce::Component& c, const juce::String& text)
{
    c.setName (text);
    c.setTitle (text);
}

// A combo box's accessibility handler speaks the chosen item as its title, so
// the box's own name reaches a screen reader as its description.
void name (juce::ComboBox& box, const juce::String& text)
{
    // The cast picks the overload above; without it this function would call itself without end.
    name (static_cast<juce::Component&> (box), text);
    box.setDescription (text);
}
} // namespace

HarmonyPanel::HarmonyPanel (MirnProcessor& owner) : processor (owner)
{
    // The watched range starts at firstChoice, and padDegree and padShape find their values by
    // offset within it. A parameter added to the range stops the build here.
    static_assert (numWatched == 26);
    static_assert (std::size (choicePlaces) == numChoiceBoxes);
    // The watched values are choice indices from 0 up, so -1 matches none of them and the first
    // refresh() fills in the texts.
    lastValues.fill (-1.0f);
    // These pointers stay valid as long as the processor's parameters, so a refresh loads values
    // without looking up ids.
    for (int i = 0; i < numWatched; ++i)
        watched[(size_t) i] = processor.parameters.getRawParameterValue (Harmony::parameterId (Harmony::firstChoice + i));

    // Items go into the boxes before attaching, so a selection made then can find its item.
    buildControls();
    attachControls();

    for (auto& box : choiceBoxes)
        addAndMakeVisible (box);
    for (auto* c : std::initializer_list<juce::Component*> { &progressionBox, &editPadBox, &padDegreeBox, &padFormulaBox,
                                                            &openBankButton, &saveBankButton, &latchButton,
                                                            &releasePadsButton, &infoLabel, &timingButton })
        addAndMakeVisible (c);
    for (auto& pad : padButtons)
        addAndMakeVisible (pad);
    // Added hidden, as the panel opens in the setup view; setTimingView shows them.
    for (auto& slider : gapSliders)
    {
        addChildComponent (slider);
        slider.setSliderStyle (juce::Slider::LinearHorizontal);
        slider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 74, 24);
        slider.setNumDecimalPlacesToDisplay (3);
        slider.setTextValueSuffix (" s");
        slider.setTooltip (gapTooltip);
    }

    connectActions();

    selectPad (0);
    refresh();
}

// The processor outlives the panel, so a latched pad would stay on without these note-offs.
HarmonyPanel::~HarmonyPanel() { releaseAllPads(); }

void HarmonyPanel::buildControls()
{
    timingButton.setButtonText ("Timing >");
    name (timingButton, "Chord timing");

    for (int i = 0; i < numGaps; ++i)
        name (gapSliders[(size_t) i], "Gap before tone " + juce::String (i + 2));

    for (int k = 0; k < numChoiceBoxes; ++k)
    {
        auto& box = choiceBoxes[(size_t) k];
        // Item ids start at 1, since JUCE keeps 0 for no selection. Choice 0 therefore has id 1,
        // and the handlers in connectActions undo the same shift with id - 1.
        box.addItemList (Harmony::choiceList (k), 1);
        name (box, processor.parameters.getParameter (Harmony::parameterId (Harmony::firstChoice + k))->getName (64));
    }

    for (int row = 0; row < mirn::numProgressions; ++row)
        progressionBox.addItem (mirn::progressionBank()[(size_t) row].name, row + 1);
    name (progressionBox, "Chord bank");

    for (int pad = 1; pad <= numPads; ++pad)
        editPadBox.addItem ("Pad " + juce::String (pad), pad);
    name (editPadBox, "Edit pad");

    for (int degree = 1; degree <= Harmony::numPadDegrees; ++degree)
        padDegreeBox.addItem (juce::String (degree), degree);
    name (padDegreeBox, "Pad degree");

    // The fixed entry takes shape 0 and the formulas follow it: id 3 is stored as shape 2, the
    // second entry of the formula list.
    padFormulaBox.addItem ("From scale", 1);
    padFormulaBox.addItemList (Harmony::choiceList (Harmony::chordShape), 2);
    name (padFormulaBox, "Pad formula");

    for (auto [button, text] : { std::pair { &openBankButton, "Open bank" }, std::pair { &saveBankButton, "Save bank" },
                                 std::pair { &releasePadsButton, "Release pads" }, std::pair { &latchButton, "Latch" } })
    {
        button->setButtonText (text);
        name (*button, text);
    }
    // Latch flips its own toggle state on a click. The pads do not; theirs is set from whether
    // they sound.
    latchButton.setClickingTogglesState (true);

    for (int j = 0; j < numPads; ++j)
    {
        auto& pad = padButtons[(size_t) j];
        name (pad, "Play pad " + juce::String (j + 1));
        // A button that acts on mouse-up shows itself down once more after a
        // click too short to have been painted pressed. For a pad that flash
        // would be a second press: a quick tap with Latch on would start and
        // at once stop the chord. Acting on mouse-down has no such flash.
        pad.setTriggeredOnMouseDown (true);
    }

    infoLabel.setName ("Info line");
    infoLabel.setFont (mirn::skinFont (14.0f));
    infoLabel.setColour (juce::Label::textColourId, mirn::palette::blue);
    infoLabel.setText (setupInfo, juce::dontSendNotification);
}

void HarmonyPanel::attachControls()
{
    const auto parameter = [this] (int index) -> juce::RangedAudioParameter&
    { return *processor.parameters.getParameter (Harmony::parameterId (index)); };
    for (int i = 0; i < numGaps; ++i)
        gapSliders[(size_t) i].attach (parameter (Harmony::firstGap + i), "s");
    for (int k = 0; k < numChoiceBoxes; ++k)
        choiceBoxes[(size_t) k].attach (parameter (Harmony::firstChoice + k));
}

void HarmonyPanel::connectActions()
{
    timingButton.onClick = [this] { setTimingView (! timingView); };

    progressionBox.onChange = [this]
    {
        const int id = progressionBox.getSelectedId();
        // The id is 0 while the box shows the custom bank text, which is no row of the progression
        // bank.
        if (id >= 1 && id <= mirn::numProgressions)
        {
            processor.harmony.applyProgression (id - 1);
            // Shows the new pads at once instead of on the next timer tick.
            refresh();
        }
    };
    // With nothing selected the id is 0, and the clamp turns the resulting -1 into pad 0.
    editPadBox.onChange = [this] { selectPad (juce::jlimit (0, numPads - 1, editPadBox.getSelectedId() - 1)); };
    padDegreeBox.onChange = [this]
    {
        if (const int id = padDegreeBox.getSelectedId(); id > 0)
        {
            // editedPad is read when the box changes, not when the handler is made, so one box
            // serves eight pads.
            processor.harmony.setPadDegree (editedPad, id - 1);
            refresh();
        }
    };
    padFormulaBox.onChange = [this]
    {
        if (const int id = padFormulaBox.getSelectedId(); id > 0)
        {
            processor.harmony.setPadShape (editedPad, id - 1);
            refresh();
        }
    };

    openBankButton.onClick = [this] { fileBank (false); };
    saveBankButton.onClick = [this] { fileBank (true); };
    releasePadsButton.onClick = [this] { releaseAllPads(); };
    latchButton.onClick = [this]
    {
        // JUCE flips the toggle before onClick, so this reads the new state. Switching Latch off
        // must stop the pads here, because their buttons may be up already and would send no
        // further release.
        if (! latchButton.getToggleState())
            releaseAllPads();
    };

    // onStateChange is used because a pad needs its release as well as its press.
    for (int j = 0; j < numPads; ++j)
        padButtons[(size_t) j].onStateChange = [this, j] { padStateChanged (j); };
}

//==============================================================================
void HarmonyPanel::paint (juce::Graphics& g)
{
    g.setColour (mirn::palette::pageFill);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 7.0f);

    g.setFont (mirn::skinFont (captionHeight));
    g.setColour (mirn::palette::chordsCaption);
    // A caption hangs above its control's current bounds: for a box at y 25 it fills 4 to 24.
    const auto caption = [&g] (const juce::Component& control, const juce::String& text)
    { g.drawText (text, control.getX(), control.getY() - 21, control.getWidth(), 20, juce::Justification::centredLeft, true); };

    if (timingView)
    {
        for (int i = 0; i < numGaps; ++i)
            caption (gapSliders[(size_t) i], "Tone " + juce::String (i + 1) + " to " + juce::String (i + 2));
        // Hidden boxes keep their bounds, so without this return their captions would be drawn in
        // the timing view too.
        return;
    }

    for (const auto& box : choiceBoxes)
        caption (box, box.getName());
    caption (progressionBox, "Progression bank");
    caption (editPadBox, "Edit pad");
    caption (padDegreeBox, "Degree");
    caption (padFormulaBox, "Pad formula");
}

void HarmonyPanel::resized()
{
    // Places follow the parameter order, not the order on screen: entry 6, Inversion, ends the
    // first row at x 789, while entry 5, Voicing, starts the second.
    for (int k = 0; k < numChoiceBoxes; ++k)
        place (choiceBoxes[(size_t) k], choicePlaces[k]);
    place (progressionBox, progressionPlace);
    place (editPadBox, editPadPlace);
    place (padDegreeBox, padDegreePlace);
    place (padFormulaBox, padFormulaPlace);
    place (openBankButton, openBankPlace);
    place (saveBankButton, saveBankPlace);
    place (latchButton, latchPlace);
    place (releasePadsButton, releasePadsPlace);
    place (infoLabel, infoPlace);
    place (timingButton, timingPlace);
    // Slider 5 goes to the second column of the second row: x 12 + 231 = 243, y 24 + 56 = 80.
    for (int i = 0; i < numGaps; ++i)
        place (gapSliders[(size_t) i], gapPlace (i));
    for (int j = 0; j < numPads; ++j)
        place (padButtons[(size_t) j], padPlace (j));
}

//==============================================================================
void HarmonyPanel::refresh()
{
    std::array<float, numWatched> now;
    for (int i = 0; i < numWatched; ++i)
        now[(size_t) i] = watched[(size_t) i]->load (std::memory_order_relaxed);
    // The setters used by the panel change these same values, so an edit made here is noticed in
    // the same way as one from the host.
    if (now == lastValues)
        return;
    lastValues = now;

    for (int j = 0; j < numPads; ++j)
        padButtons[(size_t) j].setButtonText (juce::String (j + 1) + "   " + processor.harmony.padLabel (j));

    // A row of -1 becomes id 0, which clears the box. The custom text has to follow, since
    // clearing the selection also clears the shown text.
    const int row = processor.harmony.findProgression();
    progressionBox.setSelectedId (row + 1, juce::dontSendNotification);
    if (row < 0)
        progressionBox.setText (customBank, juce::dontSendNotification);

    // The edited pad is shown again, as its own degree or shape may be what changed.
    selectPad (editedPad);
}

void HarmonyPanel::setTimingView (bool on)
{
    // The pads, the bank buttons and the info line stay visible in both views, so chords can be
    // played while the gaps are set.
    timingView = on;
    for (auto& box : choiceBoxes)
        box.setVisible (! on);
    for (auto* box : { &progressionBox, &editPadBox, &padDegreeBox, &padFormulaBox })
        box->setVisible (! on);
    for (auto& slider : gapSliders)
        slider.setVisible (on);
    timingButton.setButtonText (on ? "< Chord setup" : "Timing >");
    // Also replaces a file name or failure message left by useBankFile.
    infoLabel.setText (on ? timingInfo : setupInfo, juce::dontSendNotification);
    repaint();
}

void HarmonyPanel::selectPad (int pad)
{
    editedPad = juce::jlimit (0, numPads - 1, pad);
    // The selections here must stay silent. With notifications, the degree and formula handlers
    // would write the shown values back as edits, and the handler of editPadBox would call this
    // method again.
    editPadBox.setSelectedId (editedPad + 1, juce::dontSendNotification);
    padDegreeBox.setSelectedId (padDegree (editedPad) + 1, juce::dontSendNotification);
    padFormulaBox.setSelectedId (padShape (editedPad) + 1, juce::dontSendNotification);

    const auto parameter = [this] (int index) { return processor.parameters.getParameter (Harmony::parameterId (index)); };
    // These two boxes have no fixed parameter, so the one behind their menu follows the edited
    // pad.
    padDegreeBox.setMenuParameter (parameter (Harmony::firstPadDegree + editedPad));
    padFormulaBox.setMenuParameter (parameter (Harmony::firstPadShape + editedPad));
}

int HarmonyPanel::padDegree (int pad) const
{
    // Reads the live value instead of lastValues, so it is current even if refresh() has not run
    // since a change. The value is a whole index, so the cast loses nothing.
    return (int) watched[(size_t) (Harmony::firstPadDegree - Harmony::firstChoice + pad)]->load (std::memory_order_relaxed);
}

int HarmonyPanel::padShape (int pad) const
{
    return (int) watched[(size_t) (Harmony::firstPadShape - Harmony::firstChoice + pad)]->load (std::memory_order_relaxed);
}

//==============================================================================
// Both edges of a pad button arrive here. Without Latch a pad sounds while it
// is held; with Latch each press starts or stops it.
void HarmonyPanel::padStateChanged (int pad)
{
    auto& button = padButtons[(size_t) pad];
    const bool down = button.isDown();
    // The button also reports changes such as the mouse entering it; those leave the down state as
    // it was and end here.
    if (down == padDown[(size_t) pad])
        return;
    padDown[(size_t) pad] = down;

    const bool latched = latchButton.getToggleState();
    // With Latch on, the first press starts the pad, its release changes nothing and the second
    // press stops it. With Latch off, the press starts it and the release stops it.
    if (down)
    {
        selectPad (pad);
        if (! padSounding[(size_t) pad])
            startPad (pad);
        else if (latched)
            stopPad (pad);
    }
    else if (! latched && padSounding[(size_t) pad])
    {
        stopPad (pad);
    }
    // Shows the sounding state, so a latched pad stays lit after its button is up.
    button.setToggleState (padSounding[(size_t) pad], juce::dontSendNotification);
}

void HarmonyPanel::startPad (int pad)
{
    // The pad index serves as the note number; stopPad must use the same number and channel to end
    // the note.
    processor.padKeyboardState.noteOn (padChannel, pad, padVelocity);
    padSounding[(size_t) pad] = true;
}

void HarmonyPanel::stopPad (int pad)
{
    processor.padKeyboardState.noteOff (padChannel, pad, 0.0f);
    padSounding[(size_t) pad] = false;
}

void HarmonyPanel::releaseAllPads()
{
    // padDown is left alone: a pad still held at this moment finds padSounding false when let go,
    // sends no second note-off, and needs a new press to sound again.
    for (int j = 0; j < numPads; ++j)
    {
        if (padSounding[(size_t) j])
            stopPad (j);
        padButtons[(size_t) j].setToggleState (false, juce::dontSendNotification);
    }
}

//==============================================================================
void HarmonyPanel::fileBank (bool save)
{
    const auto folder = mirn::chordBankFolder();
    folder.createDirectory(); // a folder that cannot be made shows in the dialog itself

    // Saving proposes a free file name and passes the extension along; opening starts in the
    // folder, accepts two file patterns and passes no extension.
    const auto request = save ? mirn::FileDialog::Request { "Save chord bank", "*.kx12bank", mirn::firstFreeBankFile (folder),
                                                            mirn::bankExtension }
                              : mirn::FileDialog::Request { "Open chord bank", "*.kx12bank;*.q24bank", folder, {} };
    // The file arrives later, so save is copied into the callback.
    bankDialog.open (request, [this, save] (const juce::File& file) { useBankFile (file, save); });
}

void HarmonyPanel::useBankFile (const juce::File& file, bool save)
{
    const bool ok = save ? processor.harmony.writeBank (file) : processor.harmony.readBank (file);
    infoLabel.setText (ok ? file.getFileName() : juce::String (bankFailed), juce::dontSendNotification);
    // After a read this shows the loaded pads at once. A save or a failed read changes no
    // parameter, so the comparison in refresh() ends the call unless something else has changed.
    refresh();
}
