/*
 * Replaces the C allocation functions, operator new and delete, and the pthread mutex lock calls
 * with versions that report to note() and then forward to the real ones. note() counts an event
 * only while the calling thread's callbackDepth is above zero, which AudioCallbackScope controls,
 * and stores the raw call stack of the first few. Turning addresses into names is slow and
 * allocates, so it waits until recordedCallStacks() or describeUsage() is called. Counters and
 * records are shared by all threads; the depth and the re-entry guard belong to each thread.
 */
#include "AudioThreadWatch.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <map>
#include <new>
#include <pthread.h>
#include <set>
#include <unistd.h>

// glibc's own entry points of its allocator; the replacements below forward to them.
extern "C"
{
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void __libc_free (void*);
void* __libc_memalign (size_t, size_t);
}

namespace
{
// The order matters: recordedCallStacks() uses the value as an index into kindNames.
enum class Kind
{
    allocation,
    free,
    lock
};

// Storage is fixed so that recording an event needs no heap. Later events are still counted, but
// without a call stack.
constexpr int maxRecords = 12;
// Deeper stacks lose their outermost frames.
constexpr int maxFrames = 28;

struct Record
{
    Kind kind = Kind::allocation;
    // Number of valid entries in frames.
    int depth = 0;
    void* frames[maxFrames] {};
};

// A depth rather than a flag, so that leaving a nested scope does not end the outer one.
thread_local int callbackDepth = 0;
// Set while note() works, so that an allocation or lock made by backtrace() is neither counted nor
// able to recurse.
thread_local bool insideHook = false;

std::atomic<int> allocations { 0 };
std::atomic<int> frees { 0 };
std::atomic<int> locks { 0 };
std::atomic<int> recordCount { 0 };
// Plain data without a lock, so read it only when no thread is inside a callback scope.
Record records[maxRecords];

void note (Kind kind) noexcept
{
    if (callbackDepth == 0 || insideHook)
        return;

    insideHook = true;
    auto& counter = kind == Kind::allocation ? allocations : kind == Kind::free ? frees : locks;
    counter.fetch_add (1, std::memory_order_relaxed);

    // Each event claims its own slot, so two threads do not write the same record. The count runs
    // on past the limit: the 13th event gets slot 12 and stores nothing.
    const int slot = recordCount.fetch_add (1, std::memory_order_relaxed);
    if (slot < maxRecords)
    {
        records[slot].kind = kind;
        records[slot].depth = backtrace (records[slot].frames, maxFrames);
    }
    insideHook = false;
}

using MutexFunction = int (*) (pthread_mutex_t*);

// RTLD_NEXT skips the definition in this binary and finds the one that follows in the search
// order. A plain lookup could return the replacement, which would then call itself.
MutexFunction findNext (const char* name) noexcept
{
    return reinterpret_cast<MutexFunction> (dlsym (RTLD_NEXT, name));
}

MutexFunction realLock = findNext ("pthread_mutex_lock");
MutexFunction realTryLock = findNext ("pthread_mutex_trylock");

// backtrace() loads its unwinder on first use, which allocates; do that now.
const int unwinderLoaded = []
{
    void* frame[2];
    return backtrace (frame, 2);
}();

// Calls glibc directly rather than malloc(), so an operator new counts as one allocation and not
// two.
void* allocate (size_t size)
{
    note (Kind::allocation);
    return __libc_malloc (size);
}

void* allocateAligned (size_t size, size_t alignment)
{
    note (Kind::allocation);
    // glibc takes the alignment first, the reverse of this helper's parameters.
    return __libc_memalign (alignment, size);
}

void release (void* p) noexcept
{
    // Freeing null does no heap work, so it is not counted.
    if (p == nullptr)
        return;
    note (Kind::free);
    __libc_free (p);
}

// For the throwing forms of operator new, which must not return null. The nothrow forms pass null
// on to the caller.
void* orThrow (void* p)
{
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

// Names code addresses. Most of the product's symbols are hidden, so frames
// without a dynamic symbol are looked up with addr2line, one run per binary.
std::map<void*, std::string> symbolise (const std::set<void*>& addresses)
{
    std::map<void*, std::string> names;
    std::map<std::string, std::vector<std::pair<void*, size_t>>> lookups;
    for (void* address : addresses)
    {
        Dl_info info {};
        if (dladdr (address, &info) == 0)
        {
            names[address] = "?";
            continue;
        }
        if (info.dli_sname != nullptr)
        {
            int status = 0;
            // Gives a heap buffer that must be freed, or null when the symbol is not a C++ name.
            // In that case the raw symbol is kept, and freeing null does nothing.
            char* demangled = abi::__cxa_demangle (info.dli_sname, nullptr, nullptr, &status);
            names[address] = std::string (status == 0 ? demangled : info.dli_sname) + " (" + info.dli_fname + ")";
            std::free (demangled);
            continue;
        }
        // addr2line expects addresses relative to the binary, not where it was loaded. A return
        // address 0x5010 past the base is noted as "+20496" and looked up as 0x500f.
        const auto offset = (size_t) ((char*) address - (char*) info.dli_fbase);
        // This stands as the fallback if addr2line cannot be run or does not know the address.
        names[address] = std::string (info.dli_fname) + " +" + std::to_string (offset);
        // A return address points after the call; look up the call itself.
        lookups[info.dli_fname].emplace_back (address, offset - 1);
    }

    for (const auto& [binary, entries] : lookups)
    {
        std::string command = "addr2line -C -f -p -e '" + binary + "'";
        for (const auto& entry : entries)
        {
            char hex[32];
            std::snprintf (hex, sizeof (hex), " 0x%zx", entry.second);
            command += hex;
        }
        if (FILE* pipe = popen ((command + " 2>/dev/null").c_str(), "r"))
        {
            char line[1024];
            // With -p each address yields one line, in the order asked, so lines and entries are
            // paired by position.
            for (const auto& entry : entries)
            {
                if (std::fgets (line, sizeof (line), pipe) == nullptr)
                    break;
                std::string name (line);
                while (! name.empty() && name.back() == '\n')
                    name.pop_back();
                // An unknown function is printed as question marks; the binary and offset stored
                // earlier say more.
                if (! name.empty() && name[0] != '?')
                    names[entry.first] = name;
            }
            pclose (pipe);
        }
    }
    return names;
}
} // namespace

//==============================================================================
extern "C"
{
void* malloc (size_t size)
{
    return allocate (size);
}

void* calloc (size_t count, size_t size)
{
    // One event whatever the count. Both factors go on separately, so glibc can check their
    // product for overflow.
    note (Kind::allocation);
    return __libc_calloc (count, size);
}

void* realloc (void* p, size_t size)
{
    // Counts as one allocation and no free, even when the block shrinks or stays in place.
    note (Kind::allocation);
    return __libc_realloc (p, size);
}

void free (void* p)
{
    release (p);
}

int posix_memalign (void** result, size_t alignment, size_t size)
{
    // The second test accepts only powers of two: 16 & 15 is 0, but 24 & 23 is 16.
    if (alignment < sizeof (void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* p = allocateAligned (size, alignment);
    // The error is the return value, and *result is left unwritten.
    if (p == nullptr)
        return ENOMEM;
    *result = p;
    return 0;
}

void* aligned_alloc (size_t alignment, size_t size)
{
    return allocateAligned (size, alignment);
}

void* memalign (size_t alignment, size_t size)
{
    return allocateAligned (size, alignment);
}

void* valloc (size_t size)
{
    return allocateAligned (size, (size_t) sysconf (_SC_PAGESIZE));
}

int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
{
    note (Kind::lock);
    // A static constructor elsewhere may lock a mutex before realLock is initialised. Static
    // storage starts as null, so the lookup is made here in that case.
    if (realLock == nullptr)
        realLock = findNext ("pthread_mutex_lock");
    return realLock (mutex);
}

int pthread_mutex_trylock (pthread_mutex_t* mutex) noexcept
{
    note (Kind::lock);
    if (realTryLock == nullptr)
        realTryLock = findNext ("pthread_mutex_trylock");
    return realTryLock (mutex);
}
}

//==============================================================================
void* operator new (size_t size) { return orThrow (allocate (size)); }
void* operator new[] (size_t size) { return orThrow (allocate (size)); }
void* operator new (size_t size, const std::nothrow_t&) noexcept { return allocate (size); }
void* operator new[] (size_t size, const std::nothrow_t&) noexcept { return allocate (size); }
void* operator new (size_t size, std::align_val_t a) { return orThrow (allocateAligned (size, (size_t) a)); }
void* operator new[] (size_t size, std::align_val_t a) { return orThrow (allocateAligned (size, (size_t) a)); }
void* operator new (size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAligned (size, (size_t) a); }
void* operator new[] (size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAligned (size, (size_t) a); }

// Every form of delete ends in release(), and size and alignment are ignored: glibc's free takes
// blocks from both malloc and memalign.
void operator delete (void* p) noexcept { release (p); }
void operator delete[] (void* p) noexcept { release (p); }
void operator delete (void* p, size_t) noexcept { release (p); }
void operator delete[] (void* p, size_t) noexcept { release (p); }
void operator delete (void* p, const std::nothrow_t&) noexcept { release (p); }
void operator delete[] (void* p, const std::nothrow_t&) noexcept { release (p); }
void operator delete (void* p, std::align_val_t) noexcept { release (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { release (p); }
void operator delete (void* p, size_t, std::align_val_t) noexcept { release (p); }
void operator delete[] (void* p, size_t, std::align_val_t) noexcept { release (p); }
void operator delete (void* p, std::align_val_t, const std::nothrow_t&) noexcept { release (p); }
void operator delete[] (void* p, std::align_val_t, const std::nothrow_t&) noexcept { release (p); }

//==============================================================================
namespace rt
{
// The depth is thread-local, so a scope must end on the thread that began it.
AudioCallbackScope::AudioCallbackScope() noexcept { ++callbackDepth; }
AudioCallbackScope::~AudioCallbackScope() noexcept { --callbackDepth; }

void resetUsage() noexcept
{
    allocations.store (0);
    frees.store (0);
    locks.store (0);
    // The old records stay in memory, but with the count at zero they are no longer read and get
    // overwritten.
    recordCount.store (0);
}

Usage usage() noexcept
{
    // Three separate loads, which belong together only when no callback is running.
    return { allocations.load(), frees.load(), locks.load() };
}

std::vector<std::string> recordedCallStacks()
{
    static constexpr const char* kindNames[] = { "allocation", "free", "mutex lock" };
    std::vector<std::string> stacks;
    // The counter also includes events that found no free slot, so it is limited to the records
    // that exist.
    const int count = std::min (recordCount.load(), maxRecords);
    // Stacks share most of their outer frames; the set has each address looked up once.
    std::set<void*> addresses;
    for (int i = 0; i < count; ++i)
        addresses.insert (records[i].frames, records[i].frames + records[i].depth);
    const auto names = symbolise (addresses);

    for (int i = 0; i < count; ++i)
    {
        const auto& record = records[i];
        std::string text = kindNames[(int) record.kind];
        // Frame 0 is the counting hook itself.
        for (int f = 1; f < record.depth; ++f)
            text += "\n    " + names.at (record.frames[f]);
        stacks.push_back (text);
    }
    return stacks;
}

std::string describeUsage()
{
    // The totals cover every event, the stacks only the recorded ones: 30 allocations from one
    // place show as "12x".
    const auto u = usage();
    std::string text = "audio thread: " + std::to_string (u.allocations) + " allocations, " + std::to_string (u.frees)
                       + " frees, " + std::to_string (u.locks) + " mutex locks";

    // The same call stack usually repeats block after block: show each once.
    std::vector<std::pair<std::string, int>> distinct;
    for (const auto& stack : recordedCallStacks())
    {
        auto found = std::find_if (distinct.begin(), distinct.end(), [&] (const auto& d) { return d.first == stack; });
        if (found == distinct.end())
            distinct.emplace_back (stack, 1);
        else
            ++found->second;
    }
    for (const auto& [stack, times] : distinct)
        text += "\n  " + std::to_string (times) + "x " + stack;
    return text;
}
} // namespace rt
