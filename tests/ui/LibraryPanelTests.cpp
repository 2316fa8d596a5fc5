/*
 * Drives the sound browser against a real processor, the factory sounds and favourite files in a
 * temporary folder. The fixture plays the panel's owner: onLoad leads to load(), which loads into
 * the processor and reports the resulting sound back through setCurrent(), while onClose counts
 * and hides the panel. show() fills and opens the panel, and tests that need real focus call
 * putOnScreen() before it. Rows, entries and ids are three different numberings: a row points to
 * an entry, and an entry carries an id, from 1 for factory sounds and from 1001 for user files.
 */
#include "InteractionSupport.h"
#include "UiTestSupport.h"

#include "common/UserFolders.h"
#include "editor/Skin.h"
#include "editor/library/LibraryPanel.h"
#include "library/FactorySounds.h"
#include "library/Favourites.h"
#include "support/ComponentSearch.h"
#include "support/ProcessorHarness.h"

#include <cmath>

namespace
{
const juce::Colour panelBackground { 0xff0c1220 };
const juce::Colour accent { 0xffffc887 };
const juce::Colour muted { 0xffbac7dc };
const juce::Colour currentRow { 0xff30384b };
const juce::Colour selectedRow { 0xff202d48 };
// The two row colours differ by only 4 or 5 in each channel, so the row test compares backgrounds
// exactly instead of through nearColour.
const juce::Colour oddRow { 0xff151e30 };
const juce::Colour evenRow { 0xff111a2b };

// In panel coordinates. The list is 360 pixels high, so ten rows of 36 fit.
constexpr int listTop = 60, listLeft = 20, rowHeight = 36;

// Unlike a plain comparison this accepts colours close to the wanted one. The area is not clipped,
// so pass one that lies inside the image.
int countPixels (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += nearColour (image.getPixelAt (x, y), colour) ? 1 : 0;
    return count;
}

// Holds while the list is scrolled to the top: row 2 starts at 60 + 2 * 36 = 132.
juce::Rectangle<int> rowArea (int row) { return { listLeft, listTop + row * rowHeight, 940, rowHeight }; }

// Stands in for the main window: loads sounds the way its openSound does,
// tells the panel which sound is current, and hides the panel on close.
class LibraryPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (root.createDirectory());
        // Redirected before the panel is built, so that a lookup made during its construction
        // already lands in the temporary folder.
        mirn::setUserDataFolderForTesting (root);
        panel = std::make_unique<LibraryPanel> (favourites);
        panel->setLookAndFeel (&skin);
        panel->setBounds (0, 0, 980, 487);
        panel->onLoad = [this] (int id) { load (id); };
        panel->onClose = [this] {
            ++closes;
            // Hiding is the owner's part. A test that goes on after a close makes the panel
            // visible again itself.
            panel->setVisible (false);
        };
        panel->onFavouritesChanged = [this] { ++favouriteChanges; };
    }

    // The window goes first, while the panel it has to let go of still exists. The panel follows
    // before its files are deleted and before the skin and the counters its callbacks use are
    // destroyed.
    void TearDown() override
    {
        onScreen.reset();
        panel.reset();
        mirn::setUserDataFolderForTesting ({});
        root.deleteRecursively();
    }

    // Puts the panel into a real window: focus, keys and accessibility need one.
    juce::ComponentPeer& putOnScreen()
    {
        // The window has the same size as the panel gets in SetUp, so coordinates are the same
        // with and without it. The returned peer lasts as long as onScreen.
        onScreen = std::make_unique<OnScreen> (*panel, juce::Rectangle<int> (0, 0, 980, 487));
        return *onScreen->window.getPeer();
    }

    // The order matters: currentId() searches userFiles, and rebuild() forgets the current sound,
    // so setCurrent() has to come after it. Calling this again acts as a refresh, and without an
    // argument it drops the user files.
    void show (const juce::Array<juce::File>& files = {})
    {
        userFiles = files;
        panel->rebuild (userFiles);
        panel->setVisible (true);
        panel->setCurrent (currentId());
        panel->focusSearch();
    }

    // Notes every request, then maps the id: 7 loads bank index 6, and 1001 loads userFiles[0]. An
    // id outside both ranges loads nothing but is still noted. The panel is told what the
    // processor now holds, not what was asked for.
    void load (int id)
    {
        loads.push_back (id);
        if (id >= 1 && id <= mirn::numFactorySounds)
            processor.loadFactorySound (id - 1);
        else if (id > 1000 && id - 1001 < userFiles.size())
            processor.loadSoundFile (userFiles[id - 1001]);
        panel->setCurrent (currentId());
    }

    // The reverse of load(): bank index 6 gives 7, and a negative index means that no factory
    // sound is current. User files are matched by name without extension, so the first of two with
    // the same name wins. 0 means no match.
    int currentId()
    {
        if (processor.factoryIndex.load() >= 0)
            return processor.factoryIndex.load() + 1;
        for (int i = 0; i < userFiles.size(); ++i)
            if (userFiles[i].getFileNameWithoutExtension() == processor.currentSoundName())
                return 1001 + i;
        return 0;
    }

    // Goes from row to entry index to name. Neither step checks its range, so tests assert the
    // number of visible rows first.
    juce::String rowName (int row) const
    {
        return panel->getEntries()[(size_t) panel->getVisibleRows()[(size_t) row]].name;
    }

    juce::TextEditor& searchBox() { return mirn::test::namedOfType<juce::TextEditor> (*panel, "Find sounds"); }
    juce::ComboBox& familyBox() { return mirn::test::namedOfType<juce::ComboBox> (*panel, "Family filter"); }
    juce::ListBox& results() { return mirn::test::namedOfType<juce::ListBox> (*panel, "Results"); }
    juce::Button& button (const char* name) { return mirn::test::namedOfType<juce::Button> (*panel, name); }

    // Presses and releases the mouse on a result row, x in the row's own coordinates.
    void clickRow (int row, float x, int clicks = 1)
    {
        // Content coordinates do not change with scrolling, but a ListBox keeps components only
        // for rows in or near view. Scroll a distant row into view before clicking it.
        auto* content = results().getViewport()->getViewedComponent();
        auto* rowComponent = content->getComponentAt (juce::Point<int> ((int) x, row * rowHeight + rowHeight / 2));
        ASSERT_NE (rowComponent, nullptr);
        // getComponentAt() returns the content itself when no row is at that point.
        ASSERT_NE (rowComponent, content);
        const juce::Point<float> at { x, rowHeight * 0.5f };
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), at,
                                      juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                      rowComponent, rowComponent, now, at, now, clicks, false);
        rowComponent->mouseDown (event);
        // A click count of 2 stands for the second press of a double click only. For the whole
        // gesture, call clickRow() once before with a count of 1.
        if (clicks == 2)
            rowComponent->mouseDoubleClick (event);
        rowComponent->mouseUp (event);
    }

    // Calls the target directly, so no window or focus is needed and an unused key does not travel
    // on to the parents. The result tells whether the key was used.
    bool press (juce::Component& target, int keyCode) { return target.keyPressed (juce::KeyPress (keyCode)); }

    // A fresh name for each test, so tests running side by side do not share files.
    juce::File root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("library-panel-" + juce::Uuid().toString());
    juce::File favourites = root.getChildFile ("Favourites");
    MirnProcessor processor;
    mirn::Skin skin;
    // A pointer, so the panel can be built after the folder is redirected and destroyed before the
    // files go.
    std::unique_ptr<LibraryPanel> panel;
    std::unique_ptr<OnScreen> onScreen;
    juce::Array<juce::File> userFiles;
    std::vector<int> loads;
    int closes = 0;
    int favouriteChanges = 0;
};
} // namespace

TEST_F (LibraryPanelTest, ControlsSitWhereTheLayoutPutsThemWithSpeakableTitles)
{
    // The order of this table is also the focus order expected at the end of the test.
    const struct
    {
        const char* name;
        juce::Rectangle<int> bounds;
    } controls[] {
        { "Find sounds", { 164, 14, 310, 32 } }, { "Family filter", { 485, 14, 170, 32 } },
        { "Favourites", { 666, 14, 112, 32 } },  { "Reset", { 787, 14, 76, 32 } },
        { "Done", { 880, 14, 78, 32 } },         { "Results", { 20, 60, 940, 360 } },
    };

    // Without a window, getAccessibilityHandler() would return null for each control.
    putOnScreen();
    show();
    std::vector<juce::Component*> expectedOrder;
    for (const auto& c : controls)
    {
        auto& control = mirn::test::namedOfType<juce::Component> (*panel, c.name);
        EXPECT_EQ (control.getBounds(), c.bounds) << c.name;
        ASSERT_NE (control.getAccessibilityHandler(), nullptr) << c.name;
        // The framework's combo box speaks its current item instead.
        const auto spoken = control.getAccessibilityHandler()->getTitle();
        EXPECT_EQ (spoken, juce::String (c.name) == "Family filter" ? "All families" : c.name);
        expectedOrder.push_back (&control);
    }
    EXPECT_EQ (familyBox().getTitle(), "Family filter");
    EXPECT_EQ (panel->getName(), "Preset browser");
    EXPECT_TRUE (panel->isOpaque());
    EXPECT_EQ (results().getRowHeight(), 36);
    EXPECT_EQ (results().getViewport()->getScrollBarThickness(), 10);

    // Keyboard focus walks the controls in layout order.
    const auto order = panel->createKeyboardFocusTraverser()->getAllComponents (panel.get());
    std::vector<juce::Component*> controlOrder;
    // The traverser may also list other components. Dropping them leaves the relative order of the
    // six controls.
    for (auto* c : order)
        if (std::find (expectedOrder.begin(), expectedOrder.end(), c) != expectedOrder.end())
            controlOrder.push_back (c);
    EXPECT_EQ (controlOrder, expectedOrder);
}

TEST_F (LibraryPanelTest, SearchFamilyAndFavouritesNarrowTheList)
{
    show();
    EXPECT_EQ (panel->countText(), "108 of 108 sounds");

    // Neither capitals nor repeated spaces may change the result.
    for (const char* text : { "glass fifth", "GLASS FIFTH", "glass     fifth" })
    {
        searchBox().setText (text, true);
        // The text editor posts its change notice, so the list is filtered only once the loop has
        // run. The family box below is told to notify at once and needs no pumping.
        pumpMessages();
        ASSERT_EQ (panel->getVisibleRows().size(), 2u) << text;
        EXPECT_EQ (rowName (0), "First Light Beyond Sol");
        EXPECT_EQ (rowName (1), "Silica Cathedral");
        EXPECT_EQ (panel->countText(), "2 of 108 sounds");
    }

    searchBox().setText ({}, true);
    pumpMessages();
    familyBox().setText ("Tape archives", juce::sendNotificationSync);
    EXPECT_EQ (results().getModel()->getNumRows(), 8);
    EXPECT_EQ (panel->countText(), "8 of 108 sounds");
    EXPECT_EQ (rowName (0), "Worn Telemetry");

    // Favourites only, with none: the list is empty and says how to get back.
    familyBox().setSelectedItemIndex (0, juce::sendNotificationSync);
    button ("Favourites").setToggleState (true, juce::sendNotification);
    EXPECT_TRUE (panel->getVisibleRows().empty());
    EXPECT_EQ (panel->countText(), "0 of 108 sounds");
    const auto empty = snapshot (*panel);
    savePictureIfAsked (empty, "library-empty");
    EXPECT_GT (countPixels (empty, { 0, 110, 980, 90 }, muted), 60);

    // Reset brings everything back, with the search box focused again.
    searchBox().setText ("nothing like this", true);
    pumpMessages();
    button ("Reset").triggerClick();
    pumpMessages();
    EXPECT_EQ (panel->getVisibleRows().size(), 108u);
    EXPECT_FALSE (button ("Favourites").getToggleState());
    EXPECT_EQ (familyBox().getText(), "All families");
    EXPECT_TRUE (searchBox().isEmpty());
}

TEST_F (LibraryPanelTest, TheStarColumnMarksAFavouriteInItsMarkerFileAndLoadsNothing)
{
    show();
    // Loaded past the fixture's load(), so loads stays empty and can show that the star click
    // requested nothing. Bank index 1 is id 2, and with no filter it is row 1 and entry 1.
    processor.loadFactorySound (1);
    panel->setCurrent (2);
    ASSERT_EQ (rowName (1), "Heliopause");
    const auto marker = favourites.getChildFile ("4199a1b9aa5b6826.star");

    // x 20 is the middle of the star, which is drawn from 10 to 30 in the row.
    clickRow (1, 20.0f);
    EXPECT_TRUE (loads.empty());
    EXPECT_EQ (marker.loadFileAsString(), "1");
    EXPECT_TRUE (panel->isCurrentFavourite());
    EXPECT_EQ (favouriteChanges, 1);

    // The filled star in the accent colour, the empty one outlined.
    auto image = snapshot (*panel);
    savePictureIfAsked (image, "library-favourite");
    // For row 1 this is x 30 and y 60 + 36 + 8 = 104, a square of 20 pixels.
    const juce::Rectangle<int> starOfRow1 { listLeft + 10, listTop + rowHeight + 8, 20, 20 };
    const juce::Rectangle<int> starOfRow2 = starOfRow1.translated (0, rowHeight);
    EXPECT_GT (countPixels (image, starOfRow1, accent), 80);
    EXPECT_EQ (countPixels (image, starOfRow2, accent), 0);
    EXPECT_GT (countPixels (image, starOfRow2, muted), 15);

    // Favourites only shows it; a rebuild reads it back from the file.
    button ("Favourites").setToggleState (true, juce::sendNotification);
    ASSERT_EQ (panel->getVisibleRows().size(), 1u);
    EXPECT_EQ (rowName (0), "Heliopause");
    panel->rebuild ({});
    EXPECT_EQ (panel->getVisibleRows().size(), 1u);
    // A rebuild drops the current sound until setCurrent() names it again, even when that sound is
    // still listed.
    EXPECT_EQ (panel->currentEntryIndex(), -1);

    // Takes an entry index, not a row or an id. Unmarking writes "0" and keeps the file, and with
    // the filter on the row leaves the list at once.
    panel->toggleFavourite (1);
    EXPECT_EQ (marker.loadFileAsString(), "0");
    EXPECT_TRUE (panel->getVisibleRows().empty());
    EXPECT_EQ (favouriteChanges, 2);
    // -1 stands for no entry: nothing changes and the callback stays silent.
    panel->toggleFavourite (-1);
    EXPECT_EQ (favouriteChanges, 2);

    // Marking a sound far down the list leaves the list where it was.
    button ("Favourites").setToggleState (false, juce::sendNotification);
    // Row 60 starts at 60 * 36 = 2160, far below the 360 pixels in view. With the filter off
    // again, row 60 is also entry 60.
    results().scrollToEnsureRowIsOnscreen (60);
    const auto scrolled = results().getViewport()->getViewPosition();
    ASSERT_GT (scrolled.y, 0);
    clickRow (60, 20.0f);
    EXPECT_TRUE (panel->getEntries()[60].favourite);
    EXPECT_EQ (results().getViewport()->getViewPosition(), scrolled);
}

TEST_F (LibraryPanelTest, AFolderThatCannotBeWrittenShowsTheFailureAndKeepsTheMark)
{
    // A folder cannot be created beneath a regular file, so saving fails without any need to
    // change permissions.
    const auto regularFile = root.getChildFile ("in the way");
    ASSERT_TRUE (regularFile.replaceWithText ("x"));
    LibraryPanel blocked (regularFile.getChildFile ("Favourites"));
    blocked.setBounds (0, 0, 980, 487);
    int changes = 0;
    blocked.onFavouritesChanged = [&] { ++changes; };

    blocked.toggleFavourite (1);
    EXPECT_EQ (blocked.getStatus(), "Could not save favourites.");
    EXPECT_FALSE (blocked.getEntries()[1].favourite);
    // The callback also comes after a failed save, so it does not mean that a mark has changed.
    EXPECT_EQ (changes, 1);

    mirn::test::namedOfType<juce::Button> (blocked, "Reset").triggerClick();
    pumpMessages();
    EXPECT_TRUE (blocked.getStatus().isEmpty());

    // A marker that cannot be read is no favourite, and cannot be replaced either.
    const auto folderInTheWay = favourites.getChildFile ("4199a1b9aa5b6826.star");
    ASSERT_TRUE (folderInTheWay.createDirectory());
    // The folder must not be empty, because an empty one could be deleted to make room for the
    // marker.
    ASSERT_TRUE (folderInTheWay.getChildFile ("keeps it").replaceWithText ("1"));
    // The panel was built before the folder was put there, so it has to read the markers again.
    show();
    EXPECT_FALSE (panel->getEntries()[1].favourite);
    panel->toggleFavourite (1);
    EXPECT_FALSE (panel->getEntries()[1].favourite);
    EXPECT_EQ (panel->getStatus(), "Could not save favourites.");
    // The failure belongs to one marker. Another sound can still be saved, and that success clears
    // the message.
    panel->toggleFavourite (2);
    EXPECT_TRUE (panel->getEntries()[2].favourite);
    EXPECT_TRUE (panel->getStatus().isEmpty());
}

TEST_F (LibraryPanelTest, ArrowsReturnAndEscBrowseFromTheSearchBoxAndTheList)
{
    show();
    searchBox().setText ("tape archives", true);
    pumpMessages();
    ASSERT_EQ (panel->getVisibleRows().size(), 8u);
    const int firstId = panel->getEntries()[(size_t) panel->getVisibleRows().front()].id;
    const int lastId = panel->getEntries()[(size_t) panel->getVisibleRows().back()].id;

    // The current sound (bank 0) is not among the results: Down starts at the first.
    EXPECT_TRUE (press (searchBox(), juce::KeyPress::downKey));
    EXPECT_EQ (loads, (std::vector<int> { firstId }));
    EXPECT_EQ (results().getSelectedRow(), 0);
    // Up on the first row stays there and does not wrap round to the last.
    EXPECT_TRUE (press (results(), juce::KeyPress::upKey));
    EXPECT_EQ (loads.back(), firstId);
    EXPECT_EQ (processor.factoryIndex.load(), firstId - 1);

    // Seven presses go from row 0 to row 7, and the last two stay there. Each of these still
    // loads, so the last two noted ids are equal.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE (press (results(), juce::KeyPress::downKey));
    EXPECT_EQ (loads.back(), lastId);
    EXPECT_EQ (loads[loads.size() - 2], lastId);
    EXPECT_EQ (results().getSelectedRow(), 7);

    // Return with a row selected only closes.
    const auto loadsBefore = loads.size();
    EXPECT_TRUE (press (searchBox(), juce::KeyPress::returnKey));
    EXPECT_EQ (loads.size(), loadsBefore);
    EXPECT_EQ (closes, 1);

    // Return with results and nothing selected loads the first and closes.
    searchBox().setText ("glass fifth", true);
    pumpMessages();
    panel->setVisible (true);
    // The current sound is still the last tape archive, which this search leaves out, so no row is
    // selected.
    ASSERT_EQ (results().getSelectedRow(), -1);
    EXPECT_TRUE (press (*panel, juce::KeyPress::returnKey));
    EXPECT_EQ (loads.back(), 1);
    EXPECT_EQ (closes, 2);

    // With no results, Return and the arrows pass by; Esc always closes.
    panel->setVisible (true);
    searchBox().setText ("no such sound", true);
    pumpMessages();
    const auto loadsNow = loads.size();
    // False lets the key travel on to whoever else may want it.
    EXPECT_FALSE (press (searchBox(), juce::KeyPress::returnKey));
    EXPECT_FALSE (press (*panel, juce::KeyPress::downKey));
    EXPECT_EQ (loads.size(), loadsNow);
    EXPECT_EQ (closes, 2);
    EXPECT_TRUE (press (results(), juce::KeyPress::escapeKey));
    EXPECT_EQ (closes, 3);
    EXPECT_FALSE (press (*panel, 'x'));
}

TEST_F (LibraryPanelTest, AClickLoadsADoubleClickReturns)
{
    show();
    // x 120 is to the right of the star column. Row 4 is entry 4 with id 5.
    clickRow (4, 120.0f);
    EXPECT_EQ (loads, (std::vector<int> { 5 }));
    EXPECT_EQ (processor.currentSoundName(), "Blue Hour Transit");
    EXPECT_EQ (panel->currentEntryIndex(), 4);
    EXPECT_EQ (closes, 0);

    // The first click of a double click loads, the second returns without loading again.
    clickRow (6, 300.0f);
    clickRow (6, 300.0f, 2);
    EXPECT_EQ (loads, (std::vector<int> { 5, 7 }));
    EXPECT_EQ (closes, 1);

    // A double click on the star column marks the sound and stays open.
    panel->setVisible (true);
    // x 12 is inside the star column. The mark must end up set, so the double-click part may not
    // toggle it back.
    clickRow (2, 12.0f, 2);
    EXPECT_EQ (closes, 1);
    EXPECT_EQ (loads.size(), 2u);
    EXPECT_TRUE (panel->getEntries()[2].favourite);
}

TEST_F (LibraryPanelTest, RowsShowTheCurrentTheSelectedAndAlternatingBackgrounds)
{
    show();
    // Bank 0 is current and selected; row 2 is only selected.
    results().selectRow (2, true, false);
    const auto image = snapshot (*panel);
    savePictureIfAsked (image, "library");

    // 5 pixels in and 3 down is left of the star and above the text, so only background is read
    // there.
    auto backgroundOf = [&] (int row) { return image.getPixelAt (listLeft + 5, listTop + row * rowHeight + 3); };
    // Row 0 is an even row, and being current takes precedence over that.
    EXPECT_EQ (backgroundOf (0), currentRow);
    EXPECT_EQ (backgroundOf (1), oddRow);
    EXPECT_EQ (backgroundOf (2), selectedRow);
    EXPECT_EQ (backgroundOf (3), oddRow);
    EXPECT_EQ (backgroundOf (4), evenRow);
    EXPECT_EQ (image.getPixelAt (5, 5), panelBackground);

    // The current sound's name is in the accent colour, the others are not.
    const auto nameOf = [] (int row) { return rowArea (row).withX (listLeft + 43).withWidth (213); };
    EXPECT_GT (countPixels (image, nameOf (0), accent), 30);
    EXPECT_EQ (countPixels (image, nameOf (1), accent), 0);
    EXPECT_GT (countPixels (image, { 22, 8, 151, 44 }, accent), 60);
}

TEST_F (LibraryPanelTest, AFamilyThatVanishesFallsBackToAllFamilies)
{
    // Saving also makes Drone the processor's current sound. show() then finds it by its file
    // name, as id 1001.
    ASSERT_TRUE (processor.saveSoundFile (root.getChildFile ("Sounds").getChildFile ("Drone.kx12")));
    const auto drone = root.getChildFile ("Sounds").getChildFile ("Drone.kx12");
    show ({ drone });
    // Sixteen items without user files, as checked at the end, and one more for "User sounds".
    ASSERT_EQ (familyBox().getNumItems(), 17);
    EXPECT_EQ (panel->getEntries().back().id, 1001);
    // The factory sounds are entries 0 to 107, and user files follow them.
    EXPECT_EQ (panel->currentEntryIndex(), 108);

    familyBox().setText ("User sounds", juce::sendNotificationSync);
    ASSERT_EQ (panel->getVisibleRows().size(), 1u);
    EXPECT_EQ (results().getSelectedRow(), 0);

    // A refresh with the same files must keep the chosen family.
    show ({ drone });
    EXPECT_EQ (familyBox().getText(), "User sounds");

    // Without user files the chosen family no longer exists. Keeping it as the filter would leave
    // the list empty.
    show();
    EXPECT_EQ (familyBox().getNumItems(), 16);
    EXPECT_EQ (familyBox().getText(), "All families");
    EXPECT_EQ (panel->getVisibleRows().size(), 108u);
    EXPECT_EQ (panel->countText(), "108 of 108 sounds");
}

// The whole walk with the keyboard alone, in a real window: keys reach the
// focused control through the window's own key dispatch.
TEST_F (LibraryPanelTest, KeyboardOnlyFindsTriesAndChoosesASound)
{
    // Needed before heldNoteLevel() can have the processor render a note.
    processor.prepareToPlay (48000.0, 512);
    auto& peer = putOnScreen();
    auto key = [&] (const juce::KeyPress& k) { return peer.handleKeyPress (k); };

    show();
    pumpMessages (50);
    ASSERT_TRUE (searchBox().hasKeyboardFocus (false));

    for (auto c : juce::String ("glass fifth"))
        key (juce::KeyPress (0, juce::ModifierKeys(), c));
    pumpMessages();
    ASSERT_EQ (searchBox().getText(), "glass fifth");
    ASSERT_EQ (panel->getVisibleRows().size(), 2u);

    const auto& bank = mirn::factorySounds();
    const auto cutoffOf = [&] (int index) { return bank[(size_t) index].values[mirn::param::cutoff]; };
    // getValue() is normalised from 0 to 1, while the bank holds real cutoff values, so it is
    // converted before comparing.
    const auto liveCutoff = [&] {
        auto* cutoff = processor.parameters.getParameter ("cutoff");
        return cutoff->convertFrom0to1 (cutoff->getValue());
    };

    // Sound 0 is the first result and current; Down tries Silica Cathedral, Up goes back.
    const struct
    {
        int keyCode;
        int bankIndex;
    } steps[] { { juce::KeyPress::downKey, 47 }, { juce::KeyPress::upKey, 0 }, { juce::KeyPress::downKey, 47 } };
    for (const auto& step : steps)
    {
        EXPECT_TRUE (key (juce::KeyPress (step.keyCode)));
        EXPECT_EQ (processor.factoryIndex.load(), step.bankIndex);
        EXPECT_NEAR (liveCutoff(), cutoffOf (step.bankIndex), 0.5f);
        // The parameters could be right and the sound still silent, so a held note is played as
        // well.
        EXPECT_GT (mirn::test::heldNoteLevel (processor), 1.0e-3) << bank[(size_t) step.bankIndex].name;
    }

    // The row is already selected and loaded, so Return closes the panel and the sound tried last
    // stays.
    EXPECT_TRUE (key (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_EQ (closes, 1);
    EXPECT_FALSE (panel->isVisible());
    EXPECT_EQ (processor.currentSoundName(), "Silica Cathedral");
}

TEST_F (LibraryPanelTest, TheSearchHintStaysWhileTheBoxIsEmptyAlsoWithTheFocus)
{
    putOnScreen();
    show();
    auto& box = searchBox();
    ASSERT_TRUE (box.hasKeyboardFocus (false));

    // Hint text beyond where one typed letter would reach, inside the outline.
    const auto hintInk = [&]
    {
        const auto image = snapshot (box);
        int ink = 0;
        // The margins keep the outline out of the count, and starting at x 30 skips the place of a
        // single typed letter.
        for (int y = 4; y < image.getHeight() - 4; ++y)
            for (int x = 30; x < image.getWidth() - 10; ++x)
                ink += image.getPixelAt (x, y).getBrightness() > 0.5f;
        return ink;
    };
    const int focusedAndEmpty = hintInk();
    EXPECT_GT (focusedAndEmpty, 100);

    panel->setSearchText ("q");
    EXPECT_LT (hintInk(), 30) << "one typed letter, no hint";
    panel->setSearchText ({});
    // Exactly the first count, so the hint comes back in full once the text is gone.
    EXPECT_EQ (hintInk(), focusedAndEmpty);
}
