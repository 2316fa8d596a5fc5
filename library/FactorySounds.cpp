#include "FactorySounds.h"

#include <algorithm>

namespace mirn
{
namespace
{
// The first five families leave the effect modules (rows 25 to 41) at their
// parameter defaults, so their rows stop after "master".
constexpr int coreValueCount = param::master + 1;
constexpr int numCoreSounds = 30;

struct CoreRow
{
    const char* family;
    const char* name;
    float trimDb;
    float values[coreValueCount];
    const char* description;
};

struct FullRow
{
    const char* family;
    const char* name;
    float trimDb;
    float values[numSoundParameters];
    const char* description;
};

// Values in table order: foundation cloud halo spectrum detune cutoff haloTune air
// rise fall period drift sweep tide bloom wander echo echoTime feedback width space
// decay damping predelay master | roomMix roomSize roomTone roomWidth chorusMix
// chorusRate chorusDepth chorusSpread satMix satDrive satTone satBias flangerMix
// flangerRate flangerDepth flangerFeedback orbitDepth.
//
// Only "First Light Beyond Sol", "Saturn at Dawn" and "Night over Titan" are
// finished voicings; the other rows are provisional settings awaiting sound
// design, kept in range with "master" at -6 like every record.

// clang-format off
constexpr CoreRow coreRows[numCoreSounds] {
    { "Passages",        "First Light Beyond Sol",  -0.922f,  { 35, 82, 30, 39, 9, 2600, 2, 12, 3.6, 13, 47, 45, 1.15, 26, 8.4, 48, 20, 575, 37, 106, 48, 11, 54, 46, -6 },
      "A centred low star opens into soft strings and a far-off glass fifth." },
    { "Passages",        "Heliopause",              8.142f,   { 17, 58, 56, 36, 10, 2810, 1.5, 0, 6.07, 11.5, 87, 32, 0.2, 48, 3.3, 56, 10, 930, 52, 67, 30, 10, 46, 53, -6 },
      "Soft reeds over a low octave with a slow drift." },
    { "Passages",        "Copper Meridian",         -1.851f,  { 13, 98, 36, 16, 6, 3280, 1.5, 0, 1.77, 9, 78, 36, 1.9, 37, 3.4, 63, 16, 860, 37, 66, 54, 12.2, 49, 74, -6 },
      "Soft glass over a distant fifth with a slow drift." },
    { "Passages",        "Vanishing Terminator",    7.215f,   { 48, 86, 37, 55, 15, 2520, 4, 34, 2.84, 26.8, 31, 21, 1.9, 23, 4.2, 29, 0, 620, 49, 112, 40, 6.9, 69, 63, -6 },
      "Soft choir over a distant fifth with a wide stereo travel." },
    { "Passages",        "Blue Hour Transit",       2.28f,    { 22, 66, 48, 37, 0, 2670, 4, 0, 2.75, 19.8, 32, 48, 1.2, 22, 4.8, 25, 3, 940, 19, 130, 67, 22.8, 73, 34, -6 },
      "Soft silk over a warm foundation with a wide stereo travel." },
    { "Passages",        "The Returning Sky",       8.383f,   { 30, 58, 56, 29, 7, 1510, 3, 0, 4.85, 8.6, 89, 20, 1.1, 4, 7.2, 59, 0, 290, 29, 130, 39, 4.4, 35, 29, -6 },
      "Soft dust over a warm foundation with a wide stereo travel." },
    { "Deep field",      "The Gravity Well",        7.568f,   { 54, 55, 15, 64, 2, 2990, 3, 29, 6.13, 9.2, 81, 52, 1.1, 16, 6.4, 58, 40, 400, 33, 85, 72, 6.8, 39, 20, -6 },
      "Soft bells over a hollow drone with a gentle tide." },
    { "Deep field",      "Below the Ecliptic",      4.488f,   { 49, 100, 45, 61, 7, 1270, 3, 17, 2.65, 6.2, 33, 46, -0.7, 48, 5.5, 29, 34, 330, 40, 102, 37, 9.8, 79, 39, -6 },
      "Soft strings over a hollow drone with a gentle tide." },
    { "Deep field",      "Red Dwarf Engine",        -0.625f,  { 13, 65, 19, 15, 14, 3070, 3, 0, 3.6, 11.3, 82, 67, 1, 38, 10.9, 45, 43, 760, 58, 111, 47, 13.4, 55, 25, -6 },
      "Soft reeds over a quiet pulse with a gentle tide." },
    { "Deep field",      "Cold Iron Moon",          6.752f,   { 38, 62, 47, 40, 16, 1740, 1.5, 0, 7.68, 13.7, 55, 38, -1.5, 6, 9.2, 59, 46, 240, 33, 116, 31, 13.7, 75, 58, -6 },
      "Soft glass over a quiet pulse with a long bloom." },
    { "Deep field",      "Mass Without Light",      0.171f,   { 27, 97, 37, 23, 2, 1750, 4, 5, 3, 13.6, 61, 29, 0.6, 15, 9.4, 51, 42, 280, 20, 120, 25, 19.2, 58, 35, -6 },
      "Soft choir over a low octave with a long bloom." },
    { "Deep field",      "Black Tide",              -1.353f,  { 44, 60, 40, 31, 15, 1920, 3, 12, 1.89, 15.7, 28, 52, -0.5, 22, 6.4, 62, 32, 240, 44, 71, 44, 10, 60, 84, -6 },
      "Soft silk over a low octave with a long bloom." },
    { "Ice & glass",     "Europa Under Ice",        0.197f,   { 56, 99, 48, 59, 12, 1820, 3, 0, 5.42, 20.6, 65, 45, -1, 47, 10.7, 31, 12, 430, 26, 129, 47, 4.4, 66, 53, -6 },
      "Soft dust over a distant fifth with a soft shimmer." },
    { "Ice & glass",     "Frozen Parallax",         -3.998f,  { 18, 69, 19, 62, 6, 3340, 2, 0, 1.71, 14.3, 46, 47, 1.8, 4, 4.9, 53, 0, 580, 34, 82, 50, 11.9, 75, 30, -6 },
      "Soft bells over a distant fifth with a soft shimmer." },
    { "Ice & glass",     "The Quiet Prism",         1.236f,   { 44, 63, 56, 20, 5, 1400, 4, 15, 1.99, 17.3, 58, 18, 2, 21, 4.7, 30, 0, 250, 24, 87, 53, 9.1, 55, 56, -6 },
      "Soft strings over a warm foundation with a soft shimmer." },
    { "Ice & glass",     "Crystalline Wake",        2.796f,   { 38, 61, 30, 17, 13, 4610, 3, 0, 4.99, 6.7, 44, 47, -0.3, 16, 8.4, 34, 45, 870, 50, 88, 35, 4.9, 32, 55, -6 },
      "Soft reeds over a warm foundation with a slow drift." },
    { "Ice & glass",     "Ammonia Snow",            4.373f,   { 24, 60, 12, 23, 12, 4220, 2.5, 27, 3.97, 6.8, 23, 58, 0.9, 9, 3.9, 30, 21, 550, 38, 94, 26, 16.2, 65, 18, -6 },
      "Soft glass over a hollow drone with a slow drift." },
    { "Ice & glass",     "Lagrange Mirror",         7.474f,   { 16, 96, 49, 21, 13, 4160, 4, 0, 7.08, 11.9, 30, 57, 0.3, 32, 11.7, 69, 27, 340, 46, 130, 56, 8, 60, 62, -6 },
      "Soft choir over a hollow drone with a slow drift." },
    { "Nebulae",         "Carina in Slow Motion",   6.48f,    { 58, 62, 43, 31, 5, 2350, 4, 32, 2.33, 5.2, 52, 34, 1.6, 36, 10.2, 40, 25, 290, 27, 90, 53, 7, 77, 41, -6 },
      "Soft silk over a quiet pulse with a wide stereo travel." },
    { "Nebulae",         "Milk of Magellan",        0.224f,   { 37, 95, 37, 28, 10, 1360, 2.5, 10, 3.39, 10.5, 28, 64, 0.3, 16, 4.4, 58, 44, 490, 46, 75, 71, 14.7, 44, 66, -6 },
      "Soft dust over a quiet pulse with a wide stereo travel." },
    { "Nebulae",         "Velvet Hydrogen",         1.567f,   { 19, 87, 47, 16, 5, 3150, 1.5, 1, 8.37, 8.2, 70, 59, 1.7, 48, 13, 27, 46, 310, 31, 128, 59, 11.4, 45, 37, -6 },
      "Soft bells over a low octave with a wide stereo travel." },
    { "Nebulae",         "A Violet Fold",           7.085f,   { 47, 61, 55, 42, 0, 2300, 4, 30, 2.81, 8.2, 52, 46, 0.4, 8, 3.3, 68, 31, 1210, 53, 116, 45, 8.9, 64, 20, -6 },
      "Soft strings over a low octave with a gentle tide." },
    { "Nebulae",         "Pillars at Rest",         5.306f,   { 22, 71, 39, 50, 4, 1110, 4, 11, 7.51, 11.3, 54, 36, -0.9, 12, 13.5, 68, 22, 360, 45, 115, 41, 13.8, 33, 22, -6 },
      "Soft reeds over a distant fifth with a gentle tide." },
    { "Nebulae",         "Ashes of a Sun",          1.049f,   { 51, 63, 22, 62, 7, 4020, 2, 35, 3.6, 6, 41, 38, -0.4, 3, 6.6, 36, 2, 480, 47, 116, 24, 22.2, 36, 62, -6 },
      "Soft glass over a distant fifth with a gentle tide." },
    { "Orbital tides",   "Silent Ephemeris",        -1.428f,  { 37, 71, 24, 20, 1, 2030, 2.5, 19, 1.78, 26.3, 61, 55, 0.2, 16, 9.6, 35, 0, 730, 50, 96, 70, 6, 77, 23, -6 },
      "Soft choir over a warm foundation with a long bloom." },
    { "Orbital tides",   "Binary Sunset",           4.298f,   { 23, 72, 39, 17, 0, 1840, 2, 0, 6.44, 15.4, 27, 31, 0.5, 32, 8.2, 59, 47, 430, 35, 118, 30, 14.8, 57, 70, -6 },
      "Soft silk over a warm foundation with a long bloom." },
    { "Orbital tides",   "Relay Through Vacuum",    -1.72f,   { 13, 92, 38, 46, 16, 1850, 3, 0, 1.91, 12.7, 34, 58, 0.2, 10, 5.6, 70, 8, 1190, 30, 123, 42, 5.4, 46, 65, -6 },
      "Soft dust over a hollow drone with a long bloom." },
    { "Orbital tides",   "Long Way to Perihelion",  -2.228f,  { 29, 87, 32, 43, 0, 2000, 2.5, 0, 4.73, 6, 65, 45, 1, 31, 5.6, 60, 0, 750, 34, 80, 58, 16.2, 47, 40, -6 },
      "Soft bells over a hollow drone with a soft shimmer." },
    { "Orbital tides",   "Tidal Lock",              1.791f,   { 20, 99, 41, 48, 1, 1820, 2, 11, 2.86, 7.8, 33, 44, 1, 12, 11.6, 33, 37, 780, 59, 103, 28, 9.8, 43, 38, -6 },
      "Soft strings over a quiet pulse with a soft shimmer." },
    { "Orbital tides",   "Dawn on the Far Side",    -0.083f,  { 17, 81, 24, 40, 4, 2290, 1.5, 16, 4.52, 13.1, 64, 31, -0.2, 4, 8.5, 69, 22, 810, 43, 127, 24, 22.8, 37, 41, -6 },
      "Soft reeds over a quiet pulse with a soft shimmer." },
};

constexpr FullRow fullRows[numFactorySounds - numCoreSounds] {
    { "Warm currents",   "Amber Wake",              7.378f,   { 35, 79, 13, 41, 6, 1200, 1.5, 29, 2.89, 6.8, 72, 55, -1.3, 41, 3.4, 55, 9, 240, 36, 112, 32, 10.8, 79, 29, -6, 0, 85, 44, 78, 0, 0.17, 1.8, 95, 24, 4, 15270, -27, 0, 0.09, 2, 27, 0 },
      "Soft glass over a low octave with a slow drift." },
    { "Warm currents",   "Slow Lanterns",           3.219f,   { 42, 88, 46, 50, 2, 2750, 4, 0, 3.66, 21.6, 22, 54, -0.2, 12, 3.3, 69, 0, 380, 38, 110, 30, 15.4, 77, 20, -6, 0, 85, 53, 60, 0, 0.23, 3.9, 141, 9, 12, 8120, 10, 0, 0.09, 1.6, -21, 22 },
      "Soft choir over a low octave with a slow drift." },
    { "Warm currents",   "Gold Leaf Transit",       1.462f,   { 44, 80, 55, 20, 16, 4960, 2, 12, 4.36, 15.3, 48, 30, 2, 42, 5.1, 67, 29, 260, 29, 119, 38, 16.3, 53, 32, -6, 0, 58, 27, 87, 0, 0.44, 5.9, 81, 0, 13, 9640, -29, 0, 0.08, 4.8, -18, 0 },
      "Soft silk over a distant fifth with a slow drift." },
    { "Warm currents",   "Honeycomb Sky",           7.896f,   { 46, 94, 42, 18, 4, 2140, 3, 35, 2.82, 9.7, 42, 40, 0.2, 30, 9.9, 32, 35, 330, 57, 86, 47, 5.2, 48, 64, -6, 0, 54, 52, 100, 18, 0.19, 6.1, 91, 0, 3, 4760, 15, 0, 0.11, 4.2, -45, 0 },
      "Soft dust over a distant fifth with a wide stereo travel." },
    { "Warm currents",   "Periapsis Glow",          1.43f,    { 43, 76, 29, 19, 9, 1130, 2.5, 2, 1.94, 9.6, 81, 59, -1.1, 10, 4.5, 54, 41, 1000, 23, 68, 48, 8.3, 64, 42, -6, 0, 79, 32, 72, 0, 0.25, 2.9, 81, 0, 10, 11660, -25, 0, 0.08, 3.1, 39, 8 },
      "Soft bells over a warm foundation with a wide stereo travel." },
    { "Warm currents",   "Faint Orange Giant",      8.23f,    { 16, 79, 36, 22, 11, 2220, 4, 4, 2.62, 16.9, 67, 48, 1.6, 23, 3.7, 53, 46, 390, 30, 71, 50, 5.8, 40, 19, -6, 0, 67, 20, 66, 0, 0.49, 5.3, 114, 0, 4, 5280, -8, 0, 0.06, 4.4, -3, 0 },
      "Soft strings over a warm foundation with a wide stereo travel." },
    { "Warm currents",   "Sunward Window",          7.182f,   { 47, 71, 19, 58, 7, 4930, 3, 0, 6.38, 6.4, 29, 48, 1.5, 40, 10.7, 38, 37, 560, 21, 129, 23, 5, 46, 81, -6, 0, 79, 20, 85, 0, 0.23, 3.1, 146, 15, 6, 6480, 3, 0, 0.2, 2.9, -50, 18 },
      "Soft reeds over a hollow drone with a gentle tide." },
    { "Warm currents",   "Molten Afternoon",        5.915f,   { 34, 91, 57, 34, 15, 1790, 3, 21, 3.66, 22.7, 66, 31, -0.8, 43, 9.4, 54, 38, 860, 19, 86, 34, 18.9, 77, 82, -6, 0, 58, 39, 96, 0, 0.24, 4.5, 96, 0, 10, 3600, 23, 0, 0.14, 2.7, -29, 28 },
      "Soft glass over a hollow drone with a gentle tide." },
    { "Rift drones",     "Basalt Axis",             4.818f,   { 46, 56, 47, 20, 1, 1150, 1.5, 6, 7.79, 5.3, 19, 52, 1.6, 15, 10.7, 51, 25, 340, 38, 102, 62, 19.8, 43, 93, -6, 0, 69, 27, 95, 0, 0.55, 3.2, 110, 0, 16, 3400, -27, 11, 0.24, 3.6, 42, 0 },
      "Soft choir over a quiet pulse with a gentle tide." },
    { "Rift drones",     "Mantle Below Io",         4.663f,   { 30, 68, 33, 37, 7, 4370, 2.5, 14, 2.53, 11.3, 19, 30, -0.5, 23, 7.2, 67, 42, 240, 51, 108, 35, 13.7, 63, 60, -6, 0, 75, 66, 100, 0, 0.5, 4.8, 82, 0, 4, 2980, 14, 0, 0.1, 5.4, 9, 0 },
      "Soft silk over a quiet pulse with a long bloom." },
    { "Rift drones",     "Blind Crater",            1.34f,    { 35, 53, 9, 35, 8, 4200, 4, 3, 2.78, 26.3, 20, 41, -1.1, 32, 6.1, 34, 30, 610, 52, 97, 26, 14.5, 70, 60, -6, 0, 87, 53, 93, 17, 0.14, 3.2, 120, 0, 13, 15480, 18, 0, 0.07, 5, -32, 34 },
      "Soft dust over a low octave with a long bloom." },
    { "Rift drones",     "Fault Line Choir",        8.241f,   { 29, 76, 38, 54, 6, 2890, 2, 0, 2.43, 7.8, 74, 38, -0.6, 32, 10.8, 31, 10, 360, 37, 74, 24, 7.3, 75, 25, -6, 0, 74, 32, 87, 0, 0.69, 3.7, 101, 0, 15, 8500, 14, 0, 0.22, 5, 23, 0 },
      "Soft bells over a low octave with a long bloom." },
    { "Rift drones",     "Crustal Bloom",           1.715f,   { 46, 52, 41, 20, 7, 4580, 4, 0, 6.34, 5.9, 81, 36, 0.7, 39, 8.6, 51, 7, 330, 39, 77, 33, 17.4, 46, 85, -6, 0, 63, 38, 92, 6, 0.28, 2.3, 156, 0, 2, 8400, -4, 0, 0.17, 2.4, -34, 18 },
      "Soft strings over a distant fifth with a soft shimmer." },
    { "Rift drones",     "Tungsten Core",           8.465f,   { 27, 58, 33, 64, 1, 2420, 2, 10, 4.52, 14.2, 26, 47, 0.9, 31, 4.6, 63, 21, 290, 48, 94, 67, 8, 59, 75, -6, 0, 61, 22, 100, 19, 0.19, 2.8, 109, 0, 14, 5770, 9, 26, 0.15, 5.5, -28, 22 },
      "Soft reeds over a distant fifth with a soft shimmer." },
    { "Rift drones",     "Cinder Pocket",           4.063f,   { 53, 88, 22, 46, 6, 4680, 2.5, 37, 1.97, 21.9, 21, 39, -1.5, 45, 7.1, 46, 0, 270, 47, 70, 72, 5.3, 45, 25, -6, 0, 51, 55, 71, 0, 0.56, 1.7, 147, 0, 7, 5260, 0, 0, 0.15, 3.2, -22, 8 },
      "Soft glass over a warm foundation with a soft shimmer." },
    { "Rift drones",     "Gravity Ridge",           5.109f,   { 46, 76, 27, 21, 11, 3260, 4, 9, 8.5, 16.4, 34, 54, -0.5, 26, 4.4, 35, 4, 760, 51, 81, 61, 15.5, 62, 29, -6, 0, 79, 29, 66, 0, 0.3, 4.6, 137, 11, 2, 4150, 16, 32, 0.16, 5.2, 44, 21 },
      "Soft choir over a warm foundation with a slow drift." },
    { "Glass harmonics", "Arc Lamp Ice",            4.458f,   { 17, 81, 54, 46, 8, 2050, 3, 3, 1.68, 17.4, 76, 37, 0.4, 2, 4.6, 67, 31, 270, 55, 111, 57, 8.8, 36, 28, -6, 23, 66, 62, 64, 0, 0.24, 4.1, 105, 24, 9, 9980, 3, 30, 0.25, 2.6, 24, 0 },
      "Soft silk over a hollow drone with a slow drift." },
    { "Glass harmonics", "Silica Cathedral",        2.469f,   { 55, 61, 51, 26, 1, 2770, 2.5, 0, 4.99, 7.6, 20, 39, 1.6, 13, 15.7, 31, 40, 300, 20, 82, 58, 4.7, 56, 21, -6, 0, 41, 54, 100, 15, 0.14, 2.9, 139, 0, 5, 8570, -24, 0, 0.28, 1.6, 0, 0 },
      "Soft dust over a hollow drone with a slow drift." },
    { "Glass harmonics", "Pearl Interferometer",    6.767f,   { 17, 95, 44, 22, 10, 1620, 2.5, 0, 2.87, 6.8, 23, 59, -1, 12, 4.6, 65, 21, 410, 20, 82, 32, 12.6, 68, 18, -6, 16, 76, 52, 91, 7, 0.22, 2.7, 79, 0, 16, 6630, -7, 0, 0.24, 1.6, -4, 8 },
      "Soft bells over a quiet pulse with a wide stereo travel." },
    { "Glass harmonics", "Cryovolcano",             6.673f,   { 10, 68, 30, 57, 11, 4670, 2, 4, 3.23, 13.5, 24, 41, 1.3, 15, 14.4, 30, 36, 580, 23, 95, 28, 8.5, 80, 36, -6, 0, 51, 40, 100, 0, 0.69, 3.3, 133, 32, 16, 8990, -5, 0, 0.07, 2.7, 34, 0 },
      "Soft strings over a quiet pulse with a wide stereo travel." },
    { "Glass harmonics", "Frost Halo",              5.913f,   { 43, 80, 56, 15, 5, 1270, 1.5, 11, 4.13, 17.6, 64, 66, -0.2, 8, 10.3, 45, 5, 440, 47, 120, 47, 9, 44, 27, -6, 0, 59, 38, 100, 30, 0.38, 2.7, 118, 6, 3, 5700, -18, 0, 0.16, 1.6, -23, 14 },
      "Soft reeds over a low octave with a wide stereo travel." },
    { "Glass harmonics", "Long Crystal Stair",      7.459f,   { 11, 86, 51, 37, 15, 1600, 2, 22, 4.17, 19.2, 40, 58, 0.1, 33, 12.2, 30, 43, 280, 50, 121, 40, 13.5, 75, 52, -6, 0, 55, 42, 100, 0, 0.47, 3.2, 102, 34, 10, 4780, 1, 0, 0.06, 2.4, 37, 0 },
      "Soft glass over a low octave with a gentle tide." },
    { "Glass harmonics", "Beryl Occultation",       2.258f,   { 59, 79, 39, 20, 13, 3550, 2, 0, 7.57, 8.2, 23, 25, -0.9, 12, 7, 57, 17, 360, 35, 79, 66, 6.7, 69, 21, -6, 0, 55, 58, 60, 0, 0.25, 6, 155, 0, 7, 13670, -7, 0, 0.27, 4.7, 23, 26 },
      "Soft choir over a distant fifth with a gentle tide." },
    { "Glass harmonics", "Distilled Starlight",     0.44f,    { 14, 76, 13, 46, 6, 1450, 1.5, 24, 3.13, 11.1, 98, 37, -1, 9, 15.1, 53, 6, 340, 50, 101, 66, 13.9, 37, 33, -6, 0, 46, 49, 94, 0, 0.26, 6, 149, 27, 7, 5610, -17, 27, 0.07, 1.5, -19, 0 },
      "Soft silk over a distant fifth with a gentle tide." },
    { "Choral fields",   "Breath of Cygnus",        5.713f,   { 45, 51, 53, 47, 14, 4370, 3, 32, 7.06, 16.1, 39, 67, 1.8, 46, 16.1, 32, 7, 330, 42, 92, 25, 5.3, 79, 72, -6, 0, 55, 40, 89, 0, 0.33, 4.6, 127, 0, 12, 8260, 17, 14, 0.08, 3.4, 31, 0 },
      "Soft dust over a warm foundation with a long bloom." },
    { "Choral fields",   "Quiet Assembly",          -1.601f,  { 39, 73, 48, 56, 7, 3900, 2.5, 0, 8.58, 12.5, 62, 36, 1, 17, 5.2, 50, 21, 370, 32, 79, 23, 9.7, 34, 30, -6, 0, 59, 41, 87, 0, 0.73, 3.6, 100, 18, 10, 5830, -23, 0, 0.17, 1.6, -32, 0 },
      "Soft bells over a warm foundation with a long bloom." },
    { "Choral fields",   "Choir Without Walls",     8.334f,   { 49, 80, 18, 42, 7, 1950, 2.5, 24, 4.1, 19.7, 35, 52, -0.8, 13, 3.7, 25, 21, 300, 28, 74, 70, 6.7, 42, 90, -6, 33, 39, 41, 82, 0, 0.58, 3.5, 117, 0, 12, 9570, 20, 0, 0.07, 2.4, 33, 14 },
      "Soft strings over a hollow drone with a long bloom." },
    { "Choral fields",   "Vowel of Night",          -2.325f,  { 29, 94, 36, 17, 9, 2350, 4, 14, 1.81, 8.9, 45, 40, -0.5, 14, 4.2, 47, 32, 360, 30, 98, 68, 12.6, 43, 68, -6, 0, 50, 57, 70, 0, 0.28, 3.1, 135, 0, 7, 15410, -21, 25, 0.11, 4.3, 22, 23 },
      "Soft reeds over a hollow drone with a soft shimmer." },
    { "Choral fields",   "Many Small Suns",         0.388f,   { 33, 73, 31, 44, 5, 3610, 2.5, 2, 2.25, 7.1, 42, 18, 1.6, 3, 6.5, 48, 34, 550, 56, 73, 62, 10.4, 71, 46, -6, 8, 50, 51, 73, 0, 0.35, 2.6, 161, 17, 15, 4180, 19, 30, 0.31, 4.7, -39, 0 },
      "Soft glass over a quiet pulse with a soft shimmer." },
    { "Choral fields",   "Inner Cloister",          -1.756f,  { 45, 54, 18, 25, 7, 1620, 1.5, 25, 2.1, 15.7, 23, 33, -1.5, 15, 14.4, 52, 39, 590, 40, 114, 34, 18.2, 74, 73, -6, 0, 75, 51, 76, 0, 0.22, 2.7, 78, 0, 11, 4540, 11, 0, 0.18, 2.9, -18, 12 },
      "Soft choir over a quiet pulse with a soft shimmer." },
    { "Choral fields",   "Vesper Curve",            6.78f,    { 38, 71, 26, 42, 3, 3360, 4, 9, 2.59, 25.4, 81, 67, -1.2, 16, 3.1, 31, 29, 1100, 39, 61, 44, 15.8, 49, 25, -6, 0, 62, 18, 62, 0, 0.18, 3.7, 91, 0, 14, 11470, 28, 13, 0.16, 3.9, 42, 10 },
      "Soft silk over a low octave with a slow drift." },
    { "Choral fields",   "Low Constellation",       2.122f,   { 45, 80, 37, 28, 12, 2730, 4, 0, 2.77, 12.2, 23, 47, 0.5, 41, 5.4, 56, 16, 330, 33, 122, 65, 7.3, 72, 64, -6, 0, 43, 52, 73, 7, 0.31, 3.4, 83, 0, 7, 13820, -5, 0, 0.07, 5.4, -42, 0 },
      "Soft dust over a low octave with a slow drift." },
    { "Tape archives",   "Worn Telemetry",          6.362f,   { 25, 81, 49, 51, 4, 1410, 2.5, 0, 4.37, 11.1, 31, 31, 0.6, 33, 6.8, 49, 31, 260, 26, 100, 56, 12.9, 55, 25, -6, 0, 53, 35, 94, 0, 0.46, 2.1, 79, 0, 4, 8150, -7, 17, 0.3, 3.5, 29, 0 },
      "Soft bells over a distant fifth with a slow drift." },
    { "Tape archives",   "Magnetic Memory",         5.517f,   { 12, 96, 31, 61, 1, 1260, 1.5, 19, 8.35, 19.2, 39, 66, 0.7, 37, 5.1, 65, 19, 1080, 55, 92, 50, 6.1, 71, 70, -6, 0, 82, 61, 100, 6, 0.55, 3.8, 154, 34, 4, 9680, 24, 0, 0.1, 3.4, 47, 0 },
      "Soft strings over a distant fifth with a wide stereo travel." },
    { "Tape archives",   "Ochre Cassette",          6.215f,   { 27, 97, 41, 34, 10, 3980, 3, 9, 6.52, 5.8, 72, 37, -0.4, 17, 4.4, 37, 25, 600, 32, 105, 28, 8.6, 54, 32, -6, 0, 65, 29, 70, 0, 0.44, 1.7, 87, 0, 13, 3670, -6, 0, 0.12, 4.6, -43, 0 },
      "Soft reeds over a warm foundation with a wide stereo travel." },
    { "Tape archives",   "Dust on the Capstan",     6.597f,   { 46, 57, 8, 55, 3, 3040, 2.5, 0, 2.07, 10.8, 29, 61, -0.1, 41, 8.5, 29, 16, 520, 45, 69, 48, 20.9, 59, 49, -6, 0, 75, 55, 100, 0, 0.26, 1.5, 153, 10, 16, 13760, -24, 0, 0.3, 1.4, 45, 7 },
      "Soft glass over a warm foundation with a wide stereo travel." },
    { "Tape archives",   "Oxide Lullaby",           6.019f,   { 55, 98, 53, 37, 13, 2600, 3, 23, 2.83, 15.4, 50, 42, 1, 23, 9.4, 49, 29, 260, 31, 126, 52, 12, 61, 64, -6, 0, 80, 47, 100, 0, 0.56, 6.1, 109, 33, 14, 5660, 0, 0, 0.16, 2.7, 11, 0 },
      "Soft choir over a hollow drone with a gentle tide." },
    { "Tape archives",   "Longwave Reel",           0.021f,   { 19, 62, 38, 23, 6, 2540, 2.5, 25, 2.93, 10.2, 28, 66, 0.6, 36, 4.8, 51, 44, 1110, 58, 90, 51, 19.9, 66, 28, -6, 0, 41, 64, 97, 19, 0.35, 5, 76, 0, 7, 5600, -8, 0, 0.29, 3.3, 9, 10 },
      "Soft silk over a hollow drone with a gentle tide." },
    { "Tape archives",   "Bent Antenna",            0.157f,   { 26, 70, 24, 36, 10, 1650, 1.5, 15, 2.17, 6.1, 90, 59, -1.4, 45, 3.1, 63, 18, 660, 41, 83, 35, 11.6, 77, 73, -6, 18, 80, 36, 79, 16, 0.29, 2.7, 89, 27, 16, 5500, -4, 0, 0.3, 4.3, 18, 0 },
      "Soft dust over a quiet pulse with a gentle tide." },
    { "Tape archives",   "Last Transmission",       7.551f,   { 36, 78, 48, 36, 4, 3160, 4, 20, 2.65, 17.5, 67, 25, 1.3, 13, 15.1, 49, 8, 360, 30, 68, 23, 13.5, 36, 81, -6, 0, 88, 33, 61, 0, 0.68, 5.4, 154, 0, 16, 6750, -3, 0, 0.14, 3.4, -1, 0 },
      "Soft bells over a quiet pulse with a long bloom." },
    { "Magnetosphere",   "Auroral Comb",            3.61f,    { 43, 72, 9, 33, 2, 980, 1.5, 18, 7.17, 9.8, 27, 32, -0.4, 8, 5, 46, 16, 650, 24, 109, 56, 10.3, 53, 94, -6, 0, 73, 56, 59, 0, 0.3, 1.6, 76, 0, 10, 10700, -7, 0, 0.08, 5.4, 10, 0 },
      "Soft strings over a low octave with a long bloom." },
    { "Magnetosphere",   "Plasma Fan",              6.391f,   { 51, 81, 28, 50, 5, 1040, 3, 0, 4.14, 13.7, 29, 54, -0.7, 19, 3.3, 48, 23, 290, 47, 129, 51, 14.1, 73, 66, -6, 0, 49, 63, 65, 0, 0.43, 3.8, 154, 0, 16, 8270, -29, 0, 0.08, 4.3, 20, 0 },
      "Soft reeds over a low octave with a long bloom." },
    { "Magnetosphere",   "Charged Horizon",         -0.341f,  { 25, 54, 22, 50, 14, 1620, 1.5, 0, 3.68, 9.8, 77, 49, 1, 25, 15.2, 64, 16, 310, 38, 131, 25, 14.1, 57, 24, -6, 0, 70, 30, 87, 0, 0.24, 4.8, 83, 0, 7, 4090, 9, 30, 0.1, 2.2, -3, 32 },
      "Soft glass over a distant fifth with a soft shimmer." },
    { "Magnetosphere",   "Electron Rain",           8.274f,   { 46, 90, 13, 29, 6, 3020, 2.5, 24, 2.94, 10.2, 26, 26, 0.8, 46, 9.8, 51, 45, 450, 21, 118, 48, 6.7, 52, 30, -6, 0, 63, 20, 60, 0, 0.31, 5.6, 85, 0, 12, 3270, 19, 11, 0.13, 3.1, 48, 24 },
      "Soft choir over a distant fifth with a soft shimmer." },
    { "Magnetosphere",   "Induction Loop",          2.409f,   { 53, 97, 24, 27, 10, 1750, 4, 24, 5.4, 6.4, 26, 40, -0.3, 4, 14.1, 66, 31, 240, 30, 106, 35, 6, 66, 46, -6, 0, 78, 34, 97, 0, 0.37, 5, 85, 0, 16, 10250, -24, 0, 0.12, 2.5, -11, 0 },
      "Soft silk over a warm foundation with a soft shimmer." },
    { "Magnetosphere",   "Pale Dynamo",             7.42f,    { 32, 74, 57, 62, 11, 3310, 4, 0, 2.6, 11.8, 26, 40, 0, 20, 12.4, 47, 43, 300, 38, 128, 45, 4.5, 73, 69, -6, 0, 67, 26, 95, 0, 0.33, 2.3, 98, 0, 11, 5280, -27, 0, 0.19, 4.4, -26, 22 },
      "Soft dust over a warm foundation with a slow drift." },
    { "Magnetosphere",   "Bow Shock",               -1.362f,  { 39, 57, 35, 14, 7, 2040, 2.5, 11, 5.48, 16.1, 72, 55, 1, 19, 3.1, 59, 25, 250, 34, 86, 43, 16.7, 45, 25, -6, 0, 69, 28, 85, 0, 0.16, 5.9, 76, 0, 13, 12020, 2, 11, 0.12, 3.2, 16, 0 },
      "Soft bells over a hollow drone with a slow drift." },
    { "Magnetosphere",   "Oxygen Ribbon",           3.468f,   { 16, 99, 21, 16, 6, 2790, 3, 33, 3.72, 21, 85, 60, -0.1, 45, 15.9, 41, 0, 490, 58, 107, 56, 5.3, 37, 25, -6, 0, 54, 56, 100, 0, 0.16, 2.4, 133, 0, 14, 9130, -12, 14, 0.26, 1.8, -23, 0 },
      "Soft strings over a hollow drone with a slow drift." },
    { "Distant signals", "Beacon Forty Two",        5.311f,   { 50, 52, 40, 42, 15, 5020, 2.5, 4, 8.39, 10.7, 56, 49, 0.5, 45, 3.1, 36, 31, 720, 31, 71, 63, 19.9, 71, 70, -6, 0, 80, 49, 95, 0, 0.34, 6.1, 104, 0, 11, 6730, 4, 22, 0.1, 2, -8, 0 },
      "Soft reeds over a quiet pulse with a wide stereo travel." },
    { "Distant signals", "Relay at Charon",         -1.118f,  { 44, 57, 54, 48, 10, 1380, 3, 0, 3.6, 7.3, 33, 46, -1.3, 23, 3.6, 42, 17, 400, 30, 126, 25, 7.7, 81, 34, -6, 0, 83, 57, 100, 0, 0.33, 5, 95, 18, 6, 3390, -10, 0, 0.12, 3.5, 15, 0 },
      "Soft glass over a quiet pulse with a wide stereo travel." },
    { "Distant signals", "Unanswered Call",         -0.566f,  { 34, 100, 47, 36, 7, 1820, 3, 34, 5.19, 8.6, 31, 60, -0.9, 4, 7.2, 57, 7, 540, 58, 67, 32, 17.1, 61, 19, -6, 0, 73, 40, 75, 26, 0.38, 3.3, 116, 0, 10, 4830, -9, 17, 0.18, 2.3, 7, 24 },
      "Soft choir over a low octave with a wide stereo travel." },
    { "Distant signals", "Signal in Snow",          1.977f,   { 29, 96, 57, 47, 13, 2690, 2, 22, 6.75, 5.7, 34, 27, -0.4, 2, 3.6, 70, 8, 270, 28, 81, 32, 21.7, 78, 18, -6, 0, 40, 52, 91, 7, 0.43, 3.5, 77, 17, 8, 12300, 28, 18, 0.09, 2.4, 29, 0 },
      "Soft silk over a low octave with a gentle tide." },
    { "Distant signals", "Telemetry After Dark",    -0.168f,  { 32, 81, 43, 16, 7, 3350, 4, 25, 2.01, 5.7, 43, 26, 1.6, 30, 3.9, 40, 40, 380, 26, 104, 65, 9.6, 49, 39, -6, 0, 89, 19, 85, 27, 0.38, 5, 81, 17, 8, 6780, -2, 16, 0.14, 2, -33, 0 },
      "Soft dust over a distant fifth with a gentle tide." },
    { "Distant signals", "Two Listening Posts",     7.464f,   { 19, 66, 11, 46, 14, 4910, 2, 3, 6.04, 6.1, 29, 19, 0.3, 9, 6.5, 69, 23, 860, 37, 116, 69, 18.3, 37, 80, -6, 0, 81, 64, 68, 16, 0.33, 4.8, 147, 0, 12, 12250, -4, 31, 0.1, 5, 24, 11 },
      "Soft bells over a distant fifth with a gentle tide." },
    { "Distant signals", "Far Carrier",             6.978f,   { 21, 59, 46, 51, 5, 2030, 2, 25, 4.69, 19.5, 47, 33, 1.1, 46, 4.1, 51, 21, 290, 40, 93, 40, 6, 33, 46, -6, 0, 51, 53, 99, 0, 0.4, 5.2, 76, 29, 8, 3440, -14, 0, 0.15, 3.4, -9, 0 },
      "Soft strings over a warm foundation with a long bloom." },
    { "Distant signals", "Signal at Aphelion",      -0.634f,  { 10, 87, 36, 41, 10, 4640, 3, 33, 3.04, 16.5, 35, 55, 0.4, 30, 8.1, 67, 20, 250, 30, 79, 24, 14.9, 38, 70, -6, 25, 68, 60, 100, 10, 0.26, 3.3, 110, 0, 6, 4150, -10, 0, 0.12, 2.7, 12, 0 },
      "Soft reeds over a warm foundation with a long bloom." },
    { "Dark matter",     "Unlit Meridian",          8.237f,   { 38, 93, 52, 45, 16, 1910, 3, 14, 8.27, 10.4, 88, 49, -1.3, 17, 8, 56, 45, 660, 33, 98, 34, 7.7, 45, 27, -6, 0, 80, 56, 72, 0, 0.73, 1.7, 147, 0, 16, 3830, -18, 0, 0.17, 5.3, -5, 12 },
      "Soft glass over a hollow drone with a long bloom." },
    { "Dark matter",     "Empty Quadrant",          1.852f,   { 15, 96, 34, 22, 6, 2050, 3, 14, 3.59, 11.9, 54, 19, 0.6, 23, 4.6, 45, 37, 890, 28, 117, 46, 7.1, 57, 47, -6, 0, 82, 53, 86, 0, 0.43, 4.9, 143, 0, 6, 3550, -4, 17, 0.26, 2.3, 32, 11 },
      "Soft choir over a hollow drone with a soft shimmer." },
    { "Dark matter",     "Dark Photons",            3.758f,   { 32, 62, 10, 30, 9, 1840, 4, 0, 1.98, 9.5, 26, 36, 1.3, 32, 9.9, 38, 44, 300, 19, 92, 50, 22.7, 53, 38, -6, 27, 48, 17, 96, 35, 0.64, 6.2, 81, 0, 12, 3810, 24, 0, 0.23, 5.4, 11, 0 },
      "Soft silk over a quiet pulse with a soft shimmer." },
    { "Dark matter",     "Occult Mass",             0.074f,   { 53, 71, 52, 30, 3, 3580, 3, 33, 7.38, 27.4, 22, 45, -0.9, 34, 14.8, 22, 22, 440, 50, 86, 38, 8.9, 80, 77, -6, 0, 48, 32, 98, 0, 0.19, 5.2, 158, 0, 15, 5450, -28, 33, 0.13, 1.7, -6, 13 },
      "Soft dust over a quiet pulse with a soft shimmer." },
    { "Dark matter",     "Below the Pulsar",        6.383f,   { 11, 90, 11, 57, 14, 1240, 4, 15, 4.13, 7.9, 24, 38, 0.9, 23, 9, 34, 5, 590, 59, 93, 40, 6.7, 75, 68, -6, 0, 74, 36, 96, 0, 0.37, 3.3, 117, 0, 12, 7750, 6, 34, 0.17, 5.6, 33, 7 },
      "Soft bells over a low octave with a slow drift." },
    { "Dark matter",     "Eventless Horizon",       5.982f,   { 19, 70, 28, 41, 7, 1280, 3, 17, 6.8, 19.8, 97, 63, -0.1, 28, 9.9, 26, 15, 340, 20, 86, 73, 15.9, 50, 41, -6, 24, 44, 24, 100, 0, 0.49, 1.5, 163, 11, 15, 5290, 9, 0, 0.1, 5.1, 27, 34 },
      "Soft strings over a low octave with a slow drift." },
    { "Dark matter",     "Umbra Crossing",          7.564f,   { 35, 100, 16, 51, 12, 2600, 1.5, 11, 6.51, 15, 22, 47, 1.4, 26, 12.8, 58, 41, 1020, 30, 97, 72, 14.1, 51, 27, -6, 0, 82, 42, 75, 0, 0.24, 5.6, 107, 0, 16, 7480, 27, 26, 0.1, 5.7, -41, 0 },
      "Soft reeds over a distant fifth with a slow drift." },
    { "Dark matter",     "Quiet Singularity",       4.986f,   { 48, 57, 36, 14, 13, 4700, 1.5, 34, 3.34, 11.2, 61, 57, -1.2, 8, 5.6, 48, 24, 360, 31, 94, 27, 8.5, 41, 23, -6, 21, 62, 42, 70, 12, 0.27, 1.7, 75, 0, 3, 3720, 11, 9, 0.21, 5.6, -11, 0 },
      "Soft glass over a distant fifth with a wide stereo travel." },
    { "Long exposures",  "Thirty Second Sky",       2.666f,   { 49, 61, 50, 31, 9, 1330, 3, 4, 2.28, 5.6, 53, 18, -1.2, 11, 3.2, 48, 15, 930, 33, 100, 70, 16, 39, 21, -6, 26, 52, 40, 88, 0, 0.16, 1.6, 103, 0, 14, 3300, -16, 0, 0.11, 3.3, 22, 7 },
      "Soft choir over a warm foundation with a wide stereo travel." },
    { "Long exposures",  "Luminous Trail",          -0.843f,  { 47, 69, 42, 54, 1, 4290, 4, 17, 4.14, 11.7, 51, 17, 0.2, 32, 9.8, 46, 42, 1040, 52, 102, 52, 21.4, 39, 23, -6, 0, 63, 29, 85, 0, 0.63, 5.2, 134, 0, 4, 7620, -21, 21, 0.09, 3.5, 42, 15 },
      "Soft silk over a warm foundation with a wide stereo travel." },
    { "Long exposures",  "Blue Integration",        11.082f,  { 24, 69, 47, 23, 12, 1770, 2.5, 20, 1.66, 13.1, 49, 34, 0.3, 25, 8.6, 47, 30, 400, 38, 75, 62, 7.4, 70, 67, -6, 0, 69, 24, 65, 20, 0.26, 5.6, 119, 0, 16, 4220, 10, 31, 0.21, 2, 18, 0 },
      "Soft dust over a hollow drone with a gentle tide." },
    { "Long exposures",  "Photographic Plate",      5.955f,   { 30, 73, 33, 63, 11, 1320, 2, 0, 2.22, 13.9, 97, 23, 0.5, 46, 6.6, 35, 26, 430, 51, 101, 65, 10.8, 68, 33, -6, 8, 74, 63, 100, 0, 0.73, 5.4, 81, 0, 5, 3910, -22, 0, 0.13, 2, -20, 0 },
      "Soft bells over a hollow drone with a gentle tide." },
    { "Long exposures",  "Stars Behind Dust",       3.677f,   { 44, 59, 53, 41, 8, 1190, 2, 14, 7.77, 7.9, 60, 19, -0.8, 21, 11.5, 25, 33, 1110, 37, 105, 37, 8.5, 58, 44, -6, 0, 54, 44, 97, 0, 0.73, 1.4, 73, 23, 14, 6880, -10, 0, 0.06, 2.2, -5, 0 },
      "Soft strings over a quiet pulse with a gentle tide." },
    { "Long exposures",  "Polar Tracking",          2.367f,   { 35, 80, 15, 16, 13, 4980, 4, 24, 3.79, 6.5, 54, 43, 1.9, 22, 8.9, 50, 15, 730, 27, 118, 31, 6, 75, 52, -6, 0, 51, 39, 89, 0, 0.15, 5.8, 93, 8, 11, 6780, 27, 0, 0.19, 4.7, 16, 0 },
      "Soft reeds over a quiet pulse with a long bloom." },
    { "Long exposures",  "Silver Emulsion",         6.817f,   { 28, 84, 9, 58, 1, 1520, 2.5, 17, 4.69, 14.4, 22, 57, 1.2, 8, 3.6, 34, 16, 600, 35, 97, 41, 20.4, 60, 42, -6, 0, 40, 67, 77, 0, 0.18, 6.1, 161, 16, 15, 7880, 23, 6, 0.3, 2.7, 45, 0 },
      "Soft glass over a low octave with a long bloom." },
    { "Long exposures",  "Until Morning",           -0.808f,  { 50, 54, 45, 34, 15, 3040, 2.5, 6, 7.29, 26.1, 38, 35, -0.2, 44, 8.5, 20, 0, 970, 43, 75, 33, 7, 39, 38, -6, 25, 87, 49, 73, 0, 0.36, 4.7, 156, 20, 2, 7160, 12, 0, 0.09, 3.7, 49, 33 },
      "Soft choir over a low octave with a long bloom." },
    { "Transit",         "Saturn at Dawn",          0.74001f, { 41, 84, 38, 33, 10, 2240, 1.5, 14, 3.8, 16, 36, 32, 1.25, 22, 10, 49, 19, 790, 33, 106, 51, 13, 51, 68, -6, 19, 66, 55, 90, 29, 0.11, 3.2, 112, 11, 7, 4500, 9, 0, 0.15, 3, 22, 56 },
      "Velvet strings open into a bright fifth above a steady low octave." },
    { "Transit",         "Beneath the Rings",       2.946f,   { 18, 82, 11, 45, 14, 1800, 2.5, 13, 2.76, 25.9, 20, 33, 1.9, 30, 3.4, 21, 15, 230, 35, 66, 40, 6.3, 66, 62, -6, 0, 85, 65, 70, 0, 0.24, 3.9, 85, 0, 8, 4730, 0, 0, 0.11, 4.3, 43, 27 },
      "Soft dust over a distant fifth with a soft shimmer." },
    { "Transit",         "Pale Blue Echo",          8.42f,    { 42, 95, 21, 16, 7, 4230, 2, 0, 2.05, 18.6, 19, 33, 1.5, 20, 9.7, 60, 35, 510, 22, 95, 28, 17.3, 76, 45, -6, 0, 54, 62, 60, 0, 0.45, 1.6, 111, 0, 5, 4090, 8, 0, 0.27, 3.8, 47, 14 },
      "Soft bells over a warm foundation with a soft shimmer." },
    { "Transit",         "Night over Titan",        3.06961f, { 56, 78, 26, 64, 15, 1140, 1, 68, 7.6, 19, 66, 25, 0.75, 46, 16, 38, 17, 944, 37, 96, 59, 16, 68, 28, -6, 14, 74, 62, 79, 19, 0.065, 5, 74, 23, 6, 2100, 21, 21, 0.031, 3.7, -48, 62 },
      "Muted reeds and a long mirn of dust above a dark octave." },
    { "Transit",         "Magnetopause",            6.853f,   { 36, 99, 33, 34, 14, 1790, 2.5, 25, 8.09, 7.3, 21, 65, -0.3, 4, 8.7, 54, 23, 920, 45, 128, 35, 4.4, 53, 43, -6, 6, 81, 50, 86, 0, 0.67, 4.7, 107, 0, 9, 5070, -15, 0, 0.32, 3.9, 3, 0 },
      "Soft reeds over a hollow drone with a slow drift." },
    { "Transit",         "The Last Transmission",   6.935f,   { 33, 77, 47, 62, 11, 3910, 3, 10, 4.33, 7.6, 63, 54, 1, 28, 3.4, 41, 19, 310, 51, 77, 35, 14.6, 55, 70, -6, 0, 84, 66, 83, 0, 0.42, 6.1, 116, 0, 2, 12540, 11, 0, 0.1, 3.2, 38, 0 },
      "Soft glass over a hollow drone with a slow drift." },
};
// clang-format on

std::array<FactorySound, numFactorySounds> buildBank()
{
    const auto& table = soundParameters();
    std::array<FactorySound, numFactorySounds> bank {};
    int index = 0;

    for (const auto& row : coreRows)
    {
        auto& sound = bank[(size_t) index++];
        sound = { row.family, row.name, row.description, {}, row.trimDb };
        for (int i = 0; i < numSoundParameters; ++i)
            sound.values[(size_t) i] = i < coreValueCount ? row.values[i] : table[(size_t) i].defaultValue;
    }

    for (const auto& row : fullRows)
    {
        auto& sound = bank[(size_t) index++];
        sound = { row.family, row.name, row.description, {}, row.trimDb };
        std::copy (std::begin (row.values), std::end (row.values), sound.values.begin());
    }
    return bank;
}
} // namespace

const std::array<FactorySound, numFactorySounds>& factorySounds()
{
    static const auto bank = buildBank();
    return bank;
}

int previousFactorySound (int currentIndex) noexcept
{
    return (numFactorySounds + std::max (currentIndex, 0) - 1) % numFactorySounds;
}

int nextFactorySound (int currentIndex) noexcept
{
    return (currentIndex + 1) % numFactorySounds;
}
} // namespace mirn
