// Cost of typing one character into the library's search: 108 factory sounds
// and 500 user sound files, the search growing a letter at a time. A frame at
// 60 Hz is 16.7 ms; a refilter should cost a small fraction of that.

#include "editor/library/LibraryPanel.h"
#include "library/LibraryEntries.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int numUserFiles = 500;
const char* const typed = "glass fifth bloom";

juce::Array<juce::File> userFiles()
{
    const char* words[] = { "Drift", "Glass", "Night", "Pad", "Choir", "Tape", "Orbit", "Fifth", "Dust", "Bloom" };
    juce::Array<juce::File> files;
    for (int i = 0; i < numUserFiles; ++i)
        files.add (juce::File ("/home/musician/.config/Talvence Audio/Wendral KX12 II/Sounds")
                       .getChildFile (juce::String (words[i % 10]) + " " + words[(i / 10) % 10] + " " + juce::String (i)
                                      + ".kx12"));
    return files;
}

juce::File emptyFavouritesFolder()
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("library-bench-no-favourites");
}

// The next prefix of the typed text, one character longer each call.
juce::String nextPrefix (int& length)
{
    length = length % (int) std::strlen (typed) + 1;
    return juce::String (typed).substring (0, length);
}

void filterEntries (benchmark::State& state)
{
    const auto entries = mirn::buildLibraryEntries (userFiles(), emptyFavouritesFolder());
    std::vector<int> rows;
    rows.reserve (entries.size());
    int length = 0;
    for (auto _ : state)
    {
        mirn::filterLibrary (entries, { nextPrefix (length), {}, false }, rows);
        benchmark::DoNotOptimize (rows.data());
    }
}

// The whole refilter of the panel: the filter, the list's update and selection.
void panelRefilter (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI gui;
    LibraryPanel panel (emptyFavouritesFolder());
    panel.setBounds (0, 0, 980, 487);
    panel.setVisible (true);
    panel.rebuild (userFiles());
    panel.setCurrent (1);
    int length = 0;
    for (auto _ : state)
        panel.setSearchText (nextPrefix (length));
}
} // namespace

BENCHMARK (filterEntries)->Unit (benchmark::kMicrosecond);
BENCHMARK (panelRefilter)->Unit (benchmark::kMicrosecond);
BENCHMARK_MAIN();
