#pragma once

// The built-in pattern bank. Pattern 0 also supplies the defaults of the step
// and pattern parameters.

#include <juce_core/juce_core.h>

#include <array>

namespace mirn
{
constexpr int numPatternSteps = 32;
constexpr int numFactoryPatterns = 24;

// The five values of one step. The defaults are those of an unused step.
struct StepValues
{
    int pitch = 0;    // semitones from the pattern root
    int velocity = 0; // 0 is a rest
    int gate = 60;    // percent of each hit's slot
    int repeats = 1;  // hits inside the step
    int octave = 0;

    bool operator== (const StepValues&) const = default;
};

struct FactoryPattern
{
    juce::String name;
    int length;
    int division; // index into stepDivisions()
    int root;
    int swing;
    std::array<StepValues, numPatternSteps> steps;
};

// Built once on first use, never changed afterwards.
const std::array<FactoryPattern, numFactoryPatterns>& factoryPatterns();
} // namespace mirn
