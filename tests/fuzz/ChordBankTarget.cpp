// Any bytes may sit in a chord bank file: a bad one changes nothing, a good
// one leaves the play mode and the on-screen keyboard alone and saves and
// opens again unchanged.

#include "FuzzSupport.h"
#include "FuzzTargets.h"

namespace fuzz
{
int chordBankFile (const uint8_t* data, size_t size)
{
    static const ParameterFile format {
        ".kx12bank",
        [] (MirnProcessor& p, const juce::File& f) { return p.harmony.readBank (f); },
        [] (MirnProcessor& p, const juce::File& f) { return p.harmony.writeBank (f); },
        { "playMode", "keyboardKeys", "keyboardOctave" },
    };
    checkParameterFile (data, size, format);
    return 0;
}
} // namespace fuzz
