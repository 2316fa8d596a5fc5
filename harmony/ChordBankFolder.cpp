/*
 * Names the bank folder and probes it for an unused default file name; firstFreeBankFile creates
 * nothing, so the name stays free only until something takes it.
 */
#include "ChordBankFolder.h"

#include "common/UserFolders.h"

namespace mirn
{
namespace
{
const juce::String defaultBankName = "Wendral bank";
} // namespace

juce::File chordBankFolder() { return userSubfolder ("Chord Banks"); }

juce::File firstFreeBankFile (const juce::File& folder)
{
    auto file = folder.getChildFile (defaultBankName + bankExtension);
    for (int number = 2; file.exists(); ++number)
        file = folder.getChildFile (defaultBankName + " (" + juce::String (number) + ")" + bankExtension);
    return file;
}
} // namespace mirn
