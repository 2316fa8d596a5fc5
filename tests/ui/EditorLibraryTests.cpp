// The sound library inside the real editor: "Browse" over each page, the
// header's star, loads through the editor, and what a user learns when a
// favourite cannot be saved.

#include "EditorFixture.h"
#include "InteractionSupport.h"

#include "editor/chords/HarmonyPanel.h"
#include "editor/library/LibraryPanel.h"
#include "editor/steps/SequencePanel.h"
#include "library/FactorySounds.h"
#include "library/Favourites.h"
#include "support/ProcessorHarness.h"
#include "support/SpecialFiles.h"

namespace
{
int bankIndexOf (const juce::String& name)
{
    const auto& bank = mirn::factorySounds();
    for (size_t i = 0; i < bank.size(); ++i)
        if (name == bank[i].name)
            return (int) i;
    return -1;
}

juce::File markerOf (const juce::String& factoryName)
{
    return mirn::favouritesFolder().getChildFile (mirn::favouriteMarkerName (mirn::factorySoundKey (factoryName)));
}

int amberPixels (const juce::Image& image)
{
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            count += image.getPixelAt (x, y).getPixelARGB().getNativeARGB() == mirn::palette::amber.getARGB() ? 1 : 0;
    return count;
}
} // namespace

class EditorLibrary : public EditorTest
{
protected:
    LibraryPanel& library() { return dynamic_cast<LibraryPanel&> (named ("Preset browser")); }

    template <typename Panel>
    Panel& page()
    {
        auto* found = findChild (*editor, [] (juce::Component& c) { return dynamic_cast<Panel*> (&c) != nullptr; });
        if (found == nullptr)
            throw std::runtime_error ("no such page");
        return dynamic_cast<Panel&> (*found);
    }
};

TEST_F (EditorLibrary, BrowseOpensTheLibraryOverThePageAndClosesBackToIt)
{
    OnScreen window (*editor, { 0, 0, 980, 660 });
    auto& steps = page<SequencePanel>();

    // A sound saved after the editor opened is listed once the library opens.
    ASSERT_TRUE (processor->saveSoundFile (MirnProcessor::userSoundFolder().getChildFile ("Nebula.kx12")));
    processor->loadFactorySound (0);
    ticks (1);

    editor->showPage (mirn::Page::steps);
    click ("Browse");
    EXPECT_TRUE (library().isVisible());
    EXPECT_TRUE (button ("Browse").getToggleState());
    EXPECT_FALSE (steps.isVisible()) << "the Steps page hides under the library";
    EXPECT_EQ (editor->page(), mirn::Page::steps);
    EXPECT_EQ (library().getEntries().size(), (size_t) mirn::numFactorySounds + 1);
    EXPECT_EQ (library().getEntries().back().name, "Nebula");
    EXPECT_TRUE (named ("Find sounds").hasKeyboardFocus (false));

    click ("Browse");
    EXPECT_FALSE (library().isVisible());
    EXPECT_FALSE (button ("Browse").getToggleState());
    EXPECT_TRUE (steps.isVisible());

    // A pad held on the Chords page stops when the library opens; Esc closes it.
    editor->showPage (mirn::Page::chords);
    auto& pad = named ("Play pad 1");
    pad.mouseDown (mouseEventAt (pad, pad.getLocalBounds().getCentre().toFloat()));
    ASSERT_TRUE (processor->padKeyboardState.isNoteOn (1, 0));
    click ("Browse");
    EXPECT_FALSE (processor->padKeyboardState.isNoteOn (1, 0));
    pad.mouseUp (mouseEventAt (pad, pad.getLocalBounds().getCentre().toFloat()));

    EXPECT_TRUE (window.window.getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::escapeKey)));
    drainMessages();
    EXPECT_FALSE (library().isVisible());
    EXPECT_FALSE (button ("Browse").getToggleState());
    EXPECT_TRUE (page<HarmonyPanel>().isVisible());
    EXPECT_EQ (editor->page(), mirn::Page::chords);
}

TEST_F (EditorLibrary, TheStarMarksTheCurrentSoundAndShowsIt)
{
    auto& star = button ("Favourite");
    const auto marker = markerOf ("Heliopause");
    processor->loadFactorySound (bankIndexOf ("Heliopause"));
    ticks (1);
    ASSERT_TRUE (star.isEnabled());
    EXPECT_FALSE (star.getToggleState());
    EXPECT_EQ (amberPixels (snapshot (star)), 0);

    click ("Favourite");
    EXPECT_EQ (marker.loadFileAsString(), "1");
    EXPECT_TRUE (star.getToggleState());
    EXPECT_GT (amberPixels (snapshot (star)), 60) << "a favourite's star is filled";

    // The star follows the sound.
    processor->loadFactorySound (bankIndexOf ("Heliopause") + 1);
    ticks (1);
    EXPECT_FALSE (star.getToggleState());
    processor->loadFactorySound (bankIndexOf ("Heliopause"));
    ticks (1);
    EXPECT_TRUE (star.getToggleState());

    // With the library open the list shows the same mark, and the star still works.
    click ("Browse");
    EXPECT_TRUE (library().getEntries()[(size_t) bankIndexOf ("Heliopause")].favourite);
    click ("Favourite");
    EXPECT_EQ (marker.loadFileAsString(), "0");
    EXPECT_FALSE (star.getToggleState());
    EXPECT_FALSE (library().getEntries()[(size_t) bankIndexOf ("Heliopause")].favourite);
    click ("Browse");

    // An evolved sound is in no list: there is nothing for the star to mark.
    click ("Evolve");
    EXPECT_FALSE (star.isEnabled());
}

TEST_F (EditorLibrary, AFavouriteThatCannotBeSavedSaysSoOnTheStatusLine)
{
    // A file where the favourites folder belongs: no marker can be written.
    ASSERT_TRUE (mirn::favouritesFolder().replaceWithText ("in the way"));

    click ("Favourite");
    EXPECT_FALSE (button ("Favourite").getToggleState());
    EXPECT_EQ (editor->statusMessage(), "Could not save favourites.");
    EXPECT_EQ (editor->statusTicksLeft(), MirnEditor::favouriteFailureTicks);
    ticks (MirnEditor::favouriteFailureTicks - 1);
    EXPECT_EQ (editor->statusMessage(), "Could not save favourites.");
    ticks (1);
    EXPECT_TRUE (editor->statusMessage().isEmpty());

    // With the library open, its own status line says it.
    click ("Browse");
    click ("Favourite");
    EXPECT_EQ (library().getStatus(), "Could not save favourites.");
    EXPECT_TRUE (editor->statusMessage().isEmpty());
}

// The whole walk with the keyboard alone in a real window: keys reach the
// focused control through the window's own key dispatch.
TEST_F (EditorLibrary, KeyboardAloneFindsTriesAndChoosesASound)
{
    OnScreen window (*editor, { 0, 0, 980, 660 });
    auto& peer = *window.window.getPeer();
    const auto key = [&] (const juce::KeyPress& k)
    {
        const bool used = peer.handleKeyPress (k);
        drainMessages();
        return used;
    };

    auto& browse = button ("Browse");
    browse.grabKeyboardFocus();
    ASSERT_TRUE (browse.hasKeyboardFocus (false));
    key (juce::KeyPress (juce::KeyPress::returnKey));
    ASSERT_TRUE (library().isVisible());
    ASSERT_TRUE (named ("Find sounds").hasKeyboardFocus (false));

    for (auto c : juce::String ("glass fifth"))
        key (juce::KeyPress (0, juce::ModifierKeys(), c));
    ASSERT_EQ (library().getVisibleRows().size(), 2u);

    // The first result is the current sound; Down tries the second, Up goes back.
    const int first = 0, second = bankIndexOf ("Silica Cathedral");
    ASSERT_EQ (processor->factoryIndex.load(), first);
    ASSERT_GT (second, first);
    for (const auto& [keyCode, expected] : { std::pair { juce::KeyPress::downKey, second },
                                             std::pair { juce::KeyPress::upKey, first },
                                             std::pair { juce::KeyPress::downKey, second } })
    {
        EXPECT_TRUE (key (juce::KeyPress (keyCode)));
        const auto& sound = mirn::factorySounds()[(size_t) expected];
        EXPECT_EQ (processor->factoryIndex.load(), expected);
        EXPECT_EQ (box ("Sound library").getText(), juce::String (sound.name));
        EXPECT_GT (mirn::test::heldNoteLevel (*processor), 1.0e-3) << sound.name;
    }

    EXPECT_TRUE (key (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_FALSE (library().isVisible());
    EXPECT_FALSE (browse.getToggleState());
    EXPECT_EQ (processor->currentSoundName(), "Silica Cathedral");
    EXPECT_EQ (box ("Sound library").getText(), "Silica Cathedral");
    EXPECT_EQ (editor->description(), juce::String (mirn::factorySounds()[(size_t) second].description));
}

#if ! JUCE_WINDOWS
TEST_F (EditorLibrary, OpensAndBrowsesBesideFilesThatAreNotFiles)
{
    editor.reset();

    // Each kind once as a factory sound's favourite marker and as a user sound;
    // one real favourite (a sound after those) and one real user sound beside them.
    const auto sounds = MirnProcessor::userSoundFolder();
    ASSERT_TRUE (sounds.createDirectory());
    ASSERT_TRUE (mirn::favouritesFolder().createDirectory());
    int k = 0;
    for (const auto& [kind, kindName] : special::allKinds)
    {
        ASSERT_TRUE (special::make (kind, markerOf (mirn::factorySounds()[(size_t) k].name))) << kindName;
        ASSERT_TRUE (special::make (kind, sounds.getChildFile ("Special " + juce::String (k) + ".kx12"))) << kindName;
        ++k;
    }
    const auto favourite = mirn::factorySounds()[std::size (special::allKinds) + 1].name;
    ASSERT_TRUE (mirn::writeFavouriteMarker (markerOf (favourite), true));
    ASSERT_TRUE (processor->saveSoundFile (sounds.getChildFile ("Nebula.kx12")));

    const auto start = juce::Time::getMillisecondCounterHiRes();
    open();
    OnScreen window (*editor, { 0, 0, 980, 660 });
    click ("Browse");
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - start, 1000.0);

    ASSERT_TRUE (library().isVisible());
    int favourites = 0;
    for (const auto& entry : library().getEntries())
        favourites += entry.favourite ? 1 : 0;
    EXPECT_EQ (favourites, 1);
    EXPECT_TRUE (library().getEntries()[(size_t) bankIndexOf (favourite)].favourite);

    // The FIFO and the device links are listed under their names like files.
    juce::StringArray userNames;
    for (const auto& entry : library().getEntries())
        if (entry.id >= mirn::LibraryEntry::firstUserId)
            userNames.add (entry.name);
    for (const char* name : { "Nebula", "Special 0", "Special 1", "Special 2" })
        EXPECT_TRUE (userNames.contains (name)) << name;

    // Opening one of them fails like any unreadable sound; the real one opens.
    const auto& files = editor->userSoundFiles();
    const int special = files.indexOf (sounds.getChildFile ("Special 0.kx12"));
    ASSERT_GE (special, 0);
    editor->openSound (mirn::LibraryEntry::firstUserId + special);
    EXPECT_EQ (editor->statusMessage(), "Could not open this sound.");
    editor->openSound (mirn::LibraryEntry::firstUserId + files.indexOf (sounds.getChildFile ("Nebula.kx12")));
    EXPECT_EQ (processor->currentSoundName(), "Nebula");
}
#endif
