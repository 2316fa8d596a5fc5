/*
 * Defines the state document, a typed tree with one PARAM child per parameter, and the steps that
 * carry it in and out of the processor. writtenDocument creates it; on the way back migrate fills
 * in what older versions lack, keepPattern overlays the live pattern, validate accepts or refuses
 * the whole, and apply changes the processor. apply performs no full check of its own, so it
 * relies on validate having passed the same document.
 */
#include "StateDocument.h"

#include "MirnProcessor.h"
#include "ParameterLayout.h"
#include "common/ParameterGesture.h"
#include "common/SoundParameters.h"
#include "harmony/HarmonyEngine.h"
#include "library/FactorySounds.h"
#include "sequencer/Sequence.h"

#include <cmath>

namespace mirn::state
{
namespace
{
const juce::Identifier stateType ("AmbersolMirn");
const juce::Identifier paramType ("PARAM");
const juce::Identifier idProperty ("id");
const juce::Identifier valueProperty ("value");

// Allows for rounding in stored values: a row with maximum 1.0 accepts 1.00005 but refuses 1.0002.
constexpr double rangeTolerance = 0.0001;
constexpr double maxTrimDb = 30.0;
constexpr int maxSoundNameLength = 120;
constexpr int defaultEditorWidth = 980;

// A ValueTree is a handle to shared data, so setting a property on the returned child changes the
// document itself.
juce::ValueTree findOrAppendParam (juce::ValueTree& document, const juce::String& id)
{
    auto child = findParam (document, id);
    if (! child.isValid())
    {
        child = juce::ValueTree (paramType);
        child.setProperty (idProperty, id, nullptr);
        document.appendChild (child, nullptr);
    }
    return child;
}

// Gives a missing parameter its value; one that is present keeps its own.
void appendIfMissing (juce::ValueTree& document, const juce::String& id, const juce::var& value)
{
    if (! findParam (document, id).isValid())
        findOrAppendParam (document, id).setProperty (valueProperty, value, nullptr);
}

// NaN and infinities fail here, so callers need no separate test for them.
bool isFiniteWithin (double value, double low, double high)
{
    return std::isfinite (value) && value >= low && value <= high;
}

float plainDefault (const juce::RangedAudioParameter& p) { return p.convertFrom0to1 (p.getDefaultValue()); }

// Parameters that are not ranged are skipped, so they are neither written nor checked.
template <typename Visit>
void forEachRanged (const Parameters& parameters, Visit&& visit)
{
    for (auto* p : parameters)
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p))
            visit (*ranged);
}

// Exactly one PARAM child per parameter, the one that was checked, so that a
// document with duplicate or foreign children cannot slip an unchecked value in.
// Root properties stay behind; buildState writes them afresh.
juce::ValueTree checkedParameterState (const juce::ValueTree& document, const Parameters& parameters)
{
    juce::ValueTree state (stateType);
    forEachRanged (parameters, [&] (const juce::RangedAudioParameter& p)
    {
        const auto child = findParam (document, p.paramID);
        if (child.isValid())
        {
            // A node can have only one parent, so a copy is appended and the source document keeps
            // its child.
            juce::ValueTree copy (paramType);
            copy.copyPropertiesFrom (child, nullptr);
            state.appendChild (copy, nullptr);
        }
    });
    return state;
}

juce::String gapId (int gap) { return HarmonyEngine::parameterId (HarmonyEngine::firstGap + gap); }

// Converting between plain and normalised floats can shift a value slightly. This repeats the
// round trip until the value comes back unchanged, so that writing, loading and writing again
// gives the same number. After four rounds it takes the last result, settled or not.
float settledPlainValue (const juce::RangedAudioParameter& p)
{
    float plain = p.convertFrom0to1 (p.getValue());
    for (int round = 0; round < 4; ++round)
    {
        const float restored = p.convertFrom0to1 (p.convertTo0to1 (plain));
        if (restored == plain)
            break;
        plain = restored;
    }
    return plain;
}
} // namespace

juce::ValueTree writtenDocument (const Parameters& parameters)
{
    juce::ValueTree document (stateType);
    forEachRanged (parameters, [&] (const juce::RangedAudioParameter& p)
    {
        juce::ValueTree child (paramType);
        child.setProperty (idProperty, p.paramID, nullptr);
        child.setProperty (valueProperty, (double) settledPlainValue (p), nullptr);
        document.appendChild (child, nullptr);
    });
    return document;
}

// An id that is not in the parameter table counts as not belonging to the pattern.
bool isPatternId (const juce::String& id)
{
    const auto* info = findParameterInfo (id);
    return info != nullptr && info->isPattern();
}

juce::ValueTree findParam (const juce::ValueTree& document, const juce::String& id)
{
    // Returns the first matching child, or an invalid tree when there is none. With duplicates,
    // validate and checkedParameterState thus both see the same one.
    return document.getChildWithProperty (idProperty, id);
}

juce::ValueTree migrate (const juce::ValueTree& document)
{
    if (! document.hasType (stateType))
        return {};
    // A document without a version reads as 0 and is refused, as is one newer than currentVersion.
    const int version = document.getProperty ("version", 0);
    if (version < 1 || version > currentVersion)
        return {};

    auto doc = document.createCopy();

    // What the document's version may lack takes its default. The step pattern
    // and the echo's clock division became the session's with version 3: what
    // an older document holds under their ids is replaced by their defaults.
    for (const auto& info : parameterTable())
    {
        if (! info.mayBeMissingFrom (version))
            continue;
        if (info.introducedIn == LayoutEdition::sequencer)
            findOrAppendParam (doc, info.id).setProperty (valueProperty, (double) info.defaultValue, nullptr);
        else
            appendIfMissing (doc, info.id, (double) info.defaultValue);
    }

    doc.setProperty ("version", currentVersion, nullptr);
    return doc;
}

// Overwrites every pattern value in the document, whether or not it was present, with the live
// one. A parameter the live tree lacks gets its plain default.
void keepPattern (juce::ValueTree& document, const juce::ValueTree& live, const Parameters& parameters)
{
    forEachRanged (parameters, [&] (const juce::RangedAudioParameter& p)
    {
        if (! isPatternId (p.paramID))
            return;
        const auto liveChild = findParam (live, p.paramID);
        findOrAppendParam (document, p.paramID)
            .setProperty (valueProperty, liveChild.isValid() ? liveChild[valueProperty] : juce::var (plainDefault (p)),
                          nullptr);
    });
}

bool validate (const juce::ValueTree& document, const Parameters& parameters, const Sequence& sequence)
{
    if (! sequence.validateState (document))
        return false;

    // A missing trim counts as 0 dB and passes, unlike a missing sound parameter below.
    if (! isFiniteWithin (document.getProperty ("trimDb", 0.0), -maxTrimDb, maxTrimDb))
        return false;

    for (const auto& row : soundParameters())
    {
        const auto child = findParam (document, row.id);
        // The property must be present because an absent value would convert to 0, which may well
        // lie within the row's range.
        if (! child.hasProperty (valueProperty)
            || ! isFiniteWithin (child[valueProperty], row.minimum - rangeTolerance, row.maximum + rangeTolerance))
            return false;
    }

    // A missing gap reads as -1, which lies below the range and so fails.
    for (int gap = 0; gap < HarmonyEngine::numGaps; ++gap)
        if (! isFiniteWithin (findParam (document, gapId (gap)).getProperty (valueProperty, -1.0), 0.0,
                              (double) HarmonyEngine::maxGapSeconds))
            return false;

    // The visitor cannot stop the loop, so once one choice has failed the remaining calls return
    // at once and keep the result false.
    bool choicesFit = true;
    forEachRanged (parameters, [&] (const juce::RangedAudioParameter& p)
    {
        const auto* choice = dynamic_cast<const juce::AudioParameterChoice*> (&p);
        if (choice == nullptr || ! choicesFit)
            return;
        const auto child = findParam (document, choice->paramID);
        // The value must be a whole index into the choices: with four of them 0 to 3 pass, while
        // 4, 2.5 and the -1 of a missing value fail.
        const double index = child.getProperty (valueProperty, -1.0);
        choicesFit = child.isValid() && isFiniteWithin (index, 0.0, choice->choices.size() - 1)
                     && index == std::floor (index);
    });
    return choicesFit;
}

void apply (MirnProcessor& processor, const juce::ValueTree& document, Use use, const juce::String& name)
{
    const auto& table = soundParameters();
    auto& tree = processor.parameters;
    // Read before anything is replaced, because replaceState below would overwrite it.
    const float currentMaster = tree.getRawParameterValue (table[param::master].id)->load();

    if (use.liveOnly)
    {
        // Sets the sound parameters one by one, each in a gesture of its own, and skips the
        // master. Apart from the echo sync below, no other parameter is touched, so the pattern
        // and harmony settings stay live.
        for (int i = 0; i < numSoundParameters; ++i)
            if (i != param::master)
                setInOneGesture (*tree.getParameter (table[(size_t) i].id),
                                 (float) findParam (document, table[(size_t) i].id)[valueProperty]);

        // The echo sync has its own row outside the sound table, so the loop above does not reach
        // it. When the document lacks it, the current setting stays.
        if (const auto echoSync = findParam (document, "echoSync"); echoSync.isValid())
            setInOneGesture (*tree.getParameter ("echoSync"), (float) echoSync[valueProperty]);
    }
    else
    {
        if (use.asSession)
        {
            // NaN is caught first because limiting would not remove it and it has no int value.
            // Limiting happens in double, before the cast, so a stored 1e12 becomes maxEditorWidth
            // instead of overflowing.
            const double width = document.getProperty ("editorWidth", defaultEditorWidth);
            processor.editorWidth.store (
                std::isnan (width) ? defaultEditorWidth
                                   : (int) juce::jlimit ((double) MirnProcessor::minEditorWidth,
                                                         (double) MirnProcessor::maxEditorWidth, width));
        }
        // Recorded keys still waiting to be written belong to the pattern being replaced; if kept,
        // the next buildState would write them into the new one.
        if (! use.keepsPattern())
            processor.sequence.clearRecordedKeys();

        // The master entry is sure to exist in this copy, because validate requires a value for
        // every row of the sound table.
        auto state = checkedParameterState (document, processor.getParameters());
        // A sound file never changes the output level.
        if (! use.asSession)
            findParam (state, table[param::master].id).setProperty (valueProperty, currentMaster, nullptr);
        tree.replaceState (state);
    }

    // Stays -1 unless a session names an index within the factory sounds. An index out of range
    // does not refuse the document; the sound only loses its factory link.
    int factory = -1;
    if (use.asSession)
    {
        const double stored = document.getProperty ("factory", -1);
        if (isFiniteWithin (stored, 0.0, numFactorySounds - 1))
            factory = (int) stored;
    }
    // Only a session brings its stored name; other uses take the caller's. Either is cut to
    // maxSoundNameLength characters, and the trim comes from the document in each case.
    const auto soundName = use.asSession ? document.getProperty ("sound", "User sound").toString() : name;
    processor.setSoundIdentity (soundName.substring (0, maxSoundNameLength), factory,
                                (float) (double) document.getProperty ("trimDb", 0.0));
}
} // namespace mirn::state
