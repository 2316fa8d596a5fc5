#pragma once

// The groups of the instrument's parameters and the editions of their
// layout, with the state-document version each edition wrote. Plain
// constants with no framework types, so the sound table can carry them.

namespace mirn
{
enum class ParameterGroup
{
    sound,      // the sound table and "echoSync": what a sound file holds
    harmony,    // play mode, scale and chord settings, chord gaps, pads
    sequencer   // the step pattern and its clock
};

// The editions of the layout, oldest first. Each wrote documents of one
// version; the effect modules came late in version 1, so a version-1
// document may lack them.
enum class LayoutEdition
{
    first,          // version 1: the sound rows up to "master"
    effectModules,  // version 1: hall, chorus, saturation, flanger
    harmony,        // version 2
    sequencer,      // version 3: the step pattern and the echo's clock division
    orbit           // version 4: "orbitDepth"
};

// The edition this program writes.
constexpr LayoutEdition latestEdition = LayoutEdition::orbit;

// The state-document version an edition wrote.
constexpr int documentVersion (LayoutEdition edition) noexcept
{
    switch (edition)
    {
        case LayoutEdition::first:
        case LayoutEdition::effectModules: return 1;
        case LayoutEdition::harmony: return 2;
        case LayoutEdition::sequencer: return 3;
        case LayoutEdition::orbit: return 4;
    }
    return 0;
}

// The first edition that wrote documents of this version (1..4).
constexpr LayoutEdition firstEditionOf (int version) noexcept
{
    return version <= 1 ? LayoutEdition::first
         : version == 2 ? LayoutEdition::harmony
         : version == 3 ? LayoutEdition::sequencer
                        : LayoutEdition::orbit;
}

// The two tables above read each other back.
static_assert ([] {
    for (int version = 1; version <= documentVersion (latestEdition); ++version)
        if (documentVersion (firstEditionOf (version)) != version)
            return false;
    return true;
}());

} // namespace mirn
