/*
 * Exercises favourite markers and the library list against real files in a temporary folder. A
 * sound's key is hashed into a marker file name, the marker's text decides whether the sound is a
 * favourite, and the list built from factory sounds and user files carries that mark into
 * filtering. Tests that need marked sounds write the markers before building the list, because the
 * entries hold the state found at that moment. Filter results are row indices into the entries,
 * not ids.
 */
#include "library/Favourites.h"
#include "library/LibraryEntries.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// A fresh folder that lives as long as the test.
struct ScratchFolder
{
    // EXPECT is used because GoogleTest's ASSERT macros cannot return from a constructor. The
    // member initialiser of root has already run when this body starts.
    ScratchFolder()
    {
        EXPECT_TRUE (root.createDirectory());
    }
    ~ScratchFolder() { root.deleteRecursively(); }

    // The random Uuid gives every test its own folder, so leftovers or tests running in parallel
    // cannot supply stray markers.
    juce::File root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("library-" + juce::Uuid().toString());
};

// Rows must be valid indices into entries. The set drops order and duplicates, so callers check
// the row count and the sorting separately.
std::set<juce::String> namesOf (const std::vector<mirn::LibraryEntry>& entries, const std::vector<int>& rows)
{
    std::set<juce::String> names;
    for (int row : rows)
        names.insert (entries[(size_t) row].name);
    return names;
}

// An empty family and a false flag put no restriction on the result, so a case names only the
// criteria it is about.
mirn::LibraryFilter filter (const char* searchText, const char* family = "", bool favouritesOnly = false)
{
    return { searchText, family, favouritesOnly };
}
} // namespace

TEST (FavouriteMarkers, AreNamedByTheSixtyFourBitHashOfTheKey)
{
    const struct
    {
        juce::String key;
        const char* marker;
    } cases[] {
        { mirn::factorySoundKey ("Heliopause"), "4199a1b9aa5b6826.star" },
        // The top bit set: the unsigned pattern, not a minus sign.
        { mirn::factorySoundKey ("First Light Beyond Sol"), "d2dd2b7e03799946.star" },
        // No leading zeros.
        { "a", "61.star" },
        { "", "0.star" },
        // Code points, not UTF-8 bytes.
        { juce::String (juce::CharPointer_UTF8 ("/home/\xc3\xbc/Nebula.kx12")), "a42f670506d9afa5.star" },
    };
    for (const auto& c : cases)
    {
        // The marker name is the hash in lower-case hex plus the extension: "a" is character code
        // 97, which is 61 in hex.
        EXPECT_EQ (mirn::favouriteMarkerName (c.key), c.marker) << c.key;
        // Markers are found by name alone, so a changed hash would orphan the existing ones. The
        // cast compares the same 64 bits as JUCE's signed result.
        EXPECT_EQ ((juce::int64) mirn::stringHash64 (c.key), c.key.hashCode64()) << c.key;
    }
    const auto userSound = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("My Pad.kx12");
    // The whole path is the key, so files with the same name in different folders are marked
    // separately.
    EXPECT_EQ (mirn::userSoundKey (userSound), userSound.getFullPathName());
}

TEST (FavouriteMarkers, OnlyAFileHoldingExactlyOneIsAFavourite)
{
    ScratchFolder scratch;
    const struct
    {
        // Doubles as the marker's file name, so each case needs its own text.
        const char* what;
        const char* contents; // nullptr: no file
        bool favourite;
    } cases[] {
        { "missing", nullptr, false },
        { "one", "1", true },
        { "zero", "0", false },
        { "empty", "", false },
        { "one and a line break", "1\n", false },
        { "eleven", "11", false },
    };
    for (const auto& c : cases)
    {
        const auto marker = scratch.root.getChildFile (juce::String (c.what) + ".star");
        if (c.contents != nullptr)
        {
            ASSERT_TRUE (marker.replaceWithText (c.contents));
        }
        EXPECT_EQ (mirn::readFavouriteMarker (marker), c.favourite) << c.what;
    }

    // A marker that cannot be read as a file.
    const auto folderInTheWay = scratch.root.getChildFile ("folder.star");
    ASSERT_TRUE (folderInTheWay.createDirectory());
    // Being unreadable counts as not marked; the reader has no separate error result.
    EXPECT_FALSE (mirn::readFavouriteMarker (folderInTheWay));
}

TEST (FavouriteMarkers, WritingCreatesTheFolderAndFailsCleanlyWhereItCannot)
{
    ScratchFolder scratch;
    const auto marker = scratch.root.getChildFile ("Favourites").getChildFile ("4199a1b9aa5b6826.star");

    ASSERT_TRUE (mirn::writeFavouriteMarker (marker, true));
    EXPECT_EQ (marker.loadFileAsString(), "1");
    // Removing a mark keeps the file and replaces its text. Appending instead would leave "10"
    // here.
    ASSERT_TRUE (mirn::writeFavouriteMarker (marker, false));
    EXPECT_EQ (marker.loadFileAsString(), "0");

    // A regular file as a parent makes creating the folder impossible, without relying on
    // permissions that some accounts may bypass.
    const auto regularFile = scratch.root.getChildFile ("not a folder");
    ASSERT_TRUE (regularFile.replaceWithText ("x"));
    const auto unreachable = regularFile.getChildFile ("Favourites").getChildFile ("1.star");
    EXPECT_FALSE (mirn::writeFavouriteMarker (unreachable, true));
    EXPECT_FALSE (unreachable.exists());
    // The failed write must also leave the file that blocked it untouched.
    EXPECT_EQ (regularFile.loadFileAsString(), "x");
}

TEST (LibraryEntries, ListFactorySoundsThenUserFilesWithTheirMarks)
{
    ScratchFolder scratch;
    // The test creates nothing at these paths: name, description and key are expected to follow
    // from the path alone.
    const juce::File nebula ("/sounds/Nebula.kx12"), old ("/old/Old Pad.amirn");
    ASSERT_TRUE (scratch.root.getChildFile (mirn::favouriteMarkerName (mirn::factorySoundKey ("Heliopause"))).replaceWithText ("1"));
    ASSERT_TRUE (scratch.root.getChildFile (mirn::favouriteMarkerName (mirn::userSoundKey (old))).replaceWithText ("1"));

    const auto entries = mirn::buildLibraryEntries ({ nebula, old }, scratch.root);
    // 108 factory sounds plus two user files. This is an ASSERT because the checks below index up
    // to row 109.
    ASSERT_EQ (entries.size(), 110u);

    EXPECT_EQ (entries[0].id, 1);
    EXPECT_EQ (entries[0].name, "First Light Beyond Sol");
    EXPECT_EQ (entries[0].family, "Passages");
    EXPECT_EQ (entries[107].id, 108);
    EXPECT_EQ (entries[107].name, "The Last Transmission");
    EXPECT_TRUE (entries[1].favourite);
    EXPECT_EQ (entries[1].markerFile, scratch.root.getChildFile ("4199a1b9aa5b6826.star"));

    // User ids start at 1001 whatever the size of the bank, so row 108 has id 1001 while row 107
    // has id 108.
    EXPECT_EQ (entries[108].id, 1001);
    EXPECT_EQ (entries[108].name, "Nebula");
    EXPECT_EQ (entries[108].family, "User sounds");
    EXPECT_EQ (entries[108].description, "Nebula.kx12");
    EXPECT_FALSE (entries[108].favourite);
    EXPECT_EQ (entries[109].id, 1002);
    EXPECT_TRUE (entries[109].favourite);

    // Counting over the whole list shows that the two markers reached no other entry.
    int favourites = 0;
    for (const auto& entry : entries)
        favourites += entry.favourite ? 1 : 0;
    EXPECT_EQ (favourites, 2);

    const auto families = mirn::libraryFamilies (entries);
    // "All families", 15 factory families and "User sounds" make 17. The last is listed only when
    // there are user files, hence 16 for the empty list further down.
    ASSERT_EQ (families.size(), 17);
    EXPECT_EQ (families[0], "All families");
    EXPECT_EQ (families[1], "Passages");
    EXPECT_EQ (families[15], "Transit");
    EXPECT_EQ (families[16], "User sounds");
    EXPECT_EQ (mirn::libraryFamilies (mirn::buildLibraryEntries ({}, scratch.root)).size(), 16);

    // The lookup turns an id into a row, and gives -1 for an id that no entry has.
    EXPECT_EQ (mirn::findLibraryEntry (entries, 1002), 109);
    EXPECT_EQ (mirn::findLibraryEntry (entries, 0), -1);
    EXPECT_EQ (mirn::findLibraryEntry (entries, 1003), -1);
}

TEST (LibraryFilter, EveryWordMustOccurSomewhereIgnoringCase)
{
    ScratchFolder scratch;
    const auto entries = mirn::buildLibraryEntries ({ juce::File ("/sounds/Glass Tape Study.kx12") }, scratch.root);
    // The user file "Glass Tape Study" contains "glass" but not "fifth", so it must stay out of
    // this set.
    const std::set<juce::String> glassFifths { "First Light Beyond Sol", "Silica Cathedral" };

    const struct
    {
        mirn::LibraryFilter filter;
        size_t count;
        std::set<juce::String> names; // checked when not empty
    } cases[] {
        { filter ("glass fifth"), 2, glassFifths },
        { filter ("GLASS FIFTH"), 2, glassFifths },
        { filter ("  glass    fifth\t "), 2, glassFifths },
        { filter ("fifth glass"), 2, glassFifths },
        { filter (""), 109, {} },
        { filter (" \t "), 109, {} },
        // A word found only in the family, one only in a user file's extension.
        { filter ("archives worn"), 1, { "Worn Telemetry" } },
        { filter (".kx12"), 1, { "Glass Tape Study" } },
        { filter ("glass fifth nowhere"), 0, {} },
        { filter ("", "Tape archives"), 8, {} },
        { filter ("", "All families"), 109, {} },
        { filter ("glass", "User sounds"), 1, { "Glass Tape Study" } },
        { filter ("", "", true), 0, {} },
    };
    // Shared by all cases on purpose: the filter has to replace the old rows. If it appended, the
    // second case would see 4 rows instead of 2.
    std::vector<int> rows;
    for (const auto& c : cases)
    {
        mirn::filterLibrary (entries, c.filter, rows);
        EXPECT_EQ (rows.size(), c.count) << c.filter.searchText << " / " << c.filter.family;
        if (! c.names.empty())
        {
            EXPECT_EQ (namesOf (entries, rows), c.names) << c.filter.searchText;
        }
        // Ascending rows mean that filtering keeps the list order.
        EXPECT_TRUE (std::is_sorted (rows.begin(), rows.end()));
    }
}

TEST (LibraryFilter, FavouritesOnlyKeepsTheMarkedInListOrder)
{
    ScratchFolder scratch;
    for (const char* name : { "Until Morning", "Heliopause", "Tidal Lock" })
        ASSERT_TRUE (scratch.root.getChildFile (mirn::favouriteMarkerName (mirn::factorySoundKey (name))).replaceWithText ("1"));
    const auto entries = mirn::buildLibraryEntries ({}, scratch.root);

    std::vector<int> rows;
    mirn::filterLibrary (entries, filter ("", "", true), rows);
    // The markers were written in a different order from the rows, so the result follows the list
    // and not the order of marking.
    EXPECT_EQ (rows, (std::vector<int> { 1, 28, 101 }));
    // Search text, family and mark must all match, which leaves one of the three marked rows.
    mirn::filterLibrary (entries, filter ("tide", "Orbital tides", true), rows);
    EXPECT_EQ (rows, (std::vector<int> { 28 }));
}
