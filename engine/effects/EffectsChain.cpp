#include "EffectsChain.h"

namespace mirn
{
void EffectsChain::prepare (float rate) { sampleRate = rate; }

void EffectsChain::reset (const ParameterSnapshot& current) { jumpEchoTime (current[param::echoTime]); }

void EffectsChain::jumpEchoTime (float echoTimeMs) { echoDelayLeftSamples = echoTimeMs * sampleRate / 1000.0; }

void EffectsChain::process (float*, float*, int, const ParameterSnapshot&, float, float) {}

} // namespace mirn
