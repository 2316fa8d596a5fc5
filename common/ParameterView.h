#pragma once

// A fixed, numbered set of parameters of the tree, found once by id: the raw
// values that the audio thread reads and the parameter objects through which
// the message thread changes them, one host gesture per change. A part of the
// instrument that owns a group of parameters keeps one of these rather than
// the whole tree.
//
// Reads are lock-free and allocation-free on any thread; set() runs on the
// message thread. An id the tree does not hold reads as 0 and is never set.

#include "common/ParameterGesture.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>

namespace mirn
{
template <int size>
class ParameterView
{
public:
    static constexpr int numParameters = size;

    // Binds index i to the parameter whose id is idOf (i).
    template <typename IdOf>
    ParameterView (juce::AudioProcessorValueTreeState& tree, IdOf&& idOf)
    {
        for (int i = 0; i < size; ++i)
        {
            const juce::String id = idOf (i);
            objects[(size_t) i] = tree.getParameter (id);
            rawValues[(size_t) i] = tree.getRawParameterValue (id);
            jassert (objects[(size_t) i] != nullptr && rawValues[(size_t) i] != nullptr);
        }
    }

    // The plain value, in the parameter's own units.
    float read (int i) const noexcept
    {
        const auto* value = rawValues[(size_t) i];
        return value != nullptr ? value->load (std::memory_order_relaxed) : 0.0f;
    }

    // The plain value truncated to a whole number: a choice's index, an integer.
    int readInt (int i) const noexcept { return (int) read (i); }

    // Message thread: one gesture to the plain value.
    void set (int i, float plainValue) const
    {
        if (auto* parameter = objects[(size_t) i])
            setInOneGesture (*parameter, plainValue);
    }

    juce::RangedAudioParameter* parameter (int i) const noexcept { return objects[(size_t) i]; }

    // The index bound to an id, or -1.
    int indexOf (const juce::String& id) const
    {
        for (int i = 0; i < size; ++i)
            if (objects[(size_t) i] != nullptr && objects[(size_t) i]->paramID == id)
                return i;
        return -1;
    }

private:
    std::array<juce::RangedAudioParameter*, (size_t) size> objects {};
    std::array<std::atomic<float>*, (size_t) size> rawValues {};
};
} // namespace mirn
