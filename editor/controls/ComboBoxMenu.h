#pragma once

// How a combo box's list opens: below or above the box like the framework's,
// but a long list (more than maxRowsPerColumn items) in as many columns as it
// needs to fit the screen without scrolling, in its own order and with its
// own item ids. Message thread only.

#include <juce_gui_basics/juce_gui_basics.h>

namespace mirn
{
constexpr int maxRowsPerColumn = 20;
constexpr int longMenuItemHeight = 22;

// The framework's options for the box (standard), with a long list in columns.
juce::PopupMenu::Options comboBoxMenuOptions (juce::ComboBox&, const juce::PopupMenu::Options& standard);
} // namespace mirn
