#include "ParameterGesture.h"

namespace mirn
{
void setInOneGesture (juce::RangedAudioParameter& parameter, float plainValue)
{
    setNormalisedInOneGesture (parameter, parameter.convertTo0to1 (plainValue));
}

void setNormalisedInOneGesture (juce::AudioProcessorParameter& parameter, float normalisedValue)
{
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, normalisedValue));
    parameter.endChangeGesture();
}

ParameterDrag::~ParameterDrag() { end(); }

void ParameterDrag::begin (juce::RangedAudioParameter& parameter)
{
    end();
    target = &parameter;
    target->beginChangeGesture();
}

void ParameterDrag::setPlain (float plainValue)
{
    if (target != nullptr)
        setNormalised (target->convertTo0to1 (plainValue));
}

void ParameterDrag::setNormalised (float normalisedValue)
{
    if (target != nullptr)
        target->setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, normalisedValue));
}

void ParameterDrag::end()
{
    if (target != nullptr)
        target->endChangeGesture();
    target = nullptr;
}
} // namespace mirn
