// The room a process keeps under a limit of its memory, of the address space (ulimit -v) or of its
// data (ulimit -d): a thread is started only where the limit holds it with the room of the reports
// under way to spare, and the limit that declines it is the one named, the tighter where both are
// set. Each case sets its limits in a child of its own, above what the child holds already, so that
// the limits are the case's alone.

#include "platform/KeptThreads.h"
#include "platform/Process.h"
#include "support/ProcessOfItsOwn.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>
#include <tuple>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__) && !defined(MIRT_TEST_SANITIZED)

using mirt::platform::MemoryLimit;

constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;

// What the process holds of the limit's kind (VmSize, or VmData with VmStk), as /proc/self/statm says.
std::uint64_t heldOf(int resource) {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0, shared = 0, text = 0, lib = 0, data = 0;
    statm >> size >> resident >> shared >> text >> lib >> data;
    return (resource == RLIMIT_AS ? size : data) * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

TEST(MemoryRoom, AThreadOnlyWhereTheLimitKeepsTheRoomOfTheReports) {
    // the room kept for reports is the process's and never shrinks: no test before may have grown it
    if (!mirt::testing::inAProcessOfItsOwn()) return;
    // a check's room: 96 MiB and 8 times the largest report's bytes; a thread: some 33 MiB
    constexpr std::optional<MemoryLimit> kNone, kSpace = MemoryLimit::ADDRESS_SPACE, kData = MemoryLimit::DATA;
    const struct {
        const char* name;
        std::uint64_t spaceMiB, dataMiB;      // each limit: what the child holds and this much; 0: none set
        std::uint64_t reportMiB;              // a report begun before, or none
        std::optional<MemoryLimit> declined;  // the limit that leaves no room for a thread
    } cases[] = {
        {"address space: a thread beside a check's room", 96 + 33 + 24, 0, 0, kNone},
        {"address space: a check's room and little more", 96 + 16, 0, 0, kSpace},
        {"address space: a thread beside a check's room, not a 30 MiB report's", 96 + 33 + 24, 0, 30, kSpace},
        {"data: a thread beside a check's room", 0, 96 + 33 + 24, 0, kNone},
        {"data: a check's room and little more", 0, 96 + 16, 0, kData},
        {"data: a thread beside a check's room, not a 30 MiB report's", 0, 96 + 33 + 24, 30, kData},
        {"data: a thread beside a 30 MiB report's room", 0, 96 + 240 + 33 + 24, 30, kNone},
        {"both: a thread beside a check's room in each", 96 + 33 + 24, 96 + 33 + 24, 0, kNone},
        {"both: the data the tighter", 4096, 96 + 16, 0, kData},
        {"both: the address space the tighter", 96 + 16, 4096, 0, kSpace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 1: the room answered otherwise; 2: another limit named; 3: the task's thread not as the room says
        const auto code = mirt::testing::exitCodeWithin(mirt::testing::timeBound(30), [&] {
            if (c.reportMiB) mirt::platform::reserveForAReport(c.reportMiB * kMiB);
            const std::uint64_t held[] = {heldOf(RLIMIT_AS), heldOf(RLIMIT_DATA)};
            for (const auto& [resource, above, holds] :
                 {std::tuple{RLIMIT_AS, c.spaceMiB, held[0]}, std::tuple{RLIMIT_DATA, c.dataMiB, held[1]}}) {
                if (above == 0) continue;
                struct rlimit limit {};
                if (::getrlimit(resource, &limit) != 0) return 77;
                limit.rlim_cur = holds + above * kMiB;
                if (limit.rlim_cur > limit.rlim_max || ::setrlimit(resource, &limit) != 0) return 77;
            }
            const bool room = !c.declined;
            if (mirt::platform::roomForAnotherThread() != room) return 1;
            if (mirt::platform::limitWithoutRoomForAThread() != c.declined) return 2;
            // a task where no thread waits: on a thread of its own where there is room, else on the caller
            mirt::platform::KeptThreads threads;
            const auto caller = std::this_thread::get_id();
            const bool onTheCaller = threads.startOrRun([] { return std::this_thread::get_id(); }).get() == caller;
            return onTheCaller == !room ? 0 : 3;
        });
        ASSERT_TRUE(code.has_value()) << "the child did not end";
        if (*code == 77) GTEST_SKIP() << "no limit can be set here";
        EXPECT_EQ(*code, 0) << "1: the room answered otherwise, 2: another limit named, 3: the task's thread";
    }
}

#endif

}  // namespace
