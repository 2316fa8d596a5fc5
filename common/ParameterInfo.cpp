/*
 * Builds descriptive rows and turns them into the framework's parameter objects. The three row
 * functions store numbers as floats whatever the kind, and makeParameter() casts them back to int
 * for choices and integers. The sound table and the echo's divisions go through the same row
 * functions, and addParameters() puts finished rows into a layout in the order given.
 */
#include "ParameterInfo.h"

#include "FiniteParameters.h"
#include "SoundParameters.h"

namespace mirn
{
ParameterInfo realParameter (juce::String id, juce::String name, ParameterGroup group, LayoutEdition edition,
                             float minimum, float maximum, float defaultValue, float interval, float skew,
                             juce::String unit)
{
    return { .id = std::move (id), .name = std::move (name), .group = group, .introducedIn = edition,
             .kind = ParameterInfo::Kind::real, .minimum = minimum, .maximum = maximum, .defaultValue = defaultValue,
             .interval = interval, .skew = skew, .unit = std::move (unit), .choices = {} };
}

ParameterInfo choiceParameter (juce::String id, juce::String name, ParameterGroup group, LayoutEdition edition,
                               juce::StringArray choices, int defaultIndex)
{
    // Indices count from 0, so three choices give the range 0..2. The size is read here, before
    // choices is moved into the row.
    const float last = (float) (choices.size() - 1);
    return { .id = std::move (id), .name = std::move (name), .group = group, .introducedIn = edition,
             .kind = ParameterInfo::Kind::choice, .minimum = 0.0f, .maximum = last,
             .defaultValue = (float) defaultIndex, .interval = 1.0f, .skew = 1.0f, .unit = {},
             .choices = std::move (choices) };
}

ParameterInfo integerParameter (juce::String id, juce::String name, ParameterGroup group, LayoutEdition edition,
                                int minimum, int maximum, int defaultValue)
{
    // Interval and skew only complete the row: for an integer, makeParameter() passes on just the
    // range and the default.
    return { .id = std::move (id), .name = std::move (name), .group = group, .introducedIn = edition,
             .kind = ParameterInfo::Kind::integer, .minimum = (float) minimum, .maximum = (float) maximum,
             .defaultValue = (float) defaultValue, .interval = 1.0f, .skew = 1.0f, .unit = {}, .choices = {} };
}

std::unique_ptr<juce::RangedAudioParameter> makeParameter (const ParameterInfo& info)
{
    // A row of the sequencer edition, for example, gets the hint 3.
    const juce::ParameterID id { info.id, info.versionHint() };
    switch (info.kind)
    {
        case ParameterInfo::Kind::real:
            return std::make_unique<FloatParameter> (
                id, info.name, juce::NormalisableRange<float> (info.minimum, info.maximum, info.interval, info.skew),
                info.defaultValue, juce::AudioParameterFloatAttributes().withLabel (info.unit));
        case ParameterInfo::Kind::choice:
            return std::make_unique<ChoiceParameter> (id, info.name, info.choices, (int) info.defaultValue);
        case ParameterInfo::Kind::integer:
            return std::make_unique<IntParameter> (id, info.name, (int) info.minimum, (int) info.maximum,
                                                   (int) info.defaultValue);
    }
    // Reached only if kind holds none of the three enumerators; the result is then a null pointer.
    return {};
}

void addParameters (juce::AudioProcessorValueTreeState::ParameterLayout& layout, const ParameterInfos& infos)
{
    for (const auto& info : infos)
        layout.add (makeParameter (info));
}

ParameterInfo soundParameterInfo (int row)
{
    // The row number has to be a valid index of the sound table.
    const auto& r = soundParameters()[(size_t) row];
    return realParameter (r.id, r.name, ParameterGroup::sound, r.edition, r.minimum, r.maximum, r.defaultValue,
                          r.interval, r.skew, r.unit);
}

ParameterInfo echoSyncInfo()
{
    juce::StringArray divisions;
    for (const auto& d : echoDivisions())
        divisions.add (d.text);
    // It sits in the sound group yet came with the sequencer edition: isPattern() is false for it,
    // and mayBeMissingFrom() is true for version 2 but false for version 3. Default 0 picks the
    // first entry of echoDivisions().
    return choiceParameter ("echoSync", "Echo clock division", ParameterGroup::sound, LayoutEdition::sequencer,
                            divisions, 0);
}
} // namespace mirn
