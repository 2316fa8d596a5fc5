/*
 * Checks the spectra of the three tone layers, Foundation, Mirn and Corona, against sines and
 * formulas computed here in double precision. Audio tests start a note, skip the onset and measure
 * a long stretch, whose length sets how closely two partials may lie. The wavetables are first
 * compared with direct sums and also serve as the reference for the rendered Mirn. The last test
 * checks the waveform preview, which needs no engine.
 */
#include "EngineTestSupport.h"

#include "engine/Wavetables.h"

#include <gtest/gtest.h>

using namespace enginetest;

namespace
{
constexpr double rate = 48000.0;

// A steady Mirn: no drift or travel, full level and an open filter.
ParameterSnapshot steadyMirn (float spectrumPercent, float separation)
{
    auto s = soloLayer (param::cloud);
    s[param::spectrum] = spectrumPercent;
    s[param::detune] = separation;
    s[param::cutoff] = 16000.0f;
    return s;
}

// Magnitude response of the two one-pole stages at a frequency.
double lowPassGain (double cutoff, double frequency)
{
    // The cutoff is capped at 0.43 of the rate, 20640 Hz here, so the 16000 Hz used by these tests
    // passes unchanged.
    const double a = 1.0 - std::exp (-2.0 * std::numbers::pi * std::min (cutoff, 0.43 * rate) / rate);
    const std::complex<double> z = std::polar (1.0, -2.0 * std::numbers::pi * frequency / rate);
    // std::norm is the squared magnitude, which is the gain of two equal stages in a row.
    return std::norm (a / (1.0 - (1.0 - a) * z));
}

// Amplitude of harmonic k in a 2048-point table.
double harmonicAmplitude (const float* t, int k)
{
    // One bin of a Fourier sum. Scaling by 2 / size makes a sine of amplitude 1 read as 1, and
    // taking the magnitude makes its phase irrelevant.
    std::complex<double> sum = 0.0;
    for (int l = 0; l < mirn::tableSize; ++l)
        sum += (double) t[l] * std::polar (1.0, -2.0 * std::numbers::pi * k * l / mirn::tableSize);
    return 2.0 * std::abs (sum) / mirn::tableSize;
}

double spectralAmplitude (int s, int k)
{
    const double kd = k;
    // Strength of harmonic k in table s before the table is scaled to its peak. Table 0 fades
    // fastest, table 2 keeps even harmonics at 4.5 percent, and the last has humps near harmonics
    // 4 and 9 over a floor of 0.26.
    switch (s)
    {
        case 0: return std::pow (0.35, kd - 1.0) / kd;
        case 1: return std::pow (kd, -1.21);
        case 2: return (k % 2 == 1 ? 1.0 : 0.045) / std::pow (kd, 0.98);
        default:
            return (1.5 * std::exp (-std::pow ((kd - 4.1) / 1.45, 2.0)) + 0.26 + 0.95 * std::exp (-std::pow ((kd - 9.2) * 0.5, 2.0)))
                   / std::pow (kd, 1.15);
    }
}
} // namespace

TEST (ToneLayers, FoundationIsOneSineAtHalfTheNoteFrequencyInBothChannelsAndUnfiltered)
{
    for (int note : { 24, 60, 100 })
    {
        auto sound = soloLayer (param::foundation);
        auto engine = makeEngine (sound);
        // Changed after the first engine was built, so only the second gets the nearly closed
        // filter. Note 100 has its Foundation near 1319 Hz, where a 90 Hz low-pass would show
        // plainly.
        sound[param::cutoff] = 90.0f;
        auto closed = makeEngine (sound);
        for (auto* e : { engine.get(), closed.get() })
            e->noteOn (0, note, 1.0f, note, 1);
        const auto out = render (*engine, 4800 + 65536);
        const auto closedOut = render (*closed, 4800 + 65536);

        EXPECT_EQ (out.left, out.right) << note;
        EXPECT_EQ (out.left, closedOut.left) << note;

        const auto s = spectrum (out.left, 4800, 65536, rate);
        const double half = noteFrequency (note) / 2.0;
        EXPECT_NEAR (s.peakFrequency (half - 5, half + 5), half, 0.01) << note;
        EXPECT_NEAR (toneAmplitude (out.left, 4800, 65536, rate, half), 0.208, 0.208 * 0.002) << note;
        const double peak = s.maxIn (half - 5, half + 5);
        const size_t centre = s.binOf (half);
        for (size_t k = 1; k < s.magnitude.size(); ++k)
        {
            // Six bins on either side belong to the peak itself. Adding 6 to k, rather than taking
            // it from the unsigned centre, avoids wrapping below zero.
            if (k + 6 < centre || k > centre + 6)
            {
                ASSERT_LT (s.magnitude[k], peak * 1e-4) << note << " at " << s.frequencyOf ((double) k) << " Hz";
            }
        }
    }
}

TEST (ToneLayers, MirnReadsTheFewestHarmonicsThatReach046OfTheRate)
{
    // The count is the largest power of two whose top harmonic stays below 22080 Hz. For 440 Hz,
    // 64 harmonics would reach 28160 Hz, so 32 are read; for 294 Hz, 64 reach only about 18800 Hz.
    struct Case
    {
        int note;
        int harmonics; // 2^band
    };
    // 440 Hz: band 5; 294 Hz: band 6 (below 22080 / 64 Hz); 7040 Hz: band 1.
    for (const Case c : { Case { 69, 32 }, Case { 62, 64 }, Case { 117, 2 } })
    {
        // Spectrum 100 selects the table with the 0.26 floor, whose top harmonic is strong enough
        // to measure. In table 0 the 32nd would be scaled by 0.35^31 and vanish.
        auto engine = makeEngine (steadyMirn (100.0f, 0.0f));
        engine->noteOn (0, c.note, 1.0f, c.note, 1);
        const auto out = render (*engine, 4800 + 32768);
        const auto s = spectrum (out.left, 4800, 32768, rate);
        const double f = noteFrequency (c.note);
        const double fundamental = s.maxIn (f - 20, f + 20);
        EXPECT_GT (s.maxIn (c.harmonics * f - 20, c.harmonics * f + 20), fundamental * 1e-3) << c.note;
        if ((c.harmonics + 1) * f < rate / 2)
        {
            EXPECT_LT (s.maxIn ((c.harmonics + 1) * f - 20, (c.harmonics + 1) * f + 20), fundamental * 1e-5) << c.note;
        }
    }
}

TEST (ToneLayers, NoPartialAbove048OfTheRateAnywhereOnTheKeyboard)
{
    for (double r : { 44100.0, 48000.0, 96000.0 })
    {
        // Steps of seven run from 0 through 119 to 126, and the last step of one adds 127.
        for (int note = 0; note <= 127; note += note < 120 ? 7 : 1)
        {
            auto sound = soloLayer (param::foundation, 40.0f);
            sound[param::cloud] = 40.0f;
            sound[param::halo] = 40.0f;
            sound[param::haloTune] = 5.0f;
            // The bloom ends at 0.02 s, before the measurement starts at 0.05 s.
            sound[param::bloom] = 0.02f;
            sound[param::spectrum] = 100.0f;
            // Without separation both Mirn oscillators fall exactly on the harmonics of the note.
            sound[param::detune] = 0.0f;
            sound[param::cutoff] = 16000.0f;
            auto engine = makeEngine (sound, r);
            engine->noteOn (0, note, 1.0f, note, 1);
            const size_t start = (size_t) (0.05 * r);
            const auto out = render (*engine, start + 16384);

            // Allowed: harmonics below 0.46 of the rate, the Foundation and the Corona pair.
            const double f = noteFrequency (note);
            std::vector<double> allowed { f / 2, 5 * f, 5 * 1.503 * f };
            for (int k = 1; k * f < 0.46 * r; ++k)
                allowed.push_back (k * f);

            for (const auto* channel : { &out.left, &out.right })
            {
                const auto s = spectrum (*channel, start, 16384, r);
                const double top = *std::max_element (s.magnitude.begin(), s.magnitude.end());
                for (size_t k = 1; k + 1 < s.magnitude.size(); ++k)
                {
                    const double m = s.magnitude[k];
                    // Only local maxima within about 90 dB of the strongest bin count as partials;
                    // slopes and the noise floor are passed over.
                    if (m < top * 3e-5 || m < s.magnitude[k - 1] || m < s.magnitude[k + 1])
                        continue;
                    const double hz = s.frequencyOf ((double) k);
                    // An entry at or above 0.48 of the rate excuses nothing, so a Corona partial
                    // that should have been dropped fails here if it sounds or folds back.
                    const bool expected = std::any_of (allowed.begin(), allowed.end(), [&] (double a)
                                                       { return a < 0.48 * r && std::fabs (a - hz) < 6 * s.binHz; });
                    ASSERT_TRUE (expected) << "rate " << r << " note " << note << ": partial at " << hz << " Hz, "
                                           << decibels (m / top) << " dB";
                }
            }
        }
    }
}

TEST (ToneLayers, SeparationPutsMirnAFourCentsBelowAndBFourCentsAbove)
{
    auto engine = makeEngine (steadyMirn (0.0f, 8.0f));
    engine->noteOn (0, 69, 1.0f, 69, 1);
    // About 11 s of audio, giving bins of 0.09 Hz. The two oscillators lie only 2 Hz apart at 440
    // Hz, less than one bin of a 16384-point spectrum.
    const size_t size = 1 << 19;
    const auto out = render (*engine, 4800 + size);
    // Mirn A leans left (0.75 against 0.25), Mirn B right.
    const double a = spectrum (out.left, 4800, size, rate).peakFrequency (435, 445);
    const double b = spectrum (out.right, 4800, size, rate).peakFrequency (435, 445);
    // The separation of 8 cents is shared equally, half down and half up.
    EXPECT_NEAR (cents (a / 440.0), -4.0, 0.05);
    EXPECT_NEAR (cents (b / 440.0), 4.0, 0.05);
}

TEST (ToneLayers, SpectrumMorphsBetweenTheTablesStationByStation)
{
    const auto& tables = mirn::wavetables();
    struct Case
    {
        float spectrumPercent;
        int station;
        float fraction;
    };
    // Percent maps to a position from 0 to 3: 50 gives 1.5, station 1 and half way on. 100 is
    // written as station 2 with fraction 1, because station + 1 is also read.
    for (const Case c : { Case { 0.0f, 0, 0.0f }, Case { 50.0f, 1, 0.5f }, Case { 100.0f, 2, 1.0f } })
    {
        std::vector<float> blend (mirn::tableSize + 1);
        for (int l = 0; l <= mirn::tableSize; ++l)
        {
            // Index 6 is the band of 64 harmonics, which a 220 Hz note reads since 64 x 220 =
            // 14080 Hz stays below 22080 Hz.
            const float low = tables.spectral[c.station][6][l], high = tables.spectral[c.station + 1][6][l];
            blend[(size_t) l] = low + (high - low) * c.fraction;
        }

        auto engine = makeEngine (steadyMirn (c.spectrumPercent, 8.0f));
        engine->noteOn (0, 57, 1.0f, 57, 1);
        const size_t size = 1 << 18;
        const auto out = render (*engine, 4800 + size);
        const double fA = 220.0 * std::pow (2.0, -4.0 / 1200.0);
        for (int k = 1; k <= 12; ++k)
        {
            const double table = harmonicAmplitude (blend.data(), k);
            // The check below is relative, so harmonics that are almost absent are left out. In
            // table 0 the sixth is already 0.35^5 / 6, about 0.0009 before scaling.
            if (table < 0.002)
            {
                continue;
            }
            // Left: 0.75 x Mirn A, gain 100 % x 0.0067, G = 0.26 at full velocity.
            const double expected = 0.75 * 0.67 * 0.26 * table * lowPassGain (16000.0, k * fA);
            EXPECT_NEAR (toneAmplitude (out.left, 4800, size, rate, k * fA) / expected, 1.0, 0.01)
                << "spectrum " << c.spectrumPercent << " harmonic " << k;
        }
    }
}

TEST (ToneLayers, WavetablesMatchDirectDoublePrecisionEvaluation)
{
    const auto& tables = mirn::wavetables();
    // This is 2 pi rounded to a float, about 1.7e-7 above the exact value. At harmonic 64 near the
    // end of the table that shifts the phase by some 1e-5 radians.
    const double twoPi = 6.2831854820251465;
    for (int s = 0; s < mirn::numSpectra; ++s)
    {
        for (int b : { 0, 3, 6 })
        {
            std::vector<double> direct (mirn::tableSize);
            double peak = 0.0;
            for (int l = 0; l < mirn::tableSize; ++l)
            {
                for (int k = 1; k <= (1 << b); ++k)
                    direct[(size_t) l] += spectralAmplitude (s, k)
                                          * std::sin (twoPi * k * l / mirn::tableSize + (k == 1 ? 0.0 : 0.22 * std::sin (1.7 * k)));
                // The peak is taken over all points before any is compared, because the tables are
                // scaled to a largest magnitude of 1.
                peak = std::max (peak, std::fabs (direct[(size_t) l]));
            }
            const float* t = tables.spectral[s][b];
            for (int l : { 0, 1, 100, 511, 1024, 1500, 2047 })
                EXPECT_NEAR (t[l], direct[(size_t) l] / peak, 2e-6) << s << "/" << b << "/" << l;
            // The extra point repeats the first, so interpolation after the last sample needs no
            // wrap.
            EXPECT_EQ (t[mirn::tableSize], t[0]);
        }
    }
    for (int i : { 0, 256, 512, 700, 1536, 2047 })
        EXPECT_NEAR (tables.sine[i], std::sin (2.0 * std::numbers::pi * i / mirn::tableSize), 2e-7) << i;
    EXPECT_EQ (tables.sine[mirn::tableSize], tables.sine[0]);
}

TEST (ToneLayers, WaveformPreviewSumsFoundationMirnAndCoronaOverOneFoundationCycle)
{
    const auto& tables = mirn::wavetables();
    auto values = ParameterSnapshot::defaults();
    values[param::foundation] = 50.0f;
    values[param::cloud] = 80.0f;
    values[param::halo] = 40.0f;
    values[param::spectrum] = 100.0f; // pure hollow choir
    values[param::haloTune] = 2.0f;
    for (double x : { 0.0, 0.1, 0.37, 0.5, 0.81 })
    {
        // Mirn runs two cycles for each Foundation cycle, so x = 0.81 asks for position 1.62 and
        // the lookup has to wrap. The preview's gains are its own: 0.007 here against 0.0067 in
        // the rendered sound.
        const double mirn = mirn::lookup (tables.spectral[3][6], (float) (2 * x)) * 80 * 0.007;
        const double foundation = std::sin (2 * std::numbers::pi * x) * 50 * 0.006;
        // A tune of 2 on top of Mirn's two cycles makes four Corona cycles, with a second partial
        // of 0.34 at 1.503 times that frequency.
        const double corona = (std::sin (2 * std::numbers::pi * 4 * x) + 0.34 * std::sin (2 * std::numbers::pi * 4 * x * 1.503)) * 40 * 0.003;
        EXPECT_NEAR (mirn::waveformPreview (values, (float) x), mirn + foundation + corona, 1e-4) << x;
    }
}
