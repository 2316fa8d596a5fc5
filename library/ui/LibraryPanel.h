#pragma once

// The sound library overlay: factory and user sounds with search, family
// filter and favourites. Message thread only.

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class LibraryPanel : public juce::Component
{
public:
    explicit LibraryPanel (const juce::File& favouritesFolder);

    static juce::File defaultFavouritesFolder();

    void rebuild (const juce::Array<juce::File>& userSoundFiles);
    void setCurrent (int id);
    bool isCurrentFavourite() const;
    int currentEntryIndex() const { return currentEntry; }
    void toggleFavourite (int entryIndex);
    void focusSearch();

    std::function<void (int id)> onLoad;
    std::function<void()> onClose;
    std::function<void()> onFavouritesChanged;

private:
    juce::File favouritesFolder;
    int currentEntry = -1;
};
