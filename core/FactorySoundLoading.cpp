#include "MirnProcessor.h"
#include "library/FactorySounds.h"

void MirnProcessor::loadFactorySound (int index)
{
    if (index < 0 || index >= mirn::numFactorySounds)
        return;

    const auto& sound = mirn::factorySounds()[(size_t) index];
    const auto& table = mirn::soundParameters();

    // The output level belongs to the session, not to the sound.
    for (int i = 0; i < mirn::numSoundParameters; ++i)
        if (i != mirn::param::master)
            sequence.setParameterValue (table[(size_t) i].id, sound.values[(size_t) i]);

    if (echoSyncValue->load() != 0.0f)
        sequence.setParameterValue ("echoSync", 0.0f);

    setSoundIdentity (sound.name, index, sound.trimDb);
}

void MirnProcessor::loadRandomFactorySound()
{
    auto& random = juce::Random::getSystemRandom();
    const int n = mirn::numFactorySounds;
    const int current = factoryIndex.load();

    if (current < 0)
        loadFactorySound (random.nextInt (n));
    else
        loadFactorySound ((random.nextInt (n - 1) + current + 1) % n);
}
