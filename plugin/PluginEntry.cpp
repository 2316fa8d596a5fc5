// The plug-in formats' entry point: a processor that opens the instrument's editor.

#include "core/MirnProcessor.h"
#include "editor/MirnEditor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new MirnProcessor ([] (MirnProcessor& processor) { return new MirnEditor (processor); });
}
