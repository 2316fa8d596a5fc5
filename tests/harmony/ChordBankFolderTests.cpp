#include "common/UserFolders.h"
#include "harmony/ChordBankFolder.h"

#include <gtest/gtest.h>

TEST (ChordBankFolder, LivesBesideTheSoundsAndOffersTheFirstFreeNumberedName)
{
    juce::TemporaryFile root;
    mirn::setUserDataFolderForTesting (root.getFile());
    const auto folder = mirn::chordBankFolder();
    EXPECT_EQ (folder, root.getFile().getChildFile ("Chord Banks"));
    ASSERT_TRUE (folder.createDirectory());

    EXPECT_EQ (mirn::firstFreeBankFile (folder).getFileName(), "Wendral bank.kx12bank");
    ASSERT_TRUE (folder.getChildFile ("Wendral bank.kx12bank").create());
    EXPECT_EQ (mirn::firstFreeBankFile (folder).getFileName(), "Wendral bank (2).kx12bank");
    ASSERT_TRUE (folder.getChildFile ("Wendral bank (2).kx12bank").create());
    EXPECT_EQ (mirn::firstFreeBankFile (folder).getFileName(), "Wendral bank (3).kx12bank");

    for (auto [typed, written] : { std::pair { "night.txt", "night.kx12bank" }, { "night", "night.kx12bank" },
                                   { "night.kx12bank", "night.kx12bank" }, { "a.b.q24bank", "a.b.kx12bank" } })
        EXPECT_EQ (mirn::bankFileForSaving (folder.getChildFile (typed)).getFileName(), written) << typed;

    mirn::setUserDataFolderForTesting ({});
    root.getFile().deleteRecursively();
}
