#pragma once

// The "Chords" page: the harmony choices, the pad editor, the progression
// bank, the chord bank dialogs, the chord timing sliders and the eight pad
// buttons. Message thread only. It changes parameters through attachments and
// the harmony engine's one-gesture setters, and plays the pads into the
// processor's padKeyboardState (notes 0..7 on channel 1). It allocates while
// it is built, when a tick finds new values and when a dialog opens; a tick
// with nothing new reads 26 values and does nothing else.

#include "core/MirnProcessor.h"
#include "editor/FileDialog.h"
#include "editor/controls/ChoiceBox.h"
#include "editor/controls/ControlSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>
#include <memory>

class HarmonyPanel : public juce::Component
{
public:
    explicit HarmonyPanel (MirnProcessor&);
    ~HarmonyPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // Called by the editor's timer while the page is shown, and after the
    // panel's own edits: when any harmony choice or pad value changed, brings
    // the pad texts, the progression box and the pad editor up to date.
    void refresh();

    // Sends a note-off for every sounding pad and shows every pad idle. The
    // editor calls it when it leaves the page or opens the sound library.
    void releaseAllPads();

    // Opens the asynchronous open (save = false) or save dialog on the user's
    // "Chord Banks" folder; the chosen file goes to useBankFile.
    void fileBank (bool save);

    // What follows the dialog: reads or writes the bank (a file to write has
    // its extension already) and reports the file's name or the failure in
    // the info line. A failed read changes no parameter.
    void useBankFile (const juce::File& file, bool save);

    // The chord setup view (false) or the timing view (true).
    void setTimingView (bool on);
    bool isTimingView() const noexcept { return timingView; }

    // Shows pad 0..7 in the pad editor.
    void selectPad (int pad);

private:
    static constexpr int numPads = mirn::HarmonyEngine::numPads;
    static constexpr int numGaps = mirn::HarmonyEngine::numGaps;
    static constexpr int numChoiceBoxes = 8; // "playMode" .. "outsideScale"
    // The ten choices, the eight pad degrees and the eight pad shapes.
    static constexpr int numWatched = mirn::HarmonyEngine::numParameters - mirn::HarmonyEngine::firstChoice;

    void buildControls();
    void attachControls();
    void connectActions();
    void padStateChanged (int pad);
    void startPad (int pad);
    void stopPad (int pad);
    int padDegree (int pad) const;
    int padShape (int pad) const;

    MirnProcessor& processor;
    std::array<std::atomic<float>*, numWatched> watched {};

    juce::TextButton timingButton;
    std::array<mirn::ControlSlider, numGaps> gapSliders;
    std::array<mirn::ChoiceBox, numChoiceBoxes> choiceBoxes;
    mirn::ChoiceBox progressionBox, editPadBox, padDegreeBox, padFormulaBox;
    juce::TextButton openBankButton, saveBankButton, releasePadsButton, latchButton;
    std::array<juce::TextButton, numPads> padButtons;
    juce::Label infoLabel;

    std::array<bool, numPads> padDown {};
    std::array<bool, numPads> padSounding {};
    std::array<float, numWatched> lastValues;
    int editedPad = 0;
    bool timingView = false;
    mirn::FileDialog bankDialog { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HarmonyPanel)
};
