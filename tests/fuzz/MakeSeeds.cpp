// Writes the seed corpora of the fuzz targets from documents the product
// itself produces: session states, sound files, pattern files, chord banks,
// the same documents nested deep, with repeated attributes and with many
// elements, and a few performances in the byte language of the MIDI-stream
// target.
//
//   wendral-fuzz-seeds <corpus folder>

#include "FuzzSupport.h"

#include "support/HostileDocuments.h"

#include <iostream>

namespace
{
void write (const juce::File& folder, const juce::String& name, const void* data, size_t size)
{
    folder.createDirectory();
    const auto file = folder.getChildFile (name);
    if (! file.replaceWithData (data, size))
        std::cerr << "could not write " << file.getFullPathName() << "\n";
}

void write (const juce::File& folder, const juce::String& name, const juce::MemoryBlock& block)
{
    write (folder, name, block.getData(), block.getSize());
}

// A processor in a few characteristic states: new, another factory sound,
// and with the harmony and sequencer pages moved away from their defaults.
std::vector<std::pair<juce::String, std::unique_ptr<MirnProcessor>>> sampleProcessors()
{
    std::vector<std::pair<juce::String, std::unique_ptr<MirnProcessor>>> result;
    result.emplace_back ("new", fuzz::newProcessor());
    result.emplace_back ("factory-sound", fuzz::newProcessor());
    result.back().second->loadFactorySound (17);
    result.emplace_back ("harmony-and-steps", fuzz::newProcessor());
    auto& p = *result.back().second;
    for (const auto& [id, plain] : std::initializer_list<std::pair<const char*, float>> {
             { "playMode", 3.0f }, { "chordGap3", 0.25f }, { "scale", 7.0f }, { "padShape2", 12.0f }, { "seqClock", 1.0f }, { "seqLength", 12.0f },
             { "step3velocity", 0.0f }, { "echoSync", 5.0f }, { "cutoff", 900.0f } })
    {
        if (auto* parameter = p.parameters.getParameter (id))
            mirn::setInOneGesture (*parameter, plain);
    }
    return result;
}

// The attributes of the document's last child, repeated.
std::string withRepeatedAttributes (const std::string& document, size_t times)
{
    const auto close = document.rfind ("/>");
    const auto open = document.rfind ('<', close);
    const auto firstAttribute = document.find (' ', open);
    return document.substr (0, close) + hostile::repeated (document.substr (firstAttribute, close - firstAttribute), times)
           + document.substr (close);
}

// Shapes a fuzzer rarely finds by itself, each from one of the product's own
// documents: nesting to the deepest level accepted and beyond, attributes
// given many times, and many elements.
void writeShapes (const juce::File& folder, const juce::String& extension, const std::string& document, bool binary)
{
    const std::pair<const char*, std::string> shapes[] = {
        { "nested-to-the-deepest-level", hostile::insideLastChild (document, hostile::nested (mirn::maxXmlDepth - 2)) },
        { "nested-too-deep", hostile::insideLastChild (document, hostile::nested (300)) },
        { "repeated-attributes", withRepeatedAttributes (document, 40) },
        { "many-elements", hostile::insideLastChild (document, hostile::repeated ("<a/>", 2000)) },
        { "many-copies-of-a-child", hostile::withRepeatedLastChild (document, 600, 60000) },
    };
    for (const auto& [name, text] : shapes)
        write (folder, name + extension, binary ? hostile::binaryBlock (text) : juce::MemoryBlock (text.data(), text.size()));
}

std::string textOf (const juce::File& file) { return file.loadFileAsString().toStdString(); }

// Performances for the MIDI-stream target: setup byte, then events
// (status, data..., position / 4), 0xff n/4 n%4 renders, 0xfe knob moves.
std::vector<std::pair<juce::String, std::vector<uint8_t>>> performances()
{
    return {
        { "chord-and-pedal",
          { 0x03, 0x90, 60, 100, 0, 0x90, 64, 90, 0, 0x90, 67, 80, 10, 0xb0, 64, 127, 20, 0xff, 128, 0, 0x80, 60, 0, 5,
            0x80, 64, 0, 5, 0xff, 128, 0, 0xb0, 64, 0, 0, 0xff, 128, 0, 0x80, 67, 0, 0, 0xff, 128, 0 } },
        { "bend-pressure-controllers",
          { 0x82, 0x91, 48, 127, 0, 0xe1, 0x00, 0x60, 4, 0xd1, 90, 8, 0xb1, 1, 64, 12, 0xb1, 11, 30, 16, 0xff, 64, 0,
            0xb1, 121, 0, 0, 0xb1, 123, 0, 1, 0xb1, 120, 0, 2, 0xff, 64, 0 } },
        { "knobs-keys-and-sysex",
          { 0x04, 0xfe, 17, 0, 200, 0xfe, 24, 0, 255, 0xfd, 60, 1, 0xfd, 0x83, 1, 0xf0, 0x7e, 0x01, 0xf7, 3, 0xff, 32, 1,
            0xfd, 60, 0, 0xfd, 0x83, 0, 0xff, 0, 0, 0xff, 255, 3 } },
    };
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: wendral-fuzz-seeds <corpus folder>\n";
        return 2;
    }
    const juce::File root (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));

    auto samples = sampleProcessors();
    for (auto& [name, processor] : samples)
    {
        write (root.getChildFile ("state"), name + ".bin", fuzz::sessionBytes (*processor));

        const auto sound = root.getChildFile ("sound").getChildFile (name + ".kx12");
        root.getChildFile ("sound").createDirectory();
        if (! processor->saveSoundFile (sound))
        {
            // Until sound files can be saved, seed with the document itself.
            if (auto xml = processor->buildState().createXml())
                sound.replaceWithText (xml->toString());
        }
    }

    // Patterns and chord banks: the new processor's, and the edited one's.
    for (const auto& folder : { "pattern", "bank" })
        root.getChildFile (folder).createDirectory();
    auto& fresh = *samples.front().second;
    auto& edited = *samples.back().second;
    fresh.sequence.savePattern (root.getChildFile ("pattern/default.kx12seq"));
    edited.sequence.savePattern (root.getChildFile ("pattern/edited.kx12seq"));
    fresh.harmony.writeBank (root.getChildFile ("bank/default.kx12bank"));
    edited.harmony.writeBank (root.getChildFile ("bank/edited.kx12bank"));

    // The session's text lies between the magic and length before it and a zero after it.
    const auto session = fuzz::sessionBytes (fresh);
    const std::string sessionText (static_cast<const char*> (session.getData()) + 8, session.getSize() - hostile::binaryWrapping);
    writeShapes (root.getChildFile ("state"), ".bin", sessionText, true);
    writeShapes (root.getChildFile ("sound"), ".kx12", textOf (root.getChildFile ("sound/new.kx12")), false);
    writeShapes (root.getChildFile ("pattern"), ".kx12seq", textOf (root.getChildFile ("pattern/default.kx12seq")), false);
    writeShapes (root.getChildFile ("bank"), ".kx12bank", textOf (root.getChildFile ("bank/default.kx12bank")), false);

    for (const auto& [name, bytes] : performances())
        write (root.getChildFile ("midi"), name + ".bin", bytes.data(), bytes.size());
    return 0;
}
