/*
 * Reads a plug-in's program names straight from its VST3 component: a visitor sent through
 * getExtensions walks the component's program lists and gathers the names into one flat list,
 * which stays empty if the component or its unit interface is missing.
 */
#include "Vst3Programs.h"

#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <juce_audio_processors/format_types/juce_VST3Headers.h>

namespace
{
struct ProgramLister : public juce::ExtensionsVisitor
{
    juce::StringArray names;

    void visitVST3Client (const VST3Client& client) override
    {
        auto* component = client.getIComponentPtr();
        if (component == nullptr)
            return;

        Steinberg::Vst::IUnitInfo* units = nullptr;
        if (component->queryInterface (Steinberg::Vst::IUnitInfo::iid, (void**) &units) != Steinberg::kResultOk || units == nullptr)
            return;

        for (Steinberg::int32 list = 0; list < units->getProgramListCount(); ++list)
        {
            Steinberg::Vst::ProgramListInfo info {};
            // A list that can't be read is skipped, and the others still count.
            if (units->getProgramListInfo (list, info) != Steinberg::kResultOk)
                continue;
            for (Steinberg::int32 program = 0; program < info.programCount; ++program)
            {
                Steinberg::Vst::String128 name {};
                if (units->getProgramName (info.id, program, name) == Steinberg::kResultOk)
                    names.add (juce::String (juce::CharPointer_UTF16 ((const juce::CharPointer_UTF16::CharType*) name)));
            }
        }
        // queryInterface handed over a counted reference, so it is given back here, after the last
        // use of units.
        units->release();
    }
};
} // namespace

juce::StringArray vst3ProgramNames (juce::AudioPluginInstance& instance)
{
    ProgramLister lister;
    instance.getExtensions (lister);
    return lister.names;
}
