// Any bytes may sit in a sound file. Opening a bad file changes nothing; a
// good one becomes the user sound of that name, keeps the output level and
// the step pattern, and plays finite audio.

#include "FuzzSupport.h"
#include "FuzzTargets.h"

namespace fuzz
{
namespace
{
// Output level and step pattern: what opening a sound must never change.
std::vector<float> sessionOnlyValues (MirnProcessor& processor)
{
    std::vector<float> values;
    for (auto* parameter : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        if (ranged == nullptr)
            continue;
        const auto& id = ranged->getParameterID();
        if (id == "master" || id.startsWith ("seq") || id.startsWith ("step"))
            values.push_back (ranged->getValue());
    }
    return values;
}
} // namespace

int soundFile (const uint8_t* data, size_t size)
{
    const auto file = scratchFile ("Fuzzed Sound.kx12");
    FUZZ_CHECK (file.replaceWithData (data, size), "could not write the input file");

    auto& processor = startingProcessor();
    const auto before = sessionBytes (processor);
    const auto kept = sessionOnlyValues (processor);
    const int serial = processor.soundSerial.load();

    if (! processor.loadSoundFile (file))
    {
        checkUnchanged (processor, before, serial);
        return 0;
    }

    FUZZ_CHECK (processor.soundSerial.load() == serial + 1, "an opened sound should count as one sound change");
    FUZZ_CHECK (processor.currentSoundName() == "Fuzzed Sound", "an opened sound takes the file's name");
    FUZZ_CHECK (processor.factoryIndex.load() == -1, "an opened sound is a user sound");
    FUZZ_CHECK (sessionOnlyValues (processor) == kept, "opening a sound changed the output level or the pattern");
    playChecked (processor);
    return 0;
}
} // namespace fuzz
