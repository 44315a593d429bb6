#include "dictionaries/CacheRefreshScheduler.h"
#include "support/ProcessOfItsOwn.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#ifdef __linux__
#include <unistd.h>
#endif

namespace {

#if defined(__linux__) && !defined(MIRT_TEST_SANITIZED)

using mirt::dictionaries::CacheRefreshScheduler;
using mirt::dictionaries::CronExpression;

// The address space the process has reserved (VmSize), as /proc/self/statm says.
std::uint64_t addressSpace() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// The refresh's thread only waits until its first time, and takes no heap of the allocator while it
// waits: a thread's first allocation reserves one (a segment of 32 MiB of the address space), and the
// C library's conversion of a local time allocates where TZ is unset, so the first time is reckoned
// before the thread starts.
TEST(CacheRefreshScheduler, ItsThreadTakesNoHeapWhileItWaits) {
    // the zone as a process without TZ reads it; a heap another test's thread left is not this one's
    if (!mirt::testing::inAProcessOfItsOwn()) return;
    ::unsetenv("TZ");
    (void)CronExpression::parse("0 0 3 * * *").next(std::chrono::system_clock::now());
    const std::uint64_t before = addressSpace();
    std::uint64_t most = before;
    {
        const CacheRefreshScheduler refresh("0 0 3 * * *", [] {});
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                   std::chrono::duration<double>(mirt::testing::timeBound(1)));
        while (std::chrono::steady_clock::now() < until) {
            most = std::max(most, addressSpace());
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // its stack (512 KiB) and its guard
    EXPECT_LT(most - before, std::uint64_t{8} << 20)
        << "the waiting thread took " << ((most - before) >> 20) << " MiB of the address space";
}

#endif

}  // namespace
