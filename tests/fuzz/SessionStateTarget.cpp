// Any bytes may arrive as a saved session. A refused block changes nothing; an
// accepted one leaves a processor whose own saved state loads back, and that
// plays finite audio.

#include "FuzzSupport.h"
#include "FuzzTargets.h"

namespace fuzz
{
int sessionState (const uint8_t* data, size_t size)
{
    auto& processor = startingProcessor();
    const auto before = sessionBytes (processor);
    const int serial = processor.soundSerial.load();

    processor.setStateInformation (data, (int) size);

    if (processor.soundSerial.load() == serial)
    {
        checkUnchanged (processor, before, serial);
        return 0;
    }

    const auto saved = sessionBytes (processor);
    auto reloaded = newProcessor();
    const int reloadedSerial = reloaded->soundSerial.load();
    reloaded->setStateInformation (saved.getData(), (int) saved.getSize());
    FUZZ_CHECK (reloaded->soundSerial.load() != reloadedSerial, "a state the processor saved was refused on reload");
    FUZZ_CHECK (parameterValues (*reloaded) == parameterValues (processor), "reloading a saved state changed parameters");

    playChecked (processor);
    return 0;
}
} // namespace fuzz
