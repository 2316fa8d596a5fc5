// Long lists on the real editor in a window: the Scale, Chord formula and Pad
// formula lists open in columns that fit the screen without scrolling, at the
// design size and at the smallest size, keep their order and item ids, and
// jump to an entry by its first letters.

#include "EditorFixture.h"
#include "MenuSupport.h"

#include "harmony/HarmonyEngine.h"

using mirn::test::namedOfType;

class LongMenus : public EditorOnDesktopTest
{
protected:
    void SetUp() override
    {
        EditorOnDesktopTest::SetUp();
        editor->showPage (mirn::Page::chords);
        // The pointer rests away from where the lists open: an entry under it
        // would take the highlight from the keys whenever the menu sees it.
        juce::Desktop::setMousePosition ({ 0, 0 });
        drainMessages();
    }

    juce::ComboBox& list (const juce::String& name) { return namedOfType<juce::ComboBox> (*editor, name); }

    juce::Component& open (const juce::String& name)
    {
        list (name).showPopup();
        drainMessages();
        auto* menu = menus::openMenu();
        if (menu == nullptr)
            throw std::runtime_error (("no list opened for " + name).toStdString());
        return *menu;
    }
};

TEST_F (LongMenus, LongListsOpenInColumnsWithinTheScreen)
{
    using Harmony = mirn::HarmonyEngine;
    auto padFormulas = juce::StringArray ("From scale");
    padFormulas.addArray (Harmony::choiceList (Harmony::chordShape));
    const std::pair<const char*, juce::StringArray> lists[] = {
        { "Scale", Harmony::choiceList (Harmony::scale) },
        { "Chord formula", Harmony::choiceList (Harmony::chordShape) },
        { "Pad formula", padFormulas },
    };
    ASSERT_EQ (lists[0].second.size(), 52);
    ASSERT_EQ (lists[2].second.size(), 78);

    for (const int width : { 980, MirnProcessor::minEditorWidth })
    {
        editor->setSize (width, juce::roundToInt (width * 660.0 / 980.0));
        drainMessages();
        for (const auto& [name, choices] : lists)
        {
            auto& menu = open (name);
            const auto where = juce::String (name) + " at " + juce::String (width);
            const auto screen = juce::Desktop::getInstance().getDisplays().getDisplayForRect (menu.getScreenBounds())->userArea;
            EXPECT_TRUE (screen.contains (menu.getScreenBounds())) << where;

            // Every entry inside the window (nothing to scroll to), in
            // columns read top to bottom, left to right, in the list's order.
            auto entries = menus::entries (menu);
            ASSERT_EQ ((int) entries.size(), choices.size()) << where;
            std::set<int> columns;
            for (size_t i = 0; i < entries.size(); ++i)
            {
                EXPECT_TRUE (menu.getLocalBounds().contains (entries[i]->getBounds())) << where << " entry " << i;
                EXPECT_EQ (menus::titleOf (*entries[i]), choices[(int) i]) << where;
                columns.insert (entries[i]->getX());
                if (i > 0 && entries[i]->getX() == entries[i - 1]->getX())
                {
                    EXPECT_GT (entries[i]->getY(), entries[i - 1]->getY()) << where;
                }
                else if (i > 0)
                {
                    EXPECT_GT (entries[i]->getX(), entries[i - 1]->getX()) << where;
                }
            }
            EXPECT_GE (columns.size(), 3u) << where;
            menus::closeAll();
        }
    }

    // The ids are the list's own: the 40th scale chosen from the open list is scale 40.
    open ("Scale");
    ASSERT_TRUE (menus::choose (lists[0].second[39]));
    EXPECT_EQ (list ("Scale").getSelectedId(), 40);
    EXPECT_EQ ((int) processor->parameters.getRawParameterValue ("scale")->load(), 39);
}

TEST_F (LongMenus, TypingTheFirstLettersJumpsToAnEntry)
{
    const auto chooseAfterTyping = [&] (const juce::String& typed)
    {
        open ("Scale");
        for (auto c : typed)
            menus::pressKey (juce::KeyPress (0, 0, c));
        menus::pressKey (juce::KeyPress (juce::KeyPress::returnKey));
        drainMessages();
        return list ("Scale").getText();
    };

    EXPECT_EQ (chooseAfterTyping ("dor"), "Dorian");
    EXPECT_EQ (chooseAfterTyping ("Lyd"), "Lydian");
    EXPECT_EQ (chooseAfterTyping ("harmonic m"), "Harmonic Minor") << "a blank within the letters";
    EXPECT_EQ (chooseAfterTyping ("m"), "Major / Ionian");
    EXPECT_EQ (chooseAfterTyping ("mm"), "Mixolydian") << "a letter again: the next entry with it";
    // Space alone still chooses the highlighted entry.
    open ("Scale");
    menus::pressKey (juce::KeyPress (juce::KeyPress::downKey));
    menus::pressKey (juce::KeyPress (juce::KeyPress::spaceKey, 0, ' '));
    drainMessages();
    EXPECT_EQ (menus::openMenu(), nullptr);
}
