/*
 * Derives the playing figures of a factory sound from finished renders. measurePlaying combines
 * the phrase with three chord renders, each made by a fresh PhraseRenderer so that no voice or
 * tail of one render sounds in the next. The helpers before it work on sample ranges [from, to) of
 * a PhraseAudio, and measureBank spreads the sounds over threads with forEachInParallel.
 */
#include "PlayingMeasures.h"

#include "library/FactorySounds.h"

#include <ebur128.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace mirn
{
namespace
{
std::vector<int> notesOf (const auto& notes) { return { std::begin (notes), std::end (notes) }; }

// The larger true peak of the two channels, in dBTP.
double truePeakDb (const PhraseAudio& audio)
{
    auto* state = ebur128_init (2, (unsigned long) PhraseAudio::sampleRate, EBUR128_MODE_TRUE_PEAK);
    const auto interleaved = audio.interleaved (0, audio.left.size());
    // libebur128 counts frames, so left.size() here stands for twice as many interleaved floats.
    ebur128_add_frames_float (state, interleaved.data(), audio.left.size());
    double peak = 0.0;
    for (unsigned int c = 0; c < 2; ++c)
    {
        double p = 0.0;
        ebur128_true_peak (state, c, &p);
        peak = std::max (peak, p);
    }
    ebur128_destroy (&state);
    // The floor turns digital silence into -240 dBTP instead of the logarithm of zero.
    return 20.0 * std::log10 (std::max (peak, 1.0e-12));
}

// Mean over [from, to) of the two channels' average squared sample, linear. A full-scale sine in
// both channels gives 0.5. The range must hold at least one sample, because the sum is divided by
// its length.
double stereoPower (const PhraseAudio& audio, size_t from, size_t to)
{
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += 0.5 * ((double) audio.left[i] * audio.left[i] + (double) audio.right[i] * audio.right[i]);
    return sum / (double) (to - from);
}

double samplePeak (const PhraseAudio& audio)
{
    double peak = 0.0;
    for (const auto* channel : { &audio.left, &audio.right })
        for (float x : *channel)
            peak = std::max (peak, (double) std::abs (x));
    return peak;
}

// Power of the mono sum (L + R) / 2 against the mean power of the two
// channels in dB, for the window [from, to): 0 dB for identical channels,
// -3 dB for uncorrelated ones of equal level, lower when they cancel.
double monoToStereoDb (const PhraseAudio& audio, size_t from, size_t to)
{
    double mono = 0.0;
    for (size_t i = from; i < to; ++i)
    {
        const double m = 0.5 * ((double) audio.left[i] + audio.right[i]);
        mono += m * m;
    }
    return 10.0 * std::log10 (mono / (double) (to - from) / stereoPower (audio, from, to));
}

// The lowest monoToStereoDb of the 1 s windows (hop 0.5 s) whose stereo power
// lies within monoGateDb of the loudest window's.
double worstMonoWindow (const PhraseAudio& audio)
{
    const auto window = (size_t) std::llround (ChordPlaying::monoWindowSeconds * PhraseAudio::sampleRate);
    const size_t hop = window / 2;
    double loudest = 0.0;
    for (size_t from = 0; from + window <= audio.left.size(); from += hop)
        loudest = std::max (loudest, stereoPower (audio, from, from + window));

    // 0 dB is the ceiling, since ((L + R) / 2)^2 cannot exceed (L^2 + R^2) / 2. A silent render
    // passes the gate with 0 >= 0 and yields NaN from 0 / 0; std::min keeps its first argument
    // then, so worst must stay first.
    double worst = 0.0;
    for (size_t from = 0; from + window <= audio.left.size(); from += hop)
        if (stereoPower (audio, from, from + window) >= loudest * std::pow (10.0, -ChordPlaying::monoGateDb / 10.0))
            worst = std::min (worst, monoToStereoDb (audio, from, from + window));
    return worst;
}

} // namespace

// Takes a copy because it sorts. It needs at least one value; { 3, 1, 10, 2 } sorts to 1, 2, 3, 10
// and gives 2.5.
double median (std::vector<double> values)
{
    std::sort (values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

PlayingMeasurement measurePlaying (int soundIndex) { return measurePlaying (soundIndex, PhraseRenderer (soundIndex).renderPhrase()); }

PlayingMeasurement measurePlaying (int soundIndex, const PhraseAudio& phrase)
{
    using P = ChordPlaying;
    PlayingMeasurement m;

    m.phrase = measurePhrase (phrase);
    m.monoPhrase = worstMonoWindow (phrase);

    const auto notes = notesOf (P::chordNotes);
    const auto shortHold = PhraseRenderer (soundIndex).renderChord (notes, P::chordVelocity, P::shortHoldSeconds,
                                                                    P::shortHoldSeconds + P::shortHoldTailSeconds);
    // Loudness covers just the 6 s hold of this 30 s render; the 24 s tail is there for the mono
    // windows below.
    m.shortHoldLoudness = integratedLoudness (shortHold, 0.0, P::shortHoldSeconds);
    // Hold and length are equal, so the note-off position lies at the end of the render and is not
    // reached: this audio has no tail.
    const auto longHold = PhraseRenderer (soundIndex).renderChord (notes, P::chordVelocity, P::longHoldSeconds, P::longHoldSeconds);
    m.longHoldLoudness = integratedLoudness (longHold);
    m.monoChord = std::min (worstMonoWindow (shortHold), worstMonoWindow (longHold));

    const auto wide = PhraseRenderer (soundIndex).renderChord (notesOf (P::wideNotes), P::wideVelocity, P::longHoldSeconds,
                                                               P::longHoldSeconds);
    m.wideTruePeak = truePeakDb (wide);
    m.widePeak = samplePeak (wide);
    return m;
}

// Workers draw the next index from one atomic counter, so a slow job does not hold up the others.
// Zero threads become one, and 8 threads for 3 jobs become 3. The joins must come before the
// return, as the workers refer to locals of this call.
void forEachInParallel (int count, int threads, const std::function<void (int)>& job)
{
    std::atomic<int> next { 0 };
    std::vector<std::thread> workers;
    for (int t = 0; t < std::clamp (threads, 1, std::max (1, count)); ++t)
        workers.emplace_back ([&]
                              {
                                  for (int i = next++; i < count; i = next++)
                                      job (i);
                              });
    for (auto& w : workers)
        w.join();
}

std::vector<PlayingMeasurement> measureBank (int threads)
{
    std::vector<PlayingMeasurement> results ((size_t) numFactorySounds);
    // results has its full size before the threads start and each job writes its own element, so
    // no lock is needed.
    forEachInParallel (numFactorySounds, threads, [&results] (int i) { results[(size_t) i] = measurePlaying (i); });
    return results;
}

} // namespace mirn
