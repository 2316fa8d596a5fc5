#pragma once

#include <cstdint>

namespace mirn
{
// One voice of the engine. A default-constructed record is a free voice:
// every field zero except keySlot (-1) and noiseSeed (1). Stereo pairs are
// indexed 0 = left, 1 = right.
struct Voice
{
    bool active = false;    // sounds: held, sustained or in release
    bool held = false;      // its key is down
    bool sustained = false; // released while the channel's pedal was down
    bool releasing = false; // in the Departure phase
    int32_t channel = 0;
    int32_t note = 0;
    uint64_t age = 0;    // note counter at the start; larger is newer
    uint64_t serial = 0; // the caller's note-on serial of the key slot
    int32_t keySlot = -1;
    float velocityGain = 0.0f;
    // The envelope and the bloom, kept in double precision from pass to pass
    // so that a long ramp's tiny steps are not rounded away.
    double level = 0.0;      // envelope output 0..1
    double attackRamp = 0.0; // linear Arrival progress 0..1
    double bloomRamp = 0.0;  // linear Corona bloom progress 0..1
    float frequency = 0.0f;  // Hz
    float voicePhase = 0.0f; // offset on the slow oscillators, 0..1
    float noisePrevious = 0.0f;
    uint32_t noiseSeed = 1;
    // Oscillator phases as 32-bit fractions of a cycle (phase::fromCycles),
    // kept whole from pass to pass so that no pass length rounds them.
    uint32_t phaseMirnA = 0;
    uint32_t phaseMirnB = 0;
    uint32_t phaseFoundation = 0;
    uint32_t phaseCorona = 0;
    uint32_t phaseCoronaUpper = 0;
    float filterStage1[2] {};
    float filterStage2[2] {};
    float lastOut[2] {};
    float tail[2] {}; // residue of the voice this record replaced when stolen
};
} // namespace mirn
