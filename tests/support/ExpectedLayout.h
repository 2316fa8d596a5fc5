#pragma once

// Every parameter id of the instrument in host order, written out here rather
// than taken from the product code, so that the layout is checked against an
// independent list.

#include "common/SoundParameters.h"

#include <juce_core/juce_core.h>

namespace mirn::test
{
inline juce::StringArray expectedParameterIds()
{
    juce::StringArray ids;
    for (int row = 0; row < param::orbitDepth; ++row)
        ids.add (soundParameters()[(size_t) row].id);

    ids.addArray ({ "playMode", "tonic", "scale", "chordShape", "chordTones", "chordVoicing", "chordInversion",
                    "outsideScale", "keyboardKeys", "keyboardOctave" });
    for (int gap = 2; gap <= 8; ++gap)
        ids.add ("chordGap" + juce::String (gap));
    for (int pad = 1; pad <= 8; ++pad)
        ids.addArray ({ "padDegree" + juce::String (pad), "padShape" + juce::String (pad) });

    ids.addArray ({ "seqClock", "seqTempo", "seqDivision", "seqLength", "seqRoot", "seqSwing" });
    for (int step = 1; step <= 32; ++step)
        for (const char* field : { "pitch", "velocity", "gate", "repeats" })
            ids.add ("step" + juce::String (step) + field);
    for (int step = 1; step <= 32; ++step)
        ids.add ("step" + juce::String (step) + "octave");

    ids.addArray ({ "echoSync", "orbitDepth" });
    return ids;
}
} // namespace mirn::test
