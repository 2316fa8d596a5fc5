/*
 * Keeps a slider or a combo box and its parameter in step, in both directions. A parameter change
 * calls show(), which sets the control with a synchronous notification; this re-enters the
 * listener method, where the showing flag stops the value from being written back. A change by the
 * user arrives with the flag clear and goes to the parameter as a gesture. Parameter and control
 * are held by reference and must outlive the attachment.
 */
#include "ParameterAttachments.h"

namespace mirn
{
namespace
{
// The slider moves through the parameter's own range: its skew, its interval
// and its snapping.
juce::NormalisableRange<double> sliderRange (const juce::RangedAudioParameter& parameter)
{
    const auto range = parameter.getNormalisableRange();
    // The lambdas copy range, so they stay valid after this function returns.
    juce::NormalisableRange<double> mapped {
        (double) range.start, (double) range.end,
        [range] (double, double, double normalised) { return (double) range.convertFrom0to1 ((float) normalised); },
        [range] (double, double, double value) { return (double) range.convertTo0to1 ((float) value); },
        [range] (double, double, double value) { return (double) range.snapToLegalValue ((float) value); }
    };
    // The constructor that takes functions leaves these fields at their defaults; they are copied
    // for code that reads them directly.
    mapped.interval = range.interval;
    mapped.skew = range.skew;
    mapped.symmetricSkew = range.symmetricSkew;
    return mapped;
}
} // namespace

SliderAttachment::SliderAttachment (juce::RangedAudioParameter& p, juce::Slider& s)
    : parameter (p), slider (s), attachment (p, [this] (float) { show(); })
{
    slider.textFromValueFunction = [&p] (double value) { return p.getText (p.convertTo0to1 ((float) value), 0); };
    slider.setDoubleClickReturnValue (true, p.convertFrom0to1 (p.getDefaultValue()));
    slider.setNormalisableRange (sliderRange (p));

    show();
    // setValue() notifies only on a change, so a slider already at the parameter's value is told
    // here.
    slider.valueChanged();
    slider.addListener (this);
}

SliderAttachment::~SliderAttachment() { slider.removeListener (this); }

void SliderAttachment::show()
{
    const juce::ScopedValueSetter<bool> guard (showing, true);
    slider.setValue (parameter.convertFrom0to1 (parameter.getValue()), juce::sendNotificationSync);
}

void SliderAttachment::sliderValueChanged (juce::Slider*)
{
    if (! showing)
        attachment.setValueAsPartOfGesture ((float) slider.getValue());
}

void SliderAttachment::sliderDragStarted (juce::Slider*) { attachment.beginGesture(); }

void SliderAttachment::sliderDragEnded (juce::Slider*) { attachment.endGesture(); }

ComboBoxAttachment::ComboBoxAttachment (juce::RangedAudioParameter& p, juce::ComboBox& b)
    : parameter (p), box (b), attachment (p, [this] (float) { show(); })
{
    show();
    box.addListener (this);
}

ComboBoxAttachment::~ComboBoxAttachment() { box.removeListener (this); }

// Items stand for the parameter's steps from first to last.
void ComboBoxAttachment::show()
{
    // With 5 items a value of 0.5 gives 0.5 * 4 = 2, the third item.
    const int index = juce::roundToInt (parameter.getValue() * (float) (box.getNumItems() - 1));
    if (index == box.getSelectedItemIndex())
        return;
    const juce::ScopedValueSetter<bool> guard (showing, true);
    box.setSelectedItemIndex (index, juce::sendNotificationSync);
}

void ComboBoxAttachment::comboBoxChanged (juce::ComboBox*)
{
    if (showing)
        return;
    const int items = box.getNumItems();
    // The reverse of show(): index 3 of 5 items gives 3 / 4 = 0.75. The test avoids dividing by
    // zero for a single item.
    const float normalised = items > 1 ? (float) box.getSelectedItemIndex() / (float) (items - 1) : 0.0f;
    attachment.setValueAsCompleteGesture (parameter.convertFrom0to1 (normalised));
}
} // namespace mirn
