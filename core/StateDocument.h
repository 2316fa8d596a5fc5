#pragma once

// The state document (root "AmbersolMirn", one PARAM child per parameter) and
// the three steps that bring one into the processor: migrate a document of
// an older version to the current one, validate it, apply it. Until the last
// step the document is only a copy, so one that fails changes nothing.
// Message thread only; the steps allocate.

#include "common/LayoutEditions.h"

#include <juce_audio_processors/juce_audio_processors.h>

class MirnProcessor;

namespace mirn
{
class Sequence;
}

namespace mirn::state
{
constexpr int currentVersion = documentVersion (latestEdition);

// How a document is used.
struct Use
{
    bool asSession; // it brings the sound identity and the editor width
    bool liveOnly;  // only the sound parameters change, one gesture each

    // The pattern stays as it is, whatever the document holds.
    bool keepsPattern() const noexcept { return ! asSession || liveOnly; }
};

inline constexpr Use session { true, false };       // the host's state
inline constexpr Use soundFile { false, false };    // a sound opened from a file
inline constexpr Use soundSnapshot { true, true };  // an A/B slot or the undo snapshot

using Parameters = juce::Array<juce::AudioProcessorParameter*>;

bool isPatternId (const juce::String& id);
juce::ValueTree findParam (const juce::ValueTree& document, const juce::String& id);

// The document as it is written, without its root properties: one PARAM
// child per parameter in the parameters' order, each with the value the
// parameter holds. Plain and normalised values do not always survive a round
// trip through float conversions unchanged, so each value is settled on one
// that does: a restored instance then writes exactly the same bytes, whatever
// the history of either instance.
juce::ValueTree writtenDocument (const Parameters& parameters);

// Step 1: a copy of the document brought to the current version, with what
// its version may lack filled in and, before version 3, default sequencer
// settings and echo division. An invalid tree when the document is not a
// state document of a version this reader knows.
juce::ValueTree migrate (const juce::ValueTree& document);

// Between the first two steps, for a use that keeps the pattern: the
// document's pattern values become those of live.
void keepPattern (juce::ValueTree& document, const juce::ValueTree& live, const Parameters& parameters);

// Step 2: true when every value of a migrated document is present, finite,
// within its range and, for choices, a whole index.
bool validate (const juce::ValueTree& document, const Parameters& parameters, const Sequence& sequence);

// Step 3: applies a validated document as the use says and sets the sound
// identity (name is the sound's name when the use is not a session).
void apply (MirnProcessor& processor, const juce::ValueTree& document, Use use, const juce::String& name);
} // namespace mirn::state
