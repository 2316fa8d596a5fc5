#include "FiniteParameters.h"

#include <cmath>

namespace mirn
{
namespace
{
// The framework keeps each class's stored value, and the setValue that
// writes it, private: a subclass can neither call that setValue nor reach the
// value. Naming a private member in an explicit instantiation is exempt from
// access checking, so each instantiation of StoredValue below defines a
// function that returns the pointer to one class's stored value. setValue
// then does what the framework's own does: store, then call valueChanged.
template <typename Tag, typename Tag::Member member>
struct StoredValue
{
    friend constexpr typename Tag::Member storedValue (Tag) { return member; }
};

struct FloatValue
{
    using Member = std::atomic<float> juce::AudioParameterFloat::*;
    friend constexpr Member storedValue (FloatValue);
};
struct ChoiceValue
{
    using Member = std::atomic<float> juce::AudioParameterChoice::*;
    friend constexpr Member storedValue (ChoiceValue);
};
struct IntValue
{
    using Member = std::atomic<float> juce::AudioParameterInt::*;
    friend constexpr Member storedValue (IntValue);
};

template struct StoredValue<FloatValue, &juce::AudioParameterFloat::value>;
template struct StoredValue<ChoiceValue, &juce::AudioParameterChoice::value>;
template struct StoredValue<IntValue, &juce::AudioParameterInt::value>;
} // namespace

void FloatParameter::setValue (float newValue)
{
    if (! std::isfinite (newValue))
        return;
    this->*storedValue (FloatValue {}) = convertFrom0to1 (newValue);
    valueChanged (get());
}

void ChoiceParameter::setValue (float newValue)
{
    if (! std::isfinite (newValue))
        return;
    this->*storedValue (ChoiceValue {}) = convertFrom0to1 (newValue);
    valueChanged (getIndex());
}

void IntParameter::setValue (float newValue)
{
    if (! std::isfinite (newValue))
        return;
    this->*storedValue (IntValue {}) = convertFrom0to1 (newValue);
    valueChanged (get());
}
} // namespace mirn
