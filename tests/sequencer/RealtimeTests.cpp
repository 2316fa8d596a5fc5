/*
 * Checks that rendering and key recording do not allocate memory, by replacing the global operator
 * new with one that counts. The replacement serves the whole test program, but it counts only on a
 * thread that has switched counting on.
 */
#include "SequenceTestHost.h"

#include <cstdlib>
#include <new>

using namespace seqtest;

namespace
{
thread_local bool countAllocations = false;
thread_local int allocations = 0;
} // namespace

// Counts operator new while counting is on. The framework's own heap blocks
// use the C allocator; the test checks the MIDI buffer's storage for those.
void* operator new (std::size_t size)
{
    allocations += countAllocations ? 1 : 0;
    // A request for zero bytes must still return a valid pointer, so one byte is requested.
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }

class Realtime : public SequenceTest
{
};

TEST_F (Realtime, RenderingAllocatesNothingOnceTheBufferIsReserved)
{
    host.setAllSteps (100, 50, 4);
    host.setPattern (mirn::Sequence::clockHost, 120.0f, 3, 32, 40, 30);
    // Arms a step so that recordKey in the loop has somewhere to store its keys.
    sequence.recordStep.store (3);

    juce::MidiBuffer buffer;
    buffer.ensureSize (32768);
    const auto* storage = buffer.data.begin();

    juce::AudioPlayHead::PositionInfo position;
    position.setIsPlaying (true);
    position.setBpm (999.0);

    int events = 0;
    countAllocations = true;
    for (int block = 0; block < 200; ++block)
    {
        position.setPpqPosition (block * 4096 * 999.0 / (60.0 * 44100.0));
        sequence.renderBlock (buffer, 4096, 44100.0, &position);
        sequence.recordKey (60 + block % 12, 90);
        events += buffer.getNumEvents();
    }
    // Switched off before the checks, which may allocate themselves.
    countAllocations = false;

    EXPECT_EQ (allocations, 0);
    EXPECT_EQ (buffer.data.begin(), storage);
    EXPECT_GT (events, 10000);
}
