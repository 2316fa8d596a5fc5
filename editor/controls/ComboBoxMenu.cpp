#include "ComboBoxMenu.h"

namespace mirn
{
namespace
{
// Entries of the list's first level: a family of sub-menus counts once.
int topLevelItems (juce::ComboBox& box)
{
    int n = 0;
    for (juce::PopupMenu::MenuItemIterator item (*box.getRootMenu(), false); item.next();)
        ++n;
    return n;
}

// Rows of long-list items that fit the height of the screen the box is on,
// in the menu's own units (it is scaled like the box).
int rowsOnScreen (juce::ComboBox& box)
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (box.getScreenBounds());
    if (display == nullptr)
        return maxRowsPerColumn;
    const float scale = juce::Component::getApproximateScaleFactorForComponent (&box);
    const float height = (float) display->userArea.getHeight() / juce::jmax (0.01f, scale);
    constexpr float margins = 24.0f + 2.0f * 4.0f;   // the menu's distance from the screen's edges and its border
    return juce::jmax (1, (int) ((height - margins) / (float) longMenuItemHeight));
}
} // namespace

juce::PopupMenu::Options comboBoxMenuOptions (juce::ComboBox& box, const juce::PopupMenu::Options& standard)
{
    const int items = topLevelItems (box);
    if (items <= maxRowsPerColumn)
        return standard;

    const int rows = juce::jmin (maxRowsPerColumn, rowsOnScreen (box));
    const int columns = (items + rows - 1) / rows;
    return standard.withMinimumNumColumns (columns).withMaximumNumColumns (columns).withStandardItemHeight (longMenuItemHeight);
}
} // namespace mirn
