#pragma once

// The framework's float, choice and integer parameters with one change: a
// normalised value that is not a finite number (NaN, +inf, -inf) leaves the
// parameter as it was. Hosts and plug-in wrappers call setValue directly, so
// the parameter itself is the one place where every such value passes; the
// framework would store NaN as it comes and clamp an infinity to an end of the
// range. Everything else (ranges, texts, defaults, notifications) is the
// framework's own. Any thread, like the framework's classes; no allocation.

#include <juce_audio_processors/juce_audio_processors.h>

namespace mirn
{
class FloatParameter : public juce::AudioParameterFloat
{
public:
    using juce::AudioParameterFloat::AudioParameterFloat;

private:
    void setValue (float newValue) override;
};

class ChoiceParameter : public juce::AudioParameterChoice
{
public:
    using juce::AudioParameterChoice::AudioParameterChoice;

private:
    void setValue (float newValue) override;
};

class IntParameter : public juce::AudioParameterInt
{
public:
    using juce::AudioParameterInt::AudioParameterInt;

private:
    void setValue (float newValue) override;
};
} // namespace mirn
