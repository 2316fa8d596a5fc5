#pragma once

// What the fuzz targets share: the framework's runtime, a processor prepared
// for playing, snapshots of its state, and a render that checks the output.

#include "core/MirnProcessor.h"

#include <functional>
#include <memory>

namespace fuzz
{
// Starts the framework once per process.
void initialiseOnce();

// A new processor, not yet prepared for playing (which sizes all delay memory).
std::unique_ptr<MirnProcessor> newProcessor();

// The processor of this process, put back before every input to the state a
// new one starts in (parameters, sound identity, editor width, no recorded
// keys). Building a processor sizes its delay memory, which would otherwise
// dominate every run.
MirnProcessor& startingProcessor();

// Prepares for playing at the rate, for blocks of up to maxBlock samples.
void prepare (MirnProcessor& processor, double sampleRate, int maxBlock, bool mono);

// The processor's whole session state as the host would store it.
juce::MemoryBlock sessionBytes (MirnProcessor& processor);

// A file of that name in this process's own scratch folder.
juce::File scratchFile (const juce::String& name);

// Plain values of every parameter, in the processor's order.
std::vector<float> parameterValues (MirnProcessor& processor);

// Renders blocks of `blockSize` with the MIDI in `midi` going into the first
// one; aborts when a sample is not finite or beyond any sane level.
void renderChecked (MirnProcessor& processor, juce::MidiBuffer& midi, int blockSize, int blocks = 1);

// Prepares at 48 kHz, plays a short chord and checks what comes out.
void playChecked (MirnProcessor& processor);

// Checks that a document the processor refused left it exactly as it was.
void checkUnchanged (MirnProcessor& processor, const juce::MemoryBlock& before, int serialBefore);
// For file formats that load into parameters (patterns, chord banks): the
// input is written to a file with the extension and loaded; a refused file
// changes no parameter, an accepted one leaves the `untouched` parameters
// alone, and what it loaded saves and loads again unchanged.
struct ParameterFile
{
    const char* extension;
    std::function<bool (MirnProcessor&, const juce::File&)> load;
    std::function<bool (MirnProcessor&, const juce::File&)> save;
    juce::StringArray untouched;
};
void checkParameterFile (const uint8_t* data, size_t size, const ParameterFile& format);
} // namespace fuzz
