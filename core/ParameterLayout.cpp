#include "ParameterLayout.h"

#include "harmony/HarmonyEngine.h"
#include "sequencer/Sequence.h"
#include "common/SoundParameters.h"
#include "common/FiniteParameters.h"

namespace mirn
{
namespace
{
std::unique_ptr<FloatParameter> makeSoundParameter (const SoundParameter& row, int versionHint)
{
    return std::make_unique<FloatParameter> (
        juce::ParameterID { row.id, versionHint }, row.name,
        juce::NormalisableRange<float> (row.minimum, row.maximum, row.interval, row.skew), row.defaultValue,
        juce::AudioParameterFloatAttributes().withLabel (row.unit));
}
} // namespace

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    const auto& table = soundParameters();

    for (int i = 0; i < param::orbitDepth; ++i)
        layout.add (makeSoundParameter (table[(size_t) i], 1));

    HarmonyEngine::addParameters (layout);
    Sequence::addParameters (layout);

    juce::StringArray divisions;
    for (const auto& d : echoDivisions())
        divisions.add (d.text);
    layout.add (std::make_unique<ChoiceParameter> (juce::ParameterID { "echoSync", 3 }, "Echo clock division",
                                                   divisions, 0));

    layout.add (makeSoundParameter (table[(size_t) param::orbitDepth], 4));
    return layout;
}
} // namespace mirn
