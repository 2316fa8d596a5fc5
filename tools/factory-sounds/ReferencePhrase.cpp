/*
 * Plays notes through a MirnProcessor offline, block by block, and reduces the stereo result to
 * the figures of a PhraseMeasurement. renderPhrase is renderChord with fixed notes, and
 * secondsUntilIdle carries on from the sample where that render stopped, so it belongs after
 * renderPhrase on the same renderer. measurePhrase works on finished audio and needs no processor.
 */
#include "ReferencePhrase.h"

#include "core/MirnProcessor.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <complex>

namespace mirn
{
namespace
{
constexpr int phraseNotes[] = { 50, 53, 57 };
constexpr juce::uint8 phraseVelocity = 100;

int secondsToSamples (double seconds) { return (int) std::lround (seconds * PhraseAudio::sampleRate); }

// Forward radix-2 transform without scaling; x.size() must be a power of two. The input is first
// put in bit-reversed order, then blocks of 2, 4, 8 and so on are merged in place.
void fftInPlace (std::vector<std::complex<double>>& x)
{
    const size_t n = x.size();
    // j follows i with its bits reversed by adding one from the top bit down: for n = 8 it runs 4,
    // 2, 6, 1, 5, 3, 7.
    for (size_t i = 1, j = 0; i < n; ++i)
    {
        size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Swapping just when i < j handles each pair once; a second swap would undo the first.
        if (i < j)
            std::swap (x[i], x[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1)
    {
        const auto step = std::polar (1.0, -2.0 * M_PI / (double) len);
        for (size_t start = 0; start < n; start += len)
        {
            std::complex<double> w (1.0);
            for (size_t k = 0; k < len / 2; ++k, w *= step)
            {
                const auto a = x[start + k];
                const auto b = x[start + k + len / 2] * w;
                x[start + k] = a + b;
                x[start + k + len / 2] = a - b;
            }
        }
    }
}

// Hann-windowed frames of the mid signal; the magnitudes of all frames are
// summed, so louder passages weigh more.
double spectralCentroid (const PhraseAudio& audio)
{
    // At 48 kHz a bin is about 11.7 Hz wide. Audio shorter than one frame gives no spectrum and a
    // centroid of 0.
    constexpr size_t frame = 4096;
    std::vector<double> magnitude (frame / 2, 0.0);
    std::vector<std::complex<double>> bins (frame);
    for (size_t start = 0; start + frame <= audio.left.size(); start += frame / 2)
    {
        for (size_t i = 0; i < frame; ++i)
        {
            const double window = 0.5 - 0.5 * std::cos (2.0 * M_PI * (double) i / (double) frame);
            bins[i] = 0.5 * (audio.left[start + i] + audio.right[start + i]) * window;
        }
        fftInPlace (bins);
        for (size_t k = 0; k < frame / 2; ++k)
            magnitude[k] += std::abs (bins[k]);
    }
    double weighted = 0.0, total = 0.0;
    // Bin 0 is left out, so a constant offset does not pull the centroid down.
    for (size_t k = 1; k < frame / 2; ++k)
    {
        weighted += magnitude[k] * (double) k * PhraseAudio::sampleRate / (double) frame;
        total += magnitude[k];
    }
    return total > 0.0 ? weighted / total : 0.0;
}

// Share of the energy of both channels that lies below 10 Hz, from one
// spectrum of the whole phrase (zero-padded; Parseval with the padding).
double subsonicShare (const PhraseAudio& audio)
{
    constexpr double limitHz = 10.0;
    size_t n = 1;
    // A 12 s phrase of 576000 samples is padded to 1048576, which makes the 10 Hz limit 219 bins.
    while (n < audio.left.size())
        n <<= 1;
    const auto bins = (size_t) std::ceil (limitHz * (double) n / PhraseAudio::sampleRate);
    double total = 0.0, low = 0.0;
    std::vector<std::complex<double>> x (n);
    for (const auto* channel : { &audio.left, &audio.right })
    {
        std::fill (x.begin(), x.end(), 0.0);
        for (size_t i = 0; i < channel->size(); ++i)
        {
            x[i] = (*channel)[i];
            total += (double) (*channel)[i] * (*channel)[i];
        }
        fftInPlace (x);
        // A real signal's spectrum is mirrored, so each bin but 0 counts twice. Dividing by n
        // undoes the gain of the unscaled transform and makes low comparable with total.
        for (size_t k = 0; k < bins; ++k)
            low += (k == 0 ? 1.0 : 2.0) * std::norm (x[k]) / (double) n;
    }
    return total > 0.0 ? low / total : 0.0;
}

// RMS of both channels in 20 ms windows over the held part.
std::vector<double> heldEnvelope (const PhraseAudio& audio, int window)
{
    std::vector<double> envelope;
    const int held = secondsToSamples (PhraseAudio::heldSeconds);
    for (int start = 0; start + window <= held; start += window)
    {
        double sum = 0.0;
        for (int i = start; i < start + window; ++i)
            sum += (double) audio.left[(size_t) i] * audio.left[(size_t) i] + (double) audio.right[(size_t) i] * audio.right[(size_t) i];
        envelope.push_back (std::sqrt (sum / (2.0 * window)));
    }
    return envelope;
}

// Time to the end of the first 20 ms window whose RMS is within 3 dB (a factor of 0.708) of the
// loudest held one. The result moves in steps of 0.02 s, and silence gives 0.02 because its
// threshold is 0.
double attackTime (const PhraseAudio& audio)
{
    const int window = secondsToSamples (0.02);
    const auto envelope = heldEnvelope (audio, window);
    const double loudest = *std::max_element (envelope.begin(), envelope.end());
    const double threshold = loudest * std::pow (10.0, -3.0 / 20.0);
    for (size_t i = 0; i < envelope.size(); ++i)
        if (envelope[i] >= threshold)
            return (double) (i + 1) * window / PhraseAudio::sampleRate;
    return PhraseAudio::heldSeconds;
}

// Largest second difference of either channel in [start, end).
double sharpestEdge (const PhraseAudio& audio, int start, int end)
{
    double edge = 0.0;
    // The difference looks two samples back, hence the start at 2. A straight ramp gives 0, a jump
    // from 0 to 1 gives 1.
    for (const auto* channel : { &audio.left, &audio.right })
        for (int i = std::max (start, 2); i < end; ++i)
        {
            const auto& x = *channel;
            edge = std::max (edge, std::abs ((double) x[(size_t) i] - 2.0 * x[(size_t) i - 1] + x[(size_t) i - 2]));
        }
    return edge;
}

// Compares the sharpest edge within 50 ms of the note start or the release with the sharpest in a
// steady stretch, 4.0 to 5.95 s for a 6 s hold. Around 1 means the edges are no sharper than the
// sound's own waveform; a silent stretch gives infinity if there is an edge, otherwise 0.
double clickRatio (const PhraseAudio& audio)
{
    const int release = secondsToSamples (PhraseAudio::heldSeconds);
    const int around = secondsToSamples (0.05);
    const double steady = sharpestEdge (audio, release - secondsToSamples (2.0), release - around);
    const double edges = std::max (sharpestEdge (audio, 0, around), sharpestEdge (audio, release - around, release + around));
    return steady > 0.0 ? edges / steady : (edges > 0.0 ? HUGE_VAL : 0.0);
}
} // namespace

PhraseRenderer::PhraseRenderer (int soundIndex) : processor (std::make_unique<MirnProcessor>())
{
    processor->loadFactorySound (soundIndex);
    processor->prepareToPlay (PhraseAudio::sampleRate, blockSize);
}

// Defined where MirnProcessor is a complete type, which deleting it through a unique_ptr requires.
PhraseRenderer::~PhraseRenderer() = default;

// Takes the value in the parameter's own units and normalises it, as setValueNotifyingHost expects
// 0 to 1. An unknown id is ignored.
void PhraseRenderer::setParameter (const char* id, float plainValue)
{
    if (auto* parameter = processor->parameters.getParameter (id))
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

PhraseAudio PhraseRenderer::renderPhrase()
{
    return renderChord ({ std::begin (phraseNotes), std::end (phraseNotes) }, phraseVelocity, PhraseAudio::heldSeconds,
                        PhraseAudio::lengthSeconds);
}

PhraseAudio PhraseRenderer::renderChord (const std::vector<int>& notes, int velocity, double heldSeconds, double lengthSeconds)
{
    const int length = secondsToSamples (lengthSeconds);
    const int release = secondsToSamples (heldSeconds);
    PhraseAudio audio;
    audio.left.resize ((size_t) length);
    audio.right.resize ((size_t) length);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    for (int start = 0; start < length; start += blockSize)
    {
        const int n = std::min (blockSize, length - start);
        // Without this the events of the previous block would be played again.
        midi.clear();
        for (int note : notes)
        {
            if (start == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity), 0);
            // The offset places the note-off on its exact sample within the block. A release at or
            // after the end of the render is not sent.
            if (release >= start && release < start + n)
                midi.addEvent (juce::MidiMessage::noteOff (1, note), release - start);
        }
        // The last block may be shorter; the final argument lets the buffer shrink without a new
        // allocation.
        buffer.setSize (2, n, false, false, true);
        processor->processBlock (buffer, midi);
        std::copy_n (buffer.getReadPointer (0), n, audio.left.begin() + start);
        std::copy_n (buffer.getReadPointer (1), n, audio.right.begin() + start);
    }
    renderedSamples = length;
    return audio;
}

// Keeps rendering without new events until a full second of exact zeros has passed, then returns
// the time from the phrase's release to the last non-zero sample, or -1 if that lies beyond the
// limit. Sound that ended within the 12 s phrase still reports 6 s, since the search starts at its
// end.
double PhraseRenderer::secondsUntilIdle (double limitSeconds)
{
    const long long release = secondsToSamples (PhraseAudio::heldSeconds);
    const long long limit = release + secondsToSamples (limitSeconds);
    const long long proof = secondsToSamples (1.0);
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    long long lastSound = renderedSamples;
    // The extra second leaves room to prove silence for a tail that ends right at the limit.
    while (renderedSamples < limit + proof)
    {
        processor->processBlock (buffer, midi);
        for (int i = 0; i < blockSize; ++i)
            if (buffer.getSample (0, i) != 0.0f || buffer.getSample (1, i) != 0.0f)
                lastSound = renderedSamples + i + 1;
        renderedSamples += blockSize;
        if (renderedSamples - lastSound >= proof)
            return lastSound > limit ? -1.0 : (double) (lastSound - release) / PhraseAudio::sampleRate;
    }
    return -1.0;
}

double integratedLoudness (const PhraseAudio& audio, double fromSeconds, double toSeconds)
{
    const size_t from = std::min (audio.left.size(), (size_t) secondsToSamples (fromSeconds));
    // The cap keeps a huge or infinite end within the integer range before it is cut to the
    // audio's length.
    const size_t to = std::min (audio.left.size(), (size_t) std::llround (std::min (toSeconds, 1.0e6) * PhraseAudio::sampleRate));
    auto* state = ebur128_init (2, (unsigned long) PhraseAudio::sampleRate, EBUR128_MODE_I);
    const auto interleaved = audio.interleaved (from, to);
    ebur128_add_frames_float (state, interleaved.data(), interleaved.size() / 2);
    double loudness = -HUGE_VAL;
    ebur128_loudness_global (state, &loudness);
    ebur128_destroy (&state);
    return loudness;
}

PhraseMeasurement measurePhrase (const PhraseAudio& audio)
{
    PhraseMeasurement m;
    for (const auto* channel : { &audio.left, &audio.right })
        for (float x : *channel)
        {
            if (! std::isfinite (x))
                m.finite = false;
            else
                m.peak = std::max (m.peak, (double) std::abs (x));
        }
    // A NaN or infinity would spread through every sum and transform below, so the other figures
    // keep their defaults.
    if (! m.finite)
        return m;
    m.loudness = integratedLoudness (audio);
    m.centroidHz = spectralCentroid (audio);
    m.attackSeconds = attackTime (audio);
    m.clickRatio = clickRatio (audio);
    m.subsonicShare = subsonicShare (audio);
    return m;
}

} // namespace mirn
