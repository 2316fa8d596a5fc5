/*
 * Holds the presets of six effect modules and finds which preset the current settings match.
 * effectModules() is the central table: a module's position in it is the index used by
 * modulePairs() and matchingModulePreset(), and a preset's position is what the latter returns.
 * Preset values line up with consecutive rows of soundParameters(), whose intervals set the
 * matching tolerance. echoReadoutText() works apart from the table and shares only the echo
 * division indices.
 */
#include "EffectModulePresets.h"

#include <cmath>

namespace mirn
{
namespace
{
// Indices of the echo division table that the echo presets use.
namespace division
{
// Stands for an echo time that does not follow the tempo. The enclosing namespace keeps the name
// apart from the C library's free().
constexpr int free = 0;
constexpr int eighth = 8;
constexpr int quarterTriplet = 9;
constexpr int dottedEighth = 10;
constexpr int half = 14;
} // namespace division

// Two values match when they differ by at most about half a step of the
// parameter's interval; the small constant absorbs float rounding.
constexpr float matchStepFraction = 0.51f;
constexpr float matchSlack = 0.00001f;
} // namespace

// Each preset's numbers follow the order of the sound parameters from the module's first row, so
// reordering those parameters means reordering the columns here. Stereo echo uses three rows; its
// fourth number is padding that matchingModulePreset() does not read. The table is built on the
// first call and lives until the program ends, so callers may keep the reference.
const std::array<EffectModule, numEffectModules>& effectModules()
{
    using namespace division;

    // clang-format off
    static const std::array<EffectModule, numEffectModules> modules {{
        { "Stereo echo", param::echo, 3, {{
            //  preset                      echo    echoTime  feedback
            { "Hull slap",               {  19.0f,    83.0f,   9.0f, 0.0f }, free },
            { "Double beacon",           {  27.0f,   180.0f,  17.0f, 0.0f }, free },
            { "Telemetry eighths",       {  33.0f,   312.0f,  34.0f, 0.0f }, eighth },
            { "Dotted relay",            {  39.0f,   469.0f,  43.0f, 0.0f }, dottedEighth },
            { "Slow flyby",              {  24.0f,   710.0f,  49.0f, 0.0f }, free },
            { "Crossing signals",        {  42.0f,   375.0f,  60.0f, 0.0f }, quarterTriplet },
            { "Distant reply",           {  21.0f,  1120.0f,  29.0f, 0.0f }, free },
            { "Long-range ping",         {  32.0f,  1320.0f,  72.0f, 0.0f }, half },
        }} },
        { "Diffuse space", param::space, 4, {{
            //  preset                      space   decay     damping  predelay
            { "Cabin lining",            {  13.0f,    0.78f,  81.0f,    2.0f }, free },
            { "Dust chamber",            {  25.0f,    2.4f,   73.0f,    9.0f }, free },
            { "Silver wake",             {  29.0f,    4.1f,   26.0f,   22.0f }, free },
            { "Terminator haze",         {  34.0f,    6.8f,   82.0f,   44.0f }, free },
            { "Auroral mirn",            {  45.0f,    9.5f,   39.0f,   66.0f }, free },
            { "Ice cavern",              {  37.0f,   12.4f,   20.0f,  102.0f }, free },
            { "Dark matter",             {  50.0f,   19.0f,   90.0f,   37.0f }, free },
            { "Beyond the heliopause",   {  54.0f,   25.0f,   58.0f,  145.0f }, free },
        }} },
        { "Reverb", param::roomMix, 4, {{
            //  preset                      roomMix roomSize  roomTone roomWidth
            { "Probe cabin",             {  11.0f,   16.0f,   68.0f,   34.0f }, free },
            { "Landing bay",             {  19.0f,   36.0f,   54.0f,   65.0f }, free },
            { "Copper plate",            {  23.0f,   48.0f,   23.0f,   86.0f }, free },
            { "Shadow hall",             {  29.0f,   67.0f,   82.0f,   76.0f }, free },
            { "Glass observatory",       {  34.0f,   72.0f,   32.0f,   98.0f }, free },
            { "Lunar cathedral",         {  42.0f,   88.0f,   52.0f,  100.0f }, free },
            { "Narrow shaft",            {  31.0f,   78.0f,   71.0f,   16.0f }, free },
            { "Event horizon",           {  51.0f,   97.0f,   88.0f,   94.0f }, free },
        }} },
        { "Chorus", param::chorusMix, 4, {{
            //  preset                      chorusMix chorusRate chorusDepth chorusSpread
            { "Fine double",             {  15.0f,    0.31f,     0.72f,      68.0f }, free },
            { "Slow parallax",           {  24.0f,    0.085f,    2.4f,      145.0f }, free },
            { "Twin carriers",           {  28.0f,    0.42f,     1.8f,      180.0f }, free },
            { "Mercury ensemble",        {  37.0f,    0.63f,     3.4f,      112.0f }, free },
            { "Worn transmission",       {  32.0f,    0.82f,     4.1f,       18.0f }, free },
            { "Ice ribbons",             {  36.0f,    0.19f,     5.2f,      156.0f }, free },
            { "Liquid orbit",            {  44.0f,    0.12f,     7.5f,      100.0f }, free },
            { "Beacon tremble",          {  22.0f,    1.65f,     1.3f,       80.0f }, free },
        }} },
        { "Saturation", param::satMix, 4, {{
            //  preset                      satMix  satDrive  satTone   satBias
            { "Console warmth",          {  27.0f,    4.5f,  12400.0f,    3.0f }, free },
            { "Copper winding",          {  43.0f,    9.0f,   7100.0f,   22.0f }, free },
            { "Sub ballast",             {  55.0f,   12.0f,   1250.0f,    0.0f }, free },
            { "Soft telemetry",          {  49.0f,   13.0f,   4200.0f,  -26.0f }, free },
            { "Crater punch",            {  62.0f,   18.0f,   3200.0f,   10.0f }, free },
            { "Broken antenna",          {  71.0f,   23.0f,   8600.0f,  -46.0f }, free },
            { "Magnetic core",           {  83.0f,   19.0f,   1850.0f,   34.0f }, free },
            { "Redline parallel",        {  42.0f,   29.0f,   5600.0f,    0.0f }, free },
        }} },
        { "Flanger", param::flangerMix, 4, {{
            //  preset                      flangerMix flangerRate flangerDepth flangerFeedback
            { "Hull shimmer",            {  14.0f,     0.09f,      0.85f,       13.0f }, free },
            { "Solar foil",              {  25.0f,     0.16f,      2.15f,       36.0f }, free },
            { "Retrograde comb",         {  29.0f,     0.13f,      2.9f,       -43.0f }, free },
            { "Gravity well",            {  34.0f,     0.042f,     5.2f,        57.0f }, free },
            { "Ring crossing",           {  31.0f,     0.48f,      2.4f,       -36.0f }, free },
            { "Plasma arc",              {  40.0f,     0.31f,      4.6f,        66.0f }, free },
            { "Slow eclipse",            {  36.0f,     0.025f,     7.8f,       -60.0f }, free },
            { "Ion flutter",             {  20.0f,     1.14f,      1.7f,        28.0f }, free },
        }} },
    }};
    // clang-format on

    return modules;
}

namespace
{
// The numbers index effectModules(). The names are plain text that nothing checks against it, so
// both need changing when modules move.
constexpr std::array<ModulePair, numModulePairs> pairs {{
    { "Echo / Diffuse space", { 0, 1 } },
    { "Reverb / Chorus", { 2, 3 } },
    { "Saturation / Flanger", { 4, 5 } },
}};

// Counts how often each module appears in the pairs. With { 2, 2 } in place of { 2, 3 }, module 2
// would count twice and the build would fail. Three pairs give six places for six modules, so an
// index outside the table cannot pass either: some module would then be left out.
constexpr bool everyModuleInOnePair() noexcept
{
    for (int m = 0; m < numEffectModules; ++m)
    {
        int found = 0;
        for (const auto& pair : pairs)
            for (int shown : pair.modules)
                found += shown == m ? 1 : 0;
        if (found != 1)
            return false;
    }
    return true;
}
static_assert (everyModuleInOnePair(), "a module the Space page would never show, or show twice");
} // namespace

const std::array<ModulePair, numModulePairs>& modulePairs() { return pairs; }

// plainValues holds the module's parameters in table order, in the units of the presets; entries
// past rowCount are ignored. The first matching preset wins, and -1 means that none fits or that
// module is out of range.
int matchingModulePreset (int module, const std::array<float, maxModuleRows>& plainValues, int echoDivision) noexcept
{
    if (module < 0 || module >= numEffectModules)
        return -1;

    const auto& m = effectModules()[(size_t) module];
    const auto& table = soundParameters();

    for (int b = 0; b < presetsPerModule; ++b)
    {
        const auto& preset = m.presets[(size_t) b];
        // The division is compared exactly, and only for a module that sets it. The stored echo
        // time must match as well, even with a synced division, since the loop below covers all
        // the module's rows.
        bool matches = ! m.setsEchoDivision() || preset.echoDivision == echoDivision;

        for (int r = 0; matches && r < m.rowCount; ++r)
        {
            // Worked out for each parameter because steps differ in size: a step of 0.01 allows a
            // difference of about 0.0051, a step of 10 about 5.1.
            const float tolerance = matchStepFraction * table[(size_t) (m.firstRow + r)].interval + matchSlack;
            matches = std::abs (plainValues[(size_t) r] - preset.values[(size_t) r]) <= tolerance;
        }

        if (matches)
            return b;
    }

    return -1;
}

juce::String echoReadoutText (int echoDivision, double bpm)
{
    // A free echo time has no tempo to show, so the text is empty.
    if (echoDivision == division::free)
        return {};

    const double ms = syncedEchoTime (echoDivision, bpm);
    // R is three quarters of L: 500 ms at 120 BPM reads 120.0 BPM, L 500.0 ms, R 375.0 ms.
    return juce::String (bpm, 1) + " BPM    L " + juce::String (ms, 1) + " ms    R " + juce::String (0.75 * ms, 1)
         + " ms";
}
} // namespace mirn
