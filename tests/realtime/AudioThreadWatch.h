#pragma once

// Watches what the audio callback does behind the code's back: heap traffic
// and mutex locks. The test binary replaces the global allocation functions,
// operator new/delete and pthread_mutex_lock/trylock; a call is counted only
// while the calling thread is inside an AudioCallbackScope.

#include <string>
#include <vector>

namespace rt
{
struct Usage
{
    int allocations = 0;
    int frees = 0;
    int locks = 0;

    bool clean() const noexcept { return allocations == 0 && frees == 0 && locks == 0; }
};

// Marks the current thread as running the audio callback for its lifetime.
class AudioCallbackScope
{
public:
    AudioCallbackScope() noexcept;
    ~AudioCallbackScope() noexcept;
    AudioCallbackScope (const AudioCallbackScope&) = delete;
    AudioCallbackScope& operator= (const AudioCallbackScope&) = delete;
};

void resetUsage() noexcept;
Usage usage() noexcept;

// One entry per recorded event (the first few after resetUsage): its kind and
// the symbolised call stack, innermost frame first.
std::vector<std::string> recordedCallStacks();

// Readable summary of usage() and the recorded call stacks, for failure messages.
std::string describeUsage();
} // namespace rt
