/*
 * Loads a factory sound, chosen by index or at random, into the parameters and then records its
 * identity.
 */
#include "MirnProcessor.h"

#include "library/FactorySounds.h"

void MirnProcessor::loadFactorySound (int index)
{
    if (index < 0 || index >= mirn::numFactorySounds)
        return;

    const auto& factorySound = mirn::factorySounds()[(size_t) index];

    // The output level belongs to the session, not to the sound.
    for (int i = 0; i < mirn::numSoundParameters; ++i)
        if (i != mirn::param::master)
            sound.set (i, factorySound.values[(size_t) i]);

    // A synchronised echo would override the echoTime just loaded, so the echo returns to Free.
    if (echoSyncValue->load() != 0.0f)
        mirn::setInOneGesture (*parameters.getParameter ("echoSync"), 0.0f);

    setSoundIdentity (factorySound.name, index, factorySound.trimDb);
}

void MirnProcessor::loadRandomFactorySound()
{
    auto& random = juce::Random::getSystemRandom();
    const int n = mirn::numFactorySounds;
    const int current = factoryIndex.load();

    // Adding 1 to n - 1 steps past the current sound never lands on it again.
    if (current < 0)
        loadFactorySound (random.nextInt (n));
    else
        loadFactorySound ((random.nextInt (n - 1) + current + 1) % n);
}
