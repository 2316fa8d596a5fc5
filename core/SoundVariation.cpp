#include "MirnProcessor.h"

namespace
{
const juce::String evolvedSuffix (" / Evolved");

// Folds a value that overshot 0..1 back inside, as a ball off a wall.
float reflectIntoUnitRange (float value)
{
    if (value < 0.0f)
        value = -value;
    if (value > 1.0f)
        value = 2.0f - value;
    return value;
}

float signedStep (juce::Random& random, float base, float spread)
{
    const float sign = random.nextBool() ? 1.0f : -1.0f;
    return sign * (base + spread * random.nextFloat());
}
} // namespace

void MirnProcessor::evolveSound()
{
    auto& random = juce::Random::getSystemRandom();
    const float timbre = signedStep (random, 0.09f, 0.1f);
    const float motion = signedStep (random, 0.1f, 0.12f);
    const float room = signedStep (random, 0.06f, 0.08f);
    evolveSound (timbre, motion, room);
}

void MirnProcessor::evolveSound (float timbre, float motion, float room)
{
    const std::pair<const char*, float> moves[] = {
        { "spectrum", timbre },       { "cutoff", 0.65f * timbre },
        { "drift", motion },          { "wander", 0.75f * motion }, { "period", -0.45f * motion },
        { "space", room },            { "bloom", 0.75f * room },
    };

    // Steps are in normalised units, so skewed controls move by a share of
    // their slider travel rather than of their plain range.
    for (const auto& [id, change] : moves)
    {
        auto* p = parameters.getParameter (id);
        mirn::setNormalisedInOneGesture (*p, reflectIntoUnitRange (p->getValue() + change));
    }

    const juce::ScopedLock lock (soundLock);
    auto name = soundName;
    if (! name.endsWith (evolvedSuffix))
        name += evolvedSuffix;
    setSoundIdentity (name, -1, trimDb.load());
}
