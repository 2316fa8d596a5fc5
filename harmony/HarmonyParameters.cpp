/*
 * Defines the harmony parameters and the edits that set all pads at once. A flat index is the
 * common key: parameterId() turns it into an ID, describeParameters() registers parameters under
 * those IDs, and the constructor hands the same function to the parameter view, so reads and
 * writes by index reach the registered parameter. choiceList() supplies the texts, choiceRows the
 * labels and defaults. The progression bank is written to the pads by applyProgression() and
 * compared with them by findProgression().
 */
#include "HarmonyEngine.h"

namespace mirn
{
namespace
{
constexpr auto group = ParameterGroup::harmony;
constexpr auto edition = LayoutEdition::harmony;

struct ChoiceRow
{
    const char* id;
    const char* label;
    int defaultIndex;
};

// In parameter order; the texts come from choiceList().
constexpr ChoiceRow choiceRows[] = {
    { "playMode", "Play mode", 0 },
    { "tonic", "Tonic", 2 },
    { "scale", "Scale", 1 },
    { "chordShape", "Chord formula", 0 },
    { "chordTones", "Chord tones", 2 },
    { "chordVoicing", "Voicing", 0 },
    { "chordInversion", "Inversion", 0 },
    { "outsideScale", "Outside scale", 2 },
    { "keyboardKeys", "Keyboard size", 2 },
    { "keyboardOctave", "Keyboard octave", 2 },
};

// Only the number of rows is checked. Row k must also describe Choice k, because the ID and label
// come from this table while choiceList() picks the texts by enum value.
static_assert (std::size (choiceRows) == HarmonyEngine::numChoices);

// Puts 2 s at the middle of the gap control: log 0.5 / log (1 / 15).
constexpr float gapSkew = 0.25595802f;

juce::StringArray chordNames()
{
    juce::StringArray names;
    for (const auto& chord : chordCatalogue())
        names.add (juce::String::fromUTF8 (chord.name));
    return names;
}

juce::StringArray padDegreeChoices()
{
    juce::StringArray texts;
    for (int i = 1; i <= HarmonyEngine::numPadDegrees; ++i)
        texts.add ("Degree " + juce::String (i));
    return texts;
}

juce::StringArray padShapeChoices()
{
    // The extra entry at index 0 moves the catalogue up by one: chord i of the catalogue is choice
    // i + 1.
    juce::StringArray texts { "From scale" };
    texts.addArray (chordNames());
    return texts;
}

ParameterInfo makeChoice (const juce::String& id, const juce::String& label, const juce::StringArray& choices,
                          int defaultIndex)
{
    return choiceParameter (id, label, group, edition, choices, defaultIndex);
}
} // namespace

const std::array<Progression, numProgressions>& progressionBank()
{
    // Degrees are zero-based choice indices, so 0 is shown as "Degree 1" and the 7 that ends the
    // last row as "Degree 8".
    static constexpr std::array<Progression, numProgressions> bank { {
        { "Homeward signal", { 0, 5, 3, 4, 0, 2, 3, 4 } },
        { "Lydian horizon", { 0, 1, 0, 4, 1, 5, 3, 0 } },
        { "Descending orbit", { 0, 6, 5, 4, 3, 2, 1, 0 } },
        { "Outer moons", { 0, 3, 6, 2, 5, 1, 4, 0 } },
        { "Tidal mirror", { 0, 2, 5, 3, 3, 5, 2, 0 } },
        { "Polar night", { 0, 4, 5, 2, 3, 0, 3, 4 } },
        { "Slow conjunction", { 0, 0, 3, 3, 5, 5, 4, 4 } },
        { "Solar wind", { 0, 2, 4, 6, 1, 3, 5, 0 } },
        { "Distant beacon", { 0, 6, 3, 0, 2, 5, 6, 0 } },
        { "Quiet binary", { 0, 4, 1, 4, 2, 4, 3, 4 } },
        { "Long return", { 5, 3, 0, 4, 1, 5, 4, 0 } },
        { "Scale degrees", { 0, 1, 2, 3, 4, 5, 6, 7 } },
    } };
    return bank;
}

juce::String HarmonyEngine::parameterId (int index)
{
    // The ranges are tested in rising order, so an upper bound is enough for each. A gap is named
    // after the tone it precedes, which makes the first one "chordGap2"; pads count from 1.
    if (index < firstChoice)
        return "chordGap" + juce::String (index - firstGap + 2);
    if (index < firstPadDegree)
        return choiceRows[index - firstChoice].id;
    if (index < firstPadShape)
        return "padDegree" + juce::String (index - firstPadDegree + 1);
    return "padShape" + juce::String (index - firstPadShape + 1);
}

juce::StringArray HarmonyEngine::choiceList (int kind)
{
    using namespace harmonychoices;
    switch (kind)
    {
        case playMode: return juce::StringArray (playModes, countOf (playModes));
        case tonic: return juce::StringArray (tonics, countOf (tonics));
        case scale:
        {
            juce::StringArray names;
            for (const auto& s : scaleCatalogue())
                names.add (juce::String::fromUTF8 (s.name));
            return names;
        }
        case chordShape: return chordNames();
        case chordTones: return juce::StringArray (toneCounts, countOf (toneCounts));
        case chordVoicing: return juce::StringArray (voicings, countOf (voicings));
        case chordInversion: return juce::StringArray (inversions, countOf (inversions));
        case outsideScale: return juce::StringArray (outsideRules, countOf (outsideRules));
        case keyboardKeys: return juce::StringArray (keyboardSizes, countOf (keyboardSizes));
        case keyboardOctave: return juce::StringArray (keyboardOctaves, countOf (keyboardOctaves));
        default: return {};
    }
}

// The order here differs from the index order: choices, then gaps, then degree and shape pad by
// pad. The IDs connect the two, so a parameter index must not be used as a position in infos.
void HarmonyEngine::describeParameters (ParameterInfos& infos)
{
    for (int kind = 0; kind < numChoices; ++kind)
    {
        const auto& row = choiceRows[kind];
        infos.push_back (makeChoice (parameterId (firstChoice + kind), row.label, choiceList (kind), row.defaultIndex));
    }

    for (int i = 0; i < numGaps; ++i)
        infos.push_back (realParameter (parameterId (firstGap + i), "Gap before tone " + juce::String (i + 2), group,
                                        edition, 0.0f, maxGapSeconds, 0.0f, 0.001f, gapSkew, "s"));

    const auto degrees = padDegreeChoices();
    const auto shapes = padShapeChoices();
    // Row 0 doubles as the default degrees and the default shape is 0, so pads at their defaults
    // match row 0 in findProgression(). Moving another row to the front changes the defaults.
    const auto& defaults = progressionBank()[0].degrees;
    for (int pad = 0; pad < numPads; ++pad)
    {
        const juce::String n (pad + 1);
        infos.push_back (makeChoice (parameterId (firstPadDegree + pad), "Pad " + n + " degree", degrees, defaults[pad]));
        infos.push_back (makeChoice (parameterId (firstPadShape + pad), "Pad " + n + " chord", shapes, 0));
    }
}

HarmonyEngine::HarmonyEngine (juce::AudioProcessorValueTreeState& tree)
    : parameters (tree, [] (int index) { return parameterId (index); })
{
}

void HarmonyEngine::chordGaps (float (&gaps)[numGaps]) const noexcept
{
    for (int i = 0; i < numGaps; ++i)
        gaps[i] = parameters.read (firstGap + i);
}

void HarmonyEngine::setPadDegree (int pad, int index)
{
    // Without the range test, pad 8 would give firstPadShape and overwrite the first pad's shape.
    if (pad >= 0 && pad < numPads)
        setPlainValue (firstPadDegree + pad, (float) index);
}

void HarmonyEngine::setPadShape (int pad, int index)
{
    if (pad >= 0 && pad < numPads)
        setPlainValue (firstPadShape + pad, (float) index);
}

void HarmonyEngine::applyProgression (int row)
{
    if (row < 0 || row >= numProgressions)
        return;
    // The shape is set along with the degree because findProgression() reports no match as soon as
    // one pad has a shape other than 0.
    for (int pad = 0; pad < numPads; ++pad)
    {
        setPadDegree (pad, progressionBank()[(size_t) row].degrees[pad]);
        setPadShape (pad, 0);
    }
}

int HarmonyEngine::findProgression() const
{
    for (int pad = 0; pad < numPads; ++pad)
        if (readInt (firstPadShape + pad) != 0)
            return -1;

    for (int row = 0; row < numProgressions; ++row)
    {
        bool same = true;
        // The loop ends at the first differing pad. Degrees 0 5 3 4 0 2 3 4 give row 0; with the
        // last one changed to 5 no row fits and the result is -1.
        for (int pad = 0; pad < numPads && same; ++pad)
            same = readInt (firstPadDegree + pad) == progressionBank()[(size_t) row].degrees[pad];
        if (same)
            return row;
    }
    return -1;
}
} // namespace mirn
