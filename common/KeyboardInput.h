#pragma once

// Carries the notes of an on-screen keyboard to the audio thread without a
// lock. The framework's keyboard state guards itself with a mutex, so the audio
// thread never touches it: this listener copies each key press into a
// single-producer, single-consumer queue that processBlock drains.

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

namespace mirn
{
class KeyboardInput : private juce::MidiKeyboardState::Listener
{
public:
    // Events queued between two blocks at the most, and the room they take in
    // the event buffer they are drained into (each a sample position, a length
    // and three bytes): a buffer reserved that large never allocates while
    // draining. A full queue drops further events.
    static constexpr int capacity = 256;
    static constexpr int drainedBytes = capacity * (int) (sizeof (int32_t) + sizeof (uint16_t) + 3);

    explicit KeyboardInput (juce::MidiKeyboardState& state);
    ~KeyboardInput() override;

    // Audio thread: moves every queued key event into out at sample 0.
    void drainInto (juce::MidiBuffer& out) noexcept;

    // Drops whatever is still queued (only while no block is processed).
    void clear() noexcept;

private:
    struct KeyEvent
    {
        juce::uint8 bytes[3];
    };

    void handleNoteOn (juce::MidiKeyboardState*, int channel, int note, float velocity) override;
    void handleNoteOff (juce::MidiKeyboardState*, int channel, int note, float velocity) override;
    void push (const juce::MidiMessage& message) noexcept;

    juce::MidiKeyboardState& state;
    juce::AbstractFifo fifo { capacity };
    std::array<KeyEvent, capacity> events {};
};
} // namespace mirn
