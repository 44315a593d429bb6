// Ctrl+C (SIGINT) ends a run at any time: a line says it was cut short (on the console, and in the
// log once logging is set up), only whole protocols stay, and the exit code is 130. Where a case needs
// the checker at a given point, a library preloaded into it holds it there (support/HoldingShim.cpp),
// so that no case depends on timing.

#include "log/Windows1251.h"
#include "support/BuildPaths.h"
#include "support/HoldingShimPreload.h"
#include "support/HeldChecker.h"
#include "support/ProcessRun.h"
#include "support/ReportProcesses.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#ifdef MIRT_HOLDING_SHIM
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <regex>
#include <thread>

namespace {

namespace fs = std::filesystem;
using mirt::testing::namesIn;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using Checker = mirt::testing::HeldChecker;

const std::string kInterrupted = "Работа приложения прервана (Ctrl+C).";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A folder `in` of `count` reports r0.xml, r1.xml, ...
void writeReports(const TempDir& dir, int count) {
    const std::string report = slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
    for (int i = 0; i < count; ++i) mirt::testing::writeFile(dir / "in" / ("r" + std::to_string(i) + ".xml"), report);
}

// The protocols written before a run was cut short are whole, and no other file is left beside them
// (the temporary file of the protocol in progress neither).
TEST(Interrupt, ARunCutShortSaysSoKeepsWholeProtocolsAndEndsWith130) {
    constexpr int kReports = 4;
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> env;
        int protocols;  // written before the interrupt
        bool named;     // the protocol in progress has a temporary name then
    } cases[] = {
        {"at the prompt", {"--interactive"}, {}, 0, false},
        // the third protocol's write held before its file gets its name
        {"while a protocol is written without a name",
         {"--indir", "in", "--outdir", "out"},
         {"MIRT_SHIM_HOLD_FSYNC=3", "MIRT_SHIM_HELD=held"},
         2,
         false},
        {"while a protocol is written under a temporary name, where files cannot be made without one",
         {"--indir", "in", "--outdir", "out"},
         {"MIRT_SHIM_NO_TMPFILE=1", "MIRT_SHIM_HOLD_FSYNC=3", "MIRT_SHIM_HELD=held"},
         2,
         true},
        {"once a protocol written without a name has its temporary name, before it is renamed into place",
         {"--indir", "in", "--outdir", "out"},
         {"MIRT_SHIM_HOLD_RENAME=3", "MIRT_SHIM_HELD=held"},
         2,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("interrupt");
        writeReports(dir, kReports);
        Checker checker(dir.path(), c.args, c.env);
        if (c.args.front() == "--interactive") {
            ASSERT_TRUE(
                checker.waitUntil([&] { return contains(checker.out(), "Входной файл>") && checker.readsItsInput(); }));
        } else {
            ASSERT_TRUE(checker.waitUntil([&] { return fs::exists(dir / "held"); })) << checker.out();
            std::size_t temporaries = 0;
            for (const auto& entry : fs::directory_iterator(dir / "out"))
                temporaries += entry.path().filename().string().ends_with(".mirt-tmp");
            ASSERT_EQ(temporaries, c.named ? 1u : 0u) << "the protocol in progress has a name only where it must";
        }
        checker.interrupt();
        EXPECT_EQ(checker.exitCode(), 130);
        EXPECT_TRUE(contains(checker.out(), kInterrupted)) << checker.out();
        EXPECT_TRUE(contains(checker.log(), kInterrupted));
        int protocols = 0;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir / "out", ec)) {
            const std::string text = slurp(entry.path());
            EXPECT_TRUE(entry.path().filename().string().starts_with("УПП_r")) << entry.path();
            EXPECT_TRUE(text.starts_with("\n<ЭДКДЛ ") && text.ends_with("</ЭДКДЛ>\n")) << entry.path();
            ++protocols;
        }
        EXPECT_EQ(protocols, c.protocols);
    }
}

// Under a limit of memory a report the run's own process wants memory for is checked in a process of
// its own: an interrupt while its protocol is written ends that process with the run, the protocol
// unwritten and no process of the run left, the interrupt said once.
TEST(Interrupt, ARunUnderALimitCutShortEndsTheProcessOfItsReportWithIt) {
#if defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "the sanitizers' shadow memory is more than any limit of data lets a run have";
#else
    TempDir dir("interrupt-apart");
    for (int i = 0; i < 3; ++i)
        mirt::testing::writeFile(dir / "in" / ("r" + std::to_string(i) + ".xml"), mirt::testing::aReportCheckedApart());
    // the first report's process holds its protocol's write
    Checker checker(dir.path(), {"--indir", "in", "--outdir", "out"},
                    {"MIRT_SHIM_HOLD_FSYNC=1", "MIRT_SHIM_HELD=held", mirt::testing::kRunWantsMemoryForLargeReports},
                    false, true);
    ASSERT_TRUE(checker.waitUntil([&] { return fs::exists(dir / "held"); })) << checker.out();
    const auto running = [&] { return mirt::testing::processesOfTheRun(checker.pid()).size(); };
    EXPECT_EQ(running(), 1u) << "no report's process of the run";
    checker.interrupt();
    EXPECT_EQ(checker.exitCode(), 130);
    const std::string out = checker.out(), log = checker.log();
    EXPECT_EQ(out.find(kInterrupted), out.rfind(kInterrupted)) << out;
    EXPECT_TRUE(contains(out, kInterrupted)) << out;
    EXPECT_EQ(log.find(kInterrupted), log.rfind(kInterrupted));
    EXPECT_TRUE(namesIn(dir / "out").empty());
    EXPECT_EQ(running(), 0u) << "a process of the run left running";
#endif
}

// Under a limit of memory a report is checked in the run's own process with its lines held until its
// end: an interrupt meanwhile says them, as they would have been said by then without the limit. The
// console once times and process ids are masked, with and without the limit, the third protocol's
// write held.
TEST(Interrupt, ARunUnderALimitCutShortSaysWhatItSaysWithout) {
#if defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "the sanitizers' shadow memory is more than any limit of data lets a run have";
#else
    const auto masked = [](std::string text) {
        for (const char* pattern : {R"(\d\d:\d\d:\d\d)", R"(mirt-\d+)", R"(процесс \d+)", R"(Ms=\d+)"})
            text = std::regex_replace(text, std::regex(pattern), "#");
        return text;
    };
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string typed;
    } modes[] = {
        {"a folder run", {"--indir", "in", "--outdir", "out"}, ""},
        {"the prompt", {"--interactive"}, "in/r0.xml\nout/\nin/r1.xml\nout/\nin/r2.xml\nout/\nexit\n"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        std::string said[2];
        TempDir dir("interrupt-held");
        for (const bool limited : {false, true}) {
            for (const char* made : {"in", "out", "logs", "held"}) fs::remove_all(dir / made);
            writeReports(dir, 4);
            fs::create_directories(dir / "out");
            Checker checker(dir.path(), mode.args, {"MIRT_SHIM_HOLD_FSYNC=3", "MIRT_SHIM_HELD=held"}, false, limited);
            checker.type(mode.typed);
            ASSERT_TRUE(checker.waitUntil([&] { return fs::exists(dir / "held"); })) << checker.out();
            checker.interrupt();
            EXPECT_EQ(checker.exitCode(), 130);
            said[limited] = masked(checker.out());
        }
        EXPECT_TRUE(contains(said[0], "Запуск offline-обработки EFS-1: ")) << said[0];
        EXPECT_EQ(said[1], said[0]);
    }
#endif
}

// An interrupt that comes before the run has ended ends it as one, however soon the run's own end
// follows it (its input ended by the same Ctrl+C, its last line written): with the interrupt's thread
// held until the run has come to its end, the run waits there, and it ends with the interrupt's line
// and 130, saying nothing of an end of its own.
TEST(Interrupt, AnInterruptBeforeTheEndOfARunEndsItAsOneHoweverSoonTheEndFollows) {
    constexpr int kReports = 2;
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string at;  // MIRT_SHIM_INTERRUPT; empty: at the prompt, by the test, the input ending after it
        int protocols;
    } cases[] = {
        {"at the prompt, its input ending right after", {"--interactive"}, "", 0},
        {"after the last line of a check", {"-i", "in/r0.xml", "-o", "out/"}, "output:Обработка завершена успешно", 1},
        {"after the summary of a folder run",
         {"--indir", "in", "--outdir", "out"},
         "output:Batch-обработка завершена",
         kReports},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("interrupt-end");
        writeReports(dir, kReports);
        std::vector<std::string> env{"MIRT_SHIM_HOLD_INTERRUPT=1", "MIRT_SHIM_HELD=held", "MIRT_SHIM_RELEASE=release"};
        if (!c.at.empty()) env.push_back("MIRT_SHIM_INTERRUPT=" + c.at);
        Checker checker(dir.path(), c.args, env);
        if (c.at.empty()) {
            ASSERT_TRUE(
                checker.waitUntil([&] { return contains(checker.out(), "Входной файл>") && checker.readsItsInput(); }));
            checker.interrupt();
        }
        ASSERT_TRUE(checker.waitUntil([&] { return fs::exists(dir / "held"); })) << checker.out();
        if (c.at.empty()) checker.endInput();
        EXPECT_TRUE(checker.waitUntil([&] { return checker.waitsForASignal(); }))
            << "the run ended before its interrupt ended it";
        mirt::testing::writeFile(dir / "release", "");
        EXPECT_EQ(checker.exitCode(), 130);
        EXPECT_TRUE(contains(checker.out(), kInterrupted)) << checker.out();
        EXPECT_TRUE(contains(checker.log(), kInterrupted));
        EXPECT_FALSE(contains(checker.out(), "Ввод завершен")) << checker.out();
        std::vector<std::string> protocols;
        for (int i = 0; i < c.protocols; ++i) protocols.push_back("УПП_r" + std::to_string(i) + ".xml");
        EXPECT_EQ(namesIn(dir / "out"), protocols);
    }
}

// A protocol's write that comes to name its file once the interrupt has abandoned the writes never
// names it: it waits there for the interrupt to end the run, and only the protocols written before stay.
TEST(Interrupt, AProtocolWriteThatComesToItsNameAfterTheInterruptNeverNamesIt) {
    TempDir dir("interrupt-late-write");
    writeReports(dir, 4);
    // SIGINT as the third protocol is written, whose write goes on once the interrupt's line, after the
    // writes were abandoned, is held
    Checker checker(dir.path(), {"--indir", "in", "--outdir", "out"},
                    {"MIRT_SHIM_INTERRUPT=fsync:3", "MIRT_SHIM_HOLD_LOG=" + mirt::log::utf8ToWindows1251("прервана"),
                     "MIRT_SHIM_HELD=held", "MIRT_SHIM_RELEASE=release"});
    ASSERT_TRUE(checker.waitUntil([&] { return fs::exists(dir / "held"); })) << checker.out();
    // the write waits for the lock of the writes, or, gone on, for the log's, which the held line keeps
    ASSERT_TRUE(checker.waitUntil([&] { return checker.waitsForALock(); })) << checker.out();
    const std::vector<std::string> written{"УПП_r0.xml", "УПП_r1.xml"};
    EXPECT_EQ(namesIn(dir / "out"), written);
    mirt::testing::writeFile(dir / "release", "");
    EXPECT_EQ(checker.exitCode(), 130);
    EXPECT_TRUE(contains(checker.log(), kInterrupted));
    EXPECT_EQ(namesIn(dir / "out"), written);
}

// A protocol put in place as the interrupt comes has its lines, the last one naming its file, before
// the interrupt's: the interrupt's end waits for them, however the writes are run (beside the checks,
// or on the one thread a limit leaves).
TEST(Interrupt, AProtocolInPlaceAsTheInterruptComesIsSaidBeforeTheRunEnds) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> env;
        std::vector<std::string> written;
    } cases[] = {
        {"a folder run",
         {"--indir", "in", "--outdir", "out"},
         {"MIRT_SHIM_INTERRUPT=rename:2"},
         {"УПП_r0.xml", "УПП_r1.xml"}},
        {"a folder run given no thread but the interrupt's",
         {"--indir", "in", "--outdir", "out"},
         {"MIRT_SHIM_INTERRUPT=rename:2", "MIRT_SHIM_THREADS=1"},
         {"УПП_r0.xml", "УПП_r1.xml"}},
        {"a single check", {"-i", "in/r0.xml", "-o", "out/"}, {"MIRT_SHIM_INTERRUPT=rename:1"}, {"УПП_r0.xml"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("interrupt-in-place");
        writeReports(dir, 4);
        Checker checker(dir.path(), c.args, c.env);
        EXPECT_EQ(checker.exitCode(), 130) << checker.out();
        EXPECT_EQ(namesIn(dir / "out"), c.written);
        const std::string log = checker.log();
        const std::size_t interrupted = log.find(kInterrupted);
        EXPECT_NE(interrupted, std::string::npos) << log;
        for (const auto& name : c.written) {
            const std::size_t said =
                log.find("Обработка завершена успешно. УПП сохранен в файл: " + (dir / "out" / name).string());
            EXPECT_LT(said, interrupted) << name << "\n" << log;
        }
    }
}

// An interrupt from the first moment of a run on ends it as one: its line, on standard error while
// logging is not yet set up, then on the console and in the log, and the exit code 130.
TEST(Interrupt, AnInterruptAtStartUpEndsTheRunAsOne) {
    const struct {
        const char* name;
        const char* at;  // MIRT_SHIM_INTERRUPT
        bool logged;     // logging is set up
    } cases[] = {
        {"as the handler is set, before the settings and logging", "handler", false},
        {"at the banner", "output", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("interrupt-start");
        Checker checker(dir.path(), {"--interactive"}, {std::string("MIRT_SHIM_INTERRUPT=") + c.at});
        EXPECT_EQ(checker.exitCode(), 130);
        if (c.logged) {
            EXPECT_TRUE(contains(checker.out(), kInterrupted)) << checker.out();
            EXPECT_TRUE(contains(checker.log(), kInterrupted));
        } else {
            EXPECT_EQ(checker.out(), "") << "nothing of the start";
            EXPECT_EQ(checker.err(), "WARN  mirt.cli.MirtCheckerApplication - " + kInterrupted + "\n");
        }
    }
}

// While the first interrupt's line is held (its write into the log waits), the prompt's read goes on
// (a line typed then is read as typed, not taken for the end of the input), and a second interrupt
// ends the run at once.
TEST(Interrupt, WhileTheFirstInterruptIsHeldThePromptReadsOnAndASecondOneEndsTheRun) {
    TempDir dir("interrupt-twice");
    Checker checker(dir.path(), {"--interactive"},
                    {"MIRT_SHIM_HOLD_LOG=" + mirt::log::utf8ToWindows1251("прервана"), "MIRT_SHIM_HELD=held"});
    // the signal comes while the main thread reads the prompt's line
    ASSERT_TRUE(checker.waitUntil([&] { return contains(checker.out(), "Входной файл>") && checker.readsItsInput(); }));
    checker.interrupt();
    ASSERT_TRUE(checker.waitUntil([&] { return fs::exists(dir / "held"); })) << checker.out();
    EXPECT_TRUE(contains(checker.out(), kInterrupted));
    checker.type("exit\n");
    ASSERT_TRUE(checker.waitUntil([&] { return contains(checker.out(), "Работа приложения завершена."); }))
        << checker.out();
    EXPECT_FALSE(contains(checker.out(), "Ввод завершен")) << "the interrupted read was taken for the end of input";
    checker.interrupt();
    EXPECT_EQ(checker.exitCode(), 130);
    EXPECT_FALSE(contains(checker.log(), kInterrupted)) << "the first interrupt's line never got into the log";
}

// A run started with SIGINT ignored (in the background of a shell script) is not interrupted by it.
TEST(Interrupt, ARunStartedWithTheInterruptIgnoredKeepsIgnoringIt) {
    TempDir dir("interrupt-ignored");
    Checker checker(dir.path(), {"--interactive"}, {}, true);
    ASSERT_TRUE(checker.waitUntil([&] { return contains(checker.out(), "Входной файл>") && checker.readsItsInput(); }));
    EXPECT_TRUE(checker.ignoresTheInterrupt());
    checker.interrupt();
    checker.type("exit\n");
    EXPECT_EQ(checker.exitCode(), 0);
    EXPECT_FALSE(contains(checker.out(), kInterrupted)) << checker.out();
}

}  // namespace

#endif
