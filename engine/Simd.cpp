/*
 * Finds which voice code paths the CPU can run and holds the process-wide choice, which starts at
 * the best one.
 */
#include "Simd.h"

#include <atomic>

namespace mirn::simd
{
bool supports (Path path) noexcept
{
    switch (path)
    {
        case Path::scalar:
        case Path::sse2: return true;
        // Both are required because the Avx2 functions are compiled for AVX2 and FMA together.
        case Path::avx2: return __builtin_cpu_supports ("avx2") && __builtin_cpu_supports ("fma");
    }
    return false;
}

Path bestPath() noexcept
{
    static const Path best = supports (Path::avx2) ? Path::avx2 : Path::sse2;
    return best;
}

namespace
{
std::atomic<Path>& chosenPath() noexcept
{
    static std::atomic<Path> path { bestPath() };
    return path;
}
} // namespace

Path defaultPath() noexcept { return chosenPath().load (std::memory_order_relaxed); }

void setDefaultPath (Path path) noexcept
{
    if (supports (path))
        chosenPath().store (path, std::memory_order_relaxed);
}

} // namespace mirn::simd
