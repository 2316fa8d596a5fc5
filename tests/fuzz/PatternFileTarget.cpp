// Any bytes may sit in a pattern file. Opening a bad file changes no
// parameter; a good one leaves the clock alone, and the pattern it produced
// saves and opens again unchanged.

#include "FuzzSupport.h"
#include "FuzzTargets.h"

namespace fuzz
{
int patternFile (const uint8_t* data, size_t size)
{
    const auto file = scratchFile ("Fuzzed pattern.kx12seq");
    FUZZ_CHECK (file.replaceWithData (data, size), "could not write the input file");

    auto processor = newProcessor();
    auto& sequence = processor->sequence;
    const auto before = parameterValues (*processor);
    auto* clock = processor->parameters.getParameter ("seqClock");
    const float clockBefore = clock->getValue();

    if (! sequence.loadPattern (file))
    {
        FUZZ_CHECK (parameterValues (*processor) == before, "a refused pattern changed parameters");
        return 0;
    }

    FUZZ_CHECK (clock->getValue() == clockBefore, "opening a pattern changed the clock");
    const auto loaded = parameterValues (*processor);
    const auto copy = scratchFile ("Saved again.kx12seq");
    FUZZ_CHECK (sequence.savePattern (copy), "an opened pattern could not be saved");
    FUZZ_CHECK (sequence.loadPattern (copy), "a saved pattern could not be opened");
    FUZZ_CHECK (parameterValues (*processor) == loaded, "saving and opening a pattern changed it");
    return 0;
}
} // namespace fuzz
