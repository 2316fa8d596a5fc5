/*
 * Builds one ordered list of parameter descriptions and derives both the host's layout and a
 * lookup by id from it. The list and the lookup are function-local statics, each filled on its
 * first use, and building the lookup builds the list first if needed.
 */
#include "ParameterLayout.h"

#include "common/SoundParameters.h"
#include "harmony/HarmonyEngine.h"
#include "sequencer/Sequence.h"

#include <map>

namespace mirn
{
const ParameterInfos& parameterTable()
{
    static const ParameterInfos table = []
    {
        ParameterInfos rows;
        for (int row = 0; row < param::orbitDepth; ++row)
            rows.push_back (soundParameterInfo (row));
        HarmonyEngine::describeParameters (rows);
        Sequence::describeParameters (rows);
        rows.push_back (echoSyncInfo());
        // "orbitDepth", and any row the table gains after it, come last.
        for (int row = param::orbitDepth; row < numSoundParameters; ++row)
            rows.push_back (soundParameterInfo (row));
        return rows;
    }();
    return table;
}

const ParameterInfo* findParameterInfo (const juce::String& id)
{
    // The map points into the static table rather than copying rows; the pointers stay valid
    // because that table is const once built. If two rows shared an id, emplace would keep the
    // first.
    static const std::map<juce::String, const ParameterInfo*> byId = []
    {
        std::map<juce::String, const ParameterInfo*> rows;
        for (const auto& info : parameterTable())
            rows.emplace (info.id, &info);
        return rows;
    }();
    const auto found = byId.find (id);
    return found != byId.end() ? found->second : nullptr;
}

juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    addParameters (layout, parameterTable());
    return layout;
}
} // namespace mirn
