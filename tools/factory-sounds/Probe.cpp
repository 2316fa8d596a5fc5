/*
 * Prints one line of playing measurements per factory sound, in bank order, for a quick look at
 * the console.
 */
#include "PlayingMeasures.h"
#include "library/FactorySounds.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <cstdio>
#include <thread>
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI init;
    // An argument that is not a number becomes 0, which forEachInParallel raises to one thread.
    const auto m = mirn::measureBank (argc > 1 ? atoi (argv[1]) : 4);
    const auto& bank = mirn::factorySounds();
    for (size_t i = 0; i < m.size(); ++i)
        std::printf ("%3zu %-26s trim %7.3f phrase %7.2f held6 %7.2f held20 %7.2f wideTP %6.2f widePk %.3f monoP %6.2f monoC %6.2f\n", i, bank[i].name, bank[i].trimDb,
                     m[i].phrase.loudness, m[i].shortHoldLoudness, m[i].longHoldLoudness, m[i].wideTruePeak, m[i].widePeak, m[i].monoPhrase, m[i].monoChord);
}
