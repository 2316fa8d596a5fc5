#pragma once

// The tab of one page: a button that knows which page it shows, so the skin
// draws that page's icon. Its component id is "tab" and the page's number.
// Message thread only.

#include "editor/PageTable.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirn
{
class PageTab : public juce::TextButton
{
public:
    explicit PageTab (Page page) : shownPage (page)
    {
        setButtonText (pageRow (page).tab);
        setComponentID ("tab" + juce::String ((int) page));
    }

    Page page() const noexcept { return shownPage; }

private:
    Page shownPage;
};
} // namespace mirn
