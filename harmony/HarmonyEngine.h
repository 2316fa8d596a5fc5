#pragma once

// Maps one played key to the notes that sound: the key itself, a scale note, a
// fixed or scale chord, or one of eight pad chords. The engine keeps no state
// of its own; every call reads the current harmony parameters.

#include "common/ParameterInfo.h"
#include "common/ParameterView.h"
#include "harmony/Catalogue.h"
#include "harmony/ChordGaps.h"
#include "harmony/HarmonyChoices.h"
#include "harmony/NoteSet.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

namespace mirn
{
// A preset of the eight pad degrees.
struct Progression
{
    const char* name;
    int degrees[8];
};

constexpr int numProgressions = 12;

const std::array<Progression, numProgressions>& progressionBank();

struct HarmonySettings;

class HarmonyEngine
{
public:
    static constexpr int numPads = 8;
    static constexpr int numGaps = numChordGaps;
    static constexpr int numPadDegrees = 12;
    static constexpr int numPadShapes = 1 + numChords; // "From scale" and the chord catalogue
    static constexpr float maxGapSeconds = maxChordGapSeconds;

    // The ten choice parameters, in parameter order; also the kinds of choiceList().
    enum Choice
    {
        playMode, tonic, scale, chordShape, chordTones, chordVoicing, chordInversion, outsideScale,
        keyboardKeys, keyboardOctave, numChoices
    };

    // Number of choices of each choice parameter, in Choice order.
    static constexpr int choiceCounts[numChoices] = {
        harmonychoices::countOf (harmonychoices::playModes),
        harmonychoices::countOf (harmonychoices::tonics),
        numScales,
        numChords,
        harmonychoices::countOf (harmonychoices::toneCounts),
        harmonychoices::countOf (harmonychoices::voicings),
        harmonychoices::countOf (harmonychoices::inversions),
        harmonychoices::countOf (harmonychoices::outsideRules),
        harmonychoices::countOf (harmonychoices::keyboardSizes),
        harmonychoices::countOf (harmonychoices::keyboardOctaves),
    };

    enum PlayMode { singleNotes, scaleNotes, fixedChord, scaleChords, padBank };
    enum OutsideRule { asPlayed, mute, nearest, up, down };

    // The harmony parameters in the order of the raw-value pointers: the gaps,
    // the choices, the pad degrees, the pad shapes.
    static constexpr int firstGap = 0;
    static constexpr int firstChoice = firstGap + numGaps;
    static constexpr int firstPadDegree = firstChoice + numChoices;
    static constexpr int firstPadShape = firstPadDegree + numPads;
    static constexpr int numParameters = firstPadShape + numPads;

    static juce::String parameterId (int index);

    // Appends the harmony parameter group, in host order.
    static void describeParameters (ParameterInfos& infos);

    // Choice texts of one choice parameter.
    static juce::StringArray choiceList (int kind);

    explicit HarmonyEngine (juce::AudioProcessorValueTreeState& parameters);

    // Audio thread. padIndex is -1 for an ordinary key, 0..7 for a pad.
    NoteSet notesForKey (int key, int padIndex) const noexcept;

    // The current chord gaps in seconds ("chordGap2".."chordGap8").
    void chordGaps (float (&gaps)[numGaps]) const noexcept;

    // Message thread: pad texts, pad setters and progressions.
    juce::String padLabel (int pad) const;
    void setPadDegree (int pad, int index);
    void setPadShape (int pad, int index);
    void applyProgression (int row);
    int findProgression() const;

    // Message thread: chord bank files. A failed read changes nothing; a
    // failed write leaves the old file as it was.
    bool writeBank (const juce::File& file) const;
    bool readBank (const juce::File& file);

private:
    HarmonySettings readSettings() const noexcept;
    int readInt (int index) const noexcept { return parameters.readInt (index); }
    void setPlainValue (int index, float plainValue) { parameters.set (index, plainValue); }

    ParameterView<numParameters> parameters;
};

// A progression sets every pad.
static_assert (std::size (Progression {}.degrees) == HarmonyEngine::numPads);
} // namespace mirn
