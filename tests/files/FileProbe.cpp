// A helper program for the file tests, run as a process of its own:
//   file-probe save <file>                  prints "saving", then saves generation 1, 2, 3, ...
//                                           into the file until killed
//   file-probe drag <folder> <process> <n>  drags n patterns out as MIDI clips and checks each
// The drag mode prints how many handed-out clips did not hold their own
// pattern and exits with 0 only when none did.

#include "ProbeContent.h"

#include "common/UserFolders.h"
#include "core/MirnProcessor.h"

#include <cstdio>
#include <cstdlib>

namespace
{
int saveForever (const juce::File& file)
{
    std::fputs ("saving\n", stdout);
    std::fflush (stdout);
    for (int g = 1;; ++g)
    {
        const auto bytes = probe::generation (g);
        if (! mirn::replaceFileAtomically (file, bytes.getData(), bytes.getSize()))
            return 1;
    }
}

int drag (const juce::File& folder, int process, int count)
{
    juce::ScopedJuceInitialiser_GUI gui;
    MirnProcessor processor;
    auto& sequence = processor.sequence;

    int wrong = 0;
    for (int i = 0; i < count; ++i)
    {
        const int n = probe::patternNumber (process, i);
        sequence.setParameterValue ("seqRoot", (float) (n % 128));
        sequence.setParameterValue ("seqSwing", (float) ((n / 128) % 66));

        const auto expected = sequence.midiFileBytes();
        const auto clip = sequence.exportDragClip (folder);
        juce::MemoryBlock handedOut;
        if (expected.isEmpty() || ! clip.loadFileAsData (handedOut) || handedOut != expected)
            ++wrong;
    }
    std::printf ("%d drags, %d wrong\n", count, wrong);
    return wrong == 0 ? 0 : 1;
}
} // namespace

int main (int argc, char** argv)
{
    const juce::String mode = argc > 1 ? argv[1] : "";
    if (mode == "save" && argc == 3)
        return saveForever (juce::File (juce::String::fromUTF8 (argv[2])));
    if (mode == "drag" && argc == 5)
        return drag (juce::File (juce::String::fromUTF8 (argv[2])), atoi (argv[3]), atoi (argv[4]));
    std::fputs ("usage: file-probe save <file> | file-probe drag <folder> <process> <count>\n", stderr);
    return 2;
}
