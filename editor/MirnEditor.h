#pragma once

// The plug-in window: a header for choosing, comparing, opening and saving
// sounds, a hero area with the Flight path pad, a tab for each page of the
// page table (three sound pages, the Chords and the Steps page), a keyboard
// strip with the output meters, and the library and about overlays.
// Everything is laid out in a fixed 980 x 660 design space scaled uniformly
// to the window. Message thread only; the editor learns of the processor
// only by polling on a 12 Hz timer and repaints only what changed.
// Construction allocates; a tick that finds nothing new does not.

#include "core/MirnProcessor.h"
#include "core/SoundSlots.h"
#include "editor/FileDialog.h"
#include "editor/Flight.h"
#include "editor/HeroBackdrop.h"
#include "editor/InstrumentAbout.h"
#include "editor/LevelMeter.h"
#include "editor/PageTab.h"
#include "editor/ParameterControl.h"
#include "editor/Skin.h"
#include "editor/SoundPage.h"
#include "editor/controls/ChoiceBox.h"
#include "editor/chords/HarmonyPanel.h"
#include "editor/chords/PerformanceKeyboard.h"
#include "editor/library/LibraryPanel.h"
#include "editor/steps/SequencePanel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>
#include <vector>

class MirnEditor : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    static constexpr int designWidth = 980;
    static constexpr int designHeight = 660;
    static constexpr int compareMessageTicks = 22;
    static constexpr int fileMessageTicks = 42;
    static constexpr int openFailureTicks = 40;
    static constexpr int favouriteFailureTicks = 40;

    explicit MirnEditor (MirnProcessor&);
    ~MirnEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void parentSizeChanged() override;

    void showPage (mirn::Page);
    void browse (bool save);
    void openSound (int menuId);
    void refreshSoundDisplay();
    void rebuildUserSounds();
    void updateKeyboardRange();

    // One 12 Hz tick: what the timer does, callable directly.
    void tick() { timerCallback(); }
    // Stops the timer, for a caller that runs the ticks itself with tick().
    void stopTicking() { stopTimer(); }

    // The transform from design units to window pixels.
    juce::AffineTransform designTransform() const noexcept;

    // Read-outs of the shell's own state.
    mirn::Page page() const noexcept { return currentPage; }
    const juce::String& statusMessage() const noexcept { return statusText; }
    int statusTicksLeft() const noexcept { return statusTicks; }
    const juce::String& description() const noexcept { return descriptionText; }
    const juce::Array<juce::File>& userSoundFiles() const noexcept { return userSounds; }
    float shownLevel (int channel) const noexcept { return meters[(size_t) channel].shown(); }
    // The control of a sound-table row or of the echo's clock division, on
    // whichever page it sits.
    mirn::ParameterControl& control (int index);

private:
    void timerCallback() override;
    // What browse() does with the file the dialog chose: save (the file has
    // its extension) or open it and report the result on the status line.
    void useSoundFile (bool save, const juce::File& file);

    void setUpLibrary();
    void setUpHeaderAndHero();
    void setUpKeyboardStrip();
    // "orbitDepth" and "master", the two sound controls on every page.
    void attachWindowControl (mirn::ParameterControl&, int row);

    void setStatus (const juce::String& text, int ticks);
    void buildSoundMenu();
    void showLibrary (bool show);
    void selectSlot (int slot);
    void setFocusOrder();
    void repaintDesign (juce::Rectangle<float> area);

    mirn::SoundPage* soundPage (mirn::Page) noexcept;

    void paintHeaderAndHero (juce::Graphics&);
    void paintKeyboardStrip (juce::Graphics&);
    void paintOutput (juce::Graphics&);

    MirnProcessor& processor;

    // Members in construction order.
    mirn::Skin skin;
    mirn::Flight flight { processor };
    LibraryPanel library;
    juce::TextButton browseButton { "Browse" }, favouriteButton { "Favourite" };
    juce::TextButton slotAButton { "A" }, slotBButton { "B" }, copyButton { "A > B" };
    mirn::SoundSlots slots { processor };
    mirn::ParameterControl orbitControl, masterControl;   // in the hero and the keyboard strip, on every page
    std::vector<std::unique_ptr<mirn::SoundPage>> soundPages;
    mirn::ChoiceBox soundBox { "Sound library" };
    juce::TextButton previousButton { "<" }, nextButton { ">" }, openButton { "Open" }, saveAsButton { "Save as" };
    juce::TextButton inspireButton { "Inspire" }, evolveButton { "Evolve" }, undoButton { "Undo" };
    std::vector<std::unique_ptr<mirn::PageTab>> tabs;
    talvence::InstrumentAbout about;
    PerformanceKeyboard keyboard { processor };
    HarmonyPanel harmonyPage { processor };
    SequencePanel sequencePage { processor };
    mirn::ChoiceBox keyboardSizeBox { "Keyboard size" }, keyboardOctaveBox { "Keyboard octave" };
    mirn::FileDialog soundDialog { *this };
    juce::Array<juce::File> userSounds;
    juce::TooltipWindow tooltips { this, 600 };
    juce::String descriptionText, statusText;
    int statusTicks = 0;
    mirn::Page currentPage = mirn::Page::layers;
    int seenSerial = -1;

    // What the last paint showed, so a tick repaints only what changed.
    float shownTonic = -1.0f, shownScale = -1.0f;
    int shownVoices = -1;
    std::array<mirn::LevelMeter, 2> meters;
    juce::String familyText;
    mirn::HeroBackdrop backdrop;
    std::atomic<float>* tonicValue = nullptr;
    std::atomic<float>* scaleValue = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MirnEditor)
};
