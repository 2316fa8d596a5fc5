/*
 * Holds the bank of factory sounds as two compile-time tables, turns them into one array of
 * complete sounds, and steps through that array by index. buildBank copies the shorter rows first,
 * filling their effect values from the parameter table, then copies the longer rows as they stand,
 * so a sound's index follows from its place in the two tables. factorySounds runs buildBank on its
 * first call and then hands out the same read-only array. The two stepping functions work on the
 * index alone and wrap at both ends, so they do not need the bank to have been built. Nothing here
 * changes after the bank is built.
 */
#include "FactorySounds.h"

#include <algorithm>

namespace mirn
{
namespace
{
// The first five families leave the effect modules (rows 25 to 41) at their
// parameter defaults, so their rows stop after "master".
constexpr int coreValueCount = param::master + 1;
// Five families of six sounds each. The number sets the size of coreRows and, by subtraction, that
// of fullRows, so it decides how the bank is split: indices 0 to 29 come from the short rows and
// 30 onwards from the long ones. It must equal the number of rows written in coreRows. One row too
// many fails to compile, but one too few compiles and leaves a last row with null text and zero
// values, which buildBank would copy into the bank like any other.
constexpr int numCoreSounds = 30;

// Source row for a sound that sets no effect values of its own. Rows are filled by position, so
// the order of these members is part of the table format, and moving a member means rewriting each
// row. The order also differs from the one buildBank uses for FactorySound, where the description
// comes third and the trim last. Keeping this type apart from FullRow lets buildBank tell by type
// which sounds need defaults added.
struct CoreRow
{
    // Repeated in each row, since no separate list of families exists in these tables. Rows of one
    // family stand next to each other, and because buildBank keeps the table order, they are also
    // neighbours in the bank. A new sound placed away from its family would break that grouping,
    // and a differently spelled name would read as another family.
    const char* family;
    // A string literal, like the other text in the row, so the characters live as long as the
    // program and the pointer stays valid wherever it is passed.
    const char* name;
    // Level correction in decibels that belongs to the sound but is not one of its parameters, so
    // it has no place in values and no default in the parameter table. Each row has master at -6,
    // which means the differences in level between sounds are carried here and not by master. The
    // tables run from -3.998 for "Frozen Parallax" to 11.082 for "Blue Integration". The literals
    // end in f, but a plain decimal constant would compile as well.
    float trimDb;
    // The position in this array is the row in the parameter table, and nothing names the values,
    // so the order is the only link between a number and its meaning. In "First Light Beyond Sol"
    // element 5 is the cutoff, 2600, and element 24 is master, -6. Leaving a number out in the
    // middle still compiles: each later value moves down one place and the last element becomes 0,
    // so master would read 0 and predelay would read -6. One number too many is a compile error.
    float values[coreValueCount];
    // Stands after the values, which lets each table entry keep its numbers on the first line and
    // its sentence on the second. Leaving it out would compile and give a null pointer.
    const char* description;
};

// Source row for a sound that sets each parameter, effects included. It has the same layout as
// CoreRow apart from the longer value array. The 25 values of a core row would also compile here,
// but the 17 effect values would then be 0 and not the parameter defaults, because buildBank adds
// nothing to these rows. A sound that moves over from coreRows therefore needs its effect values
// written out.
struct FullRow
{
    const char* family;
    const char* name;
    // Works as in CoreRow, and the values are set per sound here too: "Tungsten Core" is lowered
    // by 3.208 dB, while the slowly rising "Long exposures" sounds are all raised by more than 6
    // dB.
    float trimDb;
    // The first 25 elements match those of a core row and the effect values follow from element
    // 25. In "Amber Wake" element 25 is roomMix, 20, element 37 is flangerMix, 0, and element 41
    // is orbitDepth, 20. The array takes its size from the parameter table, so a parameter added
    // at the end of that table leaves these rows one value short. They would still compile and
    // give the new parameter 0, whatever its default is.
    float values[numSoundParameters];
    const char* description;
};

// Values in table order: foundation cloud halo spectrum detune cutoff haloTune air
// rise fall period drift sweep tide bloom wander echo echoTime feedback width space
// decay damping predelay master | roomMix roomSize roomTone roomWidth chorusMix
// chorusRate chorusDepth chorusSpread satMix satDrive satTone satBias flangerMix
// flangerRate flangerDepth flangerFeedback orbitDepth.

// clang-format off
constexpr CoreRow coreRows[numCoreSounds] {
    { "Passages",        "First Light Beyond Sol",  -0.922f,  { 35, 82, 30, 39, 9, 2600, 2, 12, 3.6, 13, 47, 45, 1.15, 26, 8.4, 48, 20, 575, 37, 106, 48, 11, 54, 46, -6 },
      "A centred low star opens into soft strings and a far-off glass fifth." },
    { "Passages",        "Heliopause",              -0.718f,  { 30, 78, 24, 46, 12, 3200, 2.5, 26, 4.4, 16, 58, 50, 1.4, 30, 10, 62, 24, 690, 44, 120, 56, 14, 48, 62, -6 },
      "A wide string swell thins out into cold air at the edge of the field." },
    { "Passages",        "Copper Meridian",         -1.644f,  { 46, 80, 20, 58, 7, 1900, 2, 8, 2.8, 11, 38, 36, 0.9, 22, 6, 40, 18, 470, 34, 98, 44, 9, 62, 36, -6 },
      "Warm reeds circle a round low octave under a copper glow." },
    { "Passages",        "Vanishing Terminator",    2.425f,   { 38, 74, 28, 24, 10, 2300, 4, 14, 4.8, 20, 70, 40, -1.2, 40, 12, 52, 26, 820, 42, 104, 52, 13, 58, 52, -6 },
      "Soft silk strings dim slowly as the line of light slides away." },
    { "Passages",        "Blue Hour Transit",       0.071f,   { 32, 84, 36, 34, 9, 3000, 3, 16, 3.2, 14, 44, 48, 1.3, 24, 7, 56, 22, 610, 38, 112, 50, 12, 52, 44, -6 },
      "Cool strings drift across a soft octave and a clear upper twelfth." },
    { "Passages",        "The Returning Sky",       0.852f,   { 40, 80, 30, 40, 11, 2500, 2, 12, 5.2, 15, 90, 44, 1, 46, 9.5, 44, 20, 740, 36, 100, 54, 15, 56, 48, -6 },
      "Slow strings return on a gentle tide above a round, deep bass." },
    { "Deep field",      "The Gravity Well",        -1.065f,  { 72, 70, 10, 18, 8, 620, 1, 4, 5, 20, 110, 38, 0.7, 30, 18, 28, 12, 1040, 38, 88, 58, 18, 74, 30, -6 },
      "A heavy low octave pulls dark silk strings into a slow spiral." },
    { "Deep field",      "Below the Ecliptic",      0.139f,   { 64, 76, 12, 30, 12, 780, 2, 6, 5.5, 22, 128, 46, 0.9, 38, 22, 34, 14, 1180, 42, 94, 62, 20, 70, 38, -6 },
      "Muffled strings hover beneath a deep sine in very slow motion." },
    { "Deep field",      "Red Dwarf Engine",        -1.65f,   { 68, 82, 8, 52, 16, 900, 1.5, 5, 4.2, 16, 84, 30, 0.5, 22, 14, 24, 10, 880, 32, 84, 50, 15, 78, 24, -6 },
      "A dim reed drone smoulders over a steady low hum." },
    { "Deep field",      "Cold Iron Moon",          1.425f,   { 60, 66, 18, 12, 6, 700, 3.7, 3, 4.8, 24, 96, 26, 0.4, 28, 20, 30, 16, 960, 46, 90, 60, 22, 68, 44, -6 },
      "A cold dark octave carries a faint metallic partial far above it." },
    { "Deep field",      "Mass Without Light",      -0.514f,  { 80, 62, 6, 8, 10, 420, 1, 2, 6, 26, 140, 34, 0.8, 44, 26, 22, 8, 1220, 30, 82, 66, 24, 82, 20, -6 },
      "A nearly black bass swell breathes under closed silk." },
    { "Deep field",      "Black Tide",              2.847f,   { 66, 78, 10, 26, 14, 560, 2, 5, 5.2, 21, 64, 42, 1, 78, 16, 40, 12, 1100, 40, 96, 56, 19, 76, 34, -6 },
      "Dark strings rise and sink on a slow, deep swell of level." },
    { "Ice & glass",     "Europa Under Ice",        -3.6f,    { 22, 62, 66, 32, 9, 6200, 4, 22, 2.6, 22, 34, 30, 0.6, 20, 4.5, 62, 30, 560, 50, 118, 62, 20, 30, 52, -6 },
      "Bright bell partials shimmer above strings sealed under ice." },
    { "Ice & glass",     "Frozen Parallax",         -3.998f,  { 18, 87, 88, 40, 22, 8800, 3.01, 36, 2, 18, 26, 34, 0.8, 16, 3, 78, 34, 430, 54, 132, 58, 17, 24, 60, -6 },
      "Two frosted voices split wide under a piercing, glittering crown." },
    { "Ice & glass",     "The Quiet Prism",         -2.314f,  { 26, 58, 58, 14, 6, 5200, 5, 14, 3.4, 26, 50, 22, 0.5, 24, 6, 54, 26, 650, 46, 110, 66, 24, 34, 40, -6 },
      "A soft silk tone refracts into faint high sparkles that hang on." },
    { "Ice & glass",     "Crystalline Wake",        -2.173f,  { 20, 66, 70, 44, 12, 7400, 3.5, 24, 2.2, 24, 30, 36, 1, 18, 3.8, 70, 44, 380, 62, 124, 60, 21, 28, 34, -6 },
      "Sparkling partials trail behind a bright string line into long echoes." },
    { "Ice & glass",     "Ammonia Snow",            -3.884f,  { 16, 50, 46, 36, 10, 8000, 4.5, 24, 2.8, 20, 40, 28, 0.7, 30, 5, 66, 28, 520, 48, 128, 64, 22, 26, 48, -6 },
      "Fine icy noise falls through thin, bright strings." },
    { "Ice & glass",     "Lagrange Mirror",         -3.69f,   { 24, 60, 68, 24, 4, 6800, 2, 18, 3, 28, 60, 18, 0.3, 12, 5.5, 82, 32, 700, 52, 138, 68, 26, 32, 70, -6 },
      "A still, bright crown hangs mirrored across a very wide field." },
    { "Nebulae",         "Carina in Slow Motion",   1.692f,   { 30, 86, 22, 70, 18, 2400, 2, 28, 6, 20, 120, 62, 1.2, 34, 14, 64, 20, 900, 40, 122, 72, 20, 50, 56, -6 },
      "A broad cloud of reeds and choir unfolds with very slow drift." },
    { "Nebulae",         "Milk of Magellan",        1.311f,   { 26, 80, 18, 80, 14, 2000, 3, 38, 5, 18, 80, 58, 0.9, 30, 12, 72, 18, 760, 36, 130, 76, 18, 54, 64, -6 },
      "A milky haze of soft voices and breath spreads out wide." },
    { "Nebulae",         "Velvet Hydrogen",         -0.488f,  { 36, 84, 20, 48, 20, 1700, 2, 22, 5.5, 17, 96, 52, 0.8, 28, 11, 58, 16, 820, 34, 116, 70, 17, 60, 42, -6 },
      "Velvet strings swell inside a warm, softly glowing cloud." },
    { "Nebulae",         "A Violet Fold",           1.04f,    { 34, 82, 26, 64, 24, 2700, 2.5, 30, 6.8, 22, 70, 70, 1.6, 40, 16, 68, 22, 980, 44, 120, 74, 22, 48, 50, -6 },
      "Hollow reeds fold over one another in a deep violet haze." },
    { "Nebulae",         "Pillars at Rest",         2.559f,   { 42, 78, 16, 88, 10, 2200, 2, 20, 7.2, 24, 130, 40, 0.6, 20, 18, 46, 14, 1060, 38, 106, 70, 24, 56, 38, -6 },
      "Tall, still choir columns stand over a quiet low octave." },
    { "Nebulae",         "Ashes of a Sun",          1.962f,   { 38, 76, 14, 56, 16, 1500, 1.5, 44, 5.8, 26, 104, 48, 1.1, 36, 20, 52, 18, 860, 42, 112, 72, 23, 66, 46, -6 },
      "Grey, dusty reeds smoulder and fade into a long soft cloud." },
    { "Orbital tides",   "Silent Ephemeris",        0.202f,   { 34, 80, 28, 38, 8, 2400, 2, 10, 3, 12, 18, 40, 1.6, 48, 7, 70, 22, 540, 36, 108, 46, 11, 56, 40, -6 },
      "Quiet strings swing gently through a regular, clockwork orbit." },
    { "Orbital tides",   "Binary Sunset",           1.195f,   { 36, 84, 24, 42, 26, 1900, 1.5, 8, 2.8, 13, 24, 46, 2.2, 56, 8, 80, 20, 620, 38, 114, 48, 12, 58, 44, -6 },
      "Two warm voices circle each other as the filter rises and sets." },
    { "Orbital tides",   "Relay Through Vacuum",    1.004f,   { 30, 78, 30, 34, 10, 2800, 3, 12, 2.4, 11, 10, 36, 1.4, 72, 6, 88, 36, 450, 50, 120, 44, 10, 52, 30, -6 },
      "A pulsing string tide passes from side to side through thin echoes." },
    { "Orbital tides",   "Long Way to Perihelion",  0.989f,   { 32, 82, 32, 46, 9, 1500, 2, 12, 4, 16, 72, 44, 2.6, 44, 10, 60, 20, 720, 40, 110, 52, 14, 54, 50, -6 },
      "A long, slow filter arc carries strings toward a brighter close." },
    { "Orbital tides",   "Tidal Lock",              4.028f,   { 50, 80, 20, 30, 6, 2100, 2, 8, 3.4, 14, 30, 20, 0.6, 90, 9, 30, 18, 600, 34, 96, 48, 12, 60, 36, -6 },
      "A low octave and its strings ebb together in deep, even swells." },
    { "Orbital tides",   "Dawn on the Far Side",    1.022f,   { 28, 80, 40, 58, 12, 3000, 4, 14, 3.6, 15, 36, 50, -2, 60, 14, 74, 24, 680, 42, 116, 50, 13, 50, 54, -6 },
      "Reeds brighten and dim in wide waves as a high partial slowly appears." },
};

constexpr FullRow fullRows[numFactorySounds - numCoreSounds] {
    { "Warm currents",   "Amber Wake",              0.959f,   { 44, 84, 18, 36, 10, 1800, 2, 8, 2.6, 12, 46, 38, 0.8, 22, 8, 44, 18, 560, 34, 100, 42, 10, 62, 36, -6, 20, 62, 60, 80, 30, 0.22, 3.4, 110, 18, 8, 3800, 16, 0, 0.14, 3.6, 24, 20 },
      "Warm strings glow under a gentle tape warmth and a soft hall." },
    { "Warm currents",   "Slow Lanterns",           2.774f,   { 40, 80, 16, 54, 8, 1600, 2, 10, 3.8, 14, 62, 44, 0.7, 30, 10, 50, 20, 680, 36, 104, 46, 12, 64, 42, -6, 16, 62, 60, 80, 42, 0.09, 5, 110, 12, 8, 3800, 16, 0, 0.14, 3.6, 24, 30 },
      "Soft reeds sway like lanterns in a slow, warm chorus." },
    { "Warm currents",   "Gold Leaf Transit",       0.493f,   { 38, 82, 28, 40, 9, 2600, 3, 10, 2.2, 11, 40, 40, 1, 18, 6, 48, 22, 500, 36, 108, 44, 10, 56, 32, -6, 24, 58, 60, 80, 24, 0.22, 3.4, 110, 22, 8, 5200, 16, 0, 0.14, 3.6, 24, 18 },
      "Bright, warm strings shine over a round octave with a light shimmer." },
    { "Warm currents",   "Honeycomb Sky",           3.462f,   { 42, 82, 14, 68, 12, 1700, 2, 12, 3.2, 13, 54, 42, 0.6, 26, 9, 42, 16, 620, 32, 102, 48, 11, 66, 38, -6, 22, 62, 60, 80, 36, 0.16, 3.4, 110, 16, 8, 3800, 24, 0, 0.14, 3.6, 24, 24 },
      "Warm reeds and a honeyed choir layer into a padded, even glow." },
    { "Warm currents",   "Periapsis Glow",          1.329f,   { 40, 86, 22, 44, 11, 2000, 2, 9, 2, 12, 28, 46, 1.8, 30, 6, 52, 20, 540, 38, 106, 44, 10, 60, 30, -6, 18, 62, 60, 80, 28, 0.22, 3.4, 110, 24, 10, 3800, 16, 0, 0.14, 3.6, 24, 36 },
      "A warm swell peaks close and bright, then settles back into amber." },
    { "Warm currents",   "Faint Orange Giant",      0.554f,   { 62, 76, 10, 30, 14, 1200, 1.5, 6, 4.4, 16, 88, 34, 0.6, 24, 12, 36, 14, 760, 34, 96, 50, 14, 68, 40, -6, 26, 74, 68, 80, 26, 0.12, 3.4, 110, 20, 8, 2600, 16, 0, 0.14, 3.6, 24, 14 },
      "A huge, soft low octave glows under dim, warm strings." },
    { "Warm currents",   "Sunward Window",          0.843f,   { 34, 84, 24, 38, 8, 2400, 2, 16, 2.8, 13, 50, 36, 1.2, 20, 7, 58, 22, 600, 36, 114, 46, 11, 54, 46, -6, 30, 66, 52, 92, 22, 0.22, 3.4, 110, 12, 8, 3800, 16, 0, 0.14, 3.6, 24, 28 },
      "Open, airy strings lean toward the light through a clear, warm hall." },
    { "Warm currents",   "Molten Afternoon",        0.551f,   { 46, 84, 14, 60, 13, 1500, 2, 8, 3.6, 15, 70, 48, 0.9, 32, 11, 46, 16, 720, 34, 100, 48, 13, 66, 40, -6, 24, 62, 66, 80, 34, 0.1, 3.4, 110, 34, 12, 3000, 16, 0, 0.14, 3.6, 24, 22 },
      "Thick saturated reeds flow slowly under a hazy hall." },
    { "Rift drones",     "Basalt Axis",             -2.257f,  { 64, 84, 12, 56, 20, 1100, 1, 6, 4.6, 14, 92, 30, 0.6, 18, 14, 30, 10, 820, 30, 92, 46, 14, 66, 26, -6, 12, 70, 58, 76, 10, 0.05, 4.5, 90, 36, 14, 3200, 22, 10, 0.03, 5, -30, 26 },
      "A dense reed drone grinds slowly on a hard low axis." },
    { "Rift drones",     "Mantle Below Io",         -1.788f,  { 60, 86, 10, 62, 24, 1300, 1.5, 8, 4, 13, 60, 52, 1, 30, 12, 38, 12, 740, 34, 96, 44, 12, 68, 22, -6, 12, 70, 58, 76, 10, 0.05, 4.5, 90, 46, 18, 3200, 34, 14, 0.03, 5, -30, 40 },
      "Hot, churning reeds boil under a deep, saturated hum." },
    { "Rift drones",     "Blind Crater",            -0.229f,  { 70, 78, 8, 74, 16, 800, 1, 4, 5.4, 17, 110, 26, 0.4, 20, 18, 24, 8, 960, 28, 86, 52, 16, 74, 18, -6, 22, 48, 72, 76, 10, 0.05, 4.5, 90, 28, 14, 3200, 22, 0, 0.03, 5, -30, 16 },
      "A hollow, dark drone rings inside a closed bowl of stone." },
    { "Rift drones",     "Fault Line Choir",        1.572f,   { 56, 82, 14, 92, 28, 1500, 2, 10, 4.8, 16, 84, 40, 0.8, 26, 15, 44, 12, 880, 32, 104, 50, 15, 62, 30, -6, 12, 70, 58, 76, 10, 0.05, 4.5, 90, 30, 14, 3200, 22, 24, 0.03, 5, -44, 30 },
      "A rough choir drone splits along a slow, grinding comb." },
    { "Rift drones",     "Crustal Bloom",           -0.661f,  { 58, 80, 34, 50, 18, 1400, 2.7, 8, 5, 15, 76, 34, 1.2, 22, 20, 40, 14, 800, 34, 98, 48, 14, 60, 34, -6, 12, 70, 58, 76, 10, 0.05, 4.5, 90, 38, 14, 4200, 22, 8, 0.03, 5, -30, 22 },
      "A gritty drone opens slowly as metallic upper partials push through." },
    { "Rift drones",     "Tungsten Core",           -3.208f,  { 74, 82, 12, 46, 22, 1000, 1, 4, 3.6, 12, 100, 22, 0.4, 14, 10, 26, 8, 700, 26, 88, 40, 11, 70, 20, -6, 12, 70, 58, 76, 10, 0.05, 4.5, 90, 52, 22, 2400, 40, 12, 0.03, 5, -56, 12 },
      "A heavy, hard-driven bass drone with a dense metallic buzz." },
    { "Rift drones",     "Cinder Pocket",           -0.917f,  { 60, 76, 10, 60, 14, 900, 1.5, 34, 4.2, 13, 66, 38, 0.7, 28, 13, 34, 10, 640, 30, 90, 36, 9, 72, 14, -6, 18, 40, 58, 76, 10, 0.05, 4.5, 90, 40, 14, 2200, 22, 6, 0.03, 5, -30, 34 },
      "Crackling noise and dark reeds smoulder in a small, close space." },
    { "Rift drones",     "Gravity Ridge",           -1.717f,  { 62, 84, 12, 52, 30, 1200, 2, 6, 4.4, 15, 54, 44, 2, 24, 14, 50, 12, 900, 36, 110, 48, 15, 64, 28, -6, 12, 70, 58, 76, 10, 0.05, 4.5, 90, 30, 14, 3200, 22, 16, 0.02, 5, -30, 44 },
      "A wide, detuned drone climbs and falls along a slow filter ridge." },
    { "Glass harmonics", "Arc Lamp Ice",            -1.351f,  { 18, 56, 80, 30, 6, 9000, 4, 16, 1.2, 16, 32, 20, 0.5, 14, 1.5, 56, 24, 460, 40, 112, 50, 14, 30, 36, -6, 30, 76, 30, 94, 14, 0.18, 2.6, 140, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 18 },
      "A hard, bright bell tone flares above thin strings." },
    { "Glass harmonics", "Silica Cathedral",        1.505f,   { 26, 60, 70, 18, 7, 6400, 1.5, 12, 2, 24, 48, 24, 0.4, 16, 5, 60, 18, 620, 38, 120, 56, 22, 36, 58, -6, 50, 92, 26, 100, 14, 0.18, 2.6, 140, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 18 },
      "Glass fifths bloom into a large stereo hall." },
    { "Glass harmonics", "Pearl Interferometer",    1.912f,   { 22, 62, 64, 12, 5, 5600, 3, 10, 1.8, 20, 38, 16, 0.3, 18, 2.5, 64, 22, 540, 44, 118, 52, 18, 34, 44, -6, 34, 76, 30, 94, 22, 0.18, 2.6, 140, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 18 },
      "Soft, pearly partials beat gently against a pale silk tone." },
    { "Glass harmonics", "Cryovolcano",             -2.01f,   { 48, 58, 72, 28, 10, 7200, 5, 26, 1, 18, 26, 34, 1.2, 24, 1.2, 72, 30, 400, 50, 124, 54, 16, 28, 26, -6, 40, 76, 30, 94, 14, 0.18, 2.6, 140, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 18 },
      "Icy bell partials erupt over a low sine and scatter through the hall." },
    { "Glass harmonics", "Frost Halo",              1.379f,   { 20, 60, 76, 20, 8, 6000, 2, 20, 2.4, 22, 44, 22, 0.6, 12, 3.5, 66, 20, 580, 42, 126, 58, 20, 32, 50, -6, 38, 76, 22, 94, 14, 0.18, 2.6, 140, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 18 },
      "A ring of bright octave partials floats over frosted silk." },
    { "Glass harmonics", "Long Crystal Stair",      0.8f,     { 20, 58, 68, 24, 9, 6600, 4, 14, 1.4, 20, 22, 26, 0.9, 16, 2, 70, 46, 360, 66, 122, 48, 18, 34, 30, -6, 28, 76, 30, 94, 14, 0.18, 2.6, 140, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 18 },
      "Bright harmonic partials step away down a long, repeating echo." },
    { "Glass harmonics", "Beryl Occultation",       1.86f,    { 24, 64, 62, 36, 8, 5000, 3, 12, 2.2, 18, 30, 30, -1.8, 40, 4, 58, 20, 640, 40, 110, 52, 17, 38, 40, -6, 32, 76, 30, 94, 14, 0.18, 2.6, 140, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 34 },
      "A green-tinted bell tone dims and returns behind slow filter travel." },
    { "Glass harmonics", "Distilled Starlight",     -1.817f,  { 14, 48, 84, 6, 3, 8400, 5, 18, 2.8, 26, 56, 14, 0.3, 10, 4, 60, 22, 700, 46, 130, 62, 24, 26, 54, -6, 42, 84, 30, 94, 14, 0.18, 2.6, 140, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 18 },
      "A pure, high harmonic shimmer rests over the faintest silk." },
    { "Choral fields",   "Breath of Cygnus",        7.379f,   { 28, 84, 16, 90, 14, 2800, 2, 36, 4.6, 16, 64, 52, 0.8, 30, 12, 56, 16, 640, 34, 112, 56, 15, 52, 46, -6, 28, 72, 48, 88, 34, 0.2, 4.2, 128, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 20 },
      "Breathy choir voices rise slowly out of a soft wind of noise." },
    { "Choral fields",   "Quiet Assembly",          5.808f,   { 34, 80, 12, 96, 8, 2200, 2, 12, 3.4, 12, 50, 36, 0.4, 16, 9, 36, 10, 480, 28, 94, 40, 9, 58, 24, -6, 24, 52, 48, 88, 34, 0.2, 4.2, 128, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 20 },
      "A small, close choir hums softly in a modest room." },
    { "Choral fields",   "Choir Without Walls",     5.315f,   { 26, 86, 18, 100, 16, 3200, 2, 16, 4.2, 22, 80, 48, 0.6, 22, 11, 62, 14, 760, 32, 128, 64, 22, 48, 60, -6, 44, 94, 48, 100, 28, 0.2, 4.2, 128, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 20 },
      "An open, endless choir spreads into a vast, wide hall." },
    { "Choral fields",   "Vowel of Night",          5.714f,   { 44, 82, 10, 86, 12, 1600, 1, 8, 5, 18, 44, 68, 1.4, 28, 14, 42, 12, 820, 34, 100, 54, 17, 66, 36, -6, 22, 72, 64, 88, 34, 0.2, 4.2, 128, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 50 },
      "A dark, slowly changing vowel sings over a low octave." },
    { "Choral fields",   "Many Small Suns",         5.845f,   { 24, 84, 32, 92, 22, 4200, 3, 18, 2.8, 14, 30, 58, 1, 20, 6, 70, 20, 520, 38, 124, 52, 13, 44, 34, -6, 28, 72, 48, 88, 52, 0.6, 3, 128, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 20 },
      "Many bright voices shimmer together in a busy, glittering choir." },
    { "Choral fields",   "Inner Cloister",          5.726f,   { 36, 78, 14, 88, 10, 2000, 2, 10, 3.8, 15, 58, 40, 0.5, 18, 10, 32, 8, 440, 24, 90, 60, 12, 62, 18, -6, 34, 60, 60, 88, 26, 0.2, 4.2, 128, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 20 },
      "A hushed choir sings within close stone arches." },
    { "Choral fields",   "Vesper Curve",            6.626f,   { 30, 82, 20, 94, 12, 2400, 2, 14, 4.4, 18, 70, 46, 1.8, 26, 13, 50, 18, 700, 36, 108, 56, 16, 54, 42, -6, 30, 72, 48, 88, 32, 0.12, 4.2, 128, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 32 },
      "Evening voices bend gently along a long, soft filter curve." },
    { "Choral fields",   "Low Constellation",       3.286f,   { 52, 80, 22, 84, 10, 1400, 4, 10, 4, 17, 90, 38, 0.6, 22, 16, 44, 14, 860, 34, 100, 58, 18, 64, 38, -6, 26, 72, 62, 88, 30, 0.2, 4.2, 128, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 20 },
      "A low choir holds a deep chord under a few faint stars." },
    { "Tape archives",   "Worn Telemetry",          -0.022f,  { 36, 84, 24, 40, 10, 2600, 3, 20, 2.4, 12, 46, 58, 0.6, 22, 8, 40, 30, 520, 48, 92, 40, 10, 62, 28, -6, 12, 56, 64, 72, 48, 0.12, 6.5, 60, 42, 14, 3600, 26, 0, 0.14, 3.6, 24, 10 },
      "Saturated strings waver on a worn, slowly warbling tape." },
    { "Tape archives",   "Magnetic Memory",         2.089f,   { 40, 82, 12, 56, 14, 1800, 2, 16, 3, 14, 60, 56, 0.5, 30, 10, 36, 18, 600, 34, 88, 44, 11, 66, 32, -6, 12, 56, 64, 72, 48, 0.07, 8, 60, 38, 14, 3600, 26, 0, 0.14, 3.6, 24, 10 },
      "A faded reed chord drifts in and out of tune on old tape." },
    { "Tape archives",   "Ochre Cassette",          0.187f,   { 42, 80, 14, 34, 9, 1600, 2, 28, 2.2, 11, 40, 36, 0.4, 20, 7, 34, 14, 460, 30, 84, 36, 9, 68, 22, -6, 12, 56, 64, 72, 48, 0.16, 6.5, 60, 46, 14, 2800, 32, 0, 0.14, 3.6, 24, 10 },
      "Warm, grainy strings carry a soft hiss and a lazy wow." },
    { "Tape archives",   "Dust on the Capstan",     0.808f,   { 34, 78, 10, 30, 8, 1400, 1.5, 40, 2.6, 12, 52, 32, 0.3, 18, 9, 30, 16, 540, 32, 80, 38, 10, 70, 26, -6, 12, 56, 64, 72, 48, 0.26, 4.8, 60, 50, 16, 2400, 26, 0, 0.14, 3.6, 24, 10 },
      "Dusty noise rides over a flattened, gently wobbling string tone." },
    { "Tape archives",   "Oxide Lullaby",           5.481f,   { 38, 82, 12, 86, 12, 1700, 2, 18, 3.6, 16, 74, 44, 0.5, 26, 12, 38, 16, 680, 34, 90, 46, 13, 64, 34, -6, 16, 56, 64, 72, 56, 0.05, 9, 60, 34, 11, 3600, 26, 0, 0.14, 3.6, 24, 10 },
      "A soft, sleepy tape choir sways under a slow, deep wow." },
    { "Tape archives",   "Longwave Reel",           2.687f,   { 46, 80, 8, 60, 10, 1100, 1, 22, 2.8, 13, 34, 38, 0.9, 50, 10, 28, 22, 760, 40, 78, 40, 11, 72, 30, -6, 12, 56, 64, 72, 48, 0.09, 6.5, 60, 44, 14, 2000, 26, 0, 0.14, 3.6, 24, 10 },
      "A muffled, far-away reed tone pumps slowly on a long reel." },
    { "Tape archives",   "Bent Antenna",            0.81f,    { 30, 82, 18, 46, 20, 2400, 2.5, 24, 2, 11, 28, 72, 1.2, 24, 6, 46, 24, 420, 40, 76, 36, 9, 60, 20, -6, 12, 56, 64, 72, 48, 0.3, 7.5, 60, 48, 20, 3600, 44, 0, 0.14, 3.6, 24, 38 },
      "Crooked, bent strings crackle through a narrow, saturated band." },
    { "Tape archives",   "Last Transmission",       0.896f,   { 36, 80, 14, 42, 11, 1500, 2, 30, 3.2, 24, 66, 42, 0.6, 30, 12, 38, 34, 880, 56, 86, 52, 18, 66, 40, -6, 18, 56, 64, 72, 44, 0.1, 6.5, 60, 36, 14, 3600, 26, 0, 0.14, 3.6, 24, 10 },
      "A final, fading tape chord dissolves into hiss and echoes." },
    { "Magnetosphere",   "Auroral Comb",            1.318f,   { 28, 82, 30, 42, 10, 4200, 3, 24, 2.8, 15, 40, 40, 0.8, 20, 7, 60, 20, 560, 38, 116, 50, 13, 44, 40, -6, 14, 66, 44, 86, 0, 0.32, 3.8, 118, 0, 9, 6800, 12, 60, 0.08, 5, 62, 24 },
      "A shimmering comb sweeps slowly through bright, airy strings." },
    { "Magnetosphere",   "Plasma Fan",              0.811f,   { 32, 84, 20, 60, 14, 3600, 2, 20, 2, 12, 24, 46, 1, 18, 5, 66, 18, 440, 34, 120, 44, 11, 48, 28, -6, 14, 66, 44, 86, 0, 0.32, 3.8, 118, 0, 9, 6800, 12, 52, 0.45, 3.4, -60, 24 },
      "A fast, fizzing comb fans out across hot reeds." },
    { "Magnetosphere",   "Charged Horizon",         0.869f,   { 24, 80, 36, 36, 8, 5000, 4, 18, 3.2, 18, 56, 34, 0.6, 22, 8, 70, 22, 640, 42, 128, 54, 16, 40, 50, -6, 14, 66, 44, 86, 0, 0.32, 3.8, 118, 0, 9, 6800, 12, 66, 0.05, 7, 72, 24 },
      "A wide, resonant sweep moves along the edge of a bright field." },
    { "Magnetosphere",   "Electron Rain",           1.927f,   { 22, 72, 28, 34, 12, 5600, 5, 52, 1.6, 13, 30, 38, 0.9, 26, 4, 74, 26, 380, 46, 124, 48, 12, 42, 22, -6, 14, 66, 44, 86, 0, 0.32, 3.8, 118, 0, 9, 6800, 12, 50, 0.3, 2.2, 48, 24 },
      "Bright crackling noise falls through a quick, ringing comb." },
    { "Magnetosphere",   "Induction Loop",          0.422f,   { 56, 80, 14, 50, 6, 2400, 1, 10, 2.4, 13, 20, 28, 0.5, 16, 8, 48, 14, 500, 30, 100, 42, 10, 56, 24, -6, 14, 66, 44, 86, 0, 0.32, 3.8, 118, 0, 9, 6800, 12, 48, 0.2, 4, -40, 44 },
      "A low electric hum turns under a steady, circling comb." },
    { "Magnetosphere",   "Pale Dynamo",             4.248f,   { 30, 78, 22, 28, 8, 3000, 2, 14, 3.6, 16, 68, 32, 0.5, 24, 10, 54, 18, 620, 36, 108, 52, 14, 50, 44, -6, 14, 66, 44, 86, 0, 0.32, 3.8, 118, 0, 9, 6800, 12, 40, 0.03, 5, 30, 24 },
      "A pale, soft string tone turns slowly through a gentle comb." },
    { "Magnetosphere",   "Bow Shock",               -0.57f,   { 36, 84, 18, 66, 18, 3400, 1.5, 16, 1.8, 12, 34, 44, 1.4, 20, 6, 62, 20, 480, 38, 118, 46, 11, 46, 30, -6, 14, 66, 44, 86, 0, 0.32, 3.8, 118, 16, 9, 6800, 12, 72, 0.09, 8, -76, 24 },
      "A hard-edged reed front sweeps through a deep, inverted comb." },
    { "Magnetosphere",   "Oxygen Ribbon",           5.406f,   { 26, 82, 26, 90, 12, 3800, 3, 20, 3, 16, 46, 50, 0.8, 22, 8, 68, 22, 580, 40, 122, 52, 14, 44, 42, -6, 14, 66, 44, 86, 16, 0.32, 3.8, 118, 0, 9, 6800, 12, 58, 0.06, 6, 54, 36 },
      "A thin ribbon of choir waves under a slow, bright comb." },
    { "Distant signals", "Beacon Forty Two",        -2.143f,  { 26, 70, 44, 30, 6, 2800, 4, 10, 0.6, 10, 40, 24, 0.4, 14, 0.8, 56, 52, 600, 64, 112, 56, 16, 52, 110, -6, 20, 80, 56, 90, 10, 0.08, 3.8, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 16 },
      "A clear, pinging tone repeats far off across long echoes." },
    { "Distant signals", "Relay at Charon",         -0.225f,  { 30, 76, 30, 40, 8, 2000, 3, 12, 1, 12, 60, 30, 0.6, 20, 1.5, 50, 48, 1100, 70, 120, 58, 18, 60, 140, -6, 20, 80, 56, 90, 10, 0.08, 3.8, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 16 },
      "A cold signal bounces between the channels in slow, dim repeats." },
    { "Distant signals", "Unanswered Call",         2.476f,   { 28, 80, 20, 80, 10, 2200, 2, 14, 1.4, 14, 52, 40, 0.5, 18, 3, 48, 44, 900, 60, 110, 62, 20, 56, 160, -6, 20, 80, 56, 90, 10, 0.08, 3.8, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 16 },
      "A lone voice calls out and fades into an empty, echoing distance." },
    { "Distant signals", "Signal in Snow",          0.054f,   { 24, 70, 34, 36, 8, 3200, 3, 58, 0.8, 10, 32, 26, 0.7, 32, 1.2, 60, 40, 520, 56, 116, 54, 15, 48, 90, -6, 20, 80, 56, 90, 10, 0.08, 3.8, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 16 },
      "A faint tone pulses through a veil of bright static." },
    { "Distant signals", "Telemetry After Dark",    0.684f,   { 34, 72, 24, 26, 6, 1300, 5, 8, 1.2, 12, 44, 22, 0.4, 16, 2, 44, 50, 760, 62, 104, 60, 19, 66, 120, -6, 20, 80, 70, 90, 10, 0.08, 3.8, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 16 },
      "Dim data tones repeat in the dark, close to silence." },
    { "Distant signals", "Two Listening Posts",     -0.739f,  { 26, 76, 32, 34, 18, 2600, 2, 12, 1, 12, 36, 34, 0.6, 22, 2.5, 86, 46, 820, 58, 138, 56, 17, 54, 130, -6, 20, 80, 56, 100, 10, 0.08, 3.8, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 16 },
      "Two far-apart tones answer each other across a very wide field." },
    { "Distant signals", "Far Carrier",             0.701f,   { 50, 78, 16, 54, 7, 1700, 1, 16, 1.6, 14, 80, 28, 0.3, 24, 4, 40, 42, 1240, 54, 100, 60, 20, 62, 180, -6, 20, 80, 56, 90, 18, 0.08, 3.8, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 16 },
      "A steady, distant carrier hum drifts beneath slow echoes." },
    { "Distant signals", "Signal at Aphelion",      1.014f,   { 22, 72, 36, 32, 10, 2400, 4, 14, 0.9, 16, 70, 30, 0.5, 18, 2, 58, 56, 1000, 74, 124, 64, 22, 58, 200, -6, 26, 88, 56, 90, 10, 0.08, 3.8, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 16 },
      "The farthest call of all, thin and faint, fades through long delays." },
    { "Dark matter",     "Unlit Meridian",          1.366f,   { 62, 74, 6, 22, 8, 520, 1, 3, 5, 18, 90, 30, 0.6, 22, 16, 30, 10, 880, 34, 90, 56, 18, 82, 30, -6, 20, 78, 84, 80, 12, 0.06, 3.8, 118, 12, 8, 1400, 18, 0, 0.14, 3.6, 24, 20 },
      "A dark, even line of muffled strings lies over a deep octave." },
    { "Dark matter",     "Empty Quadrant",          3.428f,   { 54, 66, 4, 70, 12, 380, 1, 6, 6, 22, 120, 38, 0.8, 30, 20, 40, 14, 1120, 44, 104, 68, 24, 86, 60, -6, 20, 78, 84, 80, 12, 0.06, 3.8, 118, 12, 8, 1400, 18, 0, 0.14, 3.6, 24, 20 },
      "A hollow, distant darkness holds only a faint low hum." },
    { "Dark matter",     "Dark Photons",            1.555f,   { 58, 72, 24, 36, 10, 460, 3, 4, 4.2, 16, 40, 42, 1.6, 26, 8, 46, 12, 700, 36, 98, 58, 18, 80, 36, -6, 20, 78, 84, 80, 12, 0.06, 3.8, 118, 12, 8, 1400, 18, 0, 0.14, 3.6, 24, 20 },
      "Shadowy partials flicker behind a closed, dark filter." },
    { "Dark matter",     "Occult Mass",             0.854f,   { 82, 68, 4, 42, 14, 340, 1, 2, 6.8, 20, 130, 26, 0.5, 34, 22, 24, 8, 1020, 30, 86, 60, 22, 88, 24, -6, 20, 78, 84, 80, 12, 0.06, 3.8, 118, 26, 14, 900, 18, 0, 0.14, 3.6, 24, 20 },
      "A massive, shrouded bass swell carries a grainy dark edge." },
    { "Dark matter",     "Below the Pulsar",        4.044f,   { 66, 74, 6, 30, 8, 600, 2, 3, 4.6, 17, 14, 24, 0.9, 80, 14, 36, 10, 640, 32, 94, 54, 16, 78, 28, -6, 20, 78, 84, 80, 12, 0.06, 3.8, 118, 12, 8, 1400, 18, 0, 0.14, 3.6, 24, 20 },
      "A dark drone throbs under a slow, regular pulse." },
    { "Dark matter",     "Eventless Horizon",       -0.451f,  { 70, 70, 4, 16, 4, 420, 1, 2, 7.5, 26, 150, 6, 0, 4, 24, 8, 8, 1200, 28, 80, 64, 26, 84, 40, -6, 20, 78, 84, 80, 0, 0.06, 3.8, 118, 12, 8, 1400, 18, 0, 0.14, 3.6, 24, 0 },
      "A motionless black field holds a deep tone that never changes." },
    { "Dark matter",     "Umbra Crossing",          2.083f,   { 60, 78, 8, 58, 12, 700, 1.5, 4, 5.4, 19, 60, 36, -2.2, 28, 18, 42, 12, 920, 38, 100, 58, 20, 80, 34, -6, 20, 78, 84, 80, 12, 0.06, 3.8, 118, 12, 8, 1400, 18, 0, 0.14, 3.6, 24, 30 },
      "Dark reeds pass slowly through a deep shadow of filter travel." },
    { "Dark matter",     "Quiet Singularity",       1.199f,   { 64, 64, 6, 12, 6, 480, 1, 2, 6.2, 24, 110, 20, 0.4, 18, 20, 26, 6, 1060, 26, 88, 70, 28, 86, 50, -6, 34, 92, 84, 80, 12, 0.06, 3.8, 118, 12, 8, 1400, 18, 0, 0.14, 3.6, 24, 20 },
      "A faint, dense point of dark sound folds into a long, deep room." },
    { "Long exposures",  "Thirty Second Sky",       8.584f,   { 32, 82, 26, 38, 10, 2600, 2, 12, 12, 30, 100, 40, 0.8, 20, 20, 54, 16, 800, 36, 112, 60, 22, 52, 50, -6, 22, 82, 46, 90, 18, 0.05, 5, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 28 },
      "Strings take a very long time to appear, then hang in a wide sky." },
    { "Long exposures",  "Luminous Trail",          6.122f,   { 28, 80, 34, 44, 12, 3000, 3, 16, 10, 36, 88, 44, 1, 22, 18, 60, 24, 940, 48, 118, 62, 24, 48, 56, -6, 22, 82, 46, 90, 18, 0.05, 5, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 28 },
      "A slowly gathering light of strings leaves a long, glowing trail." },
    { "Long exposures",  "Blue Integration",        11.082f,  { 30, 80, 22, 30, 8, 2200, 2, 14, 15.4, 38, 140, 36, 0.6, 26, 30, 50, 14, 860, 34, 108, 64, 26, 54, 60, -6, 22, 82, 46, 90, 18, 0.05, 5, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 28 },
      "A cool tone builds for a long time out of near silence." },
    { "Long exposures",  "Photographic Plate",      8.002f,   { 26, 88, 30, 26, 6, 3400, 4, 40, 11, 32, 110, 30, 0.5, 16, 22, 48, 18, 720, 40, 110, 60, 24, 46, 44, -6, 22, 82, 46, 90, 18, 0.05, 5, 118, 10, 9, 5000, 12, 0, 0.14, 3.6, 24, 28 },
      "A grainy, silvery pad develops slowly out of fine noise." },
    { "Long exposures",  "Stars Behind Dust",       8.118f,   { 40, 94, 28, 76, 12, 2000, 5, 22, 11, 34, 120, 46, 0.7, 24, 28, 56, 16, 900, 38, 114, 66, 25, 58, 52, -6, 22, 82, 46, 90, 18, 0.05, 5, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 28 },
      "Dim points of light emerge very slowly behind a veil of soft choir." },
    { "Long exposures",  "Polar Tracking",          8.7f,     { 36, 82, 24, 50, 10, 2400, 2, 12, 11, 30, 60, 50, 1.4, 30, 16, 64, 18, 780, 38, 116, 60, 22, 52, 46, -6, 22, 82, 46, 90, 18, 0.05, 5, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 52 },
      "A long, steady swell turns slowly as if following the pole." },
    { "Long exposures",  "Silver Emulsion",         9.533f,   { 24, 70, 46, 12, 6, 4200, 4.5, 18, 11.5, 34, 96, 26, 0.5, 18, 24, 58, 20, 680, 42, 120, 62, 24, 40, 58, -6, 28, 82, 34, 90, 18, 0.05, 5, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 28 },
      "Bright silvery partials set slowly over a smooth silk base." },
    { "Long exposures",  "Until Morning",           8.14f,    { 38, 82, 20, 40, 10, 2000, 2, 10, 12, 40, 150, 38, 0.6, 28, 26, 46, 14, 1000, 34, 104, 66, 28, 56, 48, -6, 22, 82, 46, 90, 24, 0.05, 5, 118, 0, 9, 6800, 12, 0, 0.14, 3.6, 24, 28 },
      "A night-long chord swells with great patience and fades just as slowly." },
    { "Transit",         "Saturn at Dawn",          0.74001f, { 41, 84, 38, 33, 10, 2240, 1.5, 14, 3.8, 16, 36, 32, 1.25, 22, 10, 49, 19, 790, 33, 106, 51, 13, 51, 68, -6, 19, 66, 55, 90, 29, 0.11, 3.2, 112, 11, 7, 4500, 9, 0, 0.15, 3, 22, 56 },
      "Velvet strings open into a bright fifth above a steady low octave." },
    { "Transit",         "Beneath the Rings",       1.828f,   { 48, 82, 32, 44, 12, 1800, 2, 16, 4.6, 17, 52, 34, 1, 30, 12, 52, 20, 860, 36, 104, 56, 15, 58, 52, -6, 18, 68, 56, 86, 24, 0.1, 3.6, 100, 12, 7, 4200, 12, 0, 0.1, 3.4, 22, 58 },
      "Layered strings circle beneath a ring of soft upper partials." },
    { "Transit",         "Pale Blue Echo",          2.345f,   { 34, 80, 28, 36, 10, 2600, 3, 14, 3.4, 15, 40, 30, 0.8, 24, 9, 56, 38, 700, 56, 112, 52, 14, 52, 70, -6, 14, 68, 56, 86, 28, 0.1, 3.6, 100, 12, 7, 4200, 12, 0, 0.1, 3.4, 22, 44 },
      "A pale string tone repeats softly into a cool blue distance." },
    { "Transit",         "Night over Titan",        3.06961f, { 56, 78, 26, 64, 15, 1140, 1, 68, 7.6, 19, 66, 25, 0.75, 46, 16, 38, 17, 944, 37, 96, 59, 16, 68, 28, -6, 14, 74, 62, 79, 19, 0.065, 5, 74, 23, 6, 2100, 21, 21, 0.031, 3.7, -48, 62 },
      "Muted reeds and a long mirn of dust above a dark octave." },
    { "Transit",         "Magnetopause",            4.494f,   { 40, 82, 24, 60, 14, 2400, 2, 18, 4, 16, 58, 38, 1.1, 32, 12, 58, 18, 820, 38, 110, 56, 15, 56, 48, -6, 18, 68, 56, 86, 24, 0.1, 3.6, 100, 12, 7, 4200, 12, 30, 0.05, 3.4, 50, 60 },
      "A charged boundary of reeds shimmers in a slow, resonant comb." },
    { "Transit",         "The Last Transmission",   4.767f,   { 52, 78, 18, 62, 14, 1300, 1, 40, 6, 22, 72, 28, 0.8, 42, 15, 40, 26, 1100, 52, 98, 60, 19, 66, 34, -6, 16, 68, 60, 86, 20, 0.07, 4.6, 100, 20, 7, 2400, 18, 14, 0.03, 3.4, -40, 56 },
      "A last dim chord crosses the dark on a long, fading echo." },
};
// clang-format on

std::array<FactorySound, numFactorySounds> buildBank()
{
    // Needed only for the default values of the core sounds. Fetching the table here, and not in a
    // global initialiser, means it is first asked for when the bank is, so the order in which
    // source files initialise their globals does not matter. The defaults are read once while the
    // bank is built, and what ends up in the bank are plain numbers.
    const auto& table = soundParameters();
    // The empty braces give each entry a defined zero state before the loops fill it. Both loops
    // together write each entry exactly once, because the sizes of the two tables add up to the
    // size of this array.
    std::array<FactorySound, numFactorySounds> bank {};
    // Shared by both loops and not reset between them, which is what places the full rows behind
    // the core rows. It is 30 when the second loop starts and numFactorySounds when that loop
    // ends.
    int index = 0;

    // Runs first, so the core sounds get the lowest indices: "First Light Beyond Sol" is 0 and
    // "Dawn on the Far Side" is 29. Swapping the two loops, or inserting a row anywhere but at the
    // end of fullRows, gives other sounds new indices, and a number kept elsewhere would then
    // stand for a different sound. The loop covers the declared size of the table, not the number
    // of rows written in it.
    for (const auto& row : coreRows)
    {
        // The cast applies to the result of index++, so the entry at the old index is taken and
        // the counter moves on afterwards. The access is not range checked and relies on the two
        // table sizes adding up to the size of the bank. Taking a reference matters, since a copy
        // would be filled and then dropped.
        auto& sound = bank[(size_t) index++];
        // Reorders the row's members for FactorySound: the description moves ahead of the values
        // and the trim goes last. The empty braces leave the values at zero until the next loop
        // writes them, so this assignment has to come first; placed after the loop it would wipe
        // the values again.
        sound = { row.family, row.name, row.description, {}, row.trimDb };
        // Runs over the full parameter count, although the row holds only the first part. The test
        // keeps the index inside row.values and switches to the defaults right after master: i =
        // 24 still reads the row's own -6, while i = 25 reads the default of parameter 25, which
        // is roomMix. Since the defaults are not written in the rows, changing the default of an
        // effect parameter changes all 30 core sounds, but none of those in fullRows.
        for (int i = 0; i < numSoundParameters; ++i)
            sound.values[(size_t) i] = i < coreValueCount ? row.values[i] : table[(size_t) i].defaultValue;
    }

    // Carries on at the index where the core loop stopped, so "Amber Wake" becomes sound 30, and
    // with 108 sounds "The Last Transmission" becomes 107. New sounds added at the end of this
    // table leave the existing indices as they are.
    for (const auto& row : fullRows)
    {
        // Same post-increment as in the first loop, now starting from 30. The size of fullRows is
        // numFactorySounds - 30, so the last access is to entry numFactorySounds - 1.
        auto& sound = bank[(size_t) index++];
        // Sets the text and the trim and clears the values, so it must run before the copy below
        // for the same reason as in the first loop.
        sound = { row.family, row.name, row.description, {}, row.trimDb };
        // A plain copy is enough because the row already has one number for each parameter. The
        // defaults are not consulted, so a 0 in the row is taken as a real setting and never
        // replaced. std::copy does not check the target, which must have room for
        // numSoundParameters values.
        std::copy (std::begin (row.values), std::end (row.values), sound.values.begin());
    }
    // Returned by value, so the caller owns the finished array and no reference to a local
    // variable gets out.
    return bank;
}
} // namespace

// Gives access to the one shared bank. Each call returns the same array, so references and
// pointers to its entries stay valid between calls and callers need not keep a copy. Valid indices
// run from 0 to numFactorySounds - 1, the range that the two functions below produce.
const std::array<FactorySound, numFactorySounds>& factorySounds()
{
    // A local static is initialised once, when control first reaches this line, and the language
    // makes other threads wait if they arrive during that time. The first caller therefore pays
    // for filling the whole bank, and later calls only pay for a check that it exists. Because the
    // array is const from then on, several threads can read it without a lock.
    static const auto bank = buildBank();
    return bank;
}

// Steps one sound back and wraps from the first to the last. A negative index, such as -1 for no
// current sound, is treated like 0 and so also leads to the last sound. Only the number is used,
// so the call builds nothing and takes constant time.
int previousFactorySound (int currentIndex) noexcept
{
    // Adding numFactorySounds before subtracting keeps the left side of % from going negative,
    // which matters because % in C++ keeps the sign of its left operand: -1 % 108 is -1, not 107.
    // With 108 sounds, index 0 gives (108 + 0 - 1) % 108 = 107 and index 5 gives 112 % 108 = 4.
    // Without std::max, an index of -1 would give 106 and skip the last sound.
    return (numFactorySounds + std::max (currentIndex, 0) - 1) % numFactorySounds;
}

// Steps one sound forward and wraps from the last to the first. Here -1 needs no special
// treatment, since adding one already makes it 0, so starting without a current sound leads to the
// first one. The expected range is -1 to numFactorySounds - 1.
int nextFactorySound (int currentIndex) noexcept
{
    // With 108 sounds, index 107 gives 108 % 108 = 0 and index 29 gives 30, which crosses from the
    // last core sound to the first full one without any special case. For indices from 0 to
    // numFactorySounds - 1 this undoes previousFactorySound: 0 goes back to 107, and 107 comes
    // forward to 0.
    return (currentIndex + 1) % numFactorySounds;
}
} // namespace mirn
