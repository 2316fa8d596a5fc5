/*
 * Turns a key or pad press into the set of notes to sound. notesForKey first copies the parameters
 * into a HarmonySettings, and the helper functions work from that copy alone. A chord then passes
 * through fixed stages: find the root, choose a catalogue chord or stack scale thirds, place it
 * below 128, apply the voicing, and last of all the inversion. padLabel repeats the choice of
 * chord, without the playing, to name a pad. Nothing is kept between calls.
 */
#include "HarmonyEngine.h"

#include "Catalogue.h"

#include <algorithm>

namespace mirn
{
// The harmony parameters as one call sees them, indexes already in range.
struct HarmonySettings
{
    int mode = 0;
    int tonic = 0;
    int preferredChord = 0;
    int tones = 0; // 0 for "Auto", else 2..7
    int voicing = 0;
    int inversion = 0;
    int outside = 0;
    int padDegrees[HarmonyEngine::numPads] {};
    int padShapes[HarmonyEngine::numPads] {};
    const ScaleDef* scale = nullptr;
    // Use this with real note numbers. The untransposed mask in scale goes with offsets from the
    // tonic, as in chordFits; mixing the two shifts the scale by the tonic.
    PitchClassMask scaleMask = 0; // transposed to the tonic

    bool inScale (int note) const noexcept { return ((scaleMask >> pitchClass (note)) & 1) != 0; }
};

namespace
{
constexpr int noChord = -1;
// A step of 12 would reach the key's own pitch class again, which is already known to be outside.
constexpr int maxSearch = 11;
// The white keys from one C to the next, one per pad in order.
constexpr int padTriggerKeys[HarmonyEngine::numPads] = { 48, 50, 52, 53, 55, 57, 59, 60 };

NoteSet single (int note)
{
    NoteSet notes;
    notes.add (note);
    return notes;
}

// The scale note that the outside rule picks for a key not in the scale, or -1.
int outsideNote (const HarmonySettings& s, int key) noexcept
{
    if (s.outside == HarmonyEngine::asPlayed)
        return key;
    if (s.outside == HarmonyEngine::mute)
        return -1;

    // "Nearest" looks both ways and tries up first, so a tie goes up: in C major, key 61 gives 62,
    // while "Down" gives 60.
    const bool tryUp = s.outside != HarmonyEngine::down;
    const bool tryDown = s.outside != HarmonyEngine::up;
    for (int d = 1; d <= maxSearch; ++d)
    {
        if (tryUp && key + d <= 127 && s.inScale (key + d))
            return key + d;
        if (tryDown && key - d >= 0 && s.inScale (key - d))
            return key - d;
    }
    return -1;
}

int largestSemitone (const ChordDef& chord) noexcept
{
    return *std::max_element (chord.semitones.begin(), chord.semitones.end());
}

// The chord on root, moved down by octaves until its top tone fits under 128.
NoteSet place (const ChordDef& chord, int root) noexcept
{
    int r = root;
    const int top = largestSemitone (chord);
    while (r + top > 127)
        r -= 12;

    NoteSet notes;
    for (const int s : chord.semitones)
        notes.add (r + s);
    return notes;
}

// The preferred chord when it fits the scale on this degree, else the first
// catalogue chord of the wanted size that fits, else noChord.
int chooseScaleChord (const HarmonySettings& s, int rel, int preferred) noexcept
{
    const auto& chords = chordCatalogue();
    // "Auto" asks for at least three tones, which keeps the two-tone power chord out of the
    // search. It can still be had as the preferred chord.
    const auto sizeMatches = [&] (const ChordDef& c) { return s.tones == 0 ? c.size >= 3 : c.size == s.tones; };
    const auto fits = [&] (const ChordDef& c) { return chordFits (c.mask, rel, s.scale->mask()); };

    if (preferred >= 0 && preferred < numChords)
    {
        const auto& chord = chords[(size_t) preferred];
        if ((s.tones == 0 || s.tones == chord.size) && fits (chord))
            return preferred;
    }

    for (int i = 0; i < numChords; ++i)
        if (sizeMatches (chords[(size_t) i]) && fits (chords[(size_t) i]))
            return i;
    return noChord;
}

// Scale thirds stacked on root: each tone skips one scale tone above the last.
NoteSet stackThirds (const HarmonySettings& s, int root, int count) noexcept
{
    int offsets[7] {};
    for (int i = 1; i < count; ++i)
    {
        // Only pitch classes are tested, so the search may run past 127; the octave shift below
        // corrects that. From 60 in C major the offsets are 0, 4, 7. In a five-note scale the
        // steps are wider: C D E G A gives 0, 4, 9.
        int p = offsets[i - 1];
        for (int found = 0; found < 2;)
            if (s.inScale (root + ++p))
                ++found;
        offsets[i] = p;
    }

    int r = root;
    while (r + offsets[count - 1] > 127)
        r -= 12;

    NoteSet notes;
    for (int i = 0; i < count; ++i)
        notes.add (r + offsets[i]);
    return notes;
}

bool listContains (const int* list, int size, int value) noexcept
{
    return std::find (list, list + size, value) != list + size;
}

NoteSet voice (const HarmonySettings& s, const NoteSet& notes) noexcept
{
    struct Flags
    {
        bool open, bass, colour;
    };
    // "Close", "Open", "Octave bass", "Open + bass", "Colour tone", "Open + colour"
    static constexpr Flags voicings[6] = {
        { false, false, false }, { true, false, false }, { false, true, false },
        { true, true, false },   { false, false, true }, { true, false, true },
    };
    const auto [open, bass, colour] = voicings[s.voicing];

    const int n = notes.count();
    if (! (open || bass || colour) || n < 2)
        return notes;

    int list[128 + 2]; // every note, a bass and a colour tone
    int size = 0;
    const int low = notes.lowest();

    for (int note = low, i = 0; note >= 0; note = notes.nextAbove (note), ++i)
    {
        // Open position lifts every second tone by an octave: 60 64 67 becomes 60 76 67. A tone
        // that lands on a taken note climbs further, so none is lost.
        int v = open && (i % 2) == 1 ? note + 12 : note;
        while (listContains (list, size, v))
            v += 12;
        list[size++] = v;
    }

    if (bass)
    {
        int v = low - 12;
        while (listContains (list, size, v))
            v -= 12;
        list[size++] = v;
    }

    if (colour)
    {
        int v = low;
        // Counts 2n + 2 scale steps up from the lowest note. In a seven-note scale a triad takes 8
        // steps and gains the ninth, and a four-note chord takes 10 and gains the eleventh.
        for (int steps = 0; steps < 2 * n + 2;)
            if (s.inScale (++v))
                ++steps;
        while (listContains (list, size, v))
            v += 12;
        list[size++] = v;
    }

    const int highest = *std::max_element (list, list + size);
    const int lowest = *std::min_element (list, list + size);
    // The bass may lie below 0 and lifted tones above 127. The whole chord moves by octaves, which
    // keeps its intervals: a bass at -7 under a chord on 5 moves everything up by 12.
    int shift = 0;
    while (highest + shift > 127)
        shift -= 12;
    while (lowest + shift < 0)
        shift += 12;

    NoteSet voiced;
    for (int i = 0; i < size; ++i)
        voiced.add (list[i] + shift);
    return voiced;
}

NoteSet scaleChord (const HarmonySettings& s, int key, int preferred) noexcept
{
    int root = key;
    if (! s.inScale (key))
    {
        if (s.outside == HarmonyEngine::asPlayed)
            return single (key);
        root = outsideNote (s, key);
        if (root < 0)
            return {};
    }

    // The chord search needs the degree as a distance from the tonic, because it tests against the
    // untransposed scale.
    const int chord = chooseScaleChord (s, pitchClass (root - s.tonic), preferred);
    if (chord != noChord)
        return voice (s, place (chordCatalogue()[(size_t) chord], root));

    // Reached when no catalogue chord fits, for instance two tones on the seventh degree of a
    // major scale: the fifth is not in the scale, so root and third sound instead.
    const int count = std::clamp (s.tones == 0 ? 3 : s.tones, 2, 7);
    return voice (s, stackThirds (s, root, count));
}

// Moves the bass to the first free octave above it, once per inversion step.
NoteSet invert (NoteSet notes, int steps) noexcept
{
    if (notes.count() < 2)
        return notes;

    for (int step = 0; step < steps; ++step)
    {
        // One step turns 60 64 67 into 64 67 72. If the octave is taken, the note goes higher: 48
        // 60 64 67 becomes 60 64 67 72. The number of notes stays the same.
        const int lo = notes.lowest();
        int v = lo + 12;
        while (v <= 127 && notes.contains (v))
            v += 12;
        if (v > 127)
            break;
        notes.remove (lo);
        notes.add (v);
    }
    return notes;
}

int padRoot (const HarmonySettings& s, int pad, bool withOctave) noexcept
{
    const auto& intervals = s.scale->intervals;
    const int n = (int) intervals.size();
    const int h = s.padDegrees[pad];
    // Degrees past the end of the scale continue an octave higher, so in a seven-note scale degree
    // 7 is the tonic at 60 plus the tonic offset. Without the octave the result serves only as a
    // pitch class.
    return s.tonic + intervals[(size_t) (h % n)] + (withOctave ? 48 + 12 * (h / n) : 0);
}

NoteSet padNotes (const HarmonySettings& s, int pad) noexcept
{
    const int root = padRoot (s, pad, true);
    const int shape = s.padShapes[pad] - 1;
    if (shape >= 0)
        return voice (s, place (chordCatalogue()[(size_t) shape], root));
    // A pad root is a scale tone by construction, so the outside rule never acts here. The
    // preferred chord is left out on purpose of the pad's own shape setting.
    return scaleChord (s, root, noChord);
}
} // namespace

HarmonySettings HarmonyEngine::readSettings() const noexcept
{
    const auto choice = [this] (int kind)
    { return std::clamp (readInt (firstChoice + kind), 0, choiceCounts[kind] - 1); };

    HarmonySettings s;
    s.mode = choice (playMode);
    s.tonic = choice (tonic);
    s.scale = &scaleCatalogue()[(size_t) choice (scale)];
    s.scaleMask = rotateMask (s.scale->mask(), s.tonic);
    s.preferredChord = choice (chordShape);
    const int tones = choice (chordTones);
    // The choices after "Auto" start at two tones, so choice 1 means 2 and choice 6 means 7.
    s.tones = tones == 0 ? 0 : tones + 1;
    s.voicing = choice (chordVoicing);
    s.inversion = choice (chordInversion);
    s.outside = choice (outsideScale);
    for (int pad = 0; pad < numPads; ++pad)
    {
        s.padDegrees[pad] = std::clamp (readInt (firstPadDegree + pad), 0, numPadDegrees - 1);
        s.padShapes[pad] = std::clamp (readInt (firstPadShape + pad), 0, numPadShapes - 1);
    }
    return s;
}

NoteSet HarmonyEngine::notesForKey (int key, int padIndex) const noexcept
{
    const auto s = readSettings();

    // A padIndex of 0 or more plays that pad in any mode and ignores key. With a negative index,
    // pad mode looks the key up, and keys that trigger no pad sound as themselves.
    if (padIndex < 0 && s.mode == padBank)
    {
        const auto* trigger = std::find (std::begin (padTriggerKeys), std::end (padTriggerKeys), key);
        if (trigger == std::end (padTriggerKeys))
            return single (key);
        padIndex = (int) (trigger - std::begin (padTriggerKeys));
    }

    NoteSet notes;
    if (padIndex >= 0)
    {
        if (padIndex >= numPads)
            return {};
        notes = padNotes (s, padIndex);
    }
    else
    {
        switch (s.mode)
        {
            case scaleNotes:
                return s.inScale (key) ? single (key) : single (outsideNote (s, key));
            case fixedChord:
                notes = voice (s, place (chordCatalogue()[(size_t) s.preferredChord], key));
                break;
            case scaleChords:
                notes = scaleChord (s, key, s.preferredChord);
                break;
            default:
                return single (key);
        }
    }
    // Inversion comes after voicing, so an added octave bass is the first note to be moved up.
    return invert (notes, s.inversion);
}

juce::String HarmonyEngine::padLabel (int pad) const
{
    if (pad < 0 || pad >= numPads)
        return {};

    const auto s = readSettings();
    const int rootClass = padRoot (s, pad, false);
    const int shape = s.padShapes[pad] - 1;

    juce::String suffix;
    if (shape >= 0)
    {
        suffix = juce::String::fromUTF8 (chordCatalogue()[(size_t) shape].symbol);
    }
    else
    {
        // The same search as in scaleChord, again without a preferred chord, so the label names
        // the chord the pad plays. If none fits, the label shows how many notes sound.
        const int chord = chooseScaleChord (s, pitchClass (rootClass - s.tonic), noChord);
        if (chord != noChord)
            suffix = juce::String::fromUTF8 (chordCatalogue()[(size_t) chord].symbol);
        else
            suffix = " (" + juce::String (notesForKey (0, pad).count()) + ")";
    }
    return juce::String::fromUTF8 (noteName (rootClass)) + suffix;
}
} // namespace mirn
