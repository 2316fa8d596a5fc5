// Renders every factory sound as musicians play it and writes a markdown
// table: the loudness of the reference phrase and of a chord held 6 s and
// 20 s against the bank's median, the headroom of a wide chord, the mono sum,
// and the phrase's peak, spectral centroid, attack time and tail length.
//
//   factory-sounds [--out FILE] [--wav-dir DIR] [--suggest-trims] [--skip-tails] [--jobs N]
//
// --out writes the table to FILE instead of standard output; --wav-dir writes
// one audition WAV of the reference phrase per family (its first sound) into
// DIR; --suggest-trims prints, for every sound, the trim that centres its
// three loudness readings on the bank's medians; --skip-tails leaves out the
// slow render of every tail to its end; --jobs renders on N threads (default:
// every core).

#include "PlayingMeasures.h"

#include "library/FactorySounds.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <thread>

namespace
{
constexpr double tailLimitSeconds = 150.0;
constexpr double balanceLu = 2.0;
constexpr double headroomDbtp = -3.0;
constexpr double kneeLevel = 0.78; // where the output limiter starts to bend
constexpr double monoLimitDb = -3.0;

struct Row
{
    mirn::PlayingMeasurement m;
    double idleSeconds = 0.0; // negative: still sounding at the limit; NaN: not measured

    double loudness (int measure) const
    {
        return measure == 0 ? m.phrase.loudness : measure == 1 ? m.shortHoldLoudness : m.longHoldLoudness;
    }
    double mono() const { return std::min (m.monoPhrase, m.monoChord); }
};

constexpr int numMeasures = 3;
constexpr const char* measureNames[numMeasures] = { "the reference phrase", "the chord held 6 s", "the chord held 20 s" };

std::array<double, numMeasures> medians (const std::vector<Row>& rows)
{
    std::array<double, numMeasures> result {};
    for (int k = 0; k < numMeasures; ++k)
    {
        std::vector<double> values;
        for (const auto& r : rows)
            values.push_back (r.loudness (k));
        result[(size_t) k] = mirn::median (values);
    }
    return result;
}

void writeWav (const juce::File& file, const mirn::PhraseAudio& audio)
{
    juce::AudioBuffer<float> buffer (2, (int) audio.left.size());
    buffer.copyFrom (0, 0, audio.left.data(), buffer.getNumSamples());
    buffer.copyFrom (1, 0, audio.right.data(), buffer.getNumSamples());
    file.deleteFile();
    juce::WavAudioFormat format;
    std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (new juce::FileOutputStream (file),
                                                                             mirn::PhraseAudio::sampleRate, 2, 24, {}, 0));
    if (writer != nullptr)
        writer->writeFromAudioSampleBuffer (buffer, 0, buffer.getNumSamples());
}

juce::String lu (double value) { return (value >= 0.0 ? "+" : "") + juce::String (value, 2); }

juce::String formatSummary (const std::vector<Row>& rows)
{
    const auto centre = medians (rows);
    juce::String text;
    text << "| Measure | Median LUFS | Lowest LU | Highest LU | Within " << juce::String (balanceLu, 0) << " LU |\n"
         << "|---|---:|---:|---:|---:|\n";
    for (int k = 0; k < numMeasures; ++k)
    {
        double lowest = HUGE_VAL, highest = -HUGE_VAL;
        int within = 0;
        for (const auto& r : rows)
        {
            const double d = r.loudness (k) - centre[(size_t) k];
            lowest = std::min (lowest, d);
            highest = std::max (highest, d);
            within += std::abs (d) <= balanceLu ? 1 : 0;
        }
        text << "| " << juce::String (measureNames[k]).substring (0, 1).toUpperCase() << juce::String (measureNames[k]).substring (1)
             << " | " << juce::String (centre[(size_t) k], 2) << " | " << lu (lowest) << " | " << lu (highest) << " | "
             << within << " of " << (int) rows.size() << " |\n";
    }

    double loudestPeak = -HUGE_VAL, lowestMono = 0.0;
    int overHeadroom = 0, atKnee = 0, cancelling = 0;
    for (const auto& r : rows)
    {
        loudestPeak = std::max (loudestPeak, r.m.wideTruePeak);
        overHeadroom += r.m.wideTruePeak > headroomDbtp ? 1 : 0;
        atKnee += r.m.widePeak >= kneeLevel ? 1 : 0;
        lowestMono = std::min (lowestMono, r.mono());
        cancelling += r.mono() < monoLimitDb ? 1 : 0;
    }
    text << "\nThe wide chord peaks at " << juce::String (loudestPeak, 1) << " dBTP at most; " << overHeadroom
         << " sounds peak above " << juce::String (headroomDbtp, 0) << " dBTP and " << atKnee
         << " reach the output limiter's knee. The lowest mono window lies " << juce::String (-lowestMono, 1)
         << " dB below the stereo power; " << cancelling << " sounds have a window more than "
         << juce::String (-monoLimitDb, 0) << " dB below.\n\n";
    return text;
}

juce::String formatTable (const std::vector<Row>& rows)
{
    using P = mirn::ChordPlaying;
    const auto& bank = mirn::factorySounds();
    const auto centre = medians (rows);
    const auto notes = [] (const auto& list)
    {
        juce::StringArray names;
        for (int note : list)
            names.add (juce::String (note));
        return names.joinIntoString (", ");
    };

    juce::String text;
    text << "# Factory sounds\n\n"
         << "Generated by `factory-sounds --out docs/factory-sounds.md`; do not edit by hand.\n\n"
         << "Every sound is played as musicians audition it, through the whole processor at 48 kHz with Output "
         << "at -6 dB. The reference phrase: notes 50, 53 and 57 at velocity 100, held 6 s, then released, 12 s "
         << "in all. The chord: notes " << notes (P::chordNotes) << " at velocity " << P::chordVelocity
         << ", measured while it is held, once held " << juce::String (P::shortHoldSeconds, 0) << " s (then "
         << juce::String (P::shortHoldTailSeconds, 0) << " s of its tail) and once held "
         << juce::String (P::longHoldSeconds, 0) << " s. The wide chord: notes " << notes (P::wideNotes)
         << " at velocity " << P::wideVelocity << ", held " << juce::String (P::longHoldSeconds, 0) << " s.\n\n"
         << "Loudness is EBU R 128 integrated loudness, given against the bank's median on each of the three "
         << "measures; the trims centre each sound's three readings on the medians, so that no sound jumps out "
         << "or falls away however it is played. Wide dBTP is the wide chord's true peak. Mono is the lowest "
         << "power of the mono sum against the stereo power in any 1 s window of the phrase and of the chord, "
         << "tails included, down to " << juce::String (P::monoGateDb, 0) << " dB below the loudest window "
         << "(0 dB: the channels agree; -3 dB: they are unrelated; lower: they cancel). Centroid is the "
         << "magnitude-weighted spectral centroid of the phrase, attack the time from note start to 3 dB below "
         << "the loudest moment while held, tail the time from the phrase's release until the engine falls "
         << "silent.\n\n"
         << formatSummary (rows)
         << "| # | Family | Name | Trim dB | Phrase LUFS | Phrase LU | Chord 6 s LU | Chord 20 s LU | Wide dBTP "
         << "| Mono dB | Peak dBFS | Centroid Hz | Attack s | Tail s |\n"
         << "|---:|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto& r = rows[i];
        const auto& phrase = r.m.phrase;
        const auto& sound = bank[i];
        text << "| " << (int) i << " | " << sound.family << " | " << sound.name
             << " | " << juce::String (sound.trimDb, 3)
             << " | " << juce::String (phrase.loudness, 2);
        for (int k = 0; k < numMeasures; ++k)
            text << " | " << lu (r.loudness (k) - centre[(size_t) k]);
        text << " | " << juce::String (r.m.wideTruePeak, 1)
             << " | " << juce::String (r.mono(), 1)
             << " | " << juce::String (juce::Decibels::gainToDecibels (phrase.peak, -200.0), 1)
             << " | " << juce::String (juce::roundToInt (phrase.centroidHz))
             << " | " << juce::String (phrase.attackSeconds, 2)
             << " | " << (std::isnan (r.idleSeconds) ? juce::String ("-")
                         : r.idleSeconds >= 0.0 ? juce::String (r.idleSeconds, 1)
                                                : juce::String ("> ") + juce::String (tailLimitSeconds, 0))
             << " |\n";
    }

    text << "\n## Families\n\n"
         << "Measured means, and the mean send or mix of each effect as stored in the sounds (percent).\n\n"
         << "| Family | Sounds | Centroid Hz | Attack s | Echo | Hall | Chorus | Saturation | Flanger |\n"
         << "|---|---:|---:|---:|---:|---:|---:|---:|---:|\n";
    const int mixes[] = { mirn::param::echo, mirn::param::roomMix, mirn::param::chorusMix, mirn::param::satMix, mirn::param::flangerMix };
    for (size_t first = 0; first < rows.size();)
    {
        size_t end = first;
        double centroid = 0.0, attack = 0.0, mix[std::size (mixes)] {};
        for (; end < rows.size() && juce::String (bank[end].family) == juce::String (bank[first].family); ++end)
        {
            centroid += rows[end].m.phrase.centroidHz;
            attack += rows[end].m.phrase.attackSeconds;
            for (size_t m = 0; m < std::size (mixes); ++m)
                mix[m] += bank[end].values[(size_t) mixes[m]];
        }
        const auto count = (double) (end - first);
        text << "| " << bank[first].family << " | " << (int) count << " | " << juce::String (juce::roundToInt (centroid / count))
             << " | " << juce::String (attack / count, 2);
        for (double m : mix)
            text << " | " << juce::String (juce::roundToInt (m / count));
        text << " |\n";
        first = end;
    }
    return text;
}
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    juce::File out, wavDir;
    bool suggestTrims = false, skipTails = false;
    int jobs = (int) std::max (1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i)
    {
        const juce::String arg (argv[i]);
        if (arg == "--out" && i + 1 < argc)
            out = juce::File::getCurrentWorkingDirectory().getChildFile (argv[++i]);
        else if (arg == "--wav-dir" && i + 1 < argc)
            wavDir = juce::File::getCurrentWorkingDirectory().getChildFile (argv[++i]);
        else if (arg == "--suggest-trims")
            suggestTrims = true;
        else if (arg == "--skip-tails")
            skipTails = true;
        else if (arg == "--jobs" && i + 1 < argc && juce::String (argv[i + 1]).getIntValue() > 0)
            jobs = juce::String (argv[++i]).getIntValue();
        else
        {
            std::cerr << "usage: factory-sounds [--out FILE] [--wav-dir DIR] [--suggest-trims] [--skip-tails] [--jobs N]\n";
            return 2;
        }
    }
    if (wavDir != juce::File() && ! wavDir.createDirectory())
    {
        std::cerr << "cannot create " << wavDir.getFullPathName() << "\n";
        return 1;
    }

    const auto& bank = mirn::factorySounds();
    std::vector<Row> rows (bank.size());
    std::atomic<int> done { 0 };
    mirn::forEachInParallel ((int) bank.size(), jobs, [&] (int i)
    {
        auto& row = rows[(size_t) i];
        mirn::PhraseRenderer renderer (i);
        const auto audio = renderer.renderPhrase();
        row.m = mirn::measurePlaying (i, audio);
        row.idleSeconds = skipTails ? std::nan ("") : renderer.secondsUntilIdle (tailLimitSeconds);
        const bool firstOfFamily = i == 0 || juce::String (bank[(size_t) i].family) != juce::String (bank[(size_t) i - 1].family);
        if (wavDir != juce::File() && firstOfFamily)
            writeWav (wavDir.getChildFile (juce::String (bank[(size_t) i].family).replaceCharacters (" &", "__") + ".wav"), audio);
        std::fprintf (stderr, "\r%d / %d", ++done, (int) bank.size());
    });
    std::cerr << "\n";

    const auto table = formatTable (rows);
    if (out != juce::File())
    {
        if (! out.replaceWithText (table))
        {
            std::cerr << "cannot write " << out.getFullPathName() << "\n";
            return 1;
        }
    }
    else
        std::cout << table;

    if (suggestTrims)
    {
        const auto centre = medians (rows);
        for (size_t i = 0; i < rows.size(); ++i)
        {
            double lowest = HUGE_VAL, highest = -HUGE_VAL;
            for (int k = 0; k < numMeasures; ++k)
            {
                lowest = std::min (lowest, rows[i].loudness (k) - centre[(size_t) k]);
                highest = std::max (highest, rows[i].loudness (k) - centre[(size_t) k]);
            }
            std::printf ("%3d  %-26s %9.3f -> %9.3f  (readings span %.2f LU)\n", (int) i, juce::String (bank[i].name).toRawUTF8(),
                         (double) bank[i].trimDb, bank[i].trimDb - 0.5 * (lowest + highest), highest - lowest);
        }
    }
    return 0;
}
