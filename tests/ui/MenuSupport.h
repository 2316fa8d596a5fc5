#pragma once

// The popup menu that is open (a combo box's list, a right-click menu), seen
// and worked as a user and a screen reader do: its window, its entries in
// order, and pressing or highlighting one. Needs the editor in a window.

#include "UiTestSupport.h"

#include <vector>

namespace menus
{
// The topmost open popup menu's window, or null.
inline juce::Component* openMenu()
{
    auto& modal = *juce::ModalComponentManager::getInstance();
    for (int i = 0; i < modal.getNumModalComponents(); ++i)
        if (auto* c = modal.getModalComponent (i))
            if (auto* handler = c->getAccessibilityHandler(); handler != nullptr && handler->getRole() == juce::AccessibilityRole::popupMenu)
                return c;
    return nullptr;
}

// The menu's entries (not its separators), in the menu's order.
inline std::vector<juce::Component*> entries (juce::Component& menu)
{
    std::vector<juce::Component*> found;
    for (auto* child : menu.getChildren())
        if (auto* handler = child->getAccessibilityHandler(); handler != nullptr && handler->getRole() == juce::AccessibilityRole::menuItem)
            found.push_back (child);
    return found;
}

inline juce::String titleOf (juce::Component& entry) { return entry.getAccessibilityHandler()->getTitle(); }

inline juce::StringArray titles (juce::Component& menu)
{
    juce::StringArray texts;
    for (auto* entry : entries (menu))
        texts.add (titleOf (*entry));
    return texts;
}

// Chooses the entry with this text in the open menu, as a click would; false when there is none.
inline bool choose (const juce::String& text)
{
    auto* menu = openMenu();
    if (menu == nullptr)
        return false;
    for (auto* entry : entries (*menu))
        if (titleOf (*entry) == text)
        {
            entry->getAccessibilityHandler()->getActions().invoke (juce::AccessibilityActionType::press);
            drainMessages();
            drainMessages();   // the menu's closing, then the callback it runs
            return true;
        }
    return false;
}

// A key pressed while the menu is open, delivered as the system delivers it.
inline void pressKey (const juce::KeyPress& key)
{
    if (auto* menu = openMenu())
        if (auto* peer = menu->getPeer())
            peer->handleKeyPress (key);
    drainMessages();
}

inline void closeAll()
{
    juce::PopupMenu::dismissAllActiveMenus();
    drainMessages();
    drainMessages();
}
} // namespace menus
