#include "log/Logger.h"
#include "platform/KeptThreads.h"

#include "support/ProcessOfItsOwn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using mirt::log::Level;

TEST(Logger, CaptureRecordsFormattedMessagesWithLevelAndCause) {
    mirt::log::ScopedLogCapture capture;
    mirt::log::Logger log("mirt.cli.Test");
    log.info("processId={}, файл={}", "mirt-1", "a.xml");
    log.error(std::runtime_error("boom"), "Ошибка {}", 7);
    auto events = capture.events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].level, Level::INFO);
    EXPECT_EQ(events[0].loggerName, "mirt.cli.Test");
    EXPECT_EQ(events[0].message, "processId=mirt-1, файл=a.xml");
    EXPECT_EQ(events[1].message, "Ошибка 7");
    EXPECT_EQ(events[1].cause, "boom");
    EXPECT_EQ(capture.messages(Level::ERROR), std::vector<std::string>{"Ошибка 7"});
}

// Threads that name themselves (names long and short) keep their names and end cleanly: the
// name outlives nothing it owns when the thread's storage goes (emulated thread-local storage).
TEST(Logger, ThreadNamesSetAndEndedWithTheirThreads) {
    const std::vector<std::string> names{"scheduling-1", "validation-worker-with-a-long-name-7"};
    std::vector<std::string> seen(names.size());
    for (int round = 0; round < 3; ++round) {
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < names.size(); ++i)
            threads.emplace_back([&, i] {
                mirt::log::setThreadName(names[i]);
                seen[i] = std::string(mirt::log::threadName());
            });
        for (auto& t : threads) t.join();
        EXPECT_EQ(seen, names);
    }
}

// A kept thread that does another's work under that thread's name (ThreadNameAs: a protocol written
// aside, its lines the caller's) names its lines as its own again once that work is done, whether it
// had a name of its own or had not logged yet: its later tasks' lines are not the caller's.
TEST(Logger, AKeptThreadsLinesAfterAnothersWorkCarryItsOwnName) {
    (void)mirt::log::threadName();  // this thread's: "main"
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "a thread that named itself" : "a thread that had not logged");
        mirt::platform::KeptThreads threads;
        if (named) threads.start([] { mirt::log::setThreadName("scheduling-1"); }).get();
        const std::string caller(mirt::log::threadName());
        const auto asCaller = threads
                                  .start([&] {
                                      const mirt::log::ThreadNameAs as(caller);
                                      return std::string(mirt::log::threadName());
                                  })
                                  .get();
        const auto after = threads.start([] { return std::string(mirt::log::threadName()); }).get();
        EXPECT_EQ(threads.threadCount(), 1u);
        EXPECT_EQ(asCaller, "main");
        EXPECT_NE(after, "main");
        if (named) {
            EXPECT_EQ(after, "scheduling-1");
        } else {
            EXPECT_TRUE(after.starts_with("thread-")) << after;
        }
    }
}

// Lines logged while a hold lives, on this thread and on others, go out when it is released, in
// the order they came and after the lines before it; a thread that lets its lines through writes
// at once; a hold that ends unreleased drops its lines. A held line is made as it is logged: the
// failure it carries may be gone by the time it is written.
TEST(LoggerConcurrency, HeldLinesGoOutOnReleaseInTheirOrderOrNotAtAll) {
    mirt::log::ScopedLogCapture capture;
    const mirt::log::Logger log("mirt.cli.Test");
    log.info("before");
    {
        mirt::log::HeldLines held;
        log.info("held 1");
        std::thread([&] { log.info("held 2, another thread"); }).join();
        log.warn(std::runtime_error("gone by the release"), "held 3");
        {
            const mirt::log::LinesThrough through;
            log.info("let through");
        }
        EXPECT_EQ(capture.messages(), (std::vector<std::string>{"before", "let through"}));
        held.release();
        log.info("after");
    }
    {
        mirt::log::HeldLines dropped;
        log.info("dropped");
    }
    log.info("last");
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"before", "let through", "held 1", "held 2, another thread",
                                                            "held 3", "after", "last"}));
    EXPECT_EQ(capture.events()[4].cause, "gone by the release");
}

// Two holds at once, as a report's end and the report checked ahead of it: a line goes to the later,
// unless its thread took the earlier (Taken); each is released or dropped on its own.
TEST(LoggerConcurrency, HoldsOneAfterAnotherKeepTheirOwnLines) {
    const mirt::log::Logger log("mirt.cli.Test");
    mirt::log::ScopedLogCapture capture;
    mirt::log::HeldLines first(mirt::log::HeldLines::AtAnInterrupt::SAID);
    log.info("first");
    mirt::log::HeldLines second;
    log.info("second");
    std::thread([&] {
        const mirt::log::HeldLines::Taken taken(first);
        log.info("first, another thread");
    }).join();
    first.release();
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"first", "first, another thread"}));
    second.release();
    EXPECT_EQ(capture.messages(), (std::vector<std::string>{"first", "first, another thread", "second"}));
}

#ifdef __linux__
// At an interrupt the holds said there are written in their order and the others dropped, and a want
// of memory said into one drops it there; what is held after, no release writes (the run ends there).
// Each in a process of its own, whose interrupt is for good.
struct InterruptCase {
    const char* name;
    mirt::log::HeldLines::AtAnInterrupt first, second;
    bool wanted;  // the first's want of memory said into it
    std::vector<std::string> said;
};

// A case as the test list and a failure name it.
void PrintTo(const InterruptCase& c, std::ostream* out) { *out << c.name; }

class HeldLinesAtAnInterrupt : public ::testing::TestWithParam<InterruptCase> {};

TEST_P(HeldLinesAtAnInterrupt, SayWhatARunWithoutThemSaysAndNothingAfter) {
    if (!mirt::testing::inAProcessOfItsOwn()) return;
    const InterruptCase& c = GetParam();
    const mirt::log::Logger log("mirt.cli.Test");
    mirt::log::ScopedLogCapture capture;
    mirt::log::HeldLines first(c.first);
    log.info("first");
    mirt::log::HeldLines second(c.second);
    log.info("second");
    if (c.wanted) {
        const mirt::log::HeldLines::Taken taken(first);
        mirt::log::HeldLines::wantedMemory();
    }
    mirt::log::HeldLines::sayAtAnInterrupt();
    log.info("after, held");
    first.release();
    second.release();
    EXPECT_EQ(capture.messages(), c.said);
}

using AtAnInterrupt = mirt::log::HeldLines::AtAnInterrupt;
INSTANTIATE_TEST_SUITE_P(
    Cases, HeldLinesAtAnInterrupt,
    ::testing::Values(
        InterruptCase{"WritingSaidAheadDropped", AtAnInterrupt::SAID, AtAnInterrupt::DROPPED, false, {"first"}},
        InterruptCase{"BothSaidInTheirOrder", AtAnInterrupt::SAID, AtAnInterrupt::SAID, false, {"first", "second"}},
        InterruptCase{"OneThatWantedMemoryDropped", AtAnInterrupt::SAID, AtAnInterrupt::SAID, true, {"second"}}),
    [](const ::testing::TestParamInfo<InterruptCase>& info) { return std::string(info.param.name); });
#endif

// A held line goes out no earlier than the line written before it, so that the log's times never go
// back; one made after that line keeps its own time.
TEST(LoggerConcurrency, AReleasedLineIsNeverEarlierThanTheLineBeforeIt) {
    using namespace std::chrono_literals;
    mirt::log::ScopedLogCapture capture;
    const mirt::log::Logger log("mirt.cli.Test");
    {
        mirt::log::HeldLines held;
        log.info("held early");
        std::this_thread::sleep_for(5ms);
        std::thread([&] {
            const mirt::log::LinesThrough through;
            log.info("let through");
        }).join();
        std::this_thread::sleep_for(5ms);
        log.info("held late");
        held.release();
    }
    const auto events = capture.events();
    ASSERT_EQ(capture.messages(), (std::vector<std::string>{"let through", "held early", "held late"}));
    EXPECT_EQ(events[1].time, events[0].time);
    EXPECT_GE(events[2].time - events[0].time, 5ms);
}

}  // namespace
