/*
 * Lays out, paints and drives the synthesizer's window in a 980 by 660 design space, which one
 * transform fits to the real size. Button, menu and library callbacks change the sound through the
 * processor or the comparison slots, then refreshSoundDisplay brings the name, text, star and undo
 * button into line. A timer at 12 ticks a second picks up changes made elsewhere, moves the
 * meters, counts messages down and repaints the areas that changed. The library covers the hero
 * and the pages, so opening it hides the current page and closing it brings that page back.
 */
#include "MirnEditor.h"

#include "Fonts.h"
#include "LiveResizeCache.h"
#include "Logotype.h"
#include "Palette.h"
#include "core/SoundFiles.h"
#include "library/FactorySounds.h"

#include <cmath>

namespace
{
using juce::Rectangle;
namespace palette = mirn::palette;

constexpr int minWidth = MirnProcessor::minEditorWidth;
constexpr int maxWidth = MirnProcessor::maxEditorWidth;
constexpr double aspect = 980.0 / 660.0;
// Menu ids: 0 is no selection, factory sounds take their index plus 1, and user sounds count up
// from here. The base must stay above the number of factory sounds or the two ranges would meet.
constexpr int userMenuBase = 1001;

// Areas of the design space that change on their own and repaint alone.
const Rectangle<float> heroArea { 0, 0, 980, 236 };
// Its 184 to 980 shape is the one HeroBackdrop::make builds; change both together, or the backdrop
// is stretched at each draw.
const Rectangle<float> backdropArea { 0, 52, 980, 184 };
const Rectangle<float> textLine { 28, 181, 359, 44 };
// Must enclose the tonic and scale text that paintKeyboardStrip draws at 267, 549, since a change
// of either repaints this area alone.
const Rectangle<float> harmonyReadout { 265, 547, 230, 34 };
const Rectangle<float> outputArea { 750, 546, 230, 114 };

void place (juce::Component& c, int x, int y, int w, int h) { c.setBounds (x, y, w, h); }

// A negative index stands for a user sound; any other must be a valid place in the factory bank,
// as it is not checked here.
juce::String familyOf (int factory)
{
    return factory >= 0 ? juce::String (mirn::factorySounds()[(size_t) factory].family).toUpperCase()
                        : juce::String ("USER SOUND");
}
} // namespace

//==============================================================================
MirnEditor::MirnEditor (MirnProcessor& owner)
    : juce::AudioProcessorEditor (owner),
      processor (owner),
      library (LibraryPanel::defaultFavouritesFolder()),
      about (palette::blue, "Space Ambient Synthesizer")
{
    // The sound pages first: their boxes lie under everything else.
    for (const auto& row : mirn::pageTable())
        if (row.isSoundPage())
            addChildComponent (*soundPages.emplace_back (std::make_unique<mirn::SoundPage> (processor, row)));
    addAndMakeVisible (flight);
    setUpLibrary();
    setUpHeaderAndHero();

    for (const auto& row : mirn::pageTable())
    {
        auto& tab = *tabs.emplace_back (std::make_unique<mirn::PageTab> (row.page));
        // The page is copied into the callback, which runs long after the loop's row is gone.
        tab.onClick = [this, page = row.page] { showPage (page); };
        addAndMakeVisible (tab);
    }

    setUpKeyboardStrip();
    addChildComponent (harmonyPage);
    addChildComponent (sequencePage);
    addChildComponent (about);   // above everything else when open

    // These point at the parameters' live atomic values, so the timer can read them on each tick
    // without looking them up by name.
    tonicValue = processor.parameters.getRawParameterValue ("tonic");
    scaleValue = processor.parameters.getRawParameterValue ("scale");
    // Needs the tabs and sound pages to exist already, because it walks both lists.
    setFocusOrder();

    // The editor paints every pixel of its window, through an image of itself
    // that a drag of the window's size stretches until the size rests.
    setOpaque (true);
    // The component takes ownership of the cache; resized finds it again through
    // getCachedComponentImage.
    setCachedComponentImage (new mirn::LiveResizeCache (*this));

    // Installed once every page is in the tree: the change reaches each child,
    // so controls whose parts were made under the default look (slider text
    // boxes take their font and colours when made) are made again under the skin.
    setLookAndFeel (&skin);

    // Sounds, window size, first page, timer.
    rebuildUserSounds();
    // Comes after the user sounds are listed, since a user sound is matched against that list to
    // find its id.
    refreshSoundDisplay();
    // Read before the limits apply: they resize the empty window, which stores its width.
    const int width = juce::jlimit (minWidth, maxWidth, processor.editorWidth.load());
    setResizable (true, true);
    setResizeLimits (minWidth, (int) std::round (minWidth / aspect), maxWidth, (int) std::round (maxWidth / aspect));
    getConstrainer()->setFixedAspectRatio (aspect);
    // The height follows from the width: 1225 wide gives 825 high, a scale of 1.25.
    setSize (width, (int) std::round (width * designHeight / (double) designWidth));
    showPage (mirn::Page::layers);
    // One tick is about 83 ms, and the message durations and the meters' fall are counted in
    // ticks. At 0.76 a tick a meter drops about 2.4 dB each time, or 29 dB a second; another rate
    // changes all of these.
    startTimerHz (12);
}

MirnEditor::~MirnEditor()
{
    // The timer is stopped and the skin let go before the members are destroyed, so no tick meets
    // a half-destroyed editor and no component still holds the skin when it goes.
    stopTimer();
    setLookAndFeel (nullptr);
}

void MirnEditor::setUpLibrary()
{
    addChildComponent (library);
    // The library reports the same ids as the sound menu, so both go through openSound.
    library.onLoad = [this] (int id) { openSound (id); };
    library.onClose = [this] { showLibrary (false); };
    library.onFavouritesChanged = [this]
    {
        // Set without a notification, so that showing the star's state does not act as a click and
        // toggle the favourite again.
        favouriteButton.setToggleState (library.isCurrentFavourite(), juce::dontSendNotification);
        // The library's own status line is out of sight while it is hidden.
        if (! library.isVisible() && library.getStatus().isNotEmpty())
            setStatus (library.getStatus(), favouriteFailureTicks);
    };
}

void MirnEditor::setUpHeaderAndHero()
{
    // Tooltips, names, and the ids the skin draws icons by.
    browseButton.setComponentID ("search");
    favouriteButton.setComponentID ("star");
    favouriteButton.setTooltip ("Add or remove this sound from Favourites.");
    slotAButton.setTooltip ("Compare sound A. The pattern, chords and output stay live.");
    slotBButton.setTooltip ("Compare sound B. Your first switch copies the current sound.");
    copyButton.setTooltip ("Replace the other comparison slot with the current sound.");
    inspireButton.setTooltip ("Discover another factory sound. Undo recalls the previous patch.");
    evolveButton.setTooltip ("Create a related variation in colour, motion and space.");
    undoButton.setTooltip ("Restore the sound before the last Inspire or Evolve.");
    soundBox.setTooltip ("Browse factory families and saved user sounds.");
    soundBox.setTitle ("Sound library");
    previousButton.setTooltip ("Previous factory sound");
    previousButton.setName ("Previous sound");
    previousButton.setTitle ("Previous sound");
    nextButton.setTooltip ("Next factory sound");
    nextButton.setName ("Next sound");
    nextButton.setTitle ("Next sound");
    slotAButton.setToggleState (true, juce::dontSendNotification);

    browseButton.onClick = [this] { showLibrary (! library.isVisible()); };
    favouriteButton.onClick = [this] { library.toggleFavourite (library.currentEntryIndex()); };
    slotAButton.onClick = [this] { selectSlot (0); };
    slotBButton.onClick = [this] { selectSlot (1); };
    // copyToOtherSlot does the copying and returns the message to show.
    copyButton.onClick = [this] { setStatus (slots.copyToOtherSlot(), compareMessageTicks); };
    previousButton.onClick = [this]
    {
        processor.loadFactorySound (mirn::previousFactorySound (processor.factoryIndex.load()));
        refreshSoundDisplay();
    };
    nextButton.onClick = [this]
    {
        processor.loadFactorySound (mirn::nextFactorySound (processor.factoryIndex.load()));
        refreshSoundDisplay();
    };
    openButton.onClick = [this] { browse (false); };
    saveAsButton.onClick = [this] { browse (true); };
    inspireButton.onClick = [this] { slots.inspire(); refreshSoundDisplay(); };
    evolveButton.onClick = [this] { slots.evolve(); refreshSoundDisplay(); };
    undoButton.onClick = [this] { slots.undo(); refreshSoundDisplay(); };
    soundBox.onChange = [this]
    {
        // An id of 0 means that no menu entry is selected, so there is nothing to load.
        if (const int id = soundBox.getSelectedId(); id != 0)
            openSound (id);
    };

    for (auto* b : { &browseButton, &previousButton, &nextButton, &favouriteButton, &slotAButton, &slotBButton,
                     &copyButton, &openButton, &saveAsButton, &inspireButton, &evolveButton, &undoButton })
        addAndMakeVisible (*b);
    addAndMakeVisible (soundBox);
    addAndMakeVisible (about.getOpenButton());

    // The orbit depth beside the pad; its label is styled by its control.
    attachWindowControl (orbitControl, mirn::param::orbitDepth);
    addAndMakeVisible (orbitControl.label);
}

void MirnEditor::setUpKeyboardStrip()
{
    for (auto [box, id] : { std::pair { &keyboardSizeBox, "keyboardKeys" }, std::pair { &keyboardOctaveBox, "keyboardOctave" } })
    {
        auto* parameter = dynamic_cast<juce::AudioParameterChoice*> (processor.parameters.getParameter (id));
        jassert (parameter != nullptr);
        // Item ids start at 1 because a ComboBox keeps 0 for no selection; choice 0 of the
        // parameter is therefore item 1.
        box->addItemList (parameter->choices, 1);
        box->setTitle (box->getName());
        box->onChange = [this] { updateKeyboardRange(); };
        box->attach (*parameter);
        addAndMakeVisible (*box);
    }

    // The keyboard sets its own colours; its range follows the two boxes.
    addAndMakeVisible (keyboard);
    attachWindowControl (masterControl, mirn::param::master);
}

// Serves the two controls that sit on the window rather than on a page. The row is a place in
// soundParameters, which supplies the parameter's id; it is not range-checked.
void MirnEditor::attachWindowControl (mirn::ParameterControl& control, int row)
{
    control.attach (*processor.parameters.getParameter (mirn::soundParameters()[(size_t) row].id), row, palette::amber);
    addAndMakeVisible (control.slider);
}

//==============================================================================
juce::AffineTransform MirnEditor::designTransform() const noexcept
{
    const float w = (float) getWidth(), h = (float) getHeight();
    // The smaller ratio wins, so the whole design fits, and what is left over is split evenly. A
    // 1200 by 660 window gives a scale of 1 and a band of 110 at each side.
    const float scale = juce::jmin (w / (float) designWidth, h / (float) designHeight);
    return juce::AffineTransform::scale (scale).translated ((w - designWidth * scale) * 0.5f, (h - designHeight * scale) * 0.5f);
}

// Finds the control for a parameter's index. The two that sit on the window are tested first, then
// each sound page is asked. An unknown index stops a debug build and otherwise returns the master
// control, so that the reference refers to something.
mirn::ParameterControl& MirnEditor::control (int index)
{
    if (index == mirn::param::orbitDepth)
        return orbitControl;
    if (index == mirn::param::master)
        return masterControl;
    for (auto& page : soundPages)
        if (auto* c = page->findControl (index))
            return *c;
    jassertfalse;   // every other control sits on a sound page
    return masterControl;
}

// Returns null for a page that is not a sound page, such as chords or steps, so callers test the
// result.
mirn::SoundPage* MirnEditor::soundPage (mirn::Page page) noexcept
{
    for (auto& p : soundPages)
        if (p->page() == page)
            return p.get();
    return nullptr;
}

void MirnEditor::resized()
{
    // All these bounds are in design units; the transform set further down turns them into window
    // pixels.
    place (browseButton, 177, 10, 89, 32);
    place (previousButton, 272, 10, 30, 32);
    place (soundBox, 307, 10, 232, 32);
    place (nextButton, 544, 10, 30, 32);
    place (favouriteButton, 579, 10, 33, 32);
    place (slotAButton, 632, 10, 31, 32);
    place (slotBButton, 666, 10, 31, 32);
    place (copyButton, 701, 10, 54, 32);
    place (openButton, 761, 10, 56, 32);
    place (saveAsButton, 822, 10, 66, 32);
    place (about.getOpenButton(), 893, 10, 76, 32);
    place (about, 0, 0, 980, 660);
    // Spans 52 to 539, leaving the header and the keyboard strip in view while the library is
    // open.
    place (library, 0, 52, 980, 487);
    place (flight, 675, 67, 288, 154);
    place (orbitControl.label, 784, 73, 42, 24);
    place (orbitControl.slider, 828, 73, 125, 24);
    place (inspireButton, 704, 243, 86, 30);
    place (evolveButton, 797, 243, 86, 30);
    place (undoButton, 890, 243, 74, 30);
    // Tabs are 114 wide with a gap of 5, hence the step of 119: the second starts at 128.
    for (int i = 0; i < (int) tabs.size(); ++i)
        place (*tabs[(size_t) i], 9 + 119 * i, 236, 114, 44);
    for (auto& page : soundPages)
        place (*page, 0, 0, designWidth, designHeight);
    // The chord and step pages share one rectangle, and showPage makes at most one of them
    // visible.
    place (harmonyPage, 18, 284, 944, 248);
    place (sequencePage, 18, 284, 944, 248);
    place (keyboardSizeBox, 508, 551, 113, 26);
    place (keyboardOctaveBox, 629, 551, 109, 26);
    place (keyboard, 20, 584, 718, 62);
    place (masterControl.slider, 758, 577, 204, 32);

    const auto transform = designTransform();
    // The resize corner and the tooltips are left out because they work in the window's own
    // pixels; scaling them would put them in the wrong place.
    for (auto* child : getChildren())
        if (child != resizableCorner.get() && child != &tooltips)
            child->setTransform (transform);

    // Widths below the minimum, such as an editor that has no size yet, are not stored, so they
    // cannot replace the remembered one.
    if (getWidth() >= minWidth)
        processor.editorWidth.store (getWidth());
    backdrop.setWidth (getWidth());
    if (auto* cache = dynamic_cast<mirn::LiveResizeCache*> (getCachedComponentImage()))
        cache->sizeChanged();
    updateKeyboardRange();
}

void MirnEditor::parentSizeChanged()
{
    // The standalone program's window can be given any size by the system
    // (a window manager, a maximise); the editor keeps its limits and shape,
    // so the window is asked back to the nearest size that holds it exactly.
    if (processor.wrapperType != juce::AudioProcessor::wrapperType_Standalone)
        return;
    auto* parent = getParentComponent();
    // When the editor exactly fills its parent there is nothing to correct. This also ends the
    // chain, since the correction below changes the parent's size and leads back here.
    if (parent == nullptr || parent->getLocalBounds() == getBoundsInParent())
        return;
    // Put off until the current resize has finished, instead of resizing the window from inside
    // its own layout. The editor may be deleted in the meantime, so the callback holds a
    // SafePointer and checks it.
    juce::MessageManager::callAsync ([editor = SafePointer<MirnEditor> (this)]
    {
        if (editor != nullptr)
            if (auto* window = dynamic_cast<juce::ResizableWindow*> (editor->getTopLevelComponent()))
                window->setBoundsConstrained (window->getBounds());
    });
}

//==============================================================================
void MirnEditor::showPage (mirn::Page newPage)
{
    using mirn::Page;
    // Pads are released while their page is still the current one, so that none stays held on a
    // page that can no longer be reached.
    if (currentPage == Page::chords && newPage != Page::chords)
        harmonyPage.releaseAllPads();
    currentPage = newPage;

    sequencePage.setVisible (newPage == Page::steps);
    harmonyPage.setVisible (newPage == Page::chords);
    for (auto& page : soundPages)
        page->setVisible (page->page() == newPage);
    // Refreshed at once, so the page does not show old values until the next tick.
    if (auto* page = soundPage (newPage))
        page->refresh();

    for (auto& tab : tabs)
        tab->setToggleState (tab->page() == newPage, juce::dontSendNotification);

    repaint();
}

void MirnEditor::showLibrary (bool show)
{
    if (show)
    {
        harmonyPage.releaseAllPads();
        // The page under the library is hidden, as out of reach as out of sight.
        sequencePage.setVisible (false);
        harmonyPage.setVisible (false);
        for (auto& page : soundPages)
            page->setVisible (false);
        // The folder is read again on each opening, so files added or removed since then show up
        // in the list.
        rebuildUserSounds();
        library.setVisible (true);
        // The library rises above the pages, then the about box above the library, which keeps the
        // about box on top whenever it is opened.
        library.toFront (false);
        about.toFront (false);
        refreshSoundDisplay();
        // Comes after the library is visible, as a hidden component cannot take the focus.
        library.focusSearch();
        repaint();
    }
    else
    {
        library.setVisible (false);
        // Opening the library hid the pages but left currentPage alone, so this brings back the
        // one that was showing.
        showPage (currentPage);
    }
    browseButton.setToggleState (show, juce::dontSendNotification);
}

//==============================================================================
void MirnEditor::rebuildUserSounds()
{
    // The library and the menu are both rebuilt from this one list. Their user ids are positions
    // in it, so rebuilding only one could make an id open a different file.
    userSounds = mirn::userSoundFiles();
    library.rebuild (userSounds);
    buildSoundMenu();
}

void MirnEditor::buildSoundMenu()
{
    soundBox.clear (juce::dontSendNotification);
    auto& menu = *soundBox.getRootMenu();

    juce::PopupMenu family;
    juce::String familyName;
    const auto& bank = mirn::factorySounds();
    for (int i = 0; i < mirn::numFactorySounds; ++i)
    {
        const auto& sound = bank[(size_t) i];
        // A submenu is closed when the family name changes, so the bank must keep each family's
        // sounds together; a family split in two would appear twice. The name is empty only before
        // the first sound, when there is no submenu to add yet.
        if (familyName != sound.family)
        {
            if (familyName.isNotEmpty())
                menu.addSubMenu (familyName, family);
            family = {};
            familyName = sound.family;
        }
        family.addItem (i + 1, sound.name);
    }
    // The loop adds a family when the next one begins, so the last is added here.
    menu.addSubMenu (familyName, family);

    if (! userSounds.isEmpty())
    {
        juce::PopupMenu user;
        for (int i = 0; i < userSounds.size(); ++i)
            user.addItem (userMenuBase + i, userSounds[i].getFileNameWithoutExtension());
        menu.addSubMenu ("User sounds", user);
    }
}

// Loads the sound behind a menu or library id: id 5 is factory sound 4, and id 1003 is user sound
// 2. An id in neither range loads nothing, but the display is still refreshed, which puts the box
// back to the sound in use.
void MirnEditor::openSound (int id)
{
    // Drops a message still on show, so the new sound's description takes its place.
    statusTicks = 0;
    if (id >= 1 && id <= mirn::numFactorySounds)
    {
        processor.loadFactorySound (id - 1);
    }
    else if (id >= userMenuBase && id - userMenuBase < userSounds.size())
    {
        if (! processor.loadSoundFile (userSounds[id - userMenuBase]))
        {
            // The message appears in the hero, which the library covers, so the library is closed
            // to let it be seen.
            setStatus ("Could not open this sound.", openFailureTicks);
            if (library.isVisible())
                showLibrary (false);
        }
    }
    refreshSoundDisplay();
}

void MirnEditor::refreshSoundDisplay()
{
    const int factory = processor.factoryIndex.load();
    const auto name = processor.currentSoundName();
    // The id is set first and the text second, because setting the id rewrites the text and a user
    // sound, with id 0, would lose its name. Neither notifies; otherwise onChange would load the
    // sound again.
    soundBox.setSelectedId (factory >= 0 ? factory + 1 : 0, juce::dontSendNotification);
    soundBox.setText (name, juce::dontSendNotification);

    descriptionText = factory >= 0 ? juce::String (mirn::factorySounds()[(size_t) factory].description) : juce::String ("User sound");
    familyText = familyOf (factory);

    int id = factory >= 0 ? factory + 1 : 0;
    // Skipped for a factory sound. For a user sound the first file with the same name, extension
    // left off, gives the id; with no match it stays 0.
    for (int i = 0; factory < 0 && i < userSounds.size(); ++i)
        if (userSounds[i].getFileNameWithoutExtension() == soundBox.getText())
        {
            id = userMenuBase + i;
            break;
        }
    library.setCurrent (id);
    favouriteButton.setEnabled (library.currentEntryIndex() >= 0);
    favouriteButton.setToggleState (library.isCurrentFavourite(), juce::dontSendNotification);

    // Remembers the serial this display belongs to, so the timer calls here again only after it
    // has changed.
    seenSerial = processor.soundSerial.load();
    undoButton.setEnabled (slots.canUndo());
    repaintDesign (heroArea);
}

void MirnEditor::updateKeyboardRange() { keyboard.updateKeyboardRange (keyboardOctaveBox); }

//==============================================================================
void MirnEditor::selectSlot (int slot)
{
    // On false the buttons, the message and the display all stay as they are.
    if (! slots.selectSlot (slot))
        return;

    slotAButton.setToggleState (slot == 0, juce::dontSendNotification);
    slotBButton.setToggleState (slot == 1, juce::dontSendNotification);
    copyButton.setButtonText (slots.copyButtonText());
    statusTicks = 0;
    statusText.clear();
    refreshSoundDisplay();
}

// Shows a message in place of the sound's description for the given number of ticks; 12 last about
// a second. A later message replaces this one and starts its own count.
void MirnEditor::setStatus (const juce::String& text, int ticks)
{
    statusText = text;
    statusTicks = ticks;
    repaintDesign (textLine);
}

void MirnEditor::browse (bool save)
{
    const auto folder = MirnProcessor::userSoundFolder();
    // Made beforehand, so the dialog has a folder to open in the first time a sound is saved.
    folder.createDirectory();

    const auto request = save ? mirn::FileDialog::Request { "Save Wendral KX12 II sound", mirn::savedSoundPattern(),
                                                            mirn::proposedSoundFile (folder, processor.currentSoundName()),
                                                            mirn::soundFileExtension }
                              : mirn::FileDialog::Request { "Open Wendral KX12 II sound", mirn::readableSoundPatterns(), folder, {} };
    soundDialog.open (request, [this, save] (const juce::File& file) { useSoundFile (save, file); });
}

void MirnEditor::useSoundFile (bool save, const juce::File& file)
{
    const bool ok = save ? processor.saveSoundFile (file) : processor.loadSoundFile (file);
    setStatus (ok ? (save ? "Sound saved." : "Sound opened.") : "Could not read or write this sound.", fileMessageTicks);
    // Goes before the refresh: a file just saved must be in the list before its id and its
    // favourite state can be found.
    rebuildUserSounds();
    refreshSoundDisplay();
}

//==============================================================================
void MirnEditor::timerCallback()
{
    // Catches sounds changed by something other than this editor's own controls, which refresh the
    // display themselves.
    if (processor.soundSerial.load() != seenSerial)
        refreshSoundDisplay();

    const bool libraryShown = library.isVisible();
    if (! libraryShown)
    {
        if (auto* page = soundPage (currentPage))
            page->refresh();
        flight.refresh();
    }

    const float tonic = tonicValue->load(), scale = scaleValue->load();
    // Compared with the values last shown, so the readout is repainted only when one of them
    // changes.
    if (tonic != shownTonic || scale != shownScale)
    {
        shownTonic = tonic;
        shownScale = scale;
        repaintDesign (harmonyReadout);
    }

    // Runs with the library open too, because the keyboard stays in view below it.
    keyboard.updateFromProcessor();
    updateKeyboardRange();
    if (! libraryShown && currentPage == mirn::Page::chords)
        harmonyPage.refresh();
    if (! libraryShown && currentPage == mirn::Page::steps)
        sequencePage.refresh();

    const int voices = processor.activeVoices.load();
    bool moved = voices != shownVoices;
    shownVoices = voices;
    for (int i = 0; i < 2; ++i)
        moved = meters[(size_t) i].update (processor.peakLevels[i].exchange (0.0f)) || moved;
    if (moved)
        repaintDesign (outputArea);

    // Counts down only while a message is on show; the step from 1 to 0 clears it and brings the
    // description back.
    if (statusTicks > 0 && --statusTicks == 0)
    {
        statusText.clear();
        repaintDesign (textLine);
    }
}

// Turns design units into window pixels and rounds outwards, so partly covered edge pixels are
// repainted too. At a scale of 1.25 the text line becomes 35, 226, 449 by 56.
void MirnEditor::repaintDesign (Rectangle<float> area)
{
    repaint (area.transformedBy (designTransform()).getSmallestIntegerContainer());
}

void MirnEditor::setFocusOrder()
{
    // Layout order: header, hero, tabs, the page, the keyboard strip.
    std::vector<juce::Component*> order { &browseButton, &previousButton, &soundBox, &nextButton, &favouriteButton,
                                          &slotAButton, &slotBButton, &copyButton, &openButton, &saveAsButton,
                                          &about.getOpenButton(), &flight, &orbitControl.slider,
                                          &inspireButton, &evolveButton, &undoButton };
    for (auto& tab : tabs)
        order.push_back (tab.get());
    for (auto& page : soundPages)
    {
        order.push_back (page.get());
        page->setFocusOrder();
    }
    order.push_back (&harmonyPage);
    order.push_back (&sequencePage);
    order.push_back (&keyboardSizeBox);
    order.push_back (&keyboardOctaveBox);
    order.push_back (&keyboard);
    order.push_back (&masterControl.slider);

    // Starts at 1 because JUCE reads 0 as no explicit order.
    int position = 1;
    for (auto* c : order)
        c->setExplicitFocusOrder (position++);
}

//==============================================================================
void MirnEditor::paint (juce::Graphics& g)
{
    // Covers the whole window, including bands outside the design; an opaque component must leave
    // no pixel unpainted.
    g.fillAll (palette::deep);
    // In window pixels, where a backdrop made for the window needs no resampling.
    if (! library.isVisible())
        backdrop.draw (g, backdropArea.transformedBy (designTransform()));
    // From here on coordinates are design units, and the clip read next is in them too. The tests
    // below use it to skip areas that this repaint does not touch.
    g.addTransform (designTransform());
    const auto clip = g.getClipBounds().toFloat();

    if (clip.intersects (heroArea))
        paintHeaderAndHero (g);

    const Rectangle<float> tabStrip (0, 236, 980, 44);
    if (clip.intersects (tabStrip))
    {
        g.setColour (palette::panel);
        g.fillRect (tabStrip);
        g.setColour (palette::outline);
        g.fillRect (0.0f, 280.0f, 980.0f, 1.0f);
    }

    // The test stops at x 750, where the output begins, but the method fills its panel across all
    // 980. paintOutput must therefore come after it, or the meters would be painted over.
    if (clip.intersects (Rectangle<float> (0, 543, 750, 117)))
        paintKeyboardStrip (g);
    if (clip.intersects (outputArea))
        paintOutput (g);
}

void MirnEditor::paintHeaderAndHero (juce::Graphics& g)
{
    g.setColour (palette::panel);
    g.fillRect (0, 0, 980, 52);
    g.setColour (palette::amber);
    g.strokePath (mirn::makerEmblem(), juce::PathStrokeType (1.5f), juce::AffineTransform::translation (40.0f, 26.0f));
    g.fillEllipse (37.5f, 23.5f, 5.0f, 5.0f);
    mirn::Skin::drawSectionTitle (g, "TALVENCE AUDIO", 61.0f, 16.0f, palette::text);

    // The header above is always drawn; the rest belongs to the hero, which the library covers.
    if (library.isVisible())
        return;

    g.setColour (palette::heroLine);
    g.fillRect (0.0f, 52.0f, 980.0f, 1.0f);
    g.fillRect (0.0f, 235.0f, 980.0f, 1.0f);

    auto edition = mirn::skinFont (14.0f, true);
    edition.setExtraKerningFactor (0.24f);
    g.setFont (edition);
    g.setColour (palette::amber);
    g.drawText ("KX12   /   II", Rectangle<float> (28, 72, 131, 22), juce::Justification::centredLeft, false);
    g.drawLine (150.0f, 83.0f, 234.0f, 83.0f, 1.0f);
    g.fillEllipse (231.5f, 80.5f, 5.0f, 5.0f);

    g.setColour (palette::text);
    // The word is 236 by 40 units, so at this offset it spans 29 to 265 across and 106 to 146
    // down, above the family name at 157.
    g.strokePath (mirn::productLogotype(), juce::PathStrokeType (3.35f, juce::PathStrokeType::mitered, juce::PathStrokeType::square),
                  juce::AffineTransform::translation (29.0f, 106.0f));

    mirn::Skin::drawSectionTitle (g, familyText, 28.0f, 157.0f, palette::amber);
    g.setColour (palette::text);
    g.setFont (mirn::skinFont (16.5f));
    // A running message takes the place of the description. The text may wrap to two lines, and
    // the scale of 1 keeps it from being squeezed to fit.
    g.drawFittedText (statusTicks != 0 ? statusText : descriptionText, textLine.toNearestInt(), juce::Justification::topLeft, 2, 1.0f);
}

void MirnEditor::paintKeyboardStrip (juce::Graphics& g)
{
    g.setColour (palette::panel);
    g.fillRect (0, 543, 980, 117);
    g.setColour (palette::outline);
    g.fillRect (0.0f, 543.0f, 980.0f, 1.0f);
    mirn::Skin::drawSectionTitle (g, "KEYBOARD", 20.0f, 553.0f, palette::text);

    g.setFont (mirn::skinFont (14.0f));
    mirn::Skin::drawDot (g, 125.0f, 560.0f, palette::amber);
    g.setColour (palette::soft);
    g.drawText ("Tonic", Rectangle<float> (138, 549, 53, 29), juce::Justification::centredLeft, false);
    mirn::Skin::drawDot (g, 195.0f, 560.0f, palette::blue);
    g.setColour (palette::soft);
    g.drawText ("Scale", Rectangle<float> (208, 549, 56, 29), juce::Justification::centredLeft, false);

    const auto choiceText = [this] (const char* id)
    {
        // Read when painting, so the text is the parameter's present choice; the timer's repaint
        // of harmonyReadout is what brings a change into view.
        return processor.parameters.getParameter (id)->getCurrentValueAsText();
    };
    g.setColour (palette::blue);
    g.setFont (mirn::skinFont (15.0f, true));
    g.drawText (choiceText ("tonic") + "  " + choiceText ("scale"), Rectangle<float> (267, 549, 223, 29),
                juce::Justification::centredRight, true);
}

void MirnEditor::paintOutput (juce::Graphics& g)
{
    g.setColour (palette::panel);
    g.fillRect (outputArea);
    g.setColour (palette::outline);
    g.fillRect (0.0f, 543.0f, 980.0f, 1.0f);
    g.fillRect (750.0f, 555.0f, 1.0f, 90.0f);
    mirn::Skin::drawSectionTitle (g, "OUTPUT", 765.0f, 553.0f, palette::text);

    g.setColour (palette::soft);
    g.setFont (mirn::skinFont (14.0f));
    const auto voicesText =
        juce::String (juce::jmax (0, shownVoices)) + " / " + juce::String (mirn::Engine::numVoices) + " voices";
    g.drawText (voicesText, Rectangle<float> (839, 553, 120, 20), juce::Justification::centredRight, false);

    g.setFont (mirn::skinFont (12.0f, true));
    for (int i = 0; i < 2; ++i)
    {
        const float y = 618.0f + 13.0f * (float) i;
        g.setColour (palette::soft);
        g.drawText (i == 0 ? "L" : "R", Rectangle<float> (765.0f, 612.0f + 13.0f * (float) i, 13.0f, 17.0f), juce::Justification::centredLeft, false);

        const float lit = mirn::LevelMeter::litSegments (meters[(size_t) i].shown());
        for (int j = 0; j < mirn::LevelMeter::numSegments; ++j)
        {
            // The lit count is fractional and a partly reached segment lights in full: a level of
            // 0.5 is -6.02 dB, which gives 32.4 and lights 33 segments. Amber starts once the
            // count passes 34, at about -3.3 dB.
            const bool on = (float) j < lit;
            g.setColour (! on ? palette::segmentOff : j < mirn::LevelMeter::firstAmberSegment ? palette::blue : palette::amber);
            // At a pitch of 4.93 the last of the 36 segments ends near x 957, just inside the
            // voices text's right edge at 959.
            g.fillRoundedRectangle (781.0f + 4.93f * (float) j, y, 3.9f, 5.0f, 0.75f);
        }
    }
}
