#include "Engine.h"

#include <algorithm>

namespace mirn
{
Engine::Engine() : target (ParameterSnapshot::defaults()), current (target) {}

void Engine::prepare (double rate, const ParameterSnapshot& snapshot, float)
{
    sampleRate = (float) std::max (rate, 8000.0);
    target = current = snapshot;
    effects.prepare (sampleRate);
    reset();
}

void Engine::reset() { effects.reset (current); }

void Engine::setParameters (const ParameterSnapshot& snapshot, float) { target = snapshot; }

void Engine::noteOn (int, int, float, int, uint64_t) {}
void Engine::noteOff (int, int, uint64_t) {}
void Engine::controller (int, int, int) {}
void Engine::pitchBend (int, int) {}
void Engine::channelPressure (int, float) {}

void Engine::render (float* left, float* right, int numSamples)
{
    std::fill (left, left + numSamples, 0.0f);
    std::fill (right, right + numSamples, 0.0f);
}

HeldNoteMask Engine::heldNotes() const noexcept { return {}; }
int Engine::activeVoiceCount() const noexcept { return 0; }

} // namespace mirn
