#pragma once

// The fixed chain after the voice sum: saturation, chorus, flanger, hall, echo,
// diffusion network, width, output gain and limiter. All delay memory is sized
// in prepare(); process() never allocates. An effect whose mix or send is off
// and whose tail has ended does no per-sample work. The chain is the one place
// that reads the sound parameters: each effect takes the settings struct of
// its own that the chain fills for the pass.

#include "engine/ParameterSnapshot.h"
#include "Chorus.h"
#include "DiffusionNetwork.h"
#include "Echo.h"
#include "Flanger.h"
#include "Hall.h"
#include "InsertEffect.h"
#include "OutputStage.h"
#include "Saturation.h"

namespace mirn
{
class EffectsChain
{
public:
    static constexpr int maxPass = DiffusionNetwork::maxPass;

    // Sizes every delay line for the rate (zero-filled) and computes the fixed
    // coefficients. Call reset() before the first pass.
    void prepare (float sampleRate);

    // Silences all effect state; the echo delays and pre-delay are set from the
    // given (smoothed) values without gliding.
    void reset (const ParameterSnapshot& current);

    // Sets both echo delays at once from an echo time in ms (used while idle).
    void jumpEchoTime (float echoTimeMs);

    // Runs the chain in place on one pass of n <= 32 samples.
    void process (float* left, float* right, int n, const ParameterSnapshot& current,
                  float tidePhase, float trimGain);

    // Current (gliding) left echo delay in samples.
    double echoDelayLeft() const noexcept { return echo.delayLeft(); }

private:
    void processInserts (float* left, float* right, int n, const ParameterSnapshot& current);

    // Echo, diffusion send and return, width, gain and limiter, sample by sample.
    template <bool echoOn, bool networkOn>
    void mixPass (float* left, float* right, int n) noexcept;

    Saturation saturation;
    Chorus chorus;
    Flanger flanger;
    bool saturationActive = false;
    bool chorusActive = false;
    bool flangerActive = false;
    Hall hall;
    Echo echo;
    DiffusionNetwork network;
    OutputStage output;
};

} // namespace mirn
