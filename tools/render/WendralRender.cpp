// wendral-render: plays notes through the instrument the way a host does and
// writes what comes out to a WAV file.

#include "DemoPhrase.h"
#include "HostPlayHead.h"
#include "RenderOptions.h"
#include "SoundNames.h"

#include "common/FileAccess.h"
#include "common/FileReplacement.h"
#include "core/MirnProcessor.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <cstdio>
#include <unistd.h>

namespace
{
using namespace mirn::render;

constexpr int exitRenderFailed = 1;
// Used for everything that goes wrong before rendering starts, including an output file that
// cannot be created.
constexpr int exitBadInput = 2;
// Applies to MIDI and state files alike, and keeps the data size well within the int that
// setStateInformation takes.
constexpr juce::int64 maxInputBytes = 16 * 1024 * 1024;
constexpr double tailSeconds = 4.0;
// The play head's tempo when --playing is given without --tempo.
constexpr double defaultTempo = 120.0;

// Hands the exit code back so that main can report and return in one statement.
int fail (const juce::String& message, int exitCode)
{
    std::fprintf (stderr, "wendral-render: %s\n", message.toRawUTF8());
    return exitCode;
}

// Relative paths start at the working directory; getChildFile takes an absolute path as it is.
juce::File resolve (const std::string& path)
{
    return juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (path.c_str()));
}

// Reads a whole input file; returns an error message, empty on success.
juce::String readInput (const juce::File& file, juce::MemoryBlock& data)
{
    const auto name = "'" + file.getFullPathName() + "'";
    switch (mirn::readRegularFile (file, maxInputBytes, data))
    {
        case mirn::FileRead::ok: return {};
        case mirn::FileRead::missing: return "cannot read " + name + ": not an existing file";
        case mirn::FileRead::notRegular: return "cannot read " + name + ": not a regular file";
        case mirn::FileRead::tooLarge: return "cannot read " + name + ": larger than 16 MiB";
        case mirn::FileRead::failed: break;
    }
    return "cannot read " + name;
}

// Fills notes with time stamps in seconds, from the built-in phrase or a MIDI file, and returns an
// error message that is empty on success.
juce::String loadNotes (const RenderOptions& options, juce::MidiMessageSequence& notes)
{
    if (options.midiFile.empty())
    {
        notes = demoPhrase();
        return {};
    }

    const auto file = resolve (options.midiFile);
    juce::MemoryBlock data;
    if (auto error = readInput (file, data); error.isNotEmpty())
        return error;

    // The stream reads from data without copying it, so data has to outlive it.
    juce::MemoryInputStream stream (data, false);
    juce::MidiFile midi;
    if (! midi.readFrom (stream, false))
        return "'" + file.getFullPathName() + "' is not a standard MIDI file";
    // Must come before the meta events are dropped below, because the tempo events among them
    // determine the conversion.
    midi.convertTimestampTicksToSeconds();

    notes.clear();
    for (int t = 0; t < midi.getNumTracks(); ++t)
        for (const auto* event : *midi.getTrack (t))
            if (! event->message.isMetaEvent())
                notes.addEvent (event->message);
    // All tracks end up in one sequence, and render() walks it once, front to back, relying on
    // time order.
    notes.sort();
    return {};
}

// The content decides how the file is loaded, not its extension.
juce::String applyState (MirnProcessor& processor, const std::string& path)
{
    const auto file = resolve (path);
    juce::MemoryBlock data;
    if (auto error = readInput (file, data); error.isNotEmpty())
        return error;

    // A sound file is XML text; a session is the binary form that hosts store.
    if (data.toString().trimStart().startsWithChar ('<'))
    {
        if (! processor.loadSoundFile (file))
            return "'" + file.getFullPathName() + "' is not a sound file the instrument accepts";
        return {};
    }

    // A session the instrument accepts always counts as a sound change.
    const int serial = processor.soundSerial.load();
    // This call returns nothing, so acceptance is read from soundSerial: if it has not moved, the
    // data was refused.
    processor.setStateInformation (data.getData(), (int) data.getSize());
    if (processor.soundSerial.load() == serial)
        return "'" + file.getFullPathName() + "' is neither a saved session nor a sound file the instrument accepts";
    return {};
}

// The order is part of the command line's contract: the state first, then the sound, then single
// parameters, so that each step can override the one before. With a repeated id the last value
// stands.
juce::String applySettings (MirnProcessor& processor, const RenderOptions& options)
{
    if (! options.stateFile.empty())
        if (auto error = applyState (processor, options.stateFile); error.isNotEmpty())
            return error;

    if (options.sound)
        processor.loadFactorySound (*options.sound);

    for (const auto& [id, value] : options.parameters)
    {
        auto* parameter = processor.parameters.getParameter (juce::String::fromUTF8 (id.c_str()));
        if (parameter == nullptr)
            return "unknown parameter '" + juce::String (id) + "'";

        // Compared in the parameter's own precision, so that "0.1" reaches a
        // minimum of 0.1f.
        const auto& range = parameter->getNormalisableRange();
        // Values outside the range are refused, not clamped. Written as "not inside", the test
        // would refuse a NaN too.
        if (! ((float) value >= range.start && (float) value <= range.end))
            return "parameter '" + juce::String (id) + "' takes values from " + juce::String (range.start)
                   + " to " + juce::String (range.end) + ", not " + juce::String (value);

        mirn::setInOneGesture (*parameter, (float) value);
    }
    return {};
}

// 32 bits per sample makes JUCE write floating-point WAV. The writer takes over the stream only
// when it is created, so on failure the unique_ptr still deletes it. Returns null when either step
// fails.
std::unique_ptr<juce::AudioFormatWriter> openWriter (const juce::File& file, double rate, int channels)
{
    auto stream = file.createOutputStream();
    if (stream == nullptr || ! stream->openedOk())
        return {};

    std::unique_ptr<juce::AudioFormatWriter> writer (
        juce::WavAudioFormat().createWriterFor (stream.get(), rate, (unsigned int) channels, 32, {}, 0));
    if (writer != nullptr)
        stream.release(); // the writer owns it now
    return writer;
}

// Draws on stderr, which leaves stdout to the summary line, and redraws only when the whole
// percentage changes.
class ProgressBar
{
public:
    explicit ProgressBar (bool shown) : enabled (shown) {}

    void show (double fraction)
    {
        const int percent = juce::jlimit (0, 100, (int) (fraction * 100.0));
        if (! enabled || percent == lastPercent)
            return;
        lastPercent = percent;
        constexpr int width = 40;
        const int filled = percent * width / 100;
        // The precision cuts the string of marks and the field width pads the rest: 25 percent
        // prints 10 marks and 30 blanks. The carriage return draws over the previous bar.
        std::fprintf (stderr, "\r[%.*s%*s] %3d%%", filled, "########################################", width - filled, "", percent);
        std::fflush (stderr);
    }

    void finish()
    {
        // The bar is 47 characters long, so 48 blanks wipe it. A negative lastPercent means that
        // nothing was drawn.
        if (enabled && lastPercent >= 0)
            std::fprintf (stderr, "\r%*s\r", 48, "");
    }

private:
    bool enabled;
    int lastPercent = -1;
};

// Totals over all output channels. Non-finite samples are counted but stay out of peak and
// sumOfSquares.
struct RenderResult
{
    double peak = 0.0;
    double sumOfSquares = 0.0;
    juce::int64 nonFinite = 0;
    double processingSeconds = 0.0;
    bool written = true;
};

// Drives the processor block by block: collect the events that fall into the block, process,
// measure, write, then move the play head.
RenderResult render (MirnProcessor& processor, const juce::MidiMessageSequence& notes, const RenderOptions& options,
                     juce::int64 totalSamples, juce::AudioFormatWriter& writer, ProgressBar& progress)
{
    const double rate = options.sampleRate;
    const int channels = processor.getTotalNumOutputChannels();

    std::unique_ptr<HostPlayHead> playHead;
    if (options.hasPlayHead())
    {
        playHead = std::make_unique<HostPlayHead> (options.tempo.value_or (defaultTempo), options.playing, rate);
        processor.setPlayHead (playHead.get());
    }

    // Set ahead of prepareToPlay so that the processor already knows about offline rendering when
    // it prepares.
    processor.setNonRealtime (true);
    processor.setRateAndBufferSizeDetails (rate, options.blockSize);
    processor.prepareToPlay (rate, options.blockSize);

    // processBlock uses the same channels for input and output, so the buffer needs the larger of
    // the two counts.
    juce::AudioBuffer<float> block (juce::jmax (channels, processor.getTotalNumInputChannels()), options.blockSize);
    juce::MidiBuffer midi;
    midi.ensureSize (4096);

    RenderResult result;
    int nextEvent = 0;
    for (juce::int64 start = 0; start < totalSamples; start += options.blockSize)
    {
        // The last block may be shorter: 1000 samples in blocks of 512 give 512 and 488.
        const int length = (int) juce::jmin ((juce::int64) options.blockSize, totalSamples - start);
        const juce::int64 end = start + length;

        midi.clear();
        for (; nextEvent < notes.getNumEvents(); ++nextEvent)
        {
            const auto& message = notes.getEventPointer (nextEvent)->message;
            // At 48 kHz an event at 2.5 s is sample 120000; with blocks of 512 it falls into the
            // block starting at 119808, at offset 192.
            const auto position = (juce::int64) std::llround (message.getTimeStamp() * rate);
            // An event exactly at the end belongs to the next block. nextEvent keeps its place
            // between blocks, so no event is sent twice.
            if (position >= end)
                break;
            midi.addEvent (message, (int) juce::jmax ((juce::int64) 0, position - start));
        }

        // Refers to the memory of block with the current length, so nothing is copied and the
        // processor sees the true size of a short last block.
        juce::AudioBuffer<float> view (block.getArrayOfWritePointers(), block.getNumChannels(), length);
        const double before = juce::Time::getMillisecondCounterHiRes();
        {
            const juce::ScopedLock lock (processor.getCallbackLock());
            processor.processBlock (view, midi);
        }
        // Only the processing is timed, so the reported speed leaves out measuring and file
        // writing.
        result.processingSeconds += (juce::Time::getMillisecondCounterHiRes() - before) / 1000.0;

        for (int c = 0; c < channels; ++c)
        {
            const float* samples = view.getReadPointer (c);
            for (int i = 0; i < length; ++i)
            {
                const float sample = samples[i];
                // A single NaN in the sum would spoil the RMS of the whole render.
                if (! std::isfinite (sample))
                {
                    ++result.nonFinite;
                    continue;
                }
                result.peak = juce::jmax (result.peak, (double) std::abs (sample));
                result.sumOfSquares += (double) sample * (double) sample;
            }
        }

        // After the first failed write nothing more is written, though the render runs on to its
        // end.
        result.written = result.written && writer.writeFromAudioSampleBuffer (view, 0, length);
        if (playHead != nullptr)
            playHead->advance (length);
        progress.show ((double) end / (double) totalSamples);
    }

    processor.releaseResources();
    // The play head is destroyed when this function returns, so the processor must not keep the
    // pointer.
    processor.setPlayHead (nullptr);
    progress.finish();
    return result;
}

// A gain of 0.5 gives -6.0 dBFS; zero is handled apart because its logarithm is minus infinity.
juce::String decibels (double gain)
{
    return gain > 0.0 ? juce::String (20.0 * std::log10 (gain), 1) + " dBFS" : juce::String ("-inf dBFS");
}
} // namespace

// Arguments and notes are checked before the processor is built, and the output is opened only
// once all settings are accepted, so bad input ends the run before any audio file is created.
int main (int argc, char* argv[])
{
    const auto parsed = parseArguments (std::vector<std::string> (argv + 1, argv + argc));
    if (! parsed.options)
        return fail (parsed.error, exitBadInput);
    const auto& options = *parsed.options;
    if (options.showHelp)
    {
        std::fputs (usageText(), stdout);
        return 0;
    }
    if (options.listSounds)
    {
        std::fputs (factorySoundList().c_str(), stdout);
        return 0;
    }

    juce::MidiMessageSequence notes;
    if (auto error = loadNotes (options, notes); error.isNotEmpty())
        return fail (error, exitBadInput);

    // The built-in phrase ends with the pedal lift at 9.95 s, which gives 13.95 s or 669600
    // samples at 48 kHz. Without any events only the tail is rendered.
    const double seconds = options.seconds.value_or (notes.getEndTime() + tailSeconds);
    const auto totalSamples = (juce::int64) std::llround (seconds * options.sampleRate);

    // Declared before the processor so that JUCE is shut down after the processor is destroyed.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    MirnProcessor processor;
    if (auto error = applySettings (processor, options); error.isNotEmpty())
        return fail (error, exitBadInput);

    const auto outFile = resolve (options.outFile);
    mirn::FileReplacement replacement (outFile);
    const int channels = processor.getTotalNumOutputChannels();
    auto writer = openWriter (replacement.newFile(), options.sampleRate, channels);
    if (writer == nullptr)
        return fail ("cannot create '" + outFile.getFullPathName() + "'", exitBadInput);

    // No bar when stderr goes to a file or pipe, or when the render is a second or shorter.
    ProgressBar progress (isatty (fileno (stderr)) != 0 && seconds > 1.0);
    const auto result = render (processor, notes, options, totalSamples, *writer, progress);
    writer.reset(); // completes the WAV header

    // commit() is reached only if every block was written, and only after the writer has let go of
    // its file.
    if (! result.written || ! replacement.commit())
        return fail ("could not finish writing '" + outFile.getFullPathName() + "'", exitRenderFailed);

    const double sampleCount = (double) totalSamples * (double) channels;
    // Non-finite samples are taken off the count because they are not in the sum. The floor of 1
    // avoids dividing by zero when a tiny --seconds rounds to no samples.
    const double rms = std::sqrt (result.sumOfSquares / juce::jmax (1.0, sampleCount - (double) result.nonFinite));
    const double speed = seconds / juce::jmax (1.0e-9, result.processingSeconds);
    std::printf ("%s: %.2f s at %d Hz, peak %s, RMS %s, rendered at %.1fx real time\n",
                 outFile.getFileName().toRawUTF8(), seconds, (int) options.sampleRate,
                 decibels (result.peak).toRawUTF8(), decibels (rms).toRawUTF8(), speed);

    // Tested last, so the file and the summary are there to inspect even when the exit code
    // reports failure.
    if (result.nonFinite > 0)
        return fail (juce::String (result.nonFinite) + " samples were not finite numbers", exitRenderFailed);
    return 0;
}
