#pragma once

// How a sound holds up when it is played as musicians audition it: besides
// the reference phrase, a four-note chord held 20 s and released (heard after
// 6 s and over the whole 20 s), an eight-note chord over the keyboard at
// velocity 110 for the headroom, and the mono sum of the phrase and of the
// held chord. Renders through the whole processor at 48 kHz; needs a live
// juce::ScopedJuceInitialiser_GUI.

#include "ReferencePhrase.h"

#include <functional>
#include <vector>

namespace mirn
{
struct ChordPlaying
{
    static constexpr int chordNotes[] = { 48, 55, 60, 64 }; // C major, open
    static constexpr int chordVelocity = 100;
    static constexpr double shortHoldSeconds = 6.0;
    static constexpr double shortHoldTailSeconds = 24.0;
    static constexpr double longHoldSeconds = 20.0;
    static constexpr int wideNotes[] = { 36, 43, 48, 55, 60, 67, 72, 79 }; // open fifths and octaves
    static constexpr int wideVelocity = 110;
    static constexpr double monoWindowSeconds = 1.0;
    static constexpr double monoGateDb = 60.0; // windows this far below the loudest one still count
};

struct PlayingMeasurement
{
    PhraseMeasurement phrase;
    double shortHoldLoudness = 0.0; // LUFS of the chord held 6 s, while it is held
    double longHoldLoudness = 0.0;  // LUFS of the chord held 20 s, while it is held
    double wideTruePeak = 0.0;      // dBTP of the eight-note chord
    double widePeak = 0.0;          // its largest sample, linear
    double monoPhrase = 0.0;        // dB: the lowest mono-to-stereo power of any 1 s window of the phrase
    double monoChord = 0.0;         // the same for the chord held 6 s, tail included, and held 20 s
};

// One sound; the second form takes the sound's reference phrase already rendered.
PlayingMeasurement measurePlaying (int soundIndex);
PlayingMeasurement measurePlaying (int soundIndex, const PhraseAudio& phrase);

// Calls job (i) for i = 0..count-1 on `threads` threads, each index once.
void forEachInParallel (int count, int threads, const std::function<void (int)>& job);

// Every factory sound, on `threads` threads, in bank order.
std::vector<PlayingMeasurement> measureBank (int threads);

// The middle value (the mean of the two middle ones for an even count).
double median (std::vector<double> values);

} // namespace mirn
