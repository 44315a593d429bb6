#include "engine/ValidationPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using mirt::engine::ValidationPool;
using namespace std::chrono_literals;

// Each task writes its own slot; the caller reads a slot only after wait() for it returned.
TEST(ValidationPoolConcurrency, EveryTaskRunsOnceAndIsSeenInIndexOrder) {
    struct Case {
        std::size_t threads, tasks;
        bool slowFirst;  // the caller sleeps for task 0 while the others end
    };
    for (const Case c : {Case{1, 50, false}, Case{4, 1000, false}, Case{16, 3, false}, Case{6, 200, true}}) {
        SCOPED_TRACE(std::to_string(c.threads) + " threads, " + std::to_string(c.tasks) + " tasks");
        std::vector<std::size_t> value(c.tasks, 0);
        std::vector<std::atomic<int>> runs(c.tasks);
        ValidationPool pool(c.threads);
        pool.start(c.tasks, [&](std::size_t k) {
            if (c.slowFirst && k == 0) std::this_thread::sleep_for(20ms);
            ++runs[k];
            value[k] = k * k;
        });
        for (std::size_t k = 0; k < c.tasks; ++k) {
            pool.wait(k);
            ASSERT_EQ(value[k], k * k);
        }
        pool.join();
        for (std::size_t k = 0; k < c.tasks; ++k) EXPECT_EQ(runs[k].load(), 1) << "task " << k;
    }
}

// The caller gets the failure of the task it waits for; the tasks before it have all ended, and
// the claiming stops, so few of the later ones ever start.
TEST(ValidationPoolConcurrency, FailureSurfacesAtItsTaskAndStopsTheClaiming) {
    constexpr std::size_t kTasks = 400;
    std::vector<std::atomic<bool>> ran(kTasks);
    ValidationPool pool(4);
    pool.start(kTasks, [&](std::size_t k) {
        ran[k] = true;
        std::this_thread::sleep_for(1ms);
        if (k == 9) throw std::runtime_error("task 9");
    });
    for (std::size_t k = 0; k < 9; ++k) EXPECT_NO_THROW(pool.wait(k));
    try {
        pool.wait(9);
        FAIL() << "expected the failure of task 9";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "task 9");
    }
    pool.join();
    std::size_t started = 0;
    for (auto& r : ran) started += r.load();
    EXPECT_LT(started, kTasks / 2);
}

// A later task fails while the caller sleeps for an earlier, slow one: the tasks between them that
// are never claimed must not keep the caller asleep.
TEST(ValidationPoolConcurrency, CallerAsleepForASlowTaskWakesWhenALaterOneFails) {
    ValidationPool pool(3);
    pool.start(100, [](std::size_t k) {
        if (k == 0) std::this_thread::sleep_for(50ms);
        if (k == 2) throw std::runtime_error("task 2");
    });
    EXPECT_NO_THROW(pool.wait(0));
    EXPECT_NO_THROW(pool.wait(1));
    EXPECT_THROW(pool.wait(2), std::runtime_error);
}

// shutdownNow(): the running tasks finish, no task is claimed after it; the destructor waits.
TEST(ValidationPoolConcurrency, ShutdownNowLetsRunningTasksFinishAndStartsNoOther) {
    std::atomic<int> started{0}, finished{0};
    {
        ValidationPool pool(2);
        pool.start(1000, [&](std::size_t) {
            ++started;
            std::this_thread::sleep_for(5ms);
            ++finished;
        });
        pool.wait(0);
        pool.shutdownNow();
    }
    EXPECT_EQ(started.load(), finished.load());
    EXPECT_LT(started.load(), 100);
}

TEST(ValidationPool, RunsOnceAndKnowsItsTasks) {
    ValidationPool pool(2);
    pool.start(0, [](std::size_t) {});
    EXPECT_THROW(pool.start(1, [](std::size_t) {}), std::logic_error);
    EXPECT_THROW(pool.wait(0), std::out_of_range);
}

}  // namespace
