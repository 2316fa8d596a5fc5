#pragma once

// The sound library overlay: every factory sound and user sound file in one
// list, narrowed by a search over names, families and descriptions, a family
// filter and a favourites-only switch. Clicking or the arrow keys try a sound
// through onLoad; the star column marks favourites in marker files. The editor
// owns the panel, sizes it and wires the three callbacks.
// Message thread only; it allocates as it lists and filters, and rebuild()
// and toggleFavourite() touch the disk.

#include "editor/controls/ChoiceBox.h"
#include "library/LibraryEntries.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

class LibraryPanel : public juce::Component, private juce::ListBoxModel
{
public:
    explicit LibraryPanel (const juce::File& favouritesFolder);
    ~LibraryPanel() override;

    static juce::File defaultFavouritesFolder();

    // Lists the factory sounds and these user files afresh, reading every
    // favourite mark; keeps the chosen family while it still exists.
    void rebuild (const juce::Array<juce::File>& userSoundFiles);
    // The entry with this id (factory index + 1, or 1001 + user file position)
    // is the sound now loaded; any other id means the sound is not listed.
    void setCurrent (int id);
    bool isCurrentFavourite() const;
    int currentEntryIndex() const { return currentEntry; }
    // Flips the entry's favourite mark on disk; on failure the mark stays and
    // the status line says so.
    void toggleFavourite (int entryIndex);
    void focusSearch();
    // Puts the text into the search box and refilters at once, as typing does.
    void setSearchText (const juce::String& text);

    std::function<void (int id)> onLoad;
    std::function<void()> onClose;
    std::function<void()> onFavouritesChanged;

    const std::vector<mirn::LibraryEntry>& getEntries() const noexcept { return entries; }
    // Indices into getEntries() of the rows the list shows, in list order.
    const std::vector<int>& getVisibleRows() const noexcept { return visibleRows; }
    const juce::String& getStatus() const noexcept { return status; }
    // "8 of 108 sounds".
    juce::String countText() const;

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;

private:
    // A control that offers each key press to the panel before its own handling,
    // so the arrows, Return and Esc browse the list from the search box too.
    template <typename Control>
    struct KeysFirst : Control
    {
        std::function<bool (const juce::KeyPress&)> onKey;
        bool keyPressed (const juce::KeyPress& key) override { return (onKey && onKey (key)) || Control::keyPressed (key); }
    };

    // The search box, whose hint stays while it is empty, also with the focus.
    struct SearchField : juce::TextEditor
    {
        void paintOverChildren (juce::Graphics&) override;
    };

    int getNumRows() override;
    void paintListBoxItem (int row, juce::Graphics&, int width, int height, bool selected) override;
    void listBoxItemClicked (int row, const juce::MouseEvent&) override;
    void listBoxItemDoubleClicked (int row, const juce::MouseEvent&) override;
    juce::String getNameForRow (int row) override;

    bool handleKey (const juce::KeyPress&);
    void refilter (bool keepScrollPosition = false);
    int rowOf (int entryIndex) const; // the list row showing the entry, or -1
    void selectCurrentRow (bool scrollToIt);
    void loadRow (int row);
    void reset();
    void close();
    void repaintTexts();

    juce::File favouritesFolder;
    std::vector<mirn::LibraryEntry> entries;
    std::vector<int> visibleRows;
    int currentEntry = -1;
    juce::String status;
    juce::StringArray families;

    KeysFirst<SearchField> searchBox;
    mirn::ChoiceBox familyBox;
    juce::TextButton favouritesToggle { "Favourites" };
    juce::TextButton resetButton { "Reset" };
    juce::TextButton doneButton { "Done" };
    KeysFirst<juce::ListBox> results;

    const juce::Font nameFont, textFont;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibraryPanel)
};
