#pragma once

// The sound-parameter table and the echo clock divisions.
//
// The row index of the sound table is the one numbering shared by the engine's
// snapshot, the factory sounds, state validation and the editor's controls, so
// the order below must never change. Everything here is plain constant data with
// no framework types, so the engine can include it.

#include "common/LayoutEditions.h"

#include <array>
#include <cstddef>

namespace mirn
{
namespace param
{
enum Index : int
{
    foundation, cloud, halo, spectrum, detune, cutoff, haloTune, air,
    rise, fall, period, drift, sweep, tide, bloom, wander,
    echo, echoTime, feedback, width, space, decay, damping, predelay,
    master, roomMix, roomSize, roomTone, roomWidth,
    chorusMix, chorusRate, chorusDepth, chorusSpread,
    satMix, satDrive, satTone, satBias,
    flangerMix, flangerRate, flangerDepth, flangerFeedback,
    orbitDepth,
    count
};
} // namespace param

constexpr int numSoundParameters = param::count;

struct SoundParameter
{
    const char* id;
    const char* name;
    const char* unit;
    const char* description;
    float minimum;
    float maximum;
    float defaultValue;
    float interval;
    float skew;
    LayoutEdition edition;   // the layout edition that brought the row
};

// The 42 rows in table order.
const std::array<SoundParameter, numSoundParameters>& soundParameters();

struct EchoDivision
{
    const char* text;
    double beats; // quarter-note beats; 0 for "Free"
};

constexpr int numEchoDivisions = 18;

const std::array<EchoDivision, numEchoDivisions>& echoDivisions();

// The range of a synchronised echo time; the echo's delay lines hold the longest.
constexpr double minSyncedEchoMs = 1.0;
constexpr double maxSyncedEchoMs = 12000.0;

// Milliseconds of one synchronised echo: beats of the division (index clamped
// to 0..17) at the given tempo, clamped to [minSyncedEchoMs, maxSyncedEchoMs].
double syncedEchoTime(int divisionIndex, double bpm);

} // namespace mirn
