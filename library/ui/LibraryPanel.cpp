/*
 * Holds the favourites folder it is given and a current entry index that is -1 from the start and
 * is put back to -1 by rebuild().
 */
#include "LibraryPanel.h"

#include "common/UserFolders.h"

LibraryPanel::LibraryPanel (const juce::File& folder) : favouritesFolder (folder) { setName ("Preset browser"); }

juce::File LibraryPanel::defaultFavouritesFolder()
{
    return mirn::userSubfolder ("Favourites");
}

void LibraryPanel::rebuild (const juce::Array<juce::File>&) { currentEntry = -1; }
void LibraryPanel::setCurrent (int) {}
bool LibraryPanel::isCurrentFavourite() const { return false; }
void LibraryPanel::toggleFavourite (int) {}
void LibraryPanel::focusSearch() {}
