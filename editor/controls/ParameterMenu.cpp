/*
 * Opens right-click menus that join the host's items for a parameter with our own. For one
 * parameter the host's native menu takes over when there is one, and a popup is built only
 * otherwise. For several parameters a popup is built in either case, since the items have to sit
 * in one submenu per parameter.
 */
#include "ParameterMenu.h"

#include "common/ParameterGesture.h"

namespace mirn
{
namespace
{
// Null when the control is not inside an editor or the editor has no host context; both callers
// then go on without host items.
const juce::AudioProcessorEditorHostContext* hostContextOf (const juce::Component& control)
{
    auto* editor = control.findParentComponentOfClass<juce::AudioProcessorEditor>();
    return editor != nullptr ? editor->getHostContext() : nullptr;
}

void addOwnItems (juce::PopupMenu& menu, juce::RangedAudioParameter& parameter, std::function<void()> typeValue)
{
    // The item holds a reference and runs after the menu call has returned, so the parameter must
    // outlive the open menu.
    menu.addItem ("Set to default", [&parameter] { setNormalisedInOneGesture (parameter, parameter.getDefaultValue()); });
    if (typeValue != nullptr)
        menu.addItem ("Enter value...", std::move (typeValue));
}

void show (juce::PopupMenu& menu, juce::Component& control, juce::Point<float> position)
{
    const auto at = control.localPointToGlobal (position).roundToInt();
    // The menu opens asynchronously; the deletion check below dismisses it if the control goes
    // away first.
    menu.setLookAndFeel (&control.getLookAndFeel());
    // The control scales the menu as it is scaled; the menu opens at the click.
    menu.showMenuAsync (juce::PopupMenu::Options()
                            .withTargetComponent (&control)
                            .withTargetScreenArea ({ at.x, at.y, 1, 1 })
                            .withDeletionCheck (control));
}
} // namespace

void showParameterMenu (juce::Component& control, juce::RangedAudioParameter& parameter, juce::Point<float> position,
                        std::function<void()> typeValue)
{
    if (const auto* host = hostContextOf (control))
        if (const auto hostMenu = host->getContextMenuForParameter (&parameter))
        {
            // The host places its menu in the editor's own (window) coordinates.
            auto* editor = control.findParentComponentOfClass<juce::AudioProcessorEditor>();
            // The editor cannot be null here: a host context was found through it.
            hostMenu->showNativeMenu (editor->getLocalPoint (&control, position).roundToInt());
            return;
        }

    juce::PopupMenu menu;
    addOwnItems (menu, parameter, std::move (typeValue));
    show (menu, control, position);
}

void showParametersMenu (juce::Component& control, const juce::Array<juce::RangedAudioParameter*>& parameters,
                         juce::Point<float> position)
{
    const auto* host = hostContextOf (control);
    juce::PopupMenu menu;
    for (auto* parameter : parameters)
    {
        juce::PopupMenu sub;
        if (host != nullptr)
            if (const auto hostMenu = host->getContextMenuForParameter (parameter))
            {
                // Taken as a JUCE menu, not shown natively, so that it can become a submenu.
                sub = hostMenu->getEquivalentPopupMenu();
                sub.addSeparator();
            }
        // The empty function leaves out "Enter value...".
        addOwnItems (sub, *parameter, {});
        menu.addSubMenu (parameter->getName (64), sub);
    }
    show (menu, control, position);
}
} // namespace mirn
