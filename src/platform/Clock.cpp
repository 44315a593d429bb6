/*
 * Reads the system's cached wall clock as whole milliseconds since the Unix epoch, through a
 * different system call on each platform, with the standard library's clock as the fallback.
 */
#include "platform/Clock.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <time.h>
#endif

#include <chrono>

namespace mirt::platform {

std::int64_t coarseWallClockMs() {
#ifdef _WIN32
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    const std::uint64_t ticks = (static_cast<std::uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    // 100-ns ticks since 1601-01-01.
    constexpr std::uint64_t epochOffset = 116444736000000000ull;
    // Ten thousand ticks of 100 ns make a millisecond, so a reading of 116444736000010000 ticks
    // gives 1.
    return static_cast<std::int64_t>((ticks - epochOffset) / 10000);
#elif defined(CLOCK_REALTIME_COARSE)
    timespec now;
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0)
        return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
#else
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
#endif
}

}  // namespace mirt::platform
