#include "MirnProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter() { return new MirnProcessor(); }
