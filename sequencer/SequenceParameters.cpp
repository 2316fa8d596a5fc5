/*
 * Defines the sequencer's parameters and translates between their ids, their integer handles and
 * the pattern values. Handles put the six settings first and then five fields for each step, and
 * handleId turns a handle into the id that the parameter view is built with. Reads and writes of
 * settings and steps go through these handles. Factory patterns supply the defaults, can be loaded
 * into the parameters, and can be recognised from the current values.
 */
#include "Sequence.h"
#include "StepTiming.h"

#include "common/UserFolders.h"

namespace mirn
{
namespace
{
constexpr auto group = ParameterGroup::sequencer;
constexpr auto edition = LayoutEdition::sequencer;

// Indexed by Setting, so the order must follow that enum.
constexpr const char* settingIds[] = {
    "seqClock", "seqTempo", "seqDivision", "seqLength", "seqRoot", "seqSwing",
};

struct StepFieldRow
{
    const char* name;
    int minimum;
    int maximum;
};

// Indexed by StepField. The names become part of the parameter ids, so changing one breaks lookups
// in states saved under the old id.
constexpr StepFieldRow stepFields[] = {
    { "pitch", -24, 24 },
    { "velocity", 0, 127 },
    { "gate", 5, 99 },
    { "repeats", 1, 4 },
    { "octave", -9, 9 },
};

// These catch a missing or extra row, but not two rows in the wrong order.
static_assert (std::size (settingIds) == Sequence::numSettings);
static_assert (std::size (stepFields) == Sequence::numStepFields);

int fieldOf (const StepValues& step, int field) noexcept
{
    // Listed in StepField order, which differs from a plain reading of the struct only if the enum
    // is reordered.
    const int values[Sequence::numStepFields] = { step.pitch, step.velocity, step.gate, step.repeats, step.octave };
    return values[field];
}

ParameterInfo makeIntParameter (const juce::String& id, const juce::String& name, int minimum, int maximum,
                                int defaultValue)
{
    return integerParameter (id, name, group, edition, minimum, maximum, defaultValue);
}

ParameterInfo makeStepParameter (int step, int field)
{
    const auto& row = stepFields[field];
    // Step defaults come from the first factory pattern, as do length, root and swing below, so
    // editing that pattern also changes the parameter defaults.
    const auto& defaults = factoryPatterns()[0].steps[(size_t) step];
    return makeIntParameter (Sequence::stepParameterId (step, field),
                             "Step " + juce::String (step + 1) + " " + row.name, row.minimum, row.maximum,
                             fieldOf (defaults, field));
}
} // namespace

void Sequence::describeParameters (ParameterInfos& infos)
{
    const auto& first = factoryPatterns()[0];

    infos.push_back (choiceParameter (settingIds[clockSetting], "Sequence clock", group, edition,
                                      juce::StringArray { "Off", "Internal", "Host" }, 0));
    infos.push_back (realParameter (settingIds[tempoSetting], "Internal tempo", group, edition, 30.0f, 240.0f, 96.0f,
                                    0.1f, 1.0f));
    // The default is an index into stepDivisions: entry 2 is "1/16". Reordering that table would
    // change the meaning of stored values.
    infos.push_back (choiceParameter (settingIds[divisionSetting], "Step division", group, edition, divisionNames(), 2));
    infos.push_back (makeIntParameter (settingIds[lengthSetting], "Pattern length", 1, numPatternSteps, first.length));
    infos.push_back (makeIntParameter (settingIds[rootSetting], "Pattern root", 0, 127, first.root));
    infos.push_back (makeIntParameter (settingIds[swingSetting], "Pattern swing", 0, 65, first.swing));

    // Relies on octaveField being the last field, so that this loop covers the four before it.
    for (int step = 0; step < numPatternSteps; ++step)
        for (int field = pitchField; field < octaveField; ++field)
            infos.push_back (makeStepParameter (step, field));

    // The octaves follow all other step fields here, although a handle places each octave beside
    // its step's pitch. Host order and handle order are therefore different and must not be mixed.
    for (int step = 0; step < numPatternSteps; ++step)
        infos.push_back (makeStepParameter (step, octaveField));
}

juce::StringArray Sequence::divisionNames()
{
    juce::StringArray names;
    for (const auto& division : stepDivisions)
        names.add (division.label);
    return names;
}

juce::String Sequence::settingParameterId (int setting) { return settingIds[setting]; }

juce::String Sequence::stepParameterId (int step, int field)
{
    return "step" + juce::String (step + 1) + stepFields[field].name;
}

juce::File Sequence::patternFolder() { return userSubfolder ("Patterns"); }
juce::File Sequence::clipFolder() { return userSubfolder ("MIDI Clips"); }

juce::String Sequence::handleId (int handle)
{
    if (handle < numSettings)
        return settingParameterId (handle);
    // The inverse of stepHandle. Handle 28 gives (28 - 6) / 5 = step 4, and 28 - 26 = field 2,
    // hence "step5gate".
    const int step = (handle - numSettings) / numStepFields;
    return stepParameterId (step, handle - stepHandle (step, 0));
}

Sequence::Sequence (juce::AudioProcessorValueTreeState& tree) : parameters (tree, handleId) {}

PatternGrid Sequence::readGrid() const noexcept
{
    // Swing is stored in percent and becomes a share of a step, so 65 gives 0.65. The length is
    // kept at 1 or more because patternStep takes a remainder by it.
    return { beatsPerStep (readInt (divisionSetting)), readInt (swingSetting) / 100.0,
             juce::jlimit (1, numPatternSteps, readInt (lengthSetting)), readInt (rootSetting) };
}

StepValues Sequence::readStep (int step) const noexcept
{
    return { readInt (stepHandle (step, pitchField)), readInt (stepHandle (step, velocityField)),
             readInt (stepHandle (step, gateField)), readInt (stepHandle (step, repeatsField)),
             readInt (stepHandle (step, octaveField)) };
}

void Sequence::setHandleValue (int handle, float plainValue) { parameters.set (handle, plainValue); }

void Sequence::setParameterValue (const juce::String& id, float plainValue)
{
    // A negative handle means the id is not one of the sequencer's, and the call does nothing.
    if (const int handle = parameters.indexOf (id); handle >= 0)
        setHandleValue (handle, plainValue);
}

void Sequence::loadFactoryPattern (int index)
{
    if (index < 0 || index >= numFactoryPatterns)
        return;

    const auto& pattern = factoryPatterns()[(size_t) index];
    // Keys still waiting in their slots belong to the old pattern; left there, the next
    // applyRecordedKeys would write them over the loaded steps.
    clearRecordedKeys();
    setHandleValue (lengthSetting, (float) pattern.length);
    setHandleValue (divisionSetting, (float) pattern.division);
    setHandleValue (rootSetting, (float) pattern.root);
    setHandleValue (swingSetting, (float) pattern.swing);

    // All 32 steps are written, including those beyond the pattern's length, because
    // findFactoryPattern compares them all.
    for (int step = 0; step < numPatternSteps; ++step)
        for (int field = 0; field < numStepFields; ++field)
            setHandleValue (stepHandle (step, field), (float) fieldOf (pattern.steps[(size_t) step], field));
}

int Sequence::findFactoryPattern() const
{
    auto sameStep = [] (const StepValues& a, const StepValues& b)
    {
        // Pitch and octave are compared as one sum, since pitch 12 in octave 0 and pitch 0 in
        // octave 1 play the same note.
        return a.pitch + 12 * a.octave == b.pitch + 12 * b.octave && a.velocity == b.velocity && a.gate == b.gate
               && a.repeats == b.repeats;
    };

    const auto& bank = factoryPatterns();
    for (int index = 0; index < numFactoryPatterns; ++index)
    {
        const auto& pattern = bank[(size_t) index];
        if (pattern.length != readInt (lengthSetting) || pattern.division != readInt (divisionSetting)
            || pattern.root != readInt (rootSetting) || pattern.swing != readInt (swingSetting))
            continue;

        bool same = true;
        // Stops at the first step that differs. If two factory patterns are equal, the lower index
        // is returned.
        for (int step = 0; step < numPatternSteps && same; ++step)
            same = sameStep (pattern.steps[(size_t) step], readStep (step));
        if (same)
            return index;
    }
    return -1;
}
} // namespace mirn
