/*
 * Checks, inside a temporary user data folder, that the bank folder sits under it and that a taken
 * file name leads to the next numbered one.
 */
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

    mirn::setUserDataFolderForTesting ({});
    // TemporaryFile cannot delete a folder that still has files in it, so the contents are removed
    // here.
    root.getFile().deleteRecursively();
}
