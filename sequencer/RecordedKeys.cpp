/*
 * Passes played keys from the audio thread to the step parameters through one atomic integer per
 * step. recordKey packs a key into the armed step's slot, and applyRecordedKeys later empties the
 * slots into parameters. Until then writeRecordedKeys can lay the waiting keys over a state tree
 * without consuming them. A slot of 0 means that no key is waiting.
 */
#include "Sequence.h"

namespace mirn
{
namespace
{
// c / 12 rounded to the nearest integer, halves to the even neighbour.
int nearestOctave (int c) noexcept
{
    int quotient = c >= 0 ? c / 12 : -((-c + 11) / 12); // floor
    const int remainder = c - 12 * quotient;
    // An offset of 30 stays at octave 2 with pitch 6, while 42 goes up to octave 4 with pitch -6.
    if (remainder > 6 || (remainder == 6 && (quotient & 1) != 0))
        ++quotient;
    return quotient;
}
} // namespace

void Sequence::recordKey (int note, int velocity) noexcept
{
    const int step = recordStep.load (std::memory_order_relaxed);
    if (step < 0 || step >= numPatternSteps)
        return;

    const int root = readInt (rootSetting);
    // The offset from the root is biased by 127 to stay non-negative above the velocity byte. Note
    // 60 on root 48 at velocity 100 gives 139 * 256 + 100. Velocity is at least 1, so a packed key
    // is never 0.
    const int slot = ((juce::jlimit (0, 127, note) - root) * 256 + 0x7F00) | juce::jlimit (1, 127, velocity);
    recordedKeys[(size_t) step].exchange (slot);
}

Sequence::RecordedKey Sequence::decodeRecordedKey (int slot) noexcept
{
    const int offset = (slot >> 8) - 127;
    // Offsets the pitch field can hold keep octave 0. At the far end, 127 is limited to octave 9,
    // which leaves pitch 19, still within 24.
    const int octave = offset >= -24 && offset <= 24 ? 0 : juce::jlimit (-9, 9, nearestOctave (offset));
    return { offset - 12 * octave, octave, slot & 0x7F };
}

void Sequence::applyRecordedKeys()
{
    for (int step = 0; step < numPatternSteps; ++step)
    {
        // Taking and emptying in one atomic step means a key recorded meanwhile is not lost: it
        // stays for the next call.
        const int slot = recordedKeys[(size_t) step].exchange (0);
        if (slot == 0)
            continue;

        const auto key = decodeRecordedKey (slot);
        const auto current = readStep (step);
        if (current.octave != key.octave)
            setHandleValue (stepHandle (step, octaveField), (float) key.octave);
        if (current.pitch != key.pitch)
            setHandleValue (stepHandle (step, pitchField), (float) key.pitch);
        // Only a silent step takes the played velocity; a step that already sounds keeps its own.
        if (current.velocity == 0)
            setHandleValue (stepHandle (step, velocityField), (float) key.velocity);
    }
}

void Sequence::writeRecordedKeys (juce::ValueTree& state) const
{
    for (int step = 0; step < numPatternSteps; ++step)
    {
        // A plain load leaves the key waiting for applyRecordedKeys.
        const int slot = recordedKeys[(size_t) step].load();
        if (slot == 0)
            continue;

        const auto key = decodeRecordedKey (slot);
        const int velocity = readStep (step).velocity;
        const std::pair<int, int> writes[] = {
            { pitchField, key.pitch },
            { octaveField, key.octave },
            { velocityField, velocity != 0 ? velocity : key.velocity },
        };
        for (const auto& [field, value] : writes)
        {
            auto child = state.getChildWithProperty ("id", stepParameterId (step, field));
            if (child.isValid())
                child.setProperty ("value", value, nullptr);
        }
    }
}

void Sequence::clearRecordedKeys() noexcept
{
    for (auto& slot : recordedKeys)
        slot.store (0);
}
} // namespace mirn
