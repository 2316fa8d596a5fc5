#pragma once

// One description for every parameter of the instrument, whatever its group:
// what a host sees of it (id, name, range or choices, default, unit), the
// group it belongs to and the edition of the parameter layout that brought
// it. A row stores no value. The layout is built from these rows, and the
// framework's version hint, what an old state document may lack and what
// belongs to the step pattern are all read from them. Message thread;
// building rows allocates.
//
// Three vocabularies name the same things. Ids are stored in every session
// and sound file and never change, so several keep the names of the first
// edition: "cloud", "halo" and "air" are the layers the host and the editor
// call "Mirn", "Corona" and "Stardust", "wander" is "Stereo travel", "space"
// and "damping" are "Diffuse send" and "Absorption", "roomTone" is the
// hall's "Damping". Code names a parameter by its id (param::cloud,
// "seqTempo", "chordGap2") and a part of the sound by its display name: the
// Mirn oscillators and the Corona partial in ToneLayers, the Stardust noise,
// Hall for the "room" rows, DiffusionNetwork for the "Diffuse" ones.

#include "common/LayoutEditions.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace mirn
{
struct ParameterInfo
{
    enum class Kind
    {
        real,      // a float on a skewed, stepped range
        choice,    // one of `choices`; its plain value is the index
        integer
    };

    juce::String id;
    juce::String name;
    ParameterGroup group;
    LayoutEdition introducedIn;
    Kind kind;
    float minimum = 0.0f;         // plain units; a choice counts 0 .. choices - 1
    float maximum = 0.0f;
    float defaultValue = 0.0f;    // plain units; a choice's default index
    float interval = 0.0f;        // real only
    float skew = 1.0f;            // real only
    juce::String unit;            // the host's label; real only
    juce::StringArray choices;    // choice only

    // The framework's version hint: the document version of its edition.
    int versionHint() const noexcept { return documentVersion (introducedIn); }

    // Whether a document of this version may lack the parameter.
    bool mayBeMissingFrom (int version) const noexcept { return introducedIn > firstEditionOf (version); }

    bool isPattern() const noexcept { return group == ParameterGroup::sequencer; }
};

using ParameterInfos = std::vector<ParameterInfo>;

// The rows of a group, for the group to fill in.
ParameterInfo realParameter (juce::String id, juce::String name, ParameterGroup, LayoutEdition, float minimum,
                             float maximum, float defaultValue, float interval, float skew, juce::String unit = {});
ParameterInfo choiceParameter (juce::String id, juce::String name, ParameterGroup, LayoutEdition,
                               juce::StringArray choices, int defaultIndex);
ParameterInfo integerParameter (juce::String id, juce::String name, ParameterGroup, LayoutEdition, int minimum,
                                int maximum, int defaultValue);

// The parameter object a row describes, and one for each row appended to a layout.
std::unique_ptr<juce::RangedAudioParameter> makeParameter (const ParameterInfo&);
void addParameters (juce::AudioProcessorValueTreeState::ParameterLayout& layout, const ParameterInfos& infos);

// The sound group: a row of the sound table (its unit as the label) and the
// echo's clock division.
ParameterInfo soundParameterInfo (int row);
ParameterInfo echoSyncInfo();
} // namespace mirn
