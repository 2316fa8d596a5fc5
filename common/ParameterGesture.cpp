/*
 * Sends finite values, clamped to 0..1, to the host between a begin and an end call, either in one
 * go or across a drag that remembers its parameter by pointer.
 */
#include "ParameterGesture.h"

#include <cmath>

namespace mirn
{
void setInOneGesture (juce::RangedAudioParameter& parameter, float plainValue)
{
    // The range would turn an infinity into one of its ends.
    if (std::isfinite (plainValue))
        setNormalisedInOneGesture (parameter, parameter.convertTo0to1 (plainValue));
}

void setNormalisedInOneGesture (juce::AudioProcessorParameter& parameter, float normalisedValue)
{
    // Tested before the gesture opens, so a refused value leaves no empty gesture; jlimit alone
    // would let NaN through.
    if (! std::isfinite (normalisedValue))
        return;
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, normalisedValue));
    parameter.endChangeGesture();
}

ParameterDrag::~ParameterDrag() { end(); }

void ParameterDrag::begin (juce::RangedAudioParameter& parameter)
{
    // Closes a gesture still open on the earlier parameter, which would otherwise lose its end
    // call.
    end();
    target = &parameter;
    target->beginChangeGesture();
}

void ParameterDrag::setPlain (float plainValue)
{
    if (target != nullptr && std::isfinite (plainValue))
        setNormalised (target->convertTo0to1 (plainValue));
}

void ParameterDrag::setNormalised (float normalisedValue)
{
    if (target != nullptr && std::isfinite (normalisedValue))
        target->setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, normalisedValue));
}

void ParameterDrag::end()
{
    if (target != nullptr)
        target->endChangeGesture();
    // With no target, a repeated end() or the destructor sends nothing.
    target = nullptr;
}
} // namespace mirn
