// Chord bank files: the tonic, scale and chord settings, the chord gaps and
// the eight pads as a small XML document.

#include "HarmonyEngine.h"

#include "common/UserFolders.h"
#include "common/XmlReading.h"

#include <cmath>

namespace mirn
{
namespace
{
// Element names double as format checks: readBank refuses a file whose root or pad elements carry
// other tags.
const juce::String rootTag = "WendralChordBank";
const juce::String padTag = "Pad";
constexpr int writtenVersion = 2;
constexpr juce::int64 maxBankBytes = 65536;

// The stored choices, in file order.
constexpr HarmonyEngine::Choice bankChoices[] = {
    HarmonyEngine::tonic,        HarmonyEngine::scale,          HarmonyEngine::chordShape,
    HarmonyEngine::chordTones,   HarmonyEngine::chordVoicing,   HarmonyEngine::chordInversion,
    HarmonyEngine::outsideScale,
};
constexpr int numBankChoices = (int) std::size (bankChoices);
} // namespace

// The attribute names are the parameter ids, which makes the ids part of the file format: once an
// id changes, readBank refuses banks written under the old one, because the missing attribute
// reads as -1.
bool HarmonyEngine::writeBank (const juce::File& file) const
{
    juce::XmlElement root (rootTag);
    root.setAttribute ("version", writtenVersion);

    float gaps[numGaps];
    chordGaps (gaps);
    for (int i = 0; i < numGaps; ++i)
        root.setAttribute (parameterId (firstGap + i), (double) gaps[i]);

    // The play mode is not among bankChoices, so a bank neither stores nor changes it.
    for (const auto kind : bankChoices)
        root.setAttribute (parameterId (firstChoice + kind), readInt (firstChoice + kind));

    for (int pad = 0; pad < numPads; ++pad)
    {
        auto* element = root.createNewChildElement (padTag);
        element->setAttribute ("degree", readInt (firstPadDegree + pad));
        // Shape 0 lets the scale pick the chord; a higher value is a chordCatalogue index plus
        // one.
        element->setAttribute ("shape", readInt (firstPadShape + pad));
    }

    return replaceFileAtomically (file, root.toString());
}

// Reads and checks everything into local arrays before the first setPlainValue, so a false return
// leaves the parameters as they were.
bool HarmonyEngine::readBank (const juce::File& file)
{
    juce::MemoryBlock data;
    if (! readSmallFile (file, maxBankBytes, data))
        return false;

    const auto root = parseXmlDocument (data.getData(), data.getSize());
    if (root == nullptr || root->getTagName() != rootTag)
        return false;

    // A missing version reads as 0 and is refused. The child count is checked here because the pad
    // loop below uses getChildElement without a null test.
    const int version = root->getIntAttribute ("version", 0);
    if ((version != 1 && version != 2) || root->getNumChildElements() != numPads)
        return false;

    int choices[numBankChoices];
    for (int i = 0; i < numBankChoices; ++i)
    {
        const int kind = bankChoices[i];
        // -1 lies outside each range, so a missing attribute fails the same test as a bad index.
        choices[i] = root->getIntAttribute (parameterId (firstChoice + kind), -1);
        if (choices[i] < 0 || choices[i] >= choiceCounts[kind])
            return false;
    }

    int degrees[numPads], shapes[numPads];
    for (int pad = 0; pad < numPads; ++pad)
    {
        const auto* element = root->getChildElement (pad);
        if (! element->hasTagName (padTag))
            return false;
        degrees[pad] = element->getIntAttribute ("degree", -1);
        shapes[pad] = element->getIntAttribute ("shape", -1);
        if (degrees[pad] < 0 || degrees[pad] >= numPadDegrees || shapes[pad] < 0 || shapes[pad] >= numPadShapes)
            return false;
    }

    // Version 1 carries no gaps. These zeros are still applied below, so such a bank makes the
    // tones start together instead of keeping the current strum.
    double gaps[numGaps] {};
    if (version == 2)
    {
        for (int i = 0; i < numGaps; ++i)
        {
            gaps[i] = root->getDoubleAttribute (parameterId (firstGap + i), -1.0);
            // NaN would slip through both comparisons, since each is false for it, hence the
            // isfinite test.
            if (! std::isfinite (gaps[i]) || gaps[i] < 0.0 || gaps[i] > (double) maxGapSeconds)
                return false;
        }
    }

    for (int i = 0; i < numGaps; ++i)
        setPlainValue (firstGap + i, (float) gaps[i]);
    for (int i = 0; i < numBankChoices; ++i)
        setPlainValue (firstChoice + bankChoices[i], (float) choices[i]);
    for (int pad = 0; pad < numPads; ++pad)
    {
        setPlainValue (firstPadDegree + pad, (float) degrees[pad]);
        setPlainValue (firstPadShape + pad, (float) shapes[pad]);
    }
    return true;
}
} // namespace mirn
