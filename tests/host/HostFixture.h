#pragma once

// What every host check shares: loading fresh instances of the built VST3
// bundle, finding our parameters among the wrapper's, setting them as a host
// would, running audio on its own thread while the message loop runs, and
// measuring what comes out.

#include <juce_audio_processors/juce_audio_processors.h>

#include "support/ExpectedLayout.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>

namespace host
{
constexpr int numOwnParameters = 242;

// The plug-in as the VST3 format describes the bundle on disk; null if it
// does not load.
// The bundle under test: the build's own, or the one WENDRAL_VST3_BUNDLE names
// (the package check points it into an unpacked package).
juce::String bundlePath();

const juce::PluginDescription* pluginDescription();

// A fresh instance, prepared at the given rate and maximum block size.
std::unique_ptr<juce::AudioPluginInstance> loadPlugin (double sampleRate, int maxBlockSize);

// The id a JUCE-built VST3 gives a parameter: the hash of its string id with the
// top bit cleared, as decimal text.
juce::String vst3ParameterId (const juce::String& id);

// The hosted parameters up to and including "orbitDepth"; empty if it is missing.
juce::Array<juce::AudioProcessorParameter*> ownParameters (juce::AudioPluginInstance& plugin);

juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& plugin, const juce::String& id);

// Sets a sound-table row to a plain value through its normalised range.
void setSoundValue (juce::AudioPluginInstance& plugin, int row, float plainValue);

// Sets a choice or integer parameter to the index-th of its steps.
void setStep (juce::AudioPluginInstance& plugin, const juce::String& id, int index);

// Rows that end a sound quickly: shortest departure and afterglow, no echo,
// no hall, free echo clock, sequencer off. Nothing rings for long after this.
void setShortTail (juce::AudioPluginInstance& plugin);

// Runs audioWork on its own thread; messageWork, then the message loop, run
// on this (the message) thread until audioWork has returned.
void runAudioThread (const std::function<void()>& audioWork, const std::function<void()>& messageWork = {});

// The note-ons of the chord the host checks hold: C3, G3, D4 and G4.
juce::MidiBuffer chordNoteOns();

// Runs the message loop until the audio thread has counted count more blocks.
void waitForBlocks (const std::atomic<int>& blocks, int count);

// Peak and finiteness over everything rendered.
struct OutputMeter
{
    bool finite = true;
    float peak = 0.0f;

    void measure (const juce::AudioBuffer<float>& buffer, int numSamples);
};

// The plug-in's own state document inside the host's state block.
std::unique_ptr<juce::XmlElement> sessionDocument (const juce::MemoryBlock& hostState);

// The instrument's saved state by name: the root attributes, each parameter's
// value ("PARAM <id>"), and how many elements there are, in any order. Empty
// when the state holds no document.
std::map<juce::String, juce::String> savedValues (juce::AudioPluginInstance& plugin);

// The host's state block with its plug-in document replaced by the given one.
juce::MemoryBlock withSessionDocument (const juce::MemoryBlock& hostState, const juce::XmlElement& document);

// The same with the plug-in's own block given as bytes, which need not hold
// a document at all.
juce::MemoryBlock withSessionBlock (const juce::MemoryBlock& hostState, const juce::MemoryBlock& ownBlock);

// Resident memory of this process in bytes.
size_t residentBytes();
} // namespace host
