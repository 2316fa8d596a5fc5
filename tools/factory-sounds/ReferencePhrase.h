#pragma once

// Renders a factory sound through the whole processor with the reference
// phrase (a D minor triad, notes 50, 53 and 57 at velocity 100, held 6 s, then
// released; 12 s at 48 kHz) and measures what the level balance of the bank
// and its sound design are judged by. Needs a live juce::ScopedJuceInitialiser_GUI.

#include <algorithm>
#include <memory>
#include <vector>

class MirnProcessor;

namespace mirn
{
struct PhraseAudio
{
    static constexpr double sampleRate = 48000.0;
    static constexpr double heldSeconds = 6.0;
    static constexpr double lengthSeconds = 12.0;

    std::vector<float> left, right;

    // Samples [from, to) as left-right pairs, as the loudness meter takes them.
    std::vector<float> interleaved (size_t from, size_t to) const
    {
        std::vector<float> frames (2 * (to - std::min (from, to)));
        for (size_t i = from; i < to; ++i)
        {
            frames[2 * (i - from)] = left[i];
            frames[2 * (i - from) + 1] = right[i];
        }
        return frames;
    }
};

struct PhraseMeasurement
{
    double loudness = 0.0;        // integrated loudness, LUFS (EBU R 128)
    double peak = 0.0;            // largest absolute sample, linear
    double centroidHz = 0.0;      // magnitude-weighted spectral centroid of the whole phrase
    double attackSeconds = 0.0;   // note start to 3 dB below the loudest moment while held
    double clickRatio = 0.0;      // sharpest edge at note start or release against the held sound
    double subsonicShare = 0.0;   // share of the energy of both channels below 10 Hz
    bool finite = true;           // no NaN or infinity anywhere
};

class PhraseRenderer
{
public:
    // A new processor at 48 kHz with factory sound `soundIndex` loaded.
    explicit PhraseRenderer (int soundIndex);
    ~PhraseRenderer();

    // Sets one parameter of the loaded sound to a value in its own unit.
    void setParameter (const char* id, float plainValue);

    PhraseAudio renderPhrase();

    // Plays the notes together from the first sample at one velocity,
    // releases them after heldSeconds and renders lengthSeconds in all.
    PhraseAudio renderChord (const std::vector<int>& notes, int velocity, double heldSeconds, double lengthSeconds);

    // Renders on after the phrase and returns the seconds from the release
    // until the output stays exactly zero, as it does once the engine is idle,
    // or a negative value when it still sounds `limitSeconds` after the release.
    double secondsUntilIdle (double limitSeconds);

private:
    static constexpr int blockSize = 512;

    std::unique_ptr<MirnProcessor> processor;
    long long renderedSamples = 0;
};

PhraseMeasurement measurePhrase (const PhraseAudio& audio);

// EBU R 128 integrated loudness of audio[from, to) in LUFS, the end clipped
// to the audio (-HUGE_VAL for silence).
double integratedLoudness (const PhraseAudio& audio, double fromSeconds = 0.0, double toSeconds = 1.0e9);

} // namespace mirn
