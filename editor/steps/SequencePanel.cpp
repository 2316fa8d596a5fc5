/*
 * Builds the Steps page and keeps its controls in line with the sequencer. The sliders and two of
 * the choice boxes are attached straight to parameters; other edits go through the sequencer and
 * end in refresh(), which reads the values back into the cells and button captions. Selecting a
 * step moves the step sliders to that step's parameters and, in edit mode, redirects key
 * recording. Played keys wait in the sequencer until applyRecordedKeys() runs, so step selection,
 * rest toggling, file actions and the edit-mode timer all call it. Hiding the page ends velocity
 * drags and edit mode.
 */
#include "SequencePanel.h"

#include "Cell.h"
#include "DragButton.h"
#include "editor/Fonts.h"
#include "editor/Palette.h"

using mirn::Sequence;

namespace
{
// In edit mode, played keys are applied and shown 25 times a second.
constexpr int editModeTickMs = 40;
// A rest is stored as velocity 0, so the step's earlier velocity is gone and enabling it again
// gives this value.
constexpr int enabledVelocity = 96;

const juce::String fileFailure { "File could not be opened or saved" };
const juce::String dragFailure { "Could not start MIDI drag" };
const juce::String customPattern { "Custom" };
const juce::String playText { "Play pattern" }, stopText { "Stop pattern" };
const juce::String restText { "Rest" }, enableText { "Enable" };

// The unit is the one typed values are read in.
struct SettingSlider
{
    Sequence::Setting setting;
    const char* name;
    const char* suffix;
    const char* unit;
};

// Tempo must stay the first row, because refresh() disables settingSliders[0] under the host
// clock. The constructor reads one row for each element of settingSliders, so the two sizes must
// match.
constexpr SettingSlider settingRows[] = {
    { Sequence::tempoSetting, "Tempo", "", "" },
    { Sequence::lengthSetting, "Steps", "", "" },
    { Sequence::rootSetting, "Root (MIDI)", "", "" },
    { Sequence::swingSetting, "Swing", "%", "%" },
};

struct StepSlider
{
    const char* name;
    const char* suffix;
    const char* unit;
};

// In step field order: pitch, velocity, gate, repeats, octave.
constexpr StepSlider stepRows[Sequence::numStepFields] = {
    { "Pitch (semitones)", "", "st" },
    { "Velocity", "", "" },
    { "Gate", "%", "%" },
    { "Repeats", "", "" },
    { "Octave", "", "oct" },
};

// Status changes repaint just this rectangle, so text drawn outside it would go stale.
const juce::Rectangle<int> statusArea { 569, 205, 360, 27 };

// Where a control's caption stands: the strip just above it.
juce::Rectangle<int> captionArea (const juce::Component& control)
{
    // A control at y = 21 gets a strip covering y 2 to 19, which leaves one pixel row free above
    // the control.
    return { control.getX(), control.getY() - 19, control.getWidth(), 18 };
}

// The title is what screen readers announce. For sliders the name is also the caption that paint()
// draws, so renaming one changes the page.
void nameControl (juce::Component& control, const juce::String& name)
{
    control.setName (name);
    control.setTitle (name);
}

void makeSlider (juce::Slider& slider, const juce::String& name, const juce::String& suffix)
{
    nameControl (slider, name);
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setTextBoxStyle (juce::Slider::TextBoxRight, false, 46, 22);
    slider.setTextValueSuffix (suffix);
}

bool startFileDrag (const juce::File& file, juce::Component& source)
{
    // The false argument tells the drop target that it may copy the file but not move it away.
    return juce::DragAndDropContainer::performExternalDragDropOfFiles ({ file.getFullPathName() }, false, &source);
}
} // namespace

SequencePanel::SequencePanel (MirnProcessor& processor)
    : externalDrag (startFileDrag), parameters (processor.parameters), sequence (processor.sequence)
{
    // The pointers are looked up once, so settingValue() can read a setting on each refresh
    // without a search by id.
    for (int setting = 0; setting < Sequence::numSettings; ++setting)
        settingValues[(size_t) setting] = parameters.getRawParameterValue (Sequence::settingParameterId (setting));

    nameControl (patternBox, "Pattern library");
    // A combo box uses id 0 for "nothing selected", so pattern i gets id i + 1 and the handler
    // below subtracts 1 again.
    for (int i = 0; i < mirn::numFactoryPatterns; ++i)
        patternBox.addItem (mirn::factoryPatterns()[(size_t) i].name, i + 1);
    patternBox.onChange = [this]
    {
        if (const int id = patternBox.getSelectedId(); id >= 1)
        {
            sequence.loadFactoryPattern (id - 1);
            setStatus ({});
            refresh();
        }
    };

    nameControl (clockBox, "Sequence clock");
    clockBox.addItemList ({ "Off", "Internal", "Host" }, 1);
    clockBox.attach (parameter (Sequence::settingParameterId (Sequence::clockSetting)));

    nameControl (divisionBox, "Step division");
    divisionBox.addItemList (Sequence::divisionNames(), 1);
    divisionBox.attach (parameter (Sequence::settingParameterId (Sequence::divisionSetting)));

    for (auto* box : { &patternBox, &clockBox, &divisionBox })
        addAndMakeVisible (box);

    for (size_t i = 0; i < settingSliders.size(); ++i)
    {
        makeSlider (settingSliders[i], settingRows[i].name, settingRows[i].suffix);
        settingSliders[i].attach (parameter (Sequence::settingParameterId (settingRows[i].setting)), settingRows[i].unit);
        addAndMakeVisible (settingSliders[i]);
    }

    for (size_t i = 0; i < stepSliders.size(); ++i)
    {
        makeSlider (stepSliders[i], stepRows[i].name, stepRows[i].suffix);
        addAndMakeVisible (stepSliders[i]);
    }

    for (int i = 0; i < mirn::numPatternSteps; ++i)
    {
        auto& cell = cells[(size_t) i];
        // A cell keeps its own velocity parameter for life, unlike the step sliders, which are
        // re-attached on each change of selection.
        cell = std::make_unique<Cell> (i, parameter (Sequence::stepParameterId (i, Sequence::velocityField)));
        cell->onClick = [this, i] { selectStep (i); };
        // Selecting at the start of the drag makes the step sliders and the rest button follow the
        // cell being dragged.
        cell->onDragStart = [this, i] { selectStep (i); };
        cell->onVelocityChanged = [this] { refresh(); };
        cell->onDoubleClick = [this, i]
        {
            // Must come first, because toggleRest() acts on the selected step.
            selectStep (i);
            toggleRest();
        };
        addAndMakeVisible (*cell);
    }

    for (auto* button : { &openButton, &saveButton, &midiButton })
        nameControl (*button, button->getButtonText());
    nameControl (transportButton, "Pattern transport");
    nameControl (editModeButton, "Edit mode");
    midiButton.setTooltip ("Export the pattern trigger notes as a MIDI clip.");
    editModeButton.setTooltip ("Play a key to set the pitch of the selected step.");
    // The button flips its own state before onClick runs, so the handler below reads the new state
    // and passes it on.
    editModeButton.setClickingTogglesState (true);

    restButton.onClick = [this] { toggleRest(); };
    transportButton.onClick = [this] { toggleTransport(); };
    openButton.onClick = [this] { browse (false, false); };
    saveButton.onClick = [this] { browse (true, false); };
    midiButton.onClick = [this] { browse (true, true); };
    editModeButton.onClick = [this] { setEditMode (editModeButton.getToggleState()); };

    dragButton = std::make_unique<DragButton>();
    dragButton->onDragStart = [this] { startMidiDrag(); };

    for (auto* button : { &restButton, &openButton, &saveButton, &midiButton, &transportButton, &editModeButton })
        addAndMakeVisible (button);
    addAndMakeVisible (*dragButton);

    selectStep (0);
}

SequencePanel::~SequencePanel()
{
    stopTimer();
    // Closes a velocity gesture that is still open, so the host is not left with one that never
    // ends.
    endCellDrags();
    // Disarm first, so a key played meanwhile is still applied below.
    sequence.recordStep = -1;
    sequence.applyRecordedKeys();
}

juce::RangedAudioParameter& SequencePanel::parameter (const juce::String& id) const
{
    // The id must name an existing parameter: the assertion checks this in debug builds only.
    auto* found = parameters.getParameter (id);
    jassert (found != nullptr);
    return *found;
}

int SequencePanel::settingValue (Sequence::Setting setting) const noexcept
{
    // Relaxed order is enough, since each setting is read on its own and no other data depends on
    // it.
    return (int) settingValues[(size_t) setting]->load (std::memory_order_relaxed);
}

bool SequencePanel::isEditModeOn() const noexcept { return editModeButton.getToggleState(); }

//==============================================================================
void SequencePanel::refresh()
{
    showPatternName();

    const int clock = settingValue (Sequence::clockSetting);
    // The host clock also counts as playing here, so the button then reads "Stop pattern" and a
    // click turns the clock off.
    transportButton.setButtonText (clock != Sequence::clockOff ? stopText : playText);
    settingSliders[0].setEnabled (clock != Sequence::clockHost);

    const int length = settingValue (Sequence::lengthSetting);
    const int root = settingValue (Sequence::rootSetting);
    // A value outside the cell indices matches no cell, so none is marked as playing.
    const int playing = sequence.currentStep.load (std::memory_order_relaxed);
    for (int i = 0; i < mirn::numPatternSteps; ++i)
    {
        // The note shown combines the root with the step's offsets: root 45, pitch 3 and octave 1
        // give 45 + 3 + 12 = 60. The limit keeps extreme settings within MIDI's 0 to 127.
        const auto step = sequence.readStep (i);
        cells[(size_t) i]->show ({ .velocity = step.velocity,
                                   .note = juce::jlimit (0, 127, root + step.pitch + 12 * step.octave),
                                   .repeats = step.repeats,
                                   .selected = i == selectedStep,
                                   .playing = i == playing,
                                   .active = i < length });
    }

    restButton.setButtonText (sequence.readStep (selectedStep).velocity != 0 ? restText : enableText);
}

void SequencePanel::showPatternName()
{
    // The box is set without notification, because its onChange would load the factory pattern
    // again in the middle of a refresh. It is touched only when it differs, so an unchanged
    // pattern causes no repaint.
    const int found = sequence.findFactoryPattern();
    if (found >= 0)
    {
        if (patternBox.getSelectedId() != found + 1)
            patternBox.setSelectedId (found + 1, juce::dontSendNotification);
    }
    else if (patternBox.getSelectedId() != 0 || patternBox.getText() != customPattern)
    {
        patternBox.setText (customPattern, juce::dontSendNotification);
    }
}

void SequencePanel::selectStep (int index)
{
    index = juce::jlimit (0, mirn::numPatternSteps - 1, index);
    // selectedStep already starts at 0, so without the null check the constructor's selectStep (0)
    // would leave the step sliders unattached. Clicking the step that is already selected keeps
    // the existing attachments.
    const bool reattach = index != selectedStep || stepSliders[0].getParameter() == nullptr;
    selectedStep = index;
    // The target changes before the waiting keys are applied. In the opposite order, a key played
    // between the two calls could still be aimed at the old step and left waiting.
    sequence.recordStep = isEditModeOn() ? index : -1;
    sequence.applyRecordedKeys();
    if (reattach)
        attachStepSliders();
    refresh();
    // The cells repaint themselves; the page shows the step in the rest
    // button's caption and, in edit mode, in the status line.
    repaint (captionArea (restButton));
    repaint (statusArea);
}

void SequencePanel::attachStepSliders()
{
    // The index serves as slider, step field and table row at once, so all three orders must
    // agree.
    for (int field = 0; field < Sequence::numStepFields; ++field)
        stepSliders[(size_t) field].attach (parameter (Sequence::stepParameterId (selectedStep, field)), stepRows[field].unit);
}

void SequencePanel::setEditMode (bool on)
{
    sequence.recordStep = on ? selectedStep : -1;
    sequence.applyRecordedKeys();
    editModeButton.setToggleState (on, juce::dontSendNotification);
    editModeButton.setButtonText (on ? "Edit mode: On" : "Edit mode: Off");
    // The timer runs only in edit mode; otherwise the page relies on refresh() being called from
    // outside.
    if (on)
        startTimer (editModeTickMs);
    else
        stopTimer();
    // Cleared directly instead of through setStatus(), which returns without a repaint when the
    // status is already empty. The hint line depends on the mode, so it must be redrawn even then.
    status.clear();
    repaint (statusArea);
}

void SequencePanel::timerCallback()
{
    sequence.applyRecordedKeys();
    refresh();
}

void SequencePanel::toggleRest()
{
    // Waiting keys land first, so the velocity read next is up to date.
    sequence.applyRecordedKeys();
    const int velocity = sequence.readStep (selectedStep).velocity;
    // Velocity 80 becomes 0, and 0 becomes 96.
    sequence.setParameterValue (Sequence::stepParameterId (selectedStep, Sequence::velocityField),
                                velocity <= 0 ? (float) enabledVelocity : 0.0f);
    refresh();
}

void SequencePanel::toggleTransport()
{
    // Internal and Host both go to Off, while Off goes to Internal, so stopping a host-clocked
    // pattern here and starting it again leaves it on the internal clock.
    const bool off = settingValue (Sequence::clockSetting) == Sequence::clockOff;
    sequence.setParameterValue (Sequence::settingParameterId (Sequence::clockSetting),
                                (float) (off ? Sequence::clockInternal : Sequence::clockOff));
    refresh();
}

//==============================================================================
mirn::FileDialog::Request SequencePanel::dialogFor (bool save, bool midi)
{
    // For opening, the midi flag is ignored. For saving, a number is added to the suggested name
    // when that file exists, so accepting the suggestion does not replace an earlier pattern.
    const auto folder = Sequence::patternFolder();
    if (! save)
        return { "Open sequence", "*.kx12seq;*.q24seq", folder, {} };

    const juce::String extension = midi ? ".mid" : ".kx12seq";
    return { midi ? "Export MIDI pattern" : "Save sequence", "*" + extension,
             folder.getChildFile ("Wendral pattern" + extension).getNonexistentSibling (true), extension };
}

void SequencePanel::browse (bool save, bool midi)
{
    // The dialog starts in this folder, so it is created before the dialog opens.
    Sequence::patternFolder().createDirectory();
    fileDialog.open (dialogFor (save, midi), [this, save, midi] (const juce::File& file) { useFile (save, midi, file); });
}

void SequencePanel::useFile (bool save, bool midi, const juce::File& file)
{
    // Keys played before the choice belong to the current pattern: they must be in a file being
    // saved, and must not alter a pattern about to be loaded.
    sequence.applyRecordedKeys();
    const bool done = ! save ? sequence.loadPattern (file) : midi ? sequence.writeMidiFile (file) : sequence.savePattern (file);
    setStatus (done ? file.getFileName() : fileFailure);
    refresh();
}

void SequencePanel::startMidiDrag()
{
    sequence.applyRecordedKeys();
    const auto clip = sequence.exportDragClip (Sequence::clipFolder());
    // The checks run left to right: an empty file means that the export failed, and then no drag
    // is attempted.
    const bool started = clip != juce::File() && externalDrag != nullptr && externalDrag (clip, *dragButton);
    if (! started)
        setStatus (dragFailure);
}

void SequencePanel::setStatus (const juce::String& text)
{
    if (status == text)
        return;
    status = text;
    repaint (statusArea);
}

juce::String SequencePanel::statusLine() const
{
    // A message takes precedence over both hints and stays until another replaces it, a factory
    // pattern is chosen or edit mode is set.
    if (status.isNotEmpty())
        return status;
    if (isEditModeOn())
        return "Play a key for step " + juce::String (selectedStep + 1);
    return "Drag vertically for velocity. Double-click for rest or note.";
}

//==============================================================================
void SequencePanel::endCellDrags()
{
    for (auto& cell : cells)
        cell->endDrag();
}

void SequencePanel::visibilityChanged()
{
    if (isVisible())
    {
        refresh(); // no stale frame before the editor's next tick
        return;
    }
    // A cell hidden in mid-drag may not see the mouse released, so its gesture is closed here.
    // Edit mode goes off as well, so keys played while the page is hidden do not change the
    // pattern.
    endCellDrags();
    if (isEditModeOn())
        setEditMode (false);
}

void SequencePanel::resized()
{
    patternBox.setBounds (12, 21, 169, 25);
    clockBox.setBounds (188, 21, 102, 25);
    divisionBox.setBounds (297, 21, 108, 25);
    for (int i = 0; i < (int) settingSliders.size(); ++i)
        settingSliders[(size_t) i].setBounds (414 + 130 * i, 21, 125, 25);

    // Two rows of 16: cell 17 is in column 1 of row 1, at x = 10 + 58 = 68 and y = 54 + 43 = 97.
    for (int i = 0; i < mirn::numPatternSteps; ++i)
        cells[(size_t) i]->setBounds (10 + 58 * (i % 16), 54 + 43 * (i / 16), 56, 41);

    for (int i = 0; i < (int) stepSliders.size(); ++i)
        stepSliders[(size_t) i].setBounds (12 + 154 * i, 164, 147, 28);
    restButton.setBounds (795, 164, 132, 27);

    openButton.setBounds (12, 204, 61, 28);
    saveButton.setBounds (78, 204, 61, 28);
    midiButton.setBounds (144, 204, 71, 28);
    dragButton->setBounds (220, 204, 93, 28);
    transportButton.setBounds (320, 204, 107, 28);
    editModeButton.setBounds (434, 204, 120, 28);
}

void SequencePanel::paint (juce::Graphics& g)
{
    g.setColour (mirn::palette::pageFill);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 7.0f);

    g.setFont (mirn::skinFont (14.0f));
    g.setColour (mirn::palette::stepsLabel);
    auto caption = [&g] (const juce::Component& control, const juce::String& text)
    { g.drawText (text, captionArea (control), juce::Justification::centredLeft, true); };
    caption (patternBox, "Pattern bank");
    caption (clockBox, "Clock");
    caption (divisionBox, "Division");
    for (const auto& slider : settingSliders)
        caption (slider, slider.getName());
    for (const auto& slider : stepSliders)
        caption (slider, slider.getName());
    caption (restButton, "Step " + juce::String (selectedStep + 1));

    g.setColour (mirn::palette::blue);
    g.drawText (statusLine(), statusArea, juce::Justification::centredLeft, true);
}
