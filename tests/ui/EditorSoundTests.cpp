// The header and hero tools on a real processor: the sound menu, previous and
// next, A/B comparison, Inspire, Evolve and Undo, files and the status line.

#include "DialogStub.h"
#include "EditorFixture.h"
#include "InteractionSupport.h"

#include "editor/controls/ChoiceText.h"

#include "common/SoundParameters.h"
#include "library/FactorySounds.h"

namespace
{
// Gives the value in the parameter's own units, such as hertz or decibels, not the 0 to 1 form a
// host sets. The id must exist, because the pointer is used unchecked.
float plain (MirnProcessor& p, const char* id) { return p.parameters.getRawParameterValue (id)->load(); }
} // namespace

using EditorSounds = EditorTest;

TEST_F (EditorSounds, SoundMenuHasOneSubMenuPerFamilyThenTheUserSounds)
{
    // This save goes straight to the processor, so the editor's list is rebuilt by hand before the
    // menu is read.
    ASSERT_TRUE (processor->saveSoundFile (MirnProcessor::userSoundFolder().getChildFile ("Nebula.kx12")));
    editor->rebuildUserSounds();

    const auto& bank = mirn::factorySounds();
    juce::StringArray families;
    // Only the last family collected is compared, so a bank whose families are not in one run each
    // gives a repeat: A, A, B, A becomes A, B, A, and the count below fails.
    for (const auto& s : bank)
        if (families.isEmpty() || families[families.size() - 1] != s.family)
            families.add (s.family);
    ASSERT_EQ (families.size(), 15);

    juce::StringArray subMenus;
    std::vector<int> factoryIds;
    std::vector<juce::String> factoryNames;
    // The false keeps the walk on one level, so the top holds just the sub-menus and each one is
    // walked on its own.
    juce::PopupMenu::MenuItemIterator top (*box ("Sound library").getRootMenu(), false);
    while (top.next())
    {
        const auto& item = top.getItem();
        // An assertion, because the sub-menu is dereferenced just below.
        ASSERT_NE (item.subMenu, nullptr) << "a plain item at the top: " << item.text;
        subMenus.add (item.text);
        juce::PopupMenu::MenuItemIterator inner (*item.subMenu, false);
        while (inner.next())
        {
            factoryIds.push_back (inner.getItem().itemID);
            factoryNames.push_back (inner.getItem().text);
        }
    }

    auto expectedMenus = families;
    expectedMenus.add ("User sounds");
    EXPECT_EQ (subMenus, expectedMenus);
    // The extra entry is the one saved user sound. The loop below indexes by bank position, so a
    // wrong count has to stop the test here.
    ASSERT_EQ (factoryIds.size(), bank.size() + 1);
    for (size_t i = 0; i < bank.size(); ++i)
    {
        // Ids are the bank index plus one, since a JUCE menu keeps 0 for "nothing chosen".
        EXPECT_EQ (factoryIds[i], (int) i + 1);
        EXPECT_EQ (factoryNames[i], juce::String (bank[i].name));
    }
    // User sounds count from 1001, well apart from the factory ids, so the first file has that id.
    EXPECT_EQ (factoryIds.back(), 1001);
    EXPECT_EQ (factoryNames.back(), "Nebula");
}

TEST_F (EditorSounds, MenuChoicesAndPreviousNextLoadFactorySounds)
{
    // Id 5 is bank index 4. The synchronous notification loads the sound before the call returns,
    // so no messages need pumping.
    box ("Sound library").setSelectedId (5, juce::sendNotificationSync);
    EXPECT_EQ (processor->factoryIndex.load(), 4);
    EXPECT_EQ (box ("Sound library").getText(), juce::String (mirn::factorySounds()[4].name));
    EXPECT_EQ (editor->description(), juce::String (mirn::factorySounds()[4].description));

    // No tick runs between this load and the click, so the step must start from the processor's
    // index. Starting from the menu's last choice, 4, would lead to 3 and not wrap round to the
    // last sound.
    processor->loadFactorySound (0);
    click ("<");
    EXPECT_EQ (processor->factoryIndex.load(), mirn::numFactorySounds - 1);
    click (">");
    EXPECT_EQ (processor->factoryIndex.load(), 0);

    // From a user sound, ">" goes to the first factory sound and "<" to the last.
    ASSERT_TRUE (processor->saveSoundFile (folder.getChildFile ("Mine.kx12")));
    // The save made the current sound a user sound; the editor's description follows on the tick.
    ticks (1);
    EXPECT_EQ (editor->description(), "User sound");
    click (">");
    EXPECT_EQ (processor->factoryIndex.load(), 0);
    ASSERT_TRUE (processor->saveSoundFile (folder.getChildFile ("Mine.kx12")));
    click ("<");
    EXPECT_EQ (processor->factoryIndex.load(), mirn::numFactorySounds - 1);
}

TEST_F (EditorSounds, CompareSlotsKeepTwoSoundsAndTheirMessagesTime)
{
    const float before = plain (*processor, "cutoff");
    EXPECT_TRUE (button ("A").getToggleState());

    // The first switch keeps the sound; it becomes B.
    click ("B");
    EXPECT_TRUE (button ("B").getToggleState());
    EXPECT_FALSE (button ("A").getToggleState());
    EXPECT_EQ (plain (*processor, "cutoff"), before);
    // The copy goes from the slot in use to the other one, so the button's text turns round with
    // each switch.
    EXPECT_EQ (button ("B > A").getButtonText(), "B > A");

    // Only B is in use now, so this edit must not reach A. The two switches below show each slot
    // bringing back its own cutoff.
    setPlain ("cutoff", 700.0f);
    click ("A");
    EXPECT_NEAR (plain (*processor, "cutoff"), before, 0.5f);
    click ("B");
    EXPECT_NEAR (plain (*processor, "cutoff"), 700.0f, 0.5f);

    // Copy: the message stays 22 ticks, and a switch clears it at once.
    click ("B > A");
    EXPECT_EQ (editor->statusMessage(), "Sound B copied to A.");
    ticks (21);
    EXPECT_EQ (editor->statusTicksLeft(), 1);
    ticks (1);
    EXPECT_EQ (editor->statusTicksLeft(), 0);
    EXPECT_TRUE (editor->statusMessage().isEmpty());

    // A second copy puts a message up again, so the switch that follows has one to clear.
    click ("B > A");
    click ("A");
    EXPECT_EQ (editor->statusTicksLeft(), 0);
    EXPECT_NEAR (plain (*processor, "cutoff"), 700.0f, 0.5f) << "A now holds the copied sound";
    EXPECT_EQ (button ("A > B").getButtonText(), "A > B");
}

TEST_F (EditorSounds, UndoRecallsTheSoundBeforeInspireOrEvolveUntilTheSoundChangesOtherwise)
{
    processor->loadFactorySound (3);
    // An edit on top of the factory sound. Merely reloading sound 3 would satisfy the index and
    // name checks after Undo but lose this value.
    setPlain ("master", -12.0f);
    ticks (1);
    EXPECT_FALSE (button ("Undo").isEnabled());

    click ("Inspire");
    EXPECT_NE (processor->factoryIndex.load(), 3);
    EXPECT_TRUE (button ("Undo").isEnabled());
    click ("Undo");
    EXPECT_EQ (processor->factoryIndex.load(), 3);
    EXPECT_EQ (processor->currentSoundName(), juce::String (mirn::factorySounds()[3].name));
    EXPECT_NEAR (plain (*processor, "master"), -12.0f, 0.01f);
    // Undo goes back one step, so using it leaves nothing more to recall.
    EXPECT_FALSE (button ("Undo").isEnabled());

    click ("Evolve");
    EXPECT_TRUE (processor->currentSoundName().endsWith (" / Evolved"));
    EXPECT_TRUE (button ("Undo").isEnabled());
    // The editor has no part in this load and finds out on the next tick, which is why the button
    // is checked after it.
    processor->loadFactorySound (7);   // any other change, here from outside the editor
    ticks (1);
    EXPECT_FALSE (button ("Undo").isEnabled());
    // A recall here would bring back index 3, the sound before Evolve; 7 must stay.
    click ("Undo");
    EXPECT_EQ (processor->factoryIndex.load(), 7);
}

TEST_F (EditorSounds, FileResultsShowForFortyTwoTicks)
{
    DialogStub dialog;
    // The answer has to be in place before the click opens the dialog, and the messages are
    // drained so that the result has arrived when the checks run.
    const auto answer = [&] (const juce::File& file, const char* button)
    {
        dialog.answer (file);
        click (button);
        drainMessages();
    };

    // The typed extension is replaced, not added to: Nebula.txt is saved as Nebula.kx12.
    answer (MirnProcessor::userSoundFolder().getChildFile ("Nebula.txt"), "Save as");
    EXPECT_TRUE (MirnProcessor::userSoundFolder().getChildFile ("Nebula.kx12").existsAsFile());
    EXPECT_EQ (editor->statusMessage(), "Sound saved.");
    EXPECT_EQ (processor->currentSoundName(), "Nebula");
    EXPECT_EQ (box ("Sound library").getText(), "Nebula");
    ASSERT_EQ (editor->userSoundFiles().size(), 1);

    ticks (41);
    EXPECT_EQ (editor->statusMessage(), "Sound saved.");
    ticks (1);
    EXPECT_TRUE (editor->statusMessage().isEmpty());

    answer (folder.getChildFile ("missing.kx12"), "Open");
    EXPECT_EQ (editor->statusMessage(), "Could not read or write this sound.");
    EXPECT_EQ (editor->statusTicksLeft(), 42);
    click ("B");
    EXPECT_EQ (editor->statusTicksLeft(), 0);
    EXPECT_TRUE (editor->statusMessage().isEmpty());

    answer (MirnProcessor::userSoundFolder().getChildFile ("Nebula.kx12"), "Open");
    EXPECT_EQ (editor->statusMessage(), "Sound opened.");
}

TEST_F (EditorSounds, AUserSoundThatFailsToOpenClosesTheLibraryAndSaysSo)
{
    const auto broken = MirnProcessor::userSoundFolder().getChildFile ("Broken.kx12");
    ASSERT_TRUE (broken.getParentDirectory().createDirectory());
    // Well-formed XML with a foreign root tag, so the file is listed and can be read but holds no
    // sound.
    ASSERT_TRUE (broken.replaceWithText ("<NotASound/>"));
    processor->loadFactorySound (2);
    ticks (1);

    click ("Browse");
    EXPECT_TRUE (named ("Preset browser").isVisible());
    EXPECT_TRUE (button ("Browse").getToggleState());
    ASSERT_EQ (editor->userSoundFiles().size(), 1);

    editor->openSound (1001);
    EXPECT_EQ (processor->factoryIndex.load(), 2) << "a failed load changes nothing";
    EXPECT_EQ (editor->statusMessage(), "Could not open this sound.");
    // This message starts at 40 ticks, not the 42 of a file dialog's result.
    EXPECT_EQ (editor->statusTicksLeft(), 40);
    EXPECT_FALSE (named ("Preset browser").isVisible());
    EXPECT_FALSE (button ("Browse").getToggleState());

    // Ids outside the lists do nothing.
    for (int id : { 0, 109, 1000, 1002, -5 })
    {
        // 0 and -5 lie below the factory ids, 109 and 1000 between the two ranges, and 1002 just
        // past the single user file.
        editor->openSound (id);
        EXPECT_EQ (processor->factoryIndex.load(), 2) << id;
    }
}

TEST_F (EditorSounds, ValueTextsFollowTheDecimalsOfEachRow)
{
    using namespace mirn::param;
    struct Case
    {
        int control;
        double value;
        const char* text;
    };
    // The decimals can depend on the value as well as the row: Rise shows 3.8, 0.50 and 0.050, and
    // Foundation drops them at 34.005 but keeps one at 34.5. The echo choice shows a name even for
    // 17.6 or -3.
    const Case cases[] {
        { cutoff, 2200.4, "2200 Hz" },          { echoTime, 530.0, "530 ms" },
        { foundation, 34.0, "34 %" },            { foundation, 34.005, "34 %" },       { foundation, 34.5, "34.5 %" },
        { detune, 8.0, "8.0 ct" },               { decay, 10.0, "10.0 s" },            { master, -6.0, "-6.0 dB" },
        { rise, 3.8, "3.8 s" },                  { rise, 0.5, "0.50 s" },              { rise, 0.05, "0.050 s" },
        { fall, 0.5, "0.50 s" },                 { bloom, 0.25, "0.25 s" },            { bloom, 0.02, "0.020 s" },
        { haloTune, 2.0, "2.00 x" },             { sweep, -1.1, "-1.10 oct" },
        { satTone, 6800.4, "6800 Hz" },          { orbitDepth, 12.4, "12 %" },
        { chorusRate, 0.32, "0.320 Hz" },        { flangerRate, 0.14, "0.140 Hz" },
        { mirn::echoSyncControl, 8.0, "1/8" }, { mirn::echoSyncControl, 17.6, "1/1" },
        { mirn::echoSyncControl, -3.0, "Free" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (slider (c.control).getTextFromValue (c.value), c.text) << "control " << c.control << " value " << c.value;

    // The text box shows the parameter's value in the same form.
    setPlain ("cutoff", 1234.0f);
    EXPECT_EQ (editor->control (cutoff).slider.getTextFromValue (editor->control (cutoff).slider.getValue()), "1234 Hz");
}

TEST_F (EditorSounds, ALongNameShowsOnOneLineShortenedWithTheWholeNameAsTooltip)
{
    const juce::String name ("Slow drift over the frozen northern sea at night");
    ASSERT_TRUE (processor->saveSoundFile (MirnProcessor::userSoundFolder().getChildFile (name + ".kx12")));
    ticks (1);

    auto& soundBox = box ("Sound library");
    auto* text = mirn::test::findOfType<mirn::ChoiceText> (soundBox);
    ASSERT_NE (text, nullptr);
    EXPECT_EQ (text->getText(), name);
    EXPECT_TRUE (text->isShortened());
    EXPECT_EQ (text->getTooltip(), name);

    // One line of bright text, reaching the right end of its room.
    const auto image = snapshot (soundBox);
    // The bounds start inside out, so a picture without bright pixels leaves bottom at -1 and
    // fails the assertion below.
    int top = image.getHeight(), bottom = -1, right = -1;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = text->getX(); x < text->getRight(); ++x)
            if (image.getPixelAt (x, y).getBrightness() > 0.7f)
            {
                top = juce::jmin (top, y);
                bottom = juce::jmax (bottom, y);
                right = juce::jmax (right, x);
            }
    ASSERT_GE (bottom, 0);
    // The limit is 22.4, so the first and last bright rows may lie at most 22 pixels apart.
    EXPECT_LT (bottom - top, 16 * 1.4) << "more than one line";
    EXPECT_GT (right, text->getRight() - 16) << "the text stops short of its room";
    savePictureIfAsked (image, "long-sound-name");

    processor->loadFactorySound (0);
    ticks (1);
    // The short name fits, so the tooltip returns to the general help text.
    EXPECT_FALSE (text->isShortened());
    EXPECT_EQ (text->getTooltip(), "Browse factory families and saved user sounds.");
}
