// Any bytes may sit in a pattern file: a bad one changes nothing, a good one
// leaves the clock alone and saves and opens again unchanged.

#include "FuzzSupport.h"
#include "FuzzTargets.h"

namespace fuzz
{
int patternFile (const uint8_t* data, size_t size)
{
    static const ParameterFile format {
        ".kx12seq",
        [] (MirnProcessor& p, const juce::File& f) { return p.sequence.loadPattern (f); },
        [] (MirnProcessor& p, const juce::File& f) { return p.sequence.savePattern (f); },
        { "seqClock" },
    };
    checkParameterFile (data, size, format);
    return 0;
}
} // namespace fuzz
