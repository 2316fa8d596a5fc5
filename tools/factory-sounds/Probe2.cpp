/*
 * Prints, for each sound index on the command line, the lowest mono-to-stereo ratio of the phrase
 * and of four chords under three level gates. Every render gets its own PhraseRenderer, so the
 * lines do not influence each other.
 */
#include "PlayingMeasures.h"
#include "library/FactorySounds.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <cstdio>
#include <cmath>
using namespace mirn;
static void windows (const PhraseAudio& a, const char* what)
{
    const size_t w = 48000, hop = 24000;
    double loud = 0;
    std::vector<std::pair<double,double>> v;
    for (size_t f = 0; f + w <= a.left.size(); f += hop)
    {
        double s = 0; for (size_t i = f; i < f + w; ++i) s += 0.5 * (a.left[i]*a.left[i] + a.right[i]*a.right[i]);
        // The tiny offset puts a silent window at -300 dB instead of minus infinity.
        v.push_back ({ 10*std::log10 (s / w + 1e-30), monoToStereoDb (a, f, f + w) });
        loud = std::max (loud, v.back().first);
    }
    // Each minimum starts at 0 dB, so a gate that lets no window through prints 0.00.
    double w40 = 0, w60 = 0, w80 = 0;
    for (auto [lev, m] : v) { if (lev > -40 + loud) w40 = std::min (w40, m); if (lev > -60 + loud) w60 = std::min (w60, m); if (lev > loud - 80) w80 = std::min (w80, m); }
    std::printf ("  %-10s worst -40: %6.2f  -60: %6.2f  -80: %6.2f\n", what, w40, w60, w80);
}
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI init;
    for (int i = 1; i < argc; ++i)
    {
        const int s = atoi (argv[i]);
        std::printf ("%d %s\n", s, factorySounds()[(size_t) s].name);
        windows (PhraseRenderer (s).renderPhrase(), "phrase");
        // Held 20 s of 50 s, so the windows also cover 30 s of tail.
        windows (PhraseRenderer (s).renderChord ({ 50, 53, 57, 60 }, 100, 20, 50), "dm7");
        windows (PhraseRenderer (s).renderChord ({ 45, 52, 57, 60 }, 100, 20, 50), "am low");
        windows (PhraseRenderer (s).renderChord ({ 48, 55, 60, 64 }, 100, 6, 36), "C 6s");
        windows (PhraseRenderer (s).renderChord ({ 57, 60, 64, 67 }, 100, 20, 50), "am7 high");
    }
}
