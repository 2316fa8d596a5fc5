/*
 * Holds the constant tables behind the sound controls and the tempo-locked echo, plus the formula
 * that turns a table row into a delay. Both tables are function-local statics: built on first use,
 * never changed, and handed out by reference, so callers on different threads can read the same
 * rows without copying or locking. Rows are found by position alone, which makes row order part of
 * the contract with the param::Index enum and with the echoSync value. syncedEchoTime() builds on
 * the division table, and the processor uses it for both the echo's delay and the reported tail
 * length.
 */
#include "SoundParameters.h"

#include <algorithm>

namespace mirn
{
// Rows must stand in the order of param::Index: master is 24, so row 24 has to be the output
// level. The array size rejects a surplus row at compile time, but a missing one would compile and
// leave an empty last row with a null id. The processor finds each parameter through the id here,
// so an id has to match the one in the parameter layout. The rows come as 25 of the first edition,
// 16 of effectModules and one of orbit. The four effect mixes and orbitDepth default to 0, so none
// of them is blended in by default.
const std::array<SoundParameter, numSoundParameters>& soundParameters()
{
    using enum LayoutEdition;
    // clang-format off
    static const std::array<SoundParameter, numSoundParameters> table {{
        //  id                 name                   unit    description                                                                                     min      max     default  interval skew   edition
        { "foundation",      "Foundation",          "%",   "Centred sine and soft second harmonic, one octave below the key.",                               0.0f,   100.0f,   34.0f,  0.1f,   1.0f,  first },
        { "cloud",           "Mirn",                "%",   "Level of the two independently drifting spectral oscillators.",                                  0.0f,   100.0f,   76.0f,  0.1f,   1.0f,  first },
        { "halo",            "Corona",              "%",   "Level of the upper glass harmonics.",                                                            0.0f,   100.0f,   33.0f,  0.1f,   1.0f,  first },
        { "spectrum",        "Spectrum",            "%",   "Morph from soft silk through strings and reeds to a hollow choir.",                             0.0f,   100.0f,   39.0f,  0.1f,   1.0f,  first },
        { "detune",          "Separation",          "ct",  "Distance in cents between the two mirn oscillators.",                                            0.0f,    32.0f,    8.0f,  0.1f,   1.0f,  first },
        { "cutoff",          "Low-pass",            "Hz",  "Brightness of the mirn and corona. The bass keeps its definition.",                             90.0f, 16000.0f, 2200.0f,  1.0f,   0.34f, first },
        { "haloTune",        "Corona ratio",        "x",   "Frequency of the corona relative to the played note. Integers emphasise harmonic intervals.",    1.0f,     5.0f,    2.0f,  0.01f,  1.0f,  first },
        { "air",             "Stardust",            "%",   "A quiet, high-passed noise layer shaped by the polyphonic envelope.",                            0.0f,   100.0f,   12.0f,  0.1f,   1.0f,  first },
        { "rise",            "Arrival",             "s",   "Time for a held note to reach full level.",                                                      0.015f,  24.0f,    3.8f,  0.001f, 0.43f, first },
        { "fall",            "Departure",           "s",   "Time for a released voice to fall by 60 dB.",                                                    0.1f,    40.0f,   12.0f,  0.01f,  0.53f, first },
        { "period",          "Orbit period",        "s",   "Time for one full cycle of the primary modulation oscillator.",                                  1.0f,   150.0f,   43.0f,  0.1f,   0.65f, first },
        { "drift",           "Drift",               "%",   "Slow pitch instability and depth of spectral travel. The wheel adds motion.",                    0.0f,   100.0f,   42.0f,  0.1f,   1.0f,  first },
        { "sweep",           "Filter travel",       "oct", "Bipolar modulation of the low-pass cutoff by the primary orbit.",                               -3.0f,     3.0f,    1.1f,  0.01f,  1.0f,  first },
        { "tide",            "Amplitude tide",      "%",   "Depth of a slower, independent amplitude current.",                                              0.0f,   100.0f,   26.0f,  0.1f,   1.0f,  first },
        { "bloom",           "Corona bloom",        "s",   "Time for upper harmonics to emerge after a key is pressed.",                                     0.02f,   35.0f,    7.0f,  0.01f,  0.5f,  first },
        { "wander",          "Stereo travel",       "%",   "Side-to-side movement of the two upper layers.",                                                 0.0f,   100.0f,   45.0f,  0.1f,   1.0f,  first },
        { "echo",            "Echo send",           "%",   "Amount of signal sent to the cross-feedback stereo delay.",                                      0.0f,   100.0f,   22.0f,  0.1f,   1.0f,  first },
        { "echoTime",        "Echo time",           "ms",  "Left delay time. The right tap follows at three quarters.",                                     60.0f,  1400.0f,  530.0f,  1.0f,   0.7f,  first },
        { "feedback",        "Repeats",             "%",   "Feedback returned between the two delay channels.",                                              0.0f,    82.0f,   39.0f,  0.1f,   1.0f,  first },
        { "width",           "Field width",         "%",   "Stereo width. Zero sums the complete instrument to mono.",                                       0.0f,   140.0f,   96.0f,  0.1f,   1.0f,  first },
        { "space",           "Diffuse send",        "%",   "Send from the voices and their echoes into the diffusion network.",                              0.0f,   100.0f,   48.0f,  0.1f,   1.0f,  first },
        { "decay",           "Afterglow",           "s",   "Approximate low-frequency decay time of the reverberant field.",                                 0.5f,    30.0f,   10.0f,  0.01f,  0.55f, first },
        { "damping",         "Absorption",          "%",   "High-frequency loss inside the reverberation network.",                                          0.0f,   100.0f,   57.0f,  0.1f,   1.0f,  first },
        { "predelay",        "Pre-delay",           "ms",  "Distance between the direct sound and the reverberant field.",                                   0.0f,   210.0f,   41.0f,  0.1f,   1.0f,  first },
        { "master",          "Output",              "dB",  "Session output level. Browsing sounds preserves this setting.",                                -48.0f,     6.0f,   -6.0f,  0.1f,   1.0f,  first },
        { "roomMix",         "Reverb mix",          "%",   "Wet level of the independent stereo hall.",                                                      0.0f,   100.0f,    0.0f,  0.1f,   1.0f,  effectModules },
        { "roomSize",        "Room size",           "%",   "Density and length of the hall tail.",                                                           0.0f,   100.0f,   64.0f,  0.1f,   1.0f,  effectModules },
        { "roomTone",        "Damping",             "%",   "Treble absorption inside the hall.",                                                             0.0f,   100.0f,   42.0f,  0.1f,   1.0f,  effectModules },
        { "roomWidth",       "Reverb width",        "%",   "Stereo separation of the hall return.",                                                          0.0f,   100.0f,   84.0f,  0.1f,   1.0f,  effectModules },
        { "chorusMix",       "Chorus mix",          "%",   "Blend of two slowly modulated stereo delay taps.",                                               0.0f,   100.0f,    0.0f,  0.1f,   1.0f,  effectModules },
        { "chorusRate",      "Chorus rate",         "Hz",  "Speed of the chorus modulation.",                                                                0.025f,   3.0f,    0.32f, 0.001f, 0.55f, effectModules },
        { "chorusDepth",     "Chorus depth",        "ms",  "Peak modulation distance in milliseconds.",                                                      0.1f,    10.0f,    3.8f,  0.01f,  1.0f,  effectModules },
        { "chorusSpread",    "Stereo phase",        "deg", "Phase offset between the two channels.",                                                         0.0f,   180.0f,  118.0f,  0.1f,   1.0f,  effectModules },
        { "satMix",          "Saturation mix",      "%",   "Parallel blend of the soft saturation circuit.",                                                 0.0f,   100.0f,    0.0f,  0.1f,   1.0f,  effectModules },
        { "satDrive",        "Drive",               "dB",  "Input gain of the saturator with output compensation.",                                          0.0f,    30.0f,    9.0f,  0.1f,   1.0f,  effectModules },
        { "satTone",         "Tone",                "Hz",  "High-frequency roll-off on the saturated branch.",                                             300.0f, 18000.0f, 6800.0f,  1.0f,   0.4f,  effectModules },
        { "satBias",         "Asymmetry",           "%",   "Asymmetric drive adds even harmonics.",                                                        -75.0f,    75.0f,   12.0f,  0.1f,   1.0f,  effectModules },
        { "flangerMix",      "Flanger mix",         "%",   "Parallel level of the swept comb filter.",                                                       0.0f,   100.0f,    0.0f,  0.1f,   1.0f,  effectModules },
        { "flangerRate",     "Sweep rate",          "Hz",  "Speed of the stereo comb sweep.",                                                                0.015f,   2.0f,    0.14f, 0.001f, 0.47f, effectModules },
        { "flangerDepth",    "Excursion",           "ms",  "Range of the moving comb delay.",                                                                0.15f,    9.0f,    3.6f,  0.01f,  1.0f,  effectModules },
        { "flangerFeedback", "Resonance",           "%",   "Signed feedback reverses the comb emphasis.",                                                  -82.0f,    82.0f,   24.0f,  0.1f,   1.0f,  effectModules },
        { "orbitDepth",      "Orbit depth",         "%",   "Travel around the XY point. Set cycle time with Orbit period on Motion.",                        0.0f,   100.0f,    0.0f,  0.1f,   1.0f,  orbit },
    }};
    // clang-format on
    return table;
}

// The row number is the value of the echoSync parameter, so moving a row would change the meaning
// of a stored choice. Free has to stay at row 0, because the processor takes 0 to mean that the
// echo is not synchronised. T is a triplet, two thirds of the plain length, and D is dotted, one
// and a half times it: 1/8 is 0.5 beats, 1/8 T is 1/3 and 1/8 D is 0.75. Rows rise by length
// rather than by note name, which is why 1/8 T (0.333) comes before 1/16 D (0.375).
const std::array<EchoDivision, numEchoDivisions>& echoDivisions()
{
    // clang-format off
    static const std::array<EchoDivision, numEchoDivisions> table {{
        { "Free",   0.0 },
        { "1/32 T", 1.0 / 12.0 },
        { "1/32",   1.0 / 8.0 },
        { "1/16 T", 1.0 / 6.0 },
        { "1/32 D", 3.0 / 16.0 },
        { "1/16",   1.0 / 4.0 },
        { "1/8 T",  1.0 / 3.0 },
        { "1/16 D", 3.0 / 8.0 },
        { "1/8",    1.0 / 2.0 },
        { "1/4 T",  2.0 / 3.0 },
        { "1/8 D",  3.0 / 4.0 },
        { "1/4",    1.0 },
        { "1/2 T",  4.0 / 3.0 },
        { "1/4 D",  3.0 / 2.0 },
        { "1/2",    2.0 },
        { "1/1 T",  8.0 / 3.0 },
        { "1/2 D",  3.0 },
        { "1/1",    4.0 },
    }};
    // clang-format on
    return table;
}

// Expects a finite tempo above zero, since it divides by bpm and a clamp does not turn NaN into a
// number; processBlock() replaces an unusable host tempo before calling. Row 0 has no musical
// length here: its 0 beats come out as the 1 ms minimum, so the processor tests for 0 first and
// calls this only for a real division. Example: row 10, 1/8 D, at 120 bpm gives 0.75 * 60000 / 120
// = 375 ms.
double syncedEchoTime(int divisionIndex, double bpm)
{
    // The clamp keeps the array access inside the table for whatever integer arrives: -3 reads row
    // 0 and 40 reads row 17, the whole note. It has to come before the cast, because a negative
    // index turned into size_t would become a huge one.
    const int index = std::clamp(divisionIndex, 0, numEchoDivisions - 1);
    // A minute has 60000 ms, so 60000 / bpm is the length of one quarter note and the row's beats
    // scale it. At 90 bpm a quarter note lasts about 666.7 ms and 1/4 T two thirds of that, about
    // 444.4 ms.
    const double ms = echoDivisions()[(size_t) index].beats * 60000.0 / bpm;
    // The upper limit matters at slow tempos: a whole note at 20 bpm is exactly 12000 ms, and at
    // 15 bpm its 16000 ms is cut to 12000. The result may well exceed the 1400 ms maximum of the
    // echoTime row, as with a whole note at 120 bpm, which lasts 2000 ms.
    return std::clamp(ms, minSyncedEchoMs, maxSyncedEchoMs);
}

} // namespace mirn
