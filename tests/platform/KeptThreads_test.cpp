#include "platform/KeptThreads.h"
#include "platform/Thread.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using mirt::platform::KeptTask;
using mirt::platform::KeptThreads;
using namespace std::chrono_literals;

// Tasks one after another take the threads that wait: a run of reports starts no thread each.
TEST(KeptThreadsConcurrency, TasksInTurnReuseTheThreadsThatWait) {
    KeptThreads threads;
    for (int round = 0; round < 50; ++round) {
        auto a = threads.start([round] { return round; });
        auto b = threads.start([round] { return 2 * round; });
        EXPECT_EQ(a.get() + b.get(), 3 * round);
    }
    EXPECT_LE(threads.threadCount(), 2U);
}

// A task that waits for a later one still gets a thread for it, however many wait so.
TEST(KeptThreadsConcurrency, ATaskNeverWaitsForAThread) {
    KeptThreads threads;
    constexpr int kChain = 8;
    std::vector<std::promise<void>> released(kChain);
    std::vector<KeptTask<int>> tasks;
    for (int i = 0; i < kChain; ++i)
        tasks.push_back(threads.start([&released, i] {
            if (i + 1 < kChain) released[i + 1].get_future().wait();
            return i;
        }));
    // the last one waits for nothing: the others end in turn once it has
    for (int i = kChain - 1; i > 0; --i) {
        EXPECT_EQ(tasks[i].get(), i);
        released[i].set_value();
    }
    EXPECT_EQ(tasks[0].get(), 0);
    EXPECT_EQ(threads.threadCount(), static_cast<std::size_t>(kChain));
}

// get() hands the failure on; a task not asked for is waited for all the same.
TEST(KeptThreadsConcurrency, AFailureReachesGetAndDestructionWaitsForTheEnd) {
    KeptThreads threads;
    auto failing = threads.start([]() -> int { throw std::runtime_error("task failed"); });
    try {
        failing.get();
        FAIL() << "expected the task's failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "task failed");
    }
    std::atomic<bool> ended{false};
    {
        auto slow = threads.start([&ended] {
            std::this_thread::sleep_for(20ms);
            ended = true;
        });
    }
    EXPECT_TRUE(ended.load());
}

#ifndef _WIN32
// The child of a fork has none of its parent's threads, though it has the parent's count of threads
// that wait: its first task starts a thread of its own rather than waiting for one that is not there.
TEST(KeptThreadsFork, TheChildOfAForkStartsThreadsOfItsOwn) {
    auto& threads = KeptThreads::shared();
    threads.start([] {}).get();  // a kept thread of the parent's now waits for work
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(mirt::testing::kHangSeconds);  // a task that is never run ends the child
        const int answer = KeptThreads::shared().start([] { return 7; }).get();
        ::_exit(answer == 7 ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's task did not run: status " << status;
}
#endif

#ifdef __linux__
// Takes `levels` frames of 16 KiB of stack, one below the other, every page of each written.
__attribute__((noinline)) int deepStack(int levels) {
    volatile char frame[16 << 10];
    for (std::size_t i = 0; i < sizeof frame; i += 1024) frame[i] = static_cast<char>(levels);
    return (levels == 0 ? 1 : deepStack(levels - 1)) + frame[sizeof frame - 1024];
}

// A task has the stack of the program's threads whatever the system gives a new thread (glibc:
// RLIMIT_STACK as it was at the start, here the default of the new threads of a child made
// 64 KiB): one that takes 256 KiB runs on a kept thread and on a thread of its own.
TEST(KeptThreadsStack, ATaskHasTheProgramsStackWhateverTheSystemGives) {
    const auto code = mirt::testing::exitCodeWithin([] {
        pthread_attr_t small;
        if (::pthread_attr_init(&small) != 0 || ::pthread_attr_setstacksize(&small, 64 << 10) != 0 ||
            ::pthread_setattr_default_np(&small) != 0)
            return 77;
        int own = 0;
        mirt::platform::Thread thread([&own] { own = deepStack(16); });
        thread.join();
        const int kept = KeptThreads::shared().start([] { return deepStack(16); }).get();
        return own == kept && own > 0 ? 0 : 1;
    });
    ASSERT_TRUE(code.has_value());
    if (*code == 77) GTEST_SKIP() << "the default of new threads cannot be set here";
    EXPECT_EQ(*code, 0) << "-1: the stack of a thread overflowed";
}
#endif

}  // namespace
