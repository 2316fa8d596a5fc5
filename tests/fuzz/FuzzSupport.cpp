/*
 * Gives the fuzz targets a processor in a known state, ways to play it with each output sample
 * checked, and a load, save and load again test for parameter files. A broken invariant ends the
 * process in fail, so the helpers report no errors to their callers. One processor serves many
 * inputs, and startingProcessor puts it back to its first state before each use. Whatever a target
 * changes therefore has to be among the things restored there, or one input would influence the
 * next.
 */
#include "FuzzSupport.h"

#include "FuzzTargets.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fuzz
{
// Aborting, not throwing, is what makes libFuzzer treat the input as a crash and keep it.
void fail (const char* what, const char* file, int line)
{
    std::fprintf (stderr, "\ninvariant broken: %s (%s:%d)\n", what, file, line);
    std::abort();
}

void initialiseOnce()
{
    // Never shut down: the process may end from inside a target, and static
    // destruction order would otherwise tear the runtime down under others.
    static const bool initialised = []
    {
        juce::initialiseJuce_GUI();
        return true;
    }();
    (void) initialised;
}

std::unique_ptr<MirnProcessor> newProcessor()
{
    // The JUCE runtime has to be up before a processor is constructed.
    initialiseOnce();
    return std::make_unique<MirnProcessor>();
}

MirnProcessor& startingProcessor()
{
    // These statics are filled in order on the first call, so they hold the values of a processor
    // no input has touched yet. Later calls skip them and just restore.
    static const auto processor = newProcessor();
    static const auto parameters = processor->parameters.copyState();
    static const auto name = processor->currentSoundName();
    static const int factory = processor->factoryIndex.load();
    static const float trim = processor->trimDb.load();
    static const int width = processor->editorWidth.load();

    // Copies of a ValueTree share their data, so handing over the saved tree itself would let
    // later parameter changes write into it.
    processor->parameters.replaceState (parameters.createCopy());
    processor->setSoundIdentity (name, factory, trim);
    processor->editorWidth.store (width);
    processor->sequence.clearRecordedKeys();
    return *processor;
}

void prepare (MirnProcessor& processor, double sampleRate, int maxBlock, bool mono)
{
    // The layout has to be set before prepareToPlay, so that the processor is prepared for the
    // channels it will render.
    if (mono)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.outputBuses.add (juce::AudioChannelSet::mono());
        FUZZ_CHECK (processor.setBusesLayout (layout), "mono output refused");
    }
    processor.setRateAndBufferSizeDetails (sampleRate, maxBlock);
    processor.prepareToPlay (sampleRate, maxBlock);
}

juce::File scratchFile (const juce::String& name)
{
    static const auto folder = []
    {
        // Chosen once per process, under a name not taken at that moment. The same file name gives
        // the same file again, so each input overwrites the one before.
        auto f = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("wendral-fuzz", {}, false);
        f.createDirectory();
        return f;
    }();
    return folder.getChildFile (name);
}

juce::MemoryBlock sessionBytes (MirnProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

std::vector<float> parameterValues (MirnProcessor& processor)
{
    std::vector<float> values;
    // Values come in plain units and in the processor's own order. Parameters without a range are
    // skipped in every call alike, so two results can be compared entry by entry.
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            values.push_back (ranged->convertFrom0to1 (ranged->getValue()));
    return values;
}

void renderChecked (MirnProcessor& processor, juce::MidiBuffer& midi, int blockSize, int blocks)
{
    const int channels = processor.getTotalNumOutputChannels();
    juce::AudioBuffer<float> buffer (juce::jmax (1, channels), blockSize);
    for (int b = 0; b < blocks; ++b)
    {
        processor.processBlock (buffer, midi);
        // Events belong to the first block; left in place they would be played again in each
        // block. The caller also gets an empty buffer back, which playChecked fills with its
        // note-offs.
        midi.clear();
        for (int c = 0; c < buffer.getNumChannels(); ++c)
        {
            for (int i = 0; i < blockSize; ++i)
            {
                const float x = buffer.getSample (c, i);
                // NaN and infinity would fail the next check too; testing them first gives the
                // more exact message.
                FUZZ_CHECK (std::isfinite (x), "output sample is not finite");
                // A factor of 1000 is 20 x log10 (1000) = 60 dB above full scale.
                FUZZ_CHECK (std::abs (x) < 1000.0f, "output sample beyond +60 dBFS");
            }
        }
    }
}

// Holds a four-note chord for 2048 samples, about 43 ms, and lets it fade for 1024 more.
void playChecked (MirnProcessor& processor)
{
    prepare (processor, 48000.0, 512, false);
    juce::MidiBuffer midi;
    for (int note : { 48, 55, 64, 71 })
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
    renderChecked (processor, midi, 512, 4);
    for (int note : { 48, 55, 64, 71 })
        midi.addEvent (juce::MidiMessage::noteOff (1, note), 0);
    renderChecked (processor, midi, 512, 2);
}

// The bytes must come from sessionBytes on this same processor, taken before the document was
// offered. The serial is compared as well because loading equal values could leave the bytes
// alike.
void checkUnchanged (MirnProcessor& processor, const juce::MemoryBlock& before, int serialBefore)
{
    FUZZ_CHECK (processor.soundSerial.load() == serialBefore, "refused document changed the sound serial");
    FUZZ_CHECK (sessionBytes (processor) == before, "refused document changed the processor's state");
}
void checkParameterFile (const uint8_t* data, size_t size, const ParameterFile& format)
{
    const auto file = scratchFile (juce::String ("Fuzzed") + format.extension);
    FUZZ_CHECK (file.replaceWithData (data, size), "could not write the input file");

    auto& processor = startingProcessor();
    const auto before = parameterValues (processor);
    auto untouchedValues = [&]
    {
        // These are normalised values, unlike those of parameterValues, so each kind is compared
        // with its own. The lambda runs before the load and again after it.
        std::vector<float> values;
        for (const auto& id : format.untouched)
            values.push_back (processor.parameters.getParameter (id)->getValue());
        return values;
    };
    const auto untouchedBefore = untouchedValues();

    if (! format.load (processor, file))
    {
        FUZZ_CHECK (parameterValues (processor) == before, "a refused file changed parameters");
        return;
    }

    FUZZ_CHECK (untouchedValues() == untouchedBefore, "an accepted file changed a parameter it does not hold");
    // The round trip starts from what was loaded, not from the file's bytes. A load may clamp or
    // round, as long as the second one changes nothing more.
    const auto loaded = parameterValues (processor);
    const auto copy = scratchFile (juce::String ("Saved again") + format.extension);
    FUZZ_CHECK (format.save (processor, copy), "what an accepted file loaded could not be saved");
    FUZZ_CHECK (format.load (processor, copy), "a file the processor saved was refused");
    FUZZ_CHECK (parameterValues (processor) == loaded, "saving and loading again changed parameters");
}
} // namespace fuzz
