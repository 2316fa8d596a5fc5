/*
 * Checks the effect module table against the sound parameters it covers and against the functions
 * that read it. A module names a run of consecutive rows, and its presets hold one value per row
 * plus an echo division. The first tests check that stored data: row ranges, division labels and
 * legal values. The later ones feed values back through matchingModulePreset, which must return
 * the preset index or -1, and check the text of echoReadoutText.
 */
#include "library/EffectModulePresets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace mirn;

namespace
{
// Returns a copy of the whole array, including entries past the module's rowCount. Neither index
// is checked here, so callers must stay below numEffectModules and presetsPerModule.
std::array<float, maxModuleRows> presetValues (int module, int preset)
{
    return effectModules()[(size_t) module].presets[(size_t) preset].values;
}
} // namespace

TEST (EffectModules, EachModuleCoversItsRowsOfTheSoundTable)
{
    const struct
    {
        const char* name;
        int firstRow;
        int rowCount;
    } expected[] = {
        { "Stereo echo", param::echo, 3 },      { "Diffuse space", param::space, 4 },
        { "Reverb", param::roomMix, 4 },        { "Chorus", param::chorusMix, 4 },
        { "Saturation", param::satMix, 4 },     { "Flanger", param::flangerMix, 4 },
    };

    for (int m = 0; m < numEffectModules; ++m)
    {
        const auto& module = effectModules()[(size_t) m];
        EXPECT_STREQ (module.name, expected[m].name);
        EXPECT_EQ (module.firstRow, expected[m].firstRow) << module.name;
        EXPECT_EQ (module.rowCount, expected[m].rowCount) << module.name;
        // The echo, module 0, is the one module whose presets also choose a division.
        EXPECT_EQ (module.setsEchoDivision(), m == 0) << module.name;
    }
}

TEST (EffectModules, EchoPresetsChooseTheirClockDivisions)
{
    // Entry b is the label expected for echo preset b. Going through echoDivisions() ties the
    // stored index to its text: preset 2 stores 8, which must read "1/8".
    const char* divisions[] = { "Free", "Free", "1/8", "1/8 D", "Free", "1/4 T", "Free", "1/2" };
    const auto& echo = effectModules()[0];

    for (int b = 0; b < presetsPerModule; ++b)
        EXPECT_STREQ (echoDivisions()[(size_t) echo.presets[(size_t) b].echoDivision].text, divisions[b])
            << echo.presets[(size_t) b].name;
}

// A preset value off its parameter's grid or outside its range would be moved
// by the parameter and then never read back as that preset.
TEST (EffectModules, EveryPresetValueIsALegalParameterValue)
{
    const auto& table = soundParameters();

    for (const auto& module : effectModules())
        for (const auto& preset : module.presets)
            for (int r = 0; r < module.rowCount; ++r)
            {
                const auto& row = table[(size_t) (module.firstRow + r)];
                const double v = preset.values[(size_t) r];
                // Distance from the minimum counted in steps, so a value on the grid gives a whole
                // number. The tolerance of a thousandth of a step below absorbs the rounding of
                // values stored as float.
                const double steps = (v - row.minimum) / row.interval;
                EXPECT_GE (v, row.minimum) << preset.name << " " << row.id;
                EXPECT_LE (v, row.maximum) << preset.name << " " << row.id;
                EXPECT_NEAR (steps, std::round (steps), 1e-3) << preset.name << " " << row.id;
            }
}

TEST (EffectModules, PresetsMatchWithinHalfAStepAndTheEchoAlsoByDivision)
{
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    // The first five cases pin the edge of a match. The echo time of preset 2 is 312 with a step
    // of 1 ms, so 312.5 is exactly half a step away and still matches, while 312.6 does not. An
    // expected value of -1 means no preset matches, which is also the answer for a module index
    // outside the table.
    const struct
    {
        const char* what;
        int module;
        std::array<float, maxModuleRows> values;
        int echoDivision;
        int expected;
    } cases[] = {
        { .what = "Fine double exactly", .module = 3, .values = { 15, 0.31f, 0.72f, 68 }, .echoDivision = 0, .expected = 0 },
        { .what = "chorusRate 0.3105 still matches", .module = 3, .values = { 15, 0.3105f, 0.72f, 68 }, .echoDivision = 0, .expected = 0 },
        { .what = "chorusRate 0.3106 does not", .module = 3, .values = { 15, 0.3106f, 0.72f, 68 }, .echoDivision = 0, .expected = -1 },
        { .what = "echoTime + 0.5 ms keeps Telemetry eighths", .module = 0, .values = { 33, 312.5f, 34, 0 }, .echoDivision = 8, .expected = 2 },
        { .what = "echoTime + 0.6 ms loses it", .module = 0, .values = { 33, 312.6f, 34, 0 }, .echoDivision = 8, .expected = -1 },
        { .what = "Telemetry eighths running free", .module = 0, .values = { 33, 312, 34, 0 }, .echoDivision = 0, .expected = -1 },
        { .what = "Hull slap in a division", .module = 0, .values = { 19, 83, 9, 0 }, .echoDivision = 8, .expected = -1 },
        { .what = "the value past the echo's rows is unused", .module = 0, .values = { 19, 83, 9, 999 }, .echoDivision = 0, .expected = 0 },
        { .what = "other modules ignore the division", .module = 1, .values = { 50, 19, 90, 37 }, .echoDivision = 8, .expected = 6 },
        { .what = "last preset of the last module", .module = 5, .values = { 20, 1.14f, 1.7f, 28 }, .echoDivision = 0, .expected = 7 },
        { .what = "a value that is not a number", .module = 2, .values = { 11, 16, nan, 34 }, .echoDivision = 0, .expected = -1 },
        { .what = "a module out of range", .module = 6, .values = { 0, 0, 0, 0 }, .echoDivision = 0, .expected = -1 },
        { .what = "a negative module", .module = -1, .values = { 0, 0, 0, 0 }, .echoDivision = 0, .expected = -1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (matchingModulePreset (c.module, c.values, c.echoDivision), c.expected) << c.what;

    // Round trip: every preset must be found as itself. Two presets of one module that both
    // matched the same values would fail here, because one index is returned.
    for (int m = 0; m < numEffectModules; ++m)
        for (int b = 0; b < presetsPerModule; ++b)
            EXPECT_EQ (matchingModulePreset (m, presetValues (m, b), effectModules()[(size_t) m].presets[(size_t) b].echoDivision), b)
                << effectModules()[(size_t) m].presets[(size_t) b].name;
}

TEST (EffectModules, EchoReadoutGivesTempoAndBothTapsOnlyInADivision)
{
    // At 120 BPM a quarter note lasts 500 ms, so the eighth of division 8 gives 250 ms on the
    // left, and the right tap is three quarters of that, 187.5 ms. In the last case the right tap
    // follows the clamped left one: 0.75 * 12000 = 9000. Division 0 runs free and gives an empty
    // text.
    const struct
    {
        int division;
        double bpm;
        const char* text;
    } cases[] = {
        { 8, 120.0, "120.0 BPM    L 250.0 ms    R 187.5 ms" },
        { 0, 120.0, "" },
        { 1, 30.0, "30.0 BPM    L 166.7 ms    R 125.0 ms" },
        { 17, 10.0, "10.0 BPM    L 12000.0 ms    R 9000.0 ms" },   // clamped to the longest echo
    };

    for (const auto& c : cases)
        EXPECT_EQ (echoReadoutText (c.division, c.bpm), juce::String (c.text)) << c.division << " at " << c.bpm;
}
