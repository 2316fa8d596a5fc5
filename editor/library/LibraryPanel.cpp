/*
 * Shows the sounds as a filtered list and turns clicks and keys into load, close and favourite
 * actions. entries holds the sounds and visibleRows the indices into it that pass the filters, so
 * a list row goes through visibleRows before it reaches an entry. currentEntry is an index into
 * entries, not a row, and survives a change of filter. Loading only calls onLoad; the row is
 * marked as current once the owner answers with setCurrent(). rebuild() replaces entries and
 * forgets the current sound, so setCurrent() has to follow it.
 */
#include "LibraryPanel.h"

#include "editor/FavouriteStar.h"
#include "editor/Fonts.h"
#include "editor/Palette.h"
#include "library/Favourites.h"

#include <algorithm>

namespace
{
namespace palette = mirn::palette;
const juce::Colour accent = palette::amber;
const juce::Colour blueText = palette::blue;

constexpr int rowHeight = 36;
// Clicks left of this x toggle the favourite; the name is drawn from 43, just past it.
constexpr int starColumnWidth = 40;

// Fixed panel coordinates that depend on each other: the list ends at y 420 and the hint begins at
// 422, while the empty strip lies inside the list area.
const juce::Rectangle<int> titleArea { 22, 8, 151, 44 };
const juce::Rectangle<int> listArea { 20, 60, 940, 360 };
constexpr int emptyStripTop = 110, emptyStripHeight = 90;
const juce::Rectangle<int> hintArea { 24, 422, 860, 28 };
const juce::Rectangle<int> statusArea { 24, 447, 660, 28 };
const juce::Rectangle<int> countArea { 695, 447, 261, 28 };

const char* const noMatchesText = "No matches. Reset to see the entire library.";
const char* const hintText = "Search by name, family or description. Use the up and down arrows to try a sound.";
const char* const mouseHelpText = "Click to load     /     Double-click to return     /     Esc to close";
const char* const saveFailedText = "Could not save favourites.";
} // namespace

LibraryPanel::LibraryPanel (const juce::File& folder)
    : favouritesFolder (folder),
      nameFont (mirn::skinFont (16.0f, true)),
      textFont (mirn::skinFont (14.0f))
{
    setName ("Preset browser");
    setTitle ("Preset browser");
    // Opaque promises that paint() covers the whole area, which its first fillAll does.
    setOpaque (true);
    setWantsKeyboardFocus (true);

    searchBox.setName ("Find sounds");
    searchBox.setTitle ("Find sounds");
    searchBox.setFont (mirn::skinFont (16.0f));
    searchBox.setIndents (10, 7);
    searchBox.setTextToShowWhenEmpty ("Search names, families and descriptions", palette::muted);
    // Return with no results is left to whoever holds the panel.
    searchBox.setEscapeAndReturnKeysConsumed (false);
    searchBox.onTextChange = [this] { refilter(); };
    searchBox.onKey = [this] (const juce::KeyPress& key) { return handleKey (key); };

    familyBox.setName ("Family filter");
    familyBox.setTitle ("Family filter");
    familyBox.onChange = [this] { refilter(); };

    favouritesToggle.setClickingTogglesState (true);
    favouritesToggle.onClick = [this] { refilter(); };
    resetButton.onClick = [this] { reset(); };
    doneButton.onClick = [this] { close(); };

    results.setName ("Results");
    results.setTitle ("Results");
    results.setModel (this);
    results.setRowHeight (rowHeight);
    // The "no matches" text is painted by the panel behind the list and shows through only because
    // the list has no background.
    results.setColour (juce::ListBox::backgroundColourId, juce::Colours::transparentBlack);
    results.getViewport()->setScrollBarThickness (10);
    results.onKey = [this] (const juce::KeyPress& key) { return handleKey (key); };

    // Tab moves through the controls in this order. Counting starts at 1 because JUCE reads 0 as
    // no explicit order.
    int focusOrder = 0;
    for (juce::Component* control : std::initializer_list<juce::Component*> {
             &searchBox, &familyBox, &favouritesToggle, &resetButton, &doneButton, &results })
    {
        control->setExplicitFocusOrder (++focusOrder);
        addAndMakeVisible (control);
    }

    // Fills the list and the family box before any user files are known.
    rebuild ({});
}

// The list box keeps a plain pointer to this panel as its model, so it is cleared before the
// members are destroyed.
LibraryPanel::~LibraryPanel() { results.setModel (nullptr); }

juce::File LibraryPanel::defaultFavouritesFolder() { return mirn::favouritesFolder(); }

void LibraryPanel::rebuild (const juce::Array<juce::File>& userSoundFiles)
{
    // Read before the box is cleared below, which would lose the choice.
    const auto chosenFamily = familyBox.getText();

    entries = mirn::buildLibraryEntries (userSoundFiles, favouritesFolder);
    families = mirn::libraryFamilies (entries);
    // The old index refers to the replaced entries and could now name another sound.
    currentEntry = -1;

    familyBox.clear (juce::dontSendNotification);
    // Item ids start at 1, since 0 means no selection in a JUCE combo box.
    for (int i = 0; i < families.size(); ++i)
        familyBox.addItem (families[i], i + 1);
    // A family that no longer exists gives -1, which becomes 0, the first item. No notification is
    // sent, so the list is filtered once, by the call below.
    familyBox.setSelectedItemIndex (juce::jmax (0, families.indexOf (chosenFamily)), juce::dontSendNotification);

    refilter();
}

void LibraryPanel::setCurrent (int id)
{
    const int before = currentEntry;
    currentEntry = mirn::findLibraryEntry (entries, id);
    // A hidden panel leaves the list's selection alone; only currentEntry moves on.
    if (isVisible())
        selectCurrentRow (true);
    // Only the rows of the old and the new current sound change their look.
    if (before != currentEntry)
        for (const int entry : { before, currentEntry })
            if (const int row = rowOf (entry); row >= 0)
                results.repaintRow (row);
}

bool LibraryPanel::isCurrentFavourite() const
{
    return currentEntry >= 0 && currentEntry < (int) entries.size() && entries[(size_t) currentEntry].favourite;
}

// Takes an index into entries, not a row. With the favourites switch on, an entry that loses its
// mark drops out of the list in the refilter.
void LibraryPanel::toggleFavourite (int entryIndex)
{
    if (entryIndex < 0 || entryIndex >= (int) entries.size())
        return;

    status.clear();
    auto& entry = entries[(size_t) entryIndex];
    // The flag in memory flips only after the marker was written, so the list does not show a mark
    // that the disk lacks.
    if (mirn::writeFavouriteMarker (entry.markerFile, ! entry.favourite))
        entry.favourite = ! entry.favourite;
    else
        status = saveFailedText;

    // Marking a sound deep in the list must not throw the list back to its top.
    refilter (true);
    // Called after a failed write as well, when no mark has changed.
    if (onFavouritesChanged)
        onFavouritesChanged();
}

void LibraryPanel::focusSearch()
{
    if (! isShowing())
        return;
    searchBox.grabKeyboardFocus();
    // Selects the old search, so that typing replaces it.
    searchBox.selectAll();
}

void LibraryPanel::setSearchText (const juce::String& text)
{
    // False suppresses the box's own change message, which would filter a second time.
    searchBox.setText (text, false);
    refilter();
}

juce::String LibraryPanel::countText() const
{
    return juce::String ((int) visibleRows.size()) + " of " + juce::String ((int) entries.size()) + " sounds";
}

//==============================================================================
void LibraryPanel::refilter (bool keepScrollPosition)
{
    // Taken before the content changes, because a shorter list can move the view.
    const auto scrollPosition = results.getViewport()->getViewPosition();

    mirn::filterLibrary (entries,
                         { searchBox.getText(), familyBox.getText(), favouritesToggle.getToggleState() },
                         visibleRows);

    // Must follow the filtering: the list box asks getNumRows(), which counts visibleRows.
    results.updateContent();
    // Row numbers from before the filtering may now stand for other sounds.
    results.deselectAllRows();
    if (keepScrollPosition)
        results.getViewport()->setViewPosition (scrollPosition);
    else
        results.scrollToEnsureRowIsOnscreen (0);

    if (isVisible())
        selectCurrentRow (false);
    results.repaint();
    repaintTexts();
}

int LibraryPanel::rowOf (int entryIndex) const
{
    // With visibleRows 2, 5, 9 the entry 5 is row 1 and the entry 4 gives -1. No current sound,
    // itself -1, gives -1 too.
    const auto shown = std::find (visibleRows.begin(), visibleRows.end(), entryIndex);
    return entryIndex >= 0 && shown != visibleRows.end() ? (int) (shown - visibleRows.begin()) : -1;
}

void LibraryPanel::selectCurrentRow (bool scrollToIt)
{
    // The second argument of selectRow() means "do not scroll", hence the negation.
    if (const int row = rowOf (currentEntry); row >= 0)
        results.selectRow (row, ! scrollToIt, true);
    else
        results.deselectAllRows();
}

void LibraryPanel::loadRow (int row)
{
    if (row >= 0 && row < (int) visibleRows.size() && onLoad)
        onLoad (entries[(size_t) visibleRows[(size_t) row]].id);
}

void LibraryPanel::reset()
{
    // The three controls are set without notifications, so the single refilter() below sees them
    // all reset.
    searchBox.setText ({}, false);
    favouritesToggle.setToggleState (false, juce::dontSendNotification);
    familyBox.setSelectedItemIndex (0, juce::dontSendNotification);
    status.clear();
    refilter();
    focusSearch();
}

void LibraryPanel::close()
{
    if (onClose)
        onClose();
}

void LibraryPanel::repaintTexts()
{
    repaint (0, emptyStripTop, getWidth(), emptyStripHeight);
    repaint (statusArea.getUnion (countArea));
}

//==============================================================================
bool LibraryPanel::handleKey (const juce::KeyPress& key)
{
    // Tested before the row count, so Esc closes the panel even when nothing matches.
    if (key.isKeyCode (juce::KeyPress::escapeKey))
    {
        close();
        return true;
    }

    const int numRows = (int) visibleRows.size();
    // False hands the key back to the control that offered it, for its own handling.
    if (numRows == 0)
        return false;

    const int selected = results.getSelectedRow();
    if (key.isKeyCode (juce::KeyPress::upKey) || key.isKeyCode (juce::KeyPress::downKey))
    {
        const int step = key.isKeyCode (juce::KeyPress::upKey) ? -1 : 1;
        // The ends do not wrap: with 8 rows, down from row 7 asks for 8 and is limited to 7. With
        // no row selected either arrow loads the first.
        loadRow (selected < 0 ? 0 : juce::jlimit (0, numRows - 1, selected + step));
        return true;
    }

    if (key.isKeyCode (juce::KeyPress::returnKey))
    {
        // With nothing selected, Return loads the first match before closing; otherwise it only
        // closes.
        if (selected < 0)
            loadRow (0);
        close();
        return true;
    }
    return false;
}

// Takes keys that reach the panel itself, such as those a focused child left unhandled.
bool LibraryPanel::keyPressed (const juce::KeyPress& key) { return handleKey (key); }

//==============================================================================
int LibraryPanel::getNumRows() { return (int) visibleRows.size(); }

juce::String LibraryPanel::getNameForRow (int row)
{
    if (row < 0 || row >= (int) visibleRows.size())
        return {};
    const auto& entry = entries[(size_t) visibleRows[(size_t) row]];
    // The star is only drawn, so the row's name states the mark in words for screen readers.
    return entry.name + (entry.favourite ? ", favourite" : "");
}

void LibraryPanel::paintListBoxItem (int row, juce::Graphics& g, int width, int height, bool selected)
{
    // A JUCE list box can ask for rows past the last one when the list is short.
    if (row < 0 || row >= (int) visibleRows.size())
        return;

    const int index = visibleRows[(size_t) row];
    const auto& entry = entries[(size_t) index];
    const bool current = index == currentEntry;

    // The loaded sound's colour wins over the selection, and both win over the stripes.
    g.fillAll (current    ? palette::currentRow
               : selected ? palette::selectedRow
                          : (row % 2 == 1 ? palette::oddRow : palette::evenRow));

    mirn::drawFavouriteStar (g, { 20.0f, (float) height * 0.5f }, entry.favourite);

    g.setFont (nameFont);
    g.setColour (current ? accent : palette::bright);
    g.drawText (entry.name, 43, 0, 213, height, juce::Justification::centredLeft, true);

    g.setFont (textFont);
    g.setColour (blueText);
    g.drawText (entry.family, 264, 0, 138, height, juce::Justification::centredLeft, true);

    g.setColour (palette::muted);
    // The description takes what is left of the row: 930 wide gives 930 - 6 - 410 = 514. The limit
    // keeps a narrow row from a negative width.
    g.drawText (entry.description, 410, 0, juce::jmax (0, width - 6 - 410), height, juce::Justification::centredLeft, true);
}

void LibraryPanel::listBoxItemClicked (int row, const juce::MouseEvent& event)
{
    if (row < 0 || row >= (int) visibleRows.size())
        return;
    if (event.x < starColumnWidth)
        toggleFavourite (visibleRows[(size_t) row]);
    else if (event.getNumberOfClicks() == 1) // the second click of a double click returns instead
        loadRow (row);
}

void LibraryPanel::listBoxItemDoubleClicked (int row, const juce::MouseEvent& event)
{
    // The star column is left out, so two quick clicks there toggle twice and do not close the
    // panel.
    if (row >= 0 && row < (int) visibleRows.size() && event.x >= starColumnWidth)
        close();
}

//==============================================================================
void LibraryPanel::SearchField::paintOverChildren (juce::Graphics& g)
{
    juce::TextEditor::paintOverChildren (g);

    // The framework hides the hint while the box has the focus; a search box
    // keeps it until something is typed.
    if (hasKeyboardFocus (false) && isEmpty())
    {
        g.setColour (palette::muted);
        g.setFont (getFont());
        g.drawText (getTextToShowWhenEmpty(), getLeftIndent(), getTopIndent(), getWidth() - getLeftIndent(),
                    getHeight() - getTopIndent(), getJustificationType(), true);
    }
}

void LibraryPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette::inset);

    g.setFont (mirn::skinFont (19.0f, true));
    g.setColour (accent);
    g.drawText ("Sound library", titleArea, juce::Justification::centredLeft, true);

    g.setFont (textFont);
    if (visibleRows.empty())
    {
        g.setColour (palette::muted);
        g.drawText (noMatchesText, 0, emptyStripTop, getWidth(), emptyStripHeight, juce::Justification::centred, true);
    }

    g.setColour (blueText);
    g.drawText (hintText, hintArea, juce::Justification::centredLeft, true);

    g.setColour (palette::muted);
    // A status message takes the place of the mouse help until it is cleared by the next toggle or
    // reset.
    g.drawText (status.isNotEmpty() ? status : juce::String (mouseHelpText), statusArea,
                juce::Justification::centredLeft, true);

    g.setColour (blueText);
    g.drawText (countText(), countArea, juce::Justification::centredRight, true);
}

void LibraryPanel::resized()
{
    searchBox.setBounds (164, 14, 310, 32);
    familyBox.setBounds (485, 14, 170, 32);
    favouritesToggle.setBounds (666, 14, 112, 32);
    resetButton.setBounds (787, 14, 76, 32);
    doneButton.setBounds (880, 14, 78, 32);
    results.setBounds (listArea);
}
