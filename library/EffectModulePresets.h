#pragma once

// The six effect modules of the Space page with eight named presets each, the
// pairs in which the page shows them, the rule that tells which preset the
// current values match, and the text of the echo readout. The tables are
// constant data built once on first use and safe to read from any thread;
// only echoReadoutText allocates (message thread).

#include "common/SoundParameters.h"

#include <juce_core/juce_core.h>

#include <array>

namespace mirn
{
constexpr int numEffectModules = 6;
constexpr int presetsPerModule = 8;
constexpr int maxModuleRows = 4;
constexpr int numModulePairs = 3;

struct ModulePreset
{
    const char* name;
    std::array<float, maxModuleRows> values; // plain units, in the module's row order
    int echoDivision;                        // index of echoDivisions(); echo module only
};

struct EffectModule
{
    const char* name;
    int firstRow;   // row of the sound-parameter table
    int rowCount;   // rows firstRow .. firstRow + rowCount - 1; later values are unused
    std::array<ModulePreset, presetsPerModule> presets;

    // The echo's presets also choose the clock division.
    bool setsEchoDivision() const noexcept { return firstRow == param::echo; }
};

const std::array<EffectModule, numEffectModules>& effectModules();

// Two modules that the Space page shows side by side, and the text that
// chooses them. Every module is in exactly one pair.
struct ModulePair
{
    const char* name;
    std::array<int, 2> modules;   // indices of effectModules()
};

const std::array<ModulePair, numModulePairs>& modulePairs();

// The first preset (0..7) whose values all lie within about half a step of the
// row's interval of the given plain values (and, for the echo, whose division is
// the given one), or -1 when none does. -1 also for a module index out of range.
int matchingModulePreset (int module, const std::array<float, maxModuleRows>& plainValues, int echoDivision) noexcept;

// "120.0 BPM    L 250.0 ms    R 187.5 ms" for a tempo-synchronised echo at the
// given tempo; empty while the echo runs free.
juce::String echoReadoutText (int echoDivision, double bpm);
} // namespace mirn
