// The cores a test holds for its checker are no other test's while it holds them, and are let go
// with it, whatever the programs it started do after; a test alone runs where the process id puts
// it. Each on locks of its own, apart from those the tests of the run hold.

#include "support/Cores.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;
#endif

namespace {

#ifdef __linux__
using mirt::testing::CoreLocks;
using mirt::testing::CoresHeld;

std::set<int> setOf(const std::vector<int>& cores) { return {cores.begin(), cores.end()}; }

TEST(Cores, EachHolderHasCoresNoOtherHolds) {
    const std::vector<int> turn = mirt::testing::cores_detail::inTurn();
    if (turn.size() < 4) GTEST_SKIP() << "fewer than four cores to run on";
    mirt::testing::TempDir dir("cores");
    const CoreLocks locks((dir / "locks").string());
    ASSERT_TRUE(locks.usable());
    std::set<int> taken;
    {
        const CoresHeld one(1, locks);
        EXPECT_EQ(one.cores(), std::vector<int>{turn[0]}) << "alone, a test runs where the process id puts it";
        EXPECT_EQ(one.list(), std::to_string(turn[0]));
        const CoresHeld two(2, locks);
        EXPECT_EQ(two.cores(), (std::vector<int>{turn[1], turn[2]}));
        EXPECT_EQ(two.list(), std::to_string(turn[1]) + "," + std::to_string(turn[2]));
        for (const int cpu : {turn[0], turn[1], turn[2]}) EXPECT_TRUE(locks.held(cpu)) << cpu;
        EXPECT_FALSE(locks.held(turn[3]));
        std::set<int> others = setOf(mirt::testing::allowedCores());
        for (const int cpu : {turn[0], turn[1], turn[2]}) others.erase(cpu);
        EXPECT_EQ(setOf(mirt::testing::coresNotHeld(locks)), others);
        // every core is no test's alone: taken at once, held by none
        const CoresHeld all(turn.size(), locks);
        EXPECT_EQ(all.cores(), turn);
        EXPECT_FALSE(locks.held(turn[3]));
    }
    // let go with their holders
    for (const int cpu : turn) EXPECT_FALSE(locks.held(cpu)) << cpu;
    const CoresHeld again(1, locks);
    EXPECT_EQ(again.cores(), std::vector<int>{turn[0]});
}

// A holder that finds too few cores free waits for them; a program started
// while a core was held does not keep it once its holder lets it go.
TEST(Cores, AHolderWaitsForTheCoresAndAProgramStartedKeepsNone) {
    const std::vector<int> turn = mirt::testing::cores_detail::inTurn();
    if (turn.size() < 3) GTEST_SKIP() << "fewer than three cores to run on";
    mirt::testing::TempDir dir("cores");
    const CoreLocks locks((dir / "locks").string());
    auto most = std::make_unique<CoresHeld>(turn.size() - 1, locks);
    pid_t child = 0;
    char sleep[] = "sleep", seconds[] = "60";
    char* argv[] = {sleep, seconds, nullptr};
    ASSERT_EQ(::posix_spawnp(&child, "sleep", nullptr, nullptr, argv, environ), 0);
    const auto began = std::chrono::steady_clock::now();
    auto waiter = std::async(std::launch::async, [&] {
        const CoresHeld two(2, locks);
        return std::pair{two.cores(), std::chrono::steady_clock::now() - began};
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    most.reset();
    const auto [cores, waited] = waiter.get();
    EXPECT_EQ(cores.size(), 2u);
    EXPECT_GE(waited, std::chrono::milliseconds(400));
    EXPECT_LT(waited, std::chrono::seconds(30)) << "the sleeping child kept a core";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}
#endif

}  // namespace
