#pragma once

// The "Steps" page: the pattern as 32 cells, editing of the selected step,
// the pattern settings, the internal clock's transport, recording of played
// keys, factory patterns, pattern files, MIDI export and drag-out. It holds no
// pattern data of its own: every control edits the sequencer's parameters, so
// the page shows host automation as it happens. Message thread only; the
// audio thread is reached only through the sequencer's atomics. A refresh
// with nothing new repaints nothing.

#include "core/MirnProcessor.h"
#include "editor/FileDialog.h"
#include "editor/controls/ChoiceBox.h"
#include "editor/controls/ControlSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

class SequencePanel : public juce::Component, private juce::Timer
{
public:
    class Cell;       // one step of the pattern (editor/steps/Cell.h)
    class DragButton; // "Drag MIDI" (editor/steps/DragButton.h)

    explicit SequencePanel (MirnProcessor&);
    ~SequencePanel() override;

    // Brings every control up to date with the parameters and the playing
    // step. The editor calls it from its timer while the page is shown.
    void refresh();

    void selectStep (int index);
    void setEditMode (bool on);

    // "Open" is (false, false), "Save" (true, false), "MIDI..." (true, true).
    void browse (bool save, bool midi);

    // Exports the drag clip and hands it to externalDrag.
    void startMidiDrag();

    // The dialog browse() opens for (save, midi).
    static mirn::FileDialog::Request dialogFor (bool save, bool midi);

    // Starts an external drag of one file from the source component; true when
    // it started. The framework's file drag unless replaced.
    std::function<bool (const juce::File&, juce::Component& source)> externalDrag;

    int getSelectedStep() const noexcept { return selectedStep; }
    bool isEditModeOn() const noexcept;
    const juce::String& getStatus() const noexcept { return status; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;

private:
    void timerCallback() override;
    void useFile (bool save, bool midi, const juce::File&);
    void toggleRest();
    void toggleTransport();
    void attachStepSliders();
    void showPatternName();
    void setStatus (const juce::String& text);
    juce::String statusLine() const;
    void endCellDrags();
    int settingValue (mirn::Sequence::Setting) const noexcept;
    juce::RangedAudioParameter& parameter (const juce::String& id) const;

    juce::AudioProcessorValueTreeState& parameters;
    mirn::Sequence& sequence;
    std::array<std::atomic<float>*, mirn::Sequence::numSettings> settingValues {};
    int selectedStep = 0;
    juce::String status;
    mirn::FileDialog fileDialog { *this };

    mirn::ChoiceBox patternBox, clockBox, divisionBox;
    std::array<mirn::ControlSlider, 4> settingSliders;
    std::array<mirn::ControlSlider, mirn::Sequence::numStepFields> stepSliders;
    std::array<std::unique_ptr<Cell>, mirn::numPatternSteps> cells;
    juce::TextButton restButton { "Rest" }, transportButton { "Play pattern" }, openButton { "Open" },
        saveButton { "Save" }, midiButton { "MIDI..." }, editModeButton { "Edit mode: Off" };
    std::unique_ptr<DragButton> dragButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencePanel)
};
