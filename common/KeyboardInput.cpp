/*
 * Turns key callbacks into raw three-byte messages that go through a ring of slots and come out in
 * arrival order; the keyboard state must outlive this object, whose destructor still unregisters
 * from it.
 */
#include "KeyboardInput.h"

namespace mirn
{
KeyboardInput::KeyboardInput (juce::MidiKeyboardState& s) : state (s) { state.addListener (this); }

KeyboardInput::~KeyboardInput() { state.removeListener (this); }

void KeyboardInput::handleNoteOn (juce::MidiKeyboardState*, int channel, int note, float velocity)
{
    push (juce::MidiMessage::noteOn (channel, note, velocity));
}

void KeyboardInput::handleNoteOff (juce::MidiKeyboardState*, int channel, int note, float velocity)
{
    push (juce::MidiMessage::noteOff (channel, note, velocity));
}

void KeyboardInput::push (const juce::MidiMessage& message) noexcept
{
    // A full queue drops the event; 256 key changes between two blocks means
    // something else has gone wrong already.
    const auto scope = fifo.write (1);
    if (scope.blockSize1 == 1)
    {
        auto& e = events[(size_t) scope.startIndex1];
        const auto* raw = message.getRawData();
        e.bytes[0] = raw[0];
        e.bytes[1] = raw[1];
        e.bytes[2] = raw[2];
    }
}

void KeyboardInput::drainInto (juce::MidiBuffer& out) noexcept
{
    // The slots are released only when scope is destroyed, after both loops have copied them.
    const auto scope = fifo.read (fifo.getNumReady());
    for (int i = 0; i < scope.blockSize1; ++i)
        out.addEvent (events[(size_t) (scope.startIndex1 + i)].bytes, 3, 0);
    // A run past the array's end continues at the front: ten events from slot 250 come as six,
    // then four from slot 0.
    for (int i = 0; i < scope.blockSize2; ++i)
        out.addEvent (events[(size_t) (scope.startIndex2 + i)].bytes, 3, 0);
}

void KeyboardInput::clear() noexcept { fifo.reset(); }
} // namespace mirn
