// The page table as the editor reads it: a row per page in the order of the
// pages, every sound control on exactly one sound page (or in the window
// itself), and every effect module's box holding the module's rows.

#include "editor/PageTable.h"
#include "library/EffectModulePresets.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mirn;

TEST (PageTable, HasARowForEachPageInTheOrderOfTheTabs)
{
    const char* tabs[] { "Layers", "Motion", "Space", "Chords", "Steps" };
    for (int i = 0; i < numPages; ++i)
    {
        const auto& row = pageTable()[(size_t) i];
        EXPECT_EQ ((int) row.page, i);
        EXPECT_STREQ (row.tab, tabs[i]);
        EXPECT_FALSE (row.icon().isEmpty()) << tabs[i];
        EXPECT_EQ (row.isSoundPage(), i <= (int) Page::space) << tabs[i];
    }
}

TEST (PageTable, EverySoundControlSitsOnExactlyOnePage)
{
    // "master" and "orbitDepth" belong to the window, shown on every page.
    std::vector<int> seen (numSoundControls, 0);
    seen[param::master] = seen[param::orbitDepth] = 1;

    for (const auto& row : pageTable())
        for (const auto& view : row.views)
            for (const auto& box : view.boxes)
            {
                EXPECT_TRUE (box.controls.size() == 4 || box.controls.size() == 5) << box.title;
                for (int control : box.controls)
                {
                    ASSERT_GE (control, 0);
                    ASSERT_LT (control, numSoundControls);
                    ++seen[(size_t) control];
                }
            }

    for (int control = 0; control < numSoundControls; ++control)
        EXPECT_EQ (seen[(size_t) control], 1) << "control " << control;
}

TEST (PageTable, TheSpacePageShowsEachModulePairWithTheModulesRows)
{
    const auto& views = pageRow (Page::space).views;
    ASSERT_EQ (views.size(), (size_t) numModulePairs);

    for (int p = 0; p < numModulePairs; ++p)
    {
        bool echo = false;
        for (int b = 0; b < 2; ++b)
        {
            const auto& box = views[(size_t) p].boxes[(size_t) b];
            const int m = modulePairs()[(size_t) p].modules[(size_t) b];
            const auto& module = effectModules()[(size_t) m];
            EXPECT_EQ (box.module, m);
            EXPECT_EQ (box.title, juce::String (module.name));
            EXPECT_EQ (box.preview, Preview::none);
            for (int r = module.firstRow; r < module.firstRow + module.rowCount; ++r)
                EXPECT_NE (std::find (box.controls.begin(), box.controls.end(), r), box.controls.end())
                    << module.name << " row " << r;
            echo = echo || module.setsEchoDivision();
        }
        EXPECT_EQ (views[(size_t) p].showsEcho(), echo) << modulePairs()[(size_t) p].name;
    }
}
