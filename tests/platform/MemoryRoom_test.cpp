// The room a process keeps under a limit of its memory, of the address space (ulimit -v) or of its
// data (ulimit -d): a thread is started only where the limit holds it with what the reports under way
// still need to spare (what a check of each needs beyond what the process held as it began, less what
// the process has come to hold since), and the limit that declines it is the one named, the tighter
// where both are set. Each case sets its limits in a child of its own, above what the child holds
// already, so that the limits are the case's alone.

#include "platform/KeptThreads.h"
#include "platform/Process.h"
#include "support/ProcessOfItsOwn.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <future>
#include <optional>
#include <thread>
#include <tuple>

#ifdef __linux__
#include <sys/mman.h>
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

TEST(MemoryRoom, AThreadOnlyWhereTheLimitKeepsWhatTheReportsStillNeed) {
    // what the reports under way may take is the process's and never shrinks: no test before may have
    // grown it
    if (!mirt::testing::inAProcessOfItsOwn()) return;
    // a report of 30 MiB written compact; before any is noted 96 MiB are kept for one
    constexpr std::uint64_t kReportBytes = 30 * kMiB, kReportTags = 1'350'000, kBeforeAReport = 96 * kMiB;
    // a thread: some 33 MiB
    constexpr std::uint64_t kThread = 33 * kMiB + 24 * kMiB, kLess = 16 * kMiB;
    constexpr std::optional<MemoryLimit> kNone, kSpace = MemoryLimit::ADDRESS_SPACE, kData = MemoryLimit::DATA;
    const struct {
        const char* name;
        bool space, data;        // the limits set: what the child holds, what is kept and `room`
        std::uint64_t room;      // of the tighter, or of each; of another, 4 GiB
        bool spaceTighter;       // where both are set, which has `room`
        bool report;             // the report noted first
        std::uint64_t takenMiB;  // what the process takes once the limits are set (the check holding its room)
        bool keptThread;         // a kept thread taken once the limits are set
        std::optional<MemoryLimit> declined;  // the limit that leaves no room for a thread
    } cases[] = {
        {"address space: a thread beside a check's room", true, false, kThread, true, false, 0, false, kNone},
        {"address space: a check's room and little more", true, false, kLess, true, false, 0, false, kSpace},
        {"address space: a thread beside a report's need", true, false, kThread, true, true, 0, false, kNone},
        {"address space: a report's need and little more", true, false, kLess, true, true, 0, false, kSpace},
        {"address space: a thread beside what the report still needs, the check holding part of it", true, false,
         kThread, true, true, 40, false, kNone},
        {"address space: a report's need, a kept thread taken since and little more", true, false, kThread, true, true,
         0, true, kSpace},
        {"data: a thread beside a check's room", false, true, kThread, false, false, 0, false, kNone},
        {"data: a check's room and little more", false, true, kLess, false, false, 0, false, kData},
        {"data: a thread beside a report's need", false, true, kThread, false, true, 0, false, kNone},
        {"data: a report's need and little more", false, true, kLess, false, true, 0, false, kData},
        {"data: a thread beside what the report still needs, the check holding part of it", false, true, kThread, false,
         true, 40, false, kNone},
        {"both: a thread beside a report's need in each", true, true, kThread, true, true, 0, false, kNone},
        {"both: the data the tighter", true, true, kLess, false, false, 0, false, kData},
        {"both: the address space the tighter", true, true, kLess, true, true, 0, false, kSpace},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // 1: the room answered otherwise; 2: another limit named; 3: the task's thread not as the room says
        const auto code = mirt::testing::exitCodeWithin(mirt::testing::timeBound(30), [&] {
            const std::uint64_t held[] = {heldOf(RLIMIT_AS), heldOf(RLIMIT_DATA)};
            const std::uint64_t kept =
                c.report ? mirt::platform::roomOfACheck(kReportBytes, kReportTags) : kBeforeAReport;
            for (const auto& [resource, set, tighter, holds] :
                 {std::tuple{RLIMIT_AS, c.space, c.spaceTighter, held[0]},
                  std::tuple{RLIMIT_DATA, c.data, !c.spaceTighter || !c.space, held[1]}}) {
                if (!set) continue;
                struct rlimit limit {};
                if (::getrlimit(resource, &limit) != 0) return 77;
                limit.rlim_cur = holds + kept + (tighter ? c.room : 4096 * kMiB);
                if (limit.rlim_cur > limit.rlim_max || ::setrlimit(resource, &limit) != 0) return 77;
            }
            // noted under the limits, which it is kept of
            if (c.report) mirt::platform::reserveForAReport(kReportBytes, kReportTags);
            // the check's own: writable, so that both limits count it
            if (c.takenMiB && ::mmap(nullptr, c.takenMiB * kMiB, PROT_READ | PROT_WRITE,
                                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0) == MAP_FAILED)
                return 77;
            // the kept thread stays busy, so that a task after it wants a thread of its own
            mirt::platform::KeptThreads threads;
            std::promise<void> release;
            mirt::platform::KeptTask<void> holding;
            if (c.keptThread) holding = threads.startOrRun([ended = release.get_future().share()] { ended.wait(); });
            const bool room = !c.declined;
            int failed = 0;
            if (mirt::platform::roomForAnotherThread() != room) failed = 1;
            if (!failed && mirt::platform::limitWithoutRoomForAThread() != c.declined) failed = 2;
            // a task where no thread waits: on a thread of its own where there is room, else on the caller
            const auto caller = std::this_thread::get_id();
            const bool onTheCaller = threads.startOrRun([] { return std::this_thread::get_id(); }).get() == caller;
            if (!failed && onTheCaller != !room) failed = 3;
            release.set_value();
            return failed;
        });
        ASSERT_TRUE(code.has_value()) << "the child did not end";
        if (*code == 77) GTEST_SKIP() << "no limit can be set here";
        EXPECT_EQ(*code, 0) << "1: the room answered otherwise, 2: another limit named, 3: the task's thread";
    }
}

#endif

}  // namespace
