/*
 * Locates, names, saves and loads user sound files. A save writes the same document a session
 * uses, with its name and factory index replaced, while a load parses the file and hands it to
 * applyState, which does the checking. The folder functions also reach the sound folders of
 * earlier products, so their files are listed with the current ones.
 */
#include "SoundFiles.h"

#include "MirnProcessor.h"
#include "StateDocument.h"
#include "common/UserFolders.h"
#include "common/XmlReading.h"

namespace mirn
{
juce::File previousEditionSoundFolder()
{
    return userDataFolder().getSiblingFile ("Wendral KX12").getChildFile ("Sounds");
}

namespace
{
juce::String legacySoundPattern() { return juce::String ("*") + legacySoundFileExtension; }
} // namespace

juce::String savedSoundPattern() { return juce::String ("*") + soundFileExtension; }

juce::String readableSoundPatterns() { return savedSoundPattern() + ";" + legacySoundPattern(); }

juce::File proposedSoundFile (const juce::File& folder, const juce::String& soundName)
{
    // Removing illegal characters can leave several blanks in a row. One pass of replace only
    // halves a run, so it repeats: four blanks become two, then one. Trimming comes last and
    // removes what is left at either end.
    auto name = juce::File::createLegalFileName (soundName);
    while (name.contains ("  "))
        name = name.replace ("  ", " ");
    name = name.trim();
    // A name of nothing but signs no file name may hold would leave only the extension.
    return folder.getChildFile ((name.isEmpty() ? juce::String ("Untitled sound") : name) + soundFileExtension);
}

juce::Array<juce::File> userSoundFiles()
{
    // The first two rows scan the same folder with patterns for different extensions, so no file
    // is listed twice by them.
    const std::pair<juce::File, juce::String> sources[] = {
        { MirnProcessor::userSoundFolder(), legacySoundPattern() },
        { MirnProcessor::userSoundFolder(), savedSoundPattern() },
        { MirnProcessor::legacySoundFolder(), legacySoundPattern() },
        { previousEditionSoundFolder(), readableSoundPatterns() },
    };

    juce::Array<juce::File> files;
    // A folder that does not exist is skipped, and subfolders are not searched.
    for (const auto& [folder, pattern] : sources)
        if (folder.isDirectory())
            files.addArray (folder.findChildFiles (juce::File::findFiles, false, pattern));
    files.sort();
    return files;
}
} // namespace mirn

juce::File MirnProcessor::userSoundFolder() { return mirn::userSubfolder ("Sounds"); }

// The earlier product kept its sounds beside this product's folder.
juce::File MirnProcessor::legacySoundFolder()
{
    return mirn::userDataFolder().getSiblingFile ("Ambersol Mirn").getChildFile ("Sounds");
}

bool MirnProcessor::saveSoundFile (const juce::File& file)
{
    auto document = buildState();
    const auto name = file.getFileNameWithoutExtension();
    // The written document takes its name from the file and the factory index -1, while the
    // processor keeps its old identity until the write has succeeded. A failed save therefore
    // leaves the current sound's name unchanged.
    document.setProperty ("sound", name, nullptr);
    document.setProperty ("factory", -1, nullptr);

    const auto xml = document.createXml();
    if (xml == nullptr || ! mirn::replaceFileAtomically (file, xml->toString()))
        return false;

    setSoundIdentity (name, -1, trimDb.load());
    return true;
}

bool MirnProcessor::loadSoundFile (const juce::File& file)
{
    juce::MemoryBlock contents;
    if (! mirn::readSmallFile (file, mirn::maxSoundFileBytes, contents))
        return false;

    const auto xml = mirn::parseXmlDocument (contents.getData(), contents.getSize());
    if (xml == nullptr)
        return false;
    // The name comes from the file, so a file renamed on disk loads under its new name instead of
    // the one stored inside it.
    return applyState (juce::ValueTree::fromXml (*xml), mirn::state::soundFile, file.getFileNameWithoutExtension());
}
