// Any byte stream becomes a performance: MIDI events of every kind (including
// malformed running status, system messages and system exclusive), block
// lengths from 0 up to the prepared size, knob moves and on-screen keys
// between blocks. The output must stay finite and sane throughout.

#include "FuzzSupport.h"
#include "FuzzTargets.h"

namespace fuzz
{
namespace
{
class ByteReader
{
public:
    ByteReader (const uint8_t* d, size_t n) : data (d), size (n) {}
    bool empty() const noexcept { return position >= size; }
    uint8_t next() noexcept { return empty() ? 0 : data[position++]; }

private:
    const uint8_t* data;
    size_t size;
    size_t position = 0;
};

constexpr uint8_t renderCode = 0xff;
constexpr uint8_t knobCode = 0xfe;
constexpr uint8_t keyboardCode = 0xfd;
constexpr int maxBlock = 1024;

void addMessage (juce::MidiBuffer& midi, uint8_t first, ByteReader& in)
{
    uint8_t bytes[32];
    int length = 0;
    bytes[length++] = (uint8_t) (first | 0x80);
    if (bytes[0] == 0xf0)
    {
        // System exclusive: data until an end byte or 30 bytes.
        while (length < 31 && ! in.empty())
        {
            const uint8_t b = in.next();
            bytes[length++] = b;
            if (b == 0xf7)
                break;
        }
    }
    else
    {
        const int wanted = juce::MidiMessage::getMessageLengthFromFirstByte (bytes[0]);
        while (length < wanted)
            bytes[length++] = (uint8_t) (in.next() & 0x7f);
    }
    midi.addEvent (bytes, length, in.next() * 4);
}
} // namespace

int midiStream (const uint8_t* data, size_t size)
{
    ByteReader in (data, size);
    static constexpr double rates[] = { 8000.0, 22050.0, 44100.0, 48000.0, 96000.0, 192000.0, 384000.0 };
    const uint8_t setup = in.next();
    auto processor = newProcessor();
    prepare (*processor, rates[setup % 7], maxBlock, (setup & 0x80) != 0);
    auto& parameters = processor->getParameters();

    juce::MidiBuffer midi;
    while (! in.empty())
    {
        const uint8_t code = in.next();
        if (code == renderCode)
        {
            const int n = juce::jmin (maxBlock, in.next() * 4 + (in.next() & 3));
            if (n == 0)
                midi.clear();
            else
                renderChecked (*processor, midi, n);
        }
        else if (code == knobCode)
        {
            auto* parameter = parameters[(in.next() | (in.next() << 8)) % parameters.size()];
            mirn::setNormalisedInOneGesture (*parameter, (float) in.next() / 255.0f);
        }
        else if (code == keyboardCode)
        {
            const uint8_t key = in.next();
            auto& keyboard = (key & 0x80) != 0 ? processor->padKeyboardState : processor->keyboardState;
            const int note = (key & 0x80) != 0 ? key & 7 : key & 0x7f;
            if ((in.next() & 1) != 0)
                keyboard.noteOn (1, note, 0.8f);
            else
                keyboard.noteOff (1, note, 0.0f);
        }
        else
        {
            addMessage (midi, code, in);
        }
    }
    renderChecked (*processor, midi, 512, 2);
    return 0;
}
} // namespace fuzz
