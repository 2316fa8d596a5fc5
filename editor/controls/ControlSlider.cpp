/*
 * Turns mouse and keyboard input into moves along the slider's travel, a proportion from 0 to 1,
 * and lets the framework map that to a value. A press sets the starting proportion and each drag
 * event adds to it, so mouseDrag relies on mouseDown having run. Keys lead to single-gesture
 * changes or to the value box, a child label looked up afresh because the framework replaces it.
 * The focus callbacks share one flag that decides whether the ring is painted.
 */
#include "ControlSlider.h"

#include "ParameterMenu.h"
#include "TypedValue.h"
#include "editor/Palette.h"

namespace mirn
{
namespace
{
constexpr double arrowStep = 0.01, fineArrowStep = 0.001, pageStep = 0.1;

bool startsTypedValue (juce::juce_wchar c)
{
    return juce::CharacterFunctions::isDigit (c) || c == '-' || c == '+' || c == '.' || c == ',';
}
} // namespace

ControlSlider::ControlSlider()
{
    setWantsKeyboardFocus (true);
    // The value box inside is no Tab stop of its own: Return or a digit opens it.
    setFocusContainerType (FocusContainerType::keyboardFocusContainer);
}

ControlSlider::~ControlSlider() = default;

void ControlSlider::attach (juce::RangedAudioParameter& target, const juce::String& unitText)
{
    // The old attachment goes first; assigning over it would build the new one while both hold the
    // slider.
    attachment.reset();
    parameter = &target;
    unit = unitText;
    // Built before the text reader below is set, so that reader replaces any that the attachment
    // installs.
    attachment = std::make_unique<SliderAttachment> (target, *this);

    // Text that does not read as a value in this unit leaves the value as it is.
    valueFromTextFunction = [this] (const juce::String& text)
    {
        const auto typed = parseTypedValue (text, unit);
        return typed ? *typed : getValue();
    };
}

juce::Label* ControlSlider::valueBox() const
{
    for (auto* child : getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return label;
    return nullptr;
}

void ControlSlider::openValueBox (const juce::String& startText)
{
    auto* box = valueBox();
    if (box == nullptr || ! isTextBoxEditable() || ! isEnabled())
        return;

    showTextBox();
    if (auto* editor = box->getCurrentTextEditor(); editor != nullptr && startText.isNotEmpty())
        editor->insertTextAtCaret (startText);   // replaces the selected value text
}

void ControlSlider::lookAndFeelChanged()
{
    // The base call rebuilds the value label, so the hook has to be put on the new one afterwards.
    juce::Slider::lookAndFeelChanged();

    // After Return or Escape in the value box the keys belong to the slider again.
    if (auto* box = valueBox())
        box->onEditorHide = [this, box]
        {
            // The hook runs while the editor still exists: after Return or Escape it still has the
            // focus, inside the box.
            auto* focused = juce::Component::getCurrentlyFocusedComponent();
            if (focused == nullptr || ! box->isParentOf (focused))
                return;   // the box closed because the focus went elsewhere
            // Deferred until the editor has closed; the slider may be deleted or hidden by then,
            // hence the checks.
            juce::MessageManager::callAsync ([slider = SafePointer<ControlSlider> (this)]
            {
                if (slider != nullptr && slider->isShowing())
                    slider->grabKeyboardFocus();
            });
        };
}

//==============================================================================
void ControlSlider::mouseDown (const juce::MouseEvent& e)
{
    if (e.mods.isPopupMenu())
    {
        if (parameter != nullptr && isEnabled())
            showParameterMenu (*this, *parameter, e.position,
                               isTextBoxEditable() ? std::function<void()> ([this] { openValueBox(); }) : nullptr);
        return;
    }

    // A Shift-press starts a fine move where the value is, without the jump
    // of a linear slider's thumb to the pointer.
    const bool keepThumb = e.mods.isShiftDown() && ! isRotary();
    if (keepThumb)
        setSliderSnapsToMousePosition (false);
    juce::Slider::mouseDown (e);
    if (keepThumb)
        setSliderSnapsToMousePosition (true);

    // Read after the base call, which may have moved the thumb to the pointer; an earlier reading
    // would undo that jump on the first drag.
    dragProportion = valueToProportionOfLength (getValue());
    lastDragPosition = e.position;
}

void ControlSlider::mouseDrag (const juce::MouseEvent& e)
{
    // The framework marks a drag that changes the value; anything else
    // (another button, an Alt-click to the default) moves nothing.
    if (getThumbBeingDragged() != 0 || ! isEnabled())
        return;

    const auto moved = e.position - lastDragPosition;
    lastDragPosition = e.position;
    // Screen y grows downwards, so upward movement counts as positive. A knob adds both axes: 30
    // right and 20 up give 30 - (-20) = 50.
    const double distance = isHorizontal() ? moved.x : isVertical() ? -moved.y : moved.x - moved.y;
    const double speed = e.mods.isShiftDown() ? fineDragFactor : 1.0;

    // With an extent of 250, a distance of 50 adds 0.2, or 0.02 with Shift. Overshoot past an end
    // is not stored, so turning back moves the value at once.
    dragProportion = juce::jlimit (0.0, 1.0, dragProportion + distance * speed / dragExtent());
    setValue (proportionOfLengthToValue (dragProportion), juce::sendNotificationSync);
}

double ControlSlider::dragExtent() const
{
    if (isRotary())
        return juce::jmax (1, getMouseDragSensitivity());
    // On a vertical slider the maximum lies at the smaller y, hence the absolute value. The floor
    // of 1 keeps mouseDrag from dividing by zero on a track without length.
    return juce::jmax (1.0f, std::abs (getPositionOfValue (getMaximum()) - getPositionOfValue (getMinimum())));
}

//==============================================================================
bool ControlSlider::keyPressed (const juce::KeyPress& key)
{
    const auto mods = key.getModifiers();
    if (mods.isCtrlDown() || mods.isAltDown() || mods.isCommandDown())
        return false;

    const int code = key.getKeyCode();
    const double arrow = mods.isShiftDown() ? fineArrowStep : arrowStep;

    if (code == juce::KeyPress::upKey || code == juce::KeyPress::rightKey)
        step (arrow);
    else if (code == juce::KeyPress::downKey || code == juce::KeyPress::leftKey)
        step (-arrow);
    else if (code == juce::KeyPress::pageUpKey)
        step (pageStep);
    else if (code == juce::KeyPress::pageDownKey)
        step (-pageStep);
    else if (code == juce::KeyPress::homeKey)
        setInOneGesture (getMinimum());
    else if (code == juce::KeyPress::endKey)
        setInOneGesture (getMaximum());
    else if (code == juce::KeyPress::returnKey && isTextBoxEditable())
        openValueBox();
    else if (startsTypedValue (key.getTextCharacter()) && isTextBoxEditable())
        openValueBox (juce::String::charToString (key.getTextCharacter()));
    else
        return false;

    // Reached only for a key that was used, so a slider focused by a click gains its ring here.
    showFocusRing (true);
    return true;
}

void ControlSlider::step (double proportion)
{
    const double from = getValue();
    const ScopedDragNotification gesture (*this);
    setValue (proportionOfLengthToValue (juce::jlimit (0.0, 1.0, valueToProportionOfLength (from) + proportion)),
              juce::sendNotificationSync);
    // With range 0 to 10 and interval 1, an arrow key at 5 asks for 5.1, which snaps back to 5;
    // this second try gives 6. At an end the framework clips it, and an interval of 0 needs no
    // second try.
    if (getValue() == from && getInterval() > 0.0)
        setValue (from + (proportion > 0.0 ? getInterval() : -getInterval()), juce::sendNotificationSync);
}

void ControlSlider::setInOneGesture (double value)
{
    const ScopedDragNotification gesture (*this);
    setValue (value, juce::sendNotificationSync);
}

void ControlSlider::focusGained (FocusChangeType cause) { showFocusRing (cause != focusChangedByMouseClick); }

// Can only keep or clear the ring, never switch it on.
void ControlSlider::focusLost (FocusChangeType)
{
    // The value box taking the keys keeps the ring of the slider it belongs to.
    showFocusRing (focusRing && hasKeyboardFocus (true));
}

// Covers the focus leaving from the value box, when the slider itself no longer had it and
// focusLost is not called.
void ControlSlider::focusOfChildComponentChanged (FocusChangeType cause)
{
    juce::Slider::focusOfChildComponentChanged (cause);
    if (! hasKeyboardFocus (true))
        showFocusRing (false);
}

void ControlSlider::showFocusRing (bool show)
{
    if (show == focusRing)
        return;
    focusRing = show;
    repaint();
}

void ControlSlider::paintOverChildren (juce::Graphics& g)
{
    if (! focusRing)
        return;
    g.setColour (palette::blue);
    // The inset of 0.75 exceeds half the line's 1.2 width, so the stroke is not clipped at the
    // edges.
    g.drawRoundedRectangle (getLocalBounds().toFloat().reduced (0.75f), 6.0f, 1.2f);
}
} // namespace mirn
