/*
 * Saves the pattern settings and all steps as one XML document and loads them back. loadPattern()
 * works in two passes: it first checks the size, the root, the version and every value it will
 * use, and only then writes to the settings, so a refused file leaves the pattern as it was.
 */
#include "Sequence.h"

#include "common/UserFolders.h"
#include "common/XmlReading.h"

namespace mirn
{
namespace
{
constexpr juce::int64 maxPatternFileBytes = 65536;
constexpr int patternFileVersion = 2;

// The settings a pattern file stores, as root attributes in this order.
constexpr Sequence::Setting storedSettings[] = {
    Sequence::tempoSetting, Sequence::divisionSetting, Sequence::lengthSetting,
    Sequence::rootSetting, Sequence::swingSetting,
};

// Indexed by step field number, so the order here must follow the numbering of the fields.
constexpr const char* stepAttributes[Sequence::numStepFields] = { "pitch", "velocity", "gate", "repeats", "octave" };
} // namespace

bool Sequence::savePattern (const juce::File& file) const
{
    juce::XmlElement root ("WendralPattern");
    root.setAttribute ("version", patternFileVersion);
    for (const auto setting : storedSettings)
        root.setAttribute (settingParameterId (setting), (double) parameters.read (setting));

    for (int step = 0; step < numPatternSteps; ++step)
    {
        auto* child = root.createNewChildElement ("Step");
        for (int field = 0; field < numStepFields; ++field)
            child->setAttribute (stepAttributes[field], readInt (stepHandle (step, field)));
    }
    return replaceFileAtomically (file, root.toString());
}

bool Sequence::loadPattern (const juce::File& file)
{
    juce::MemoryBlock data;
    if (! readSmallFile (file, maxPatternFileBytes, data))
        return false;

    const auto root = parseXmlDocument (data.getData(), data.getSize());
    // Both root names are accepted, but savePattern() writes only the first.
    if (root == nullptr || ! (root->hasTagName ("WendralPattern") || root->hasTagName ("OstrinPattern")))
        return false;

    // A missing version reads as 0 and is refused. The exact child count is what lets both step
    // loops use getChildElement() without a null check.
    const int version = root->getIntAttribute ("version", 0);
    if ((version != 1 && version != 2) || root->getNumChildElements() != numPatternSteps)
        return false;

    auto attributeFits = [this] (const juce::XmlElement& element, const juce::String& name, int handle)
    { return element.hasAttribute (name) && valueTextFits (handle, element.getStringAttribute (name)); };

    for (const auto setting : storedSettings)
        if (! attributeFits (*root, settingParameterId (setting), setting))
            return false;

    // Version 1 has no octave: octaveField serves as the count of the fields before it, so the
    // octave is neither checked nor read and is set to 0 below.
    const int storedFields = version == 1 ? octaveField : numStepFields;
    for (int step = 0; step < numPatternSteps; ++step)
    {
        const auto* child = root->getChildElement (step);
        if (! child->hasTagName ("Step"))
            return false;
        for (int field = 0; field < storedFields; ++field)
            if (! attributeFits (*child, stepAttributes[field], stepHandle (step, field)))
                return false;
    }

    // Changes start here: a check placed below this line could leave a pattern half loaded.
    clearRecordedKeys();
    for (const auto setting : storedSettings)
        setHandleValue (setting, (float) root->getDoubleAttribute (settingParameterId (setting)));

    for (int step = 0; step < numPatternSteps; ++step)
    {
        const auto* child = root->getChildElement (step);
        for (int field = 0; field < numStepFields; ++field)
        {
            const double value = field < storedFields ? child->getDoubleAttribute (stepAttributes[field]) : 0.0;
            setHandleValue (stepHandle (step, field), (float) value);
        }
    }
    return true;
}
} // namespace mirn
