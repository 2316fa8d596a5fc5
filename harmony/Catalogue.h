#pragma once

// The fixed musical vocabulary: 52 scales and 77 chord shapes. Both lists are
// built once on first use and never change; the index of an entry is what the
// parameters, sound files and chord banks store, and the chord order is the
// priority order of the chord search.

#include <cstdint>
#include <vector>

namespace mirn
{
// Bits 0..11: bit k set means pitch class k is a member.
using PitchClassMask = uint16_t;

constexpr int pitchClass (int n) noexcept { return ((n % 12) + 12) % 12; }

// Transposes a pitch-class set up by k semitones.
constexpr PitchClassMask rotateMask (PitchClassMask mask, int k) noexcept
{
    const int s = pitchClass (k);
    return (PitchClassMask) (((mask << s) | (mask >> (12 - s))) & 0xFFF);
}

// The pitch-class set of a list of semitone offsets.
inline PitchClassMask maskOf (const std::vector<int>& offsets) noexcept
{
    PitchClassMask mask = 0;
    for (const int s : offsets)
        mask |= (PitchClassMask) (1u << pitchClass (s));
    return mask;
}

struct ScaleDef
{
    const char* name;
    const char* family;
    const char* summary;
    std::vector<int> intervals; // ascending semitone offsets above the tonic, first 0
    const char* note;

    PitchClassMask pitchMask; // computed from the intervals

    PitchClassMask mask() const noexcept { return pitchMask; }
};

struct ChordDef
{
    const char* symbol;
    const char* name;
    const char* formula;
    const char* description;

    std::vector<int> semitones; // one per formula token, in formula order
    PitchClassMask mask;
    int size;
};

constexpr int numScales = 52;
constexpr int numChords = 77;

const std::vector<ScaleDef>& scaleCatalogue();
const std::vector<ChordDef>& chordCatalogue();

// Semitone offsets of a degree formula such as "1 ♭3 ♭5 ♭♭7".
std::vector<int> parseChordFormula (const char* formula);

// True when every tone of the chord, built on a root rel semitones above the
// tonic, belongs to the scale (given untransposed, tonic at bit 0).
constexpr bool chordFits (PitchClassMask chord, int rel, PitchClassMask scale) noexcept
{
    return (rotateMask (chord, rel) & ~scale & 0xFFF) == 0;
}

// Root name of a note with sharps for the black keys, "C" .. "B" (UTF-8).
const char* noteName (int note) noexcept;
} // namespace mirn
