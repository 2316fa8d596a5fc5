#include "ChoiceBox.h"

#include "ParameterMenu.h"

namespace mirn
{
namespace
{
constexpr float wheelNotch = 0.15f;           // less than one notch of a wheel on any system
constexpr juce::uint32 typingPauseMs = 1000;  // a longer pause starts a new search
} // namespace

// Letters typed while the list is open move the highlight to the first entry
// that starts with them; the same letter typed again moves to the next such
// entry. The menu's own keys (arrows, Return, Space, Escape) keep working.
class ChoiceBox::TypeAhead : public juce::KeyListener
{
public:
    ~TypeAhead() override { detach(); }

    void attachTo (juce::Component& menuWindow)
    {
        detach();
        window = &menuWindow;
        menuWindow.addKeyListener (this);
        typed.clear();
    }

    bool keyPressed (const juce::KeyPress& key, juce::Component*) override
    {
        const auto mods = key.getModifiers();
        const auto c = key.getTextCharacter();
        if (window == nullptr || mods.isCtrlDown() || mods.isAltDown() || mods.isCommandDown() || c < ' ')
            return false;

        const auto now = juce::Time::getMillisecondCounter();
        if (now - lastKeyTime > typingPauseMs)
            typed.clear();
        if (c == ' ' && typed.isEmpty())
            return false;   // Space chooses the highlighted entry
        typed += juce::String::charToString (c);
        lastKeyTime = now;

        if (auto* entry = findEntry())
            if (auto* handler = entry->getAccessibilityHandler())
                handler->getActions().invoke (juce::AccessibilityActionType::focus);
        return true;
    }

private:
    void detach()
    {
        if (window != nullptr)
            window->removeKeyListener (this);
        window = nullptr;
    }

    juce::Component* findEntry() const
    {
        juce::Array<juce::Component*> entries;
        for (auto* child : window->getChildren())
            if (auto* handler = child->getAccessibilityHandler(); handler != nullptr && handler->getRole() == juce::AccessibilityRole::menuItem)
                entries.add (child);

        const auto titleOf = [] (juce::Component* c) { return c->getAccessibilityHandler()->getTitle(); };
        for (auto* entry : entries)
            if (titleOf (entry).startsWithIgnoreCase (typed))
                return entry;

        // The same letter again ("mm" where no entry starts so) moves on to
        // the next entry that starts with it.
        const auto first = typed.substring (0, 1);
        if (typed.removeCharacters (first.toLowerCase() + first.toUpperCase()).isNotEmpty())
            return nullptr;
        juce::Array<juce::Component*> same;
        for (auto* entry : entries)
            if (titleOf (entry).startsWithIgnoreCase (first))
                same.add (entry);
        return same.isEmpty() ? nullptr : same[(typed.length() - 1) % same.size()];
    }

    juce::Component::SafePointer<juce::Component> window;
    juce::String typed;
    juce::uint32 lastKeyTime = 0;
};

ChoiceBox::ChoiceBox (const juce::String& name) : juce::ComboBox (name), typeAhead (std::make_unique<TypeAhead>()) {}

ChoiceBox::~ChoiceBox() = default;

void ChoiceBox::attach (juce::RangedAudioParameter& parameter)
{
    attachment.reset();
    menuParameter = &parameter;
    attachment = std::make_unique<mirn::ComboBoxAttachment> (parameter, *this);
}

void ChoiceBox::moveSelection (int places)
{
    const int last = getNumItems() - 1;
    if (last < 0)
        return;
    const int current = getSelectedItemIndex();
    const int direction = places < 0 ? -1 : 1;
    const int target = juce::jlimit (0, last, current + places);
    const auto select = [this] (int i)
    {
        if (! isItemEnabled (getItemId (i)))
            return false;
        setSelectedItemIndex (i);
        return true;
    };

    // A disabled entry is passed over: on towards the end the move goes to,
    // else back towards where it started.
    for (int i = target; i >= 0 && i <= last; i += direction)
        if (i == current || select (i))
            return;
    for (int i = target - direction; i != current && i >= 0 && i <= last; i -= direction)
        if (select (i))
            return;
}

void ChoiceBox::lookAndFeelChanged()
{
    juce::ComboBox::lookAndFeelChanged();
    // The new text label takes its tooltip from the old one, which may have
    // been showing a shortened text's whole; the box's own tooltip is kept here.
    setTooltip (juce::SettableTooltipClient::getTooltip());
}

//==============================================================================
void ChoiceBox::showPopup()
{
    juce::ComboBox::showPopup();

    // The menu is the topmost modal window once it is open.
    if (auto* menu = juce::ModalComponentManager::getInstance()->getModalComponent (0); menu != nullptr && menu != this)
        typeAhead->attachTo (*menu);
}

bool ChoiceBox::keyPressed (const juce::KeyPress& key)
{
    // The open list passes on the keys it does not use (left and right); the
    // choice is the list's to make then.
    const auto mods = key.getModifiers();
    if (isPopupActive() || mods.isCtrlDown() || mods.isAltDown() || mods.isCommandDown())
        return false;

    const int code = key.getKeyCode();
    const int page = juce::jmax (1, juce::roundToInt (getNumItems() / 10.0));

    if (code == juce::KeyPress::returnKey || code == juce::KeyPress::spaceKey)
        showPopup();
    else if (code == juce::KeyPress::upKey || code == juce::KeyPress::leftKey)
        moveSelection (-1);
    else if (code == juce::KeyPress::downKey || code == juce::KeyPress::rightKey)
        moveSelection (1);
    else if (code == juce::KeyPress::pageUpKey)
        moveSelection (-page);
    else if (code == juce::KeyPress::pageDownKey)
        moveSelection (page);
    else if (code == juce::KeyPress::homeKey)
        moveSelection (-getNumItems());
    else if (code == juce::KeyPress::endKey)
        moveSelection (getNumItems());
    else
        return false;

    return true;
}

void ChoiceBox::mouseDown (const juce::MouseEvent& e)
{
    if (e.mods.isPopupMenu())
    {
        if (menuParameter != nullptr && isEnabled())
            showParameterMenu (*this, *menuParameter, e.getEventRelativeTo (this).position);
        return;
    }
    juce::ComboBox::mouseDown (e);
}

void ChoiceBox::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The box's label passes the wheel on to the box as well; take it once.
    if (e.eventComponent != this || ! isEnabled() || isPopupActive() || wheel.deltaY == 0.0f)
        return;

    // Each notch steps one choice; a touchpad's small movements add up to one.
    if ((wheelTravel < 0.0f) != (wheel.deltaY < 0.0f))
        wheelTravel = 0.0f;
    wheelTravel += wheel.deltaY;
    if (std::abs (wheelTravel) >= wheelNotch)
    {
        moveSelection (wheelTravel > 0.0f ? -1 : 1);
        wheelTravel = 0.0f;
    }
}
} // namespace mirn
