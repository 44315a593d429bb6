// Under a limit of memory a folder run and the prompt check each report in the run's own process
// first, its lines held, and one that wants memory there again in a process of its own: they say what
// they say without a limit, the same console, log file, protocols and exit code, once times, process
// ids and durations are masked. A report whose process ends without telling its end fails, said once by
// the run, and the run goes on; one whose protocol was in place by then is the report's.
// The tests' shim has the run's own process want memory for a report of some 2 MB
// (kRunWantsMemoryForLargeReports), which a report's process apart has.

#include "gen-report/ReportGenerator.h"
#include "support/BuildPaths.h"
#include "support/Cores.h"
#include "support/HeldChecker.h"
#include "support/HoldingShimPreload.h"
#include "support/ProcessRun.h"
#include "support/ReportProcesses.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <time.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__) && !defined(MIRT_TEST_SANITIZED) && defined(MIRT_HOLDING_SHIM)

namespace fs = std::filesystem;
using mirt::testing::aReportCheckedApart;
using mirt::testing::fromCp1251;
using mirt::testing::HeldChecker;
using mirt::testing::kRunWantsMemoryForLargeReports;
using mirt::testing::namesIn;
using mirt::testing::runChecker;
using mirt::testing::slurp;
using mirt::testing::slurpOfAProcess;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

// A run of the checker: its arguments, and what is typed at its prompt.
struct Mode {
    const char* name;
    std::vector<std::string> args;
    std::string typed;
};

// A limit no check here comes near.
const std::vector<std::string> kGenerousLimit{"prlimit", "--data=4294967296", "--"};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Text with what differs from run to run masked: times and dates, process ids, durations, GUIDs and
// the numbers of kept threads.
std::string masked(std::string text) {
    static const std::regex patterns[] = {
        std::regex(R"(\d{4}-\d\d-\d\d[T ]\d\d:\d\d:\d\d(\.\d+)?([+-]\d\d:\d\d)?)"),
        std::regex(R"(\d\d:\d\d:\d\d)"),
        std::regex(R"(mirt-\d+)"),
        std::regex(R"(процесс \d+)"),
        std::regex(R"(Ms=\d+)"),
        std::regex(R"([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})"),
        // the kept thread a task of the debug logs' lines ran on, which a process of one report numbers
        // from its first
        std::regex(R"(\[thread-\d+\])"),
    };
    for (const auto& pattern : patterns) text = std::regex_replace(text, pattern, "#");
    return text;
}

// The first line where two texts differ, in each.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string x, y;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, x)), moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB) return "(none)";
        if (!moreA || !moreB || x != y)
            return "line " + std::to_string(line) + ":\n  expected: " + (moreA ? x : "(end)") +
                   "\n  actual:   " + (moreB ? y : "(end)");
    }
}

// What a run leaves: its console, its log, each file of the folder `out` and its exit code.
std::map<std::string, std::string> whatItLeaves(const TempDir& dir, const mirt::testing::ProcessResult& r) {
    std::map<std::string, std::string> left{{"exit code", std::to_string(r.exitCode)},
                                            {"console", masked(r.out)},
                                            {"errors", r.err},
                                            {"log", masked(fromCp1251(slurp(dir / "logs/mirt-checker.log")))}};
    for (const auto& entry : fs::recursive_directory_iterator(dir / "out"))
        left["out/" + fs::relative(entry.path(), dir / "out").string()] =
            entry.is_regular_file() ? masked(slurp(entry.path())) : "(folder)";
    return left;
}

// The folder the runs start from: reports that pass, one that fails its reading (its protocol says
// so), one whose protocol path is a folder (no protocol can be written there), one whose protocol
// path holds a report (refused in the report's check) and one whose protocol path leads to another
// report of the run (refused by the run); each large enough to want memory in the run under the shim.
void lay(const TempDir& dir, const std::string& report) {
    fs::remove_all(dir / "in");
    fs::remove_all(dir / "out");
    fs::remove_all(dir / "logs");
    writeFile(dir / "in/a.xml", report);
    writeFile(dir / "in/b.xml", report + "<");
    writeFile(dir / "in/c.xml", report);
    writeFile(dir / "in/d.xml", report);
    writeFile(dir / "in/e.xml", report);
    writeFile(dir / "in/f.xml", report);
    fs::create_directories(dir / "out/УПП_c.xml");
    writeFile(dir / "out/УПП_d.xml", slurp(mirt::testing::sourceDir() / "samples/valid.xml"));
    fs::create_symlink(dir / "in/a.xml", dir / "out/УПП_e.xml");
}

// Each way a run checks its reports under a limit says what a run without the limit says: without the
// shim's want of memory (`wanting` false), or with it, where the run has no process apart to be had and
// its own process fails those reports as it does without the limit. On one core.
TEST(ReportsApart, AFolderRunAndThePromptSayUnderALimitWhatTheySayWithout) {
    // where the lines of the rules' batches come in the order a run's one thread checks them
    const mirt::testing::OnOneCore oneCore(true);
    TempDir dir("reports-apart");
    const std::string report = aReportCheckedApart();
    const std::string shim = mirt::testing::holdingShimPreload();
    const Mode modes[] = {
        {"a folder run", {"--indir", "in", "--outdir", "out"}, ""},
        {"a folder run with the debug logs", {"--debug-logs", "--indir", "in", "--outdir", "out"}, ""},
        {"the prompt",
         {"--interactive"},
         "in/a.xml\nout/p-a.xml\nin/b.xml\nout/\nin/missing.xml\nin/c.xml\nout/УПП_c.xml\nin/d.xml\nout/\n"
         "in/f.xml\n\nexit\n"},
    };
    const struct {
        const char* name;
        std::vector<std::string> launcher;
        std::vector<std::string> env;
        bool wanting;  // the run's own process wants memory for the reports, with or without the limit
    } ways[] = {
        {"in the run's own process", kGenerousLimit, {shim}, false},
        {"apart", kGenerousLimit, {shim, kRunWantsMemoryForLargeReports}, false},
        {"with no process to be had",
         kGenerousLimit,
         {shim, kRunWantsMemoryForLargeReports, "MIRT_SHIM_PROCESSES=0"},
         true},
        // too few descriptors for a report's process beside the run's
        {"with twelve descriptors",
         {"prlimit", "--nofile=12", "--data=4294967296", "--"},
         {shim, kRunWantsMemoryForLargeReports},
         true},
    };
    const auto run = [&](const std::vector<std::string>& args, const std::string& typed, std::vector<std::string> env,
                         const std::vector<std::string>& launcher) {
        lay(dir, report);
        env.push_back("MIRT_LOG_DIR=" + (dir / "logs").string());
        return whatItLeaves(dir, runChecker(dir.path(), args, env, typed, 0, launcher));
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        const std::map<std::string, std::string> without[] = {
            run(mode.args, mode.typed, {}, {}),
            run(mode.args, mode.typed, {shim, kRunWantsMemoryForLargeReports}, {}),
        };
        EXPECT_TRUE(contains(without[0].at("console"), "Путь УПП указывает на отчёт ЕФС-1"))
            << without[0].at("console");
        EXPECT_FALSE(contains(without[0].at("console"), "недостаточно памяти")) << without[0].at("console");
        EXPECT_TRUE(contains(without[1].at("console"), "недостаточно памяти")) << without[1].at("console");
        for (const auto& way : ways) {
            SCOPED_TRACE(way.name);
            const auto& expected = without[way.wanting ? 1 : 0];
            auto under = run(mode.args, mode.typed, way.env, way.launcher);
            for (const auto& [what, text] : expected)
                EXPECT_TRUE(under[what] == text) << what << " differs:\n" << firstDifference(text, under[what]);
            EXPECT_EQ(under.size(), expected.size());
        }
    }
}

// An attempt that wants memory late in its check, its ids and lines taken (one allocation failed, at
// points from its first protocol's going into place back into its check), gives them back: the report
// checked apart, and the one after it, say with the debug logs what a run without the failure says,
// the ids of the reports and records included, the same protocols and exit code.
TEST(ReportsApart, AnAttemptThatWantsMemoryLateGivesBackItsIdsAndLines) {
    TempDir dir("reports-apart-late");
    const std::string sample = slurp(mirt::testing::sourceDir() / "samples/valid.xml");
    const std::string shim = mirt::testing::holdingShimPreload();
    const std::vector<std::string> args{"--debug-logs", "--indir", "in", "--outdir", "out"};
    const auto run = [&](std::vector<std::string> env) {
        fs::remove_all(dir / "out");
        fs::remove_all(dir / "logs");
        fs::create_directories(dir / "out");
        writeFile(dir / "in/a.xml", sample);
        writeFile(dir / "in/b.xml", sample);
        env.insert(env.end(), {shim, "MIRT_SHIM_THREADS=1", "MIRT_LOG_DIR=" + (dir / "logs").string()});
        return runChecker(dir.path(), args, env, "", 0, kGenerousLimit);
    };
    const auto clean = run({"MIRT_SHIM_COUNT_AT_RENAMES=" + (dir / "renames").string()});
    ASSERT_EQ(clean.exitCode, 0) << clean.out;
    const auto expected = whatItLeaves(dir, clean);
    ASSERT_TRUE(contains(expected.at("console"), "efs1Id=2")) << expected.at("console");
    std::istringstream renames(slurp(dir / "renames"));
    long placed = 0;
    ASSERT_TRUE(renames >> placed);
    for (const long before : {1L, 200L, 2000L}) {
        SCOPED_TRACE("one allocation failed " + std::to_string(before) + " before the first protocol is in place");
        const auto failed = run({"MIRT_SHIM_FAIL_ALLOCATION=" + std::to_string(placed - before)});
        auto under = whatItLeaves(dir, failed);
        for (const auto& [what, text] : expected)
            EXPECT_TRUE(under[what] == text) << what << " differs:\n" << firstDifference(text, under[what]);
    }
}

// The blocks each process of a run asked of mimalloc, by "run" and "apart", as the shim's
// MIRT_SHIM_COUNT_MIMALLOC wrote them into `file`.
std::map<std::string, std::vector<long>> blocksOf(const fs::path& file) {
    std::map<std::string, std::vector<long>> blocks;
    std::istringstream lines(slurp(file));
    std::string process;
    for (long count = 0; lines >> process >> count;) blocks[process].push_back(count);
    return blocks;
}

// Under a limit at which the run's own process has too little room for a report's check, the report
// is checked apart at once, with no attempt there: alone, in a folder run after a small report and at
// the prompt, it says what it says without the limit, in the same order (but for the cache's refresh,
// which the run's start has no room of a thread for there, said once), and the run's own process asks
// mimalloc for no block of its check. A report of 10 MB (5,000 persons), under 116 MiB of address
// space or 60 of data: between its floor apart (some 100 and 45) and what its check needs in the run's
// own process (some 132 and 75).
TEST(ReportsApart, AReportTheRunHasTooLittleRoomForIsCheckedApartAtOnce) {
    TempDir dir("apart-at-once");
    tools::genreport::Options o;
    o.persons = 5000;
    o.nsBase = MIRT_NS_BASE;
    const std::string report = tools::genreport::generate(o);
    const std::string sample = slurp(mirt::testing::sourceDir() / "samples/valid.xml");
    const Mode modes[] = {
        {"alone", {"--in", "in/b.xml", "--out", "out/"}, ""},
        {"a folder run", {"--indir", "in", "--outdir", "out"}, ""},
        {"the prompt", {"--interactive"}, "in/a.xml\nout/\nin/b.xml\nout/\nexit\n"},
    };
    const std::vector<std::string> limits[] = {{"prlimit", "--as=" + std::to_string(116 << 20), "--"},
                                               {"prlimit", "--data=" + std::to_string(60 << 20), "--"}};
    const std::string refresh = "Плановое обновление кэша не будет выполняться";
    // what a run leaves, the cache's refresh declined taken out
    const auto run = [&](const Mode& mode, const std::vector<std::string>& launcher, const fs::path& blocks) {
        fs::remove_all(dir / "in");
        fs::remove_all(dir / "out");
        fs::remove_all(dir / "logs");
        fs::remove(blocks);
        writeFile(dir / "in/a.xml", sample);
        writeFile(dir / "in/b.xml", report);
        fs::create_directories(dir / "out");
        auto left = whatItLeaves(
            dir, runChecker(dir.path(), mode.args,
                            {"MIRT_LOG_DIR=" + (dir / "logs").string(), mirt::testing::holdingShimPreload(),
                             "MIRT_SHIM_COUNT_MIMALLOC=" + blocks.string()},
                            mode.typed, 0, launcher));
        for (const char* text : {"console", "log"}) {
            std::string kept;
            std::istringstream lines(left[text]);
            for (std::string line; std::getline(lines, line);)
                if (!contains(line, refresh)) kept += line + "\n";
            left[std::string(text) + ": the refresh declined"] = std::to_string(countOf(left[text], refresh));
            left[text] = kept;
        }
        return left;
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        const auto without = run(mode, {}, dir / "blocks-without");
        EXPECT_TRUE(contains(without.at("console"), "УПП сохранен в файл: " + (dir / "out/УПП_b.xml").string()))
            << without.at("console");
        const auto here = blocksOf(dir / "blocks-without");
        ASSERT_EQ(here.count("apart"), 0u);
        ASSERT_EQ(here.at("run").size(), 1u);
        for (const auto& launcher : limits) {
            SCOPED_TRACE(launcher[1]);
            auto under = run(mode, launcher, dir / "blocks");
            EXPECT_EQ(under["console: the refresh declined"], "1");
            EXPECT_EQ(under["log: the refresh declined"], "1");
            for (const auto& [what, text] : without) {
                if (what.ends_with("the refresh declined")) continue;
                EXPECT_TRUE(under[what] == text) << what << " differs:\n" << firstDifference(text, under[what]);
            }
            EXPECT_EQ(under.size(), without.size());
            // the report's process, and in the run's own process the start and the small report alone
            const auto blocks = blocksOf(dir / "blocks");
            EXPECT_EQ(blocks.count("apart") ? blocks.at("apart").size() : 0u, 1u);
            ASSERT_EQ(blocks.count("run") ? blocks.at("run").size() : 0u, 1u);
            EXPECT_LT(blocks.at("run")[0] * 4, here.at("run")[0])
                << "the run's own process asked for " << blocks.at("run")[0] << " blocks, " << here.at("run")[0]
                << " where it checked the report";
        }
    }
}

// The folder `in` with a report checked apart at a.xml and the sample at each of `others`, and an
// empty folder `out`.
void layReports(const TempDir& dir, std::initializer_list<const char*> others = {}) {
    writeFile(dir / "in/a.xml", aReportCheckedApart());
    const std::string sample = slurp(mirt::testing::sourceDir() / "samples/valid.xml");
    for (const char* name : others) writeFile(dir / "in" / name, sample);
    fs::create_directories(dir / "out");
}

// The process of the report the checker is held in, once it is held there: none where it never is.
pid_t heldReport(HeldChecker& checker, const TempDir& dir) {
    if (!checker.waitUntil([&] { return fs::exists(dir / "held"); })) return 0;
    const auto reports = mirt::testing::processesOfTheRun(checker.pid());
    return reports.size() == 1 ? reports[0] : 0;
}

// A report's process ended while it writes its protocol, held there: a protocol in place before its end
// is the report's, said saved once and counted; one not in place fails the report, said once, whatever
// file is at its name (an earlier protocol there is no protocol of this report), and what the write left
// under a temporary name goes. In a folder run and at the prompt, each with a report after it.
TEST(ReportsApart, AReportWhoseProcessEndsInItsWriteIsWhatItsFileShows) {
    const struct {
        const char* name;
        std::vector<std::string> env;
        int signal;
        bool written;
        bool earlier = false;  // an earlier protocol at the name
        bool childrenIgnored = false;
        bool swapped = false;  // another file put at its temporary's name before the kill, which stays
    } cases[] = {
        {"killed once its protocol is in place", {"MIRT_SHIM_HOLD_FOLDER_FSYNC=1"}, SIGKILL, true},
        {"ended by SIGTERM once its protocol is in place", {"MIRT_SHIM_HOLD_FOLDER_FSYNC=1"}, SIGTERM, true},
        {"killed once its protocol is in place, over an earlier one",
         {"MIRT_SHIM_HOLD_FOLDER_FSYNC=1"},
         SIGKILL,
         true,
         true},
        {"killed once it has said its protocol saved, before its end", {"MIRT_SHIM_HOLD_FRAME=E"}, SIGKILL, true},
        {"killed as its unnamed protocol is written", {"MIRT_SHIM_HOLD_FSYNC=1"}, SIGKILL, false},
        {"killed as its unnamed protocol is written, an earlier one at its name",
         {"MIRT_SHIM_HOLD_FSYNC=1"},
         SIGKILL,
         false,
         true},
        {"killed, the run's caller ignoring SIGCHLD", {"MIRT_SHIM_HOLD_FSYNC=1"}, SIGKILL, false, false, true},
        {"killed as its protocol is written under a temporary name",
         {"MIRT_SHIM_NO_TMPFILE=1", "MIRT_SHIM_HOLD_FSYNC=1"},
         SIGKILL,
         false},
        {"killed as its protocol is written under a temporary name, another file put at that name",
         {"MIRT_SHIM_NO_TMPFILE=1", "MIRT_SHIM_HOLD_FSYNC=1"},
         SIGKILL,
         false,
         false,
         false,
         true},
    };
    const Mode modes[] = {
        {"a folder run", {"--indir", "in", "--outdir", "out"}, ""},
        {"the prompt", {"--interactive"}, "in/a.xml\nout/\nin/b.xml\nout/\nexit\n"},
    };
    const std::string earlier = "<earlier/>\n";
    for (const auto& mode : modes)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mode.name) + ": " + c.name);
            TempDir dir("report-process-ended");
            layReports(dir, {"b.xml"});
            if (c.earlier) writeFile(dir / "out/УПП_a.xml", earlier);
            std::vector<std::string> env = c.env;
            env.push_back("MIRT_SHIM_HELD=held");
            env.push_back(kRunWantsMemoryForLargeReports);
            HeldChecker checker(dir.path(), mode.args, env, false, true, [&] {
                if (c.childrenIgnored) ::signal(SIGCHLD, SIG_IGN);
            });
            checker.type(mode.typed);
            const pid_t report = heldReport(checker, dir);
            ASSERT_NE(report, 0) << checker.out();
            std::string temporary;
            if (c.swapped) {
                for (const std::string& name : namesIn(dir / "out"))
                    if (name.ends_with(".mirt-tmp")) temporary = name;
                ASSERT_FALSE(temporary.empty()) << "no temporary name";
                writeFile(dir / "other", "<other/>\n");
                fs::rename(dir / "other", dir / "out" / temporary);
            }
            ::kill(report, c.signal);
            const int exitCode = checker.exitCode();
            const std::string out = checker.out();
            const std::string saved = "УПП сохранен в файл: " + (dir / "out/УПП_a.xml").string();
            EXPECT_EQ(countOf(out, saved), c.written ? 1u : 0u) << out;
            std::vector<std::string> names = c.written || c.earlier ? std::vector<std::string>{"УПП_a.xml", "УПП_b.xml"}
                                                                    : std::vector<std::string>{"УПП_b.xml"};
            if (c.swapped) {
                names.insert(names.begin(), temporary);
                EXPECT_EQ(slurp(dir / "out" / temporary), "<other/>\n");
            }
            EXPECT_EQ(namesIn(dir / "out"), names);
            if (c.written) {
                EXPECT_TRUE(slurp(dir / "out/УПП_a.xml").ends_with("</ЭДКДЛ>\n"));
            } else if (c.earlier) {
                EXPECT_EQ(slurp(dir / "out/УПП_a.xml"), earlier);
            }
            if (mode.typed.empty()) {
                EXPECT_EQ(exitCode, c.written ? 0 : 2) << out;
                EXPECT_TRUE(contains(
                    out, c.written ? "Всего: 2, успешно: 2, с ошибками: 0" : "Всего: 2, успешно: 1, с ошибками: 1"))
                    << out;
            } else {
                EXPECT_EQ(exitCode, 0) << out;
            }
            EXPECT_EQ(countOf(out, "Ошибка обработки файла: " + (dir / "in/a.xml").string() +
                                       ": процесс проверки отчёта завершён сигналом"),
                      c.written ? 0u : 1u)
                << out;
            EXPECT_EQ(countOf(out, "Ошибка обработки файла"), c.written ? 0u : 1u) << out;
        }
}

// A report's process ended at each message it sends its run and as it writes, its protocol going into
// folders its write makes (-o out/new1/new2/), alone and at the prompt: its protocol is said saved once
// where it is in place, whatever message came last (the saved line's word held back too), else the
// report fails, said once, and the folders its write made are gone again, as where a write fails in the
// run's own process.
TEST(ReportsApart, AReportsProcessEndedAtAnyMomentSaysSavedOnceAndLeavesNoFolderItMade) {
    const struct {
        const char* name;
        std::vector<std::string> env;
        bool written;
    } cases[] = {
        {"as it sends its first line", {"MIRT_SHIM_HOLD_FRAME=L"}, false},
        {"as it tells the first folder its write makes", {"MIRT_SHIM_HOLD_FRAME=F"}, false},
        {"as it tells the file its write makes, the folders made", {"MIRT_SHIM_HOLD_FRAME=T"}, false},
        {"as it writes its unnamed protocol", {"MIRT_SHIM_HOLD_FSYNC=1"}, false},
        {"as it writes its protocol under a temporary name", {"MIRT_SHIM_NO_TMPFILE=1", "MIRT_SHIM_HOLD_FSYNC=1"}, false},
        {"once its protocol is in place", {"MIRT_SHIM_HOLD_FOLDER_FSYNC=1"}, true},
        {"as it tells its saved line", {"MIRT_SHIM_HOLD_FRAME=D"}, true},
        {"as it tells its end", {"MIRT_SHIM_HOLD_FRAME=E"}, true},
    };
    const Mode modes[] = {
        {"alone", {"--in", "in/a.xml", "--out", "out/new1/new2/"}, ""},
        {"the prompt", {"--interactive"}, "in/a.xml\nout/new1/new2/\nexit\n"},
    };
    for (const auto& mode : modes)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mode.name) + ": killed " + c.name);
            TempDir dir("report-process-ends");
            layReports(dir);
            std::vector<std::string> env = c.env;
            env.push_back("MIRT_SHIM_HELD=held");
            env.push_back(kRunWantsMemoryForLargeReports);
            HeldChecker checker(dir.path(), mode.args, env, false, true);
            checker.type(mode.typed);
            const pid_t report = heldReport(checker, dir);
            ASSERT_NE(report, 0) << checker.out();
            ::kill(report, SIGKILL);
            const int exitCode = checker.exitCode();
            const std::string out = checker.out();
            const std::string protocol = (dir / "out/new1/new2/УПП_a.xml").string();
            EXPECT_EQ(countOf(out, "УПП сохранен в файл: " + protocol), c.written ? 1u : 0u) << out;
            EXPECT_EQ(countOf(out, "Ошибка обработки файла: " + (dir / "in/a.xml").string() +
                                       ": процесс проверки отчёта завершён сигналом 9"),
                      c.written ? 0u : 1u)
                << out;
            EXPECT_EQ(countOf(out, "Ошибка обработки файла"), c.written ? 0u : 1u) << out;
            EXPECT_EQ(exitCode, c.written || !mode.typed.empty() ? 0 : 2) << out;
            if (c.written) {
                EXPECT_EQ(namesIn(dir / "out/new1/new2"), std::vector<std::string>{"УПП_a.xml"});
                EXPECT_TRUE(slurp(protocol).ends_with("</ЭДКДЛ>\n"));
            } else {
                EXPECT_TRUE(namesIn(dir / "out").empty()) << "left: " << namesIn(dir / "out").front();
            }
        }
}

// A report replaced or removed at its path once its attempt in the run's own process has read it is
// checked apart as that attempt read it, as a run without the limit checks it: the report's process
// reads the file the run holds, not the path again. The attempt wants memory for a report as large as
// this one; what comes to its path meanwhile is another report, which fails its schema, or nothing.
TEST(ReportsApart, AReportCheckedApartIsTheFileTheAttemptRead) {
    const Mode modes[] = {
        {"alone", {"--in", "in/a.xml", "--out", "out/"}, ""},
        {"a folder run", {"--indir", "in", "--outdir", "out"}, ""},
        {"the prompt", {"--interactive"}, "in/a.xml\nout/\nexit\n"},
    };
    for (const bool removed : {false, true})
        for (const auto& mode : modes) {
            SCOPED_TRACE(std::string(mode.name) + (removed ? ": removed" : ": replaced"));
            TempDir dir("report-apart-read");
            layReports(dir);
            writeFile(dir / "other.xml", aReportCheckedApart() + "<");
            // held as the report's process asks for its task, once the attempt has read the report
            HeldChecker checker(dir.path(), mode.args,
                                {"MIRT_SHIM_HOLD_FRAME=R", "MIRT_SHIM_HELD=held", "MIRT_SHIM_RELEASE=release",
                                 kRunWantsMemoryForLargeReports},
                                false, true);
            checker.type(mode.typed);
            ASSERT_TRUE(checker.waitUntil([&] { return fs::exists(dir / "held"); })) << checker.out();
            if (removed)
                fs::remove(dir / "in/a.xml");
            else
                fs::rename(dir / "other.xml", dir / "in/a.xml");
            writeFile(dir / "release", "");
            EXPECT_EQ(checker.exitCode(), 0) << checker.out();
            EXPECT_TRUE(contains(checker.out(), "УПП сохранен в файл: " + (dir / "out/УПП_a.xml").string()))
                << checker.out();
            EXPECT_TRUE(contains(slurp(dir / "out/УПП_a.xml"), "Документ принят")) << slurp(dir / "out/УПП_a.xml");
        }
}

// The lines of /proc/PID/limits but that of processor time, which a run hands down as what is left of it.
std::string limitsOf(pid_t pid) {
    std::string kept;
    std::istringstream lines(slurpOfAProcess("/proc/" + std::to_string(pid) + "/limits"));
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("Max cpu time")) kept += line + "\n";
    return kept;
}

// The soft and hard limits of processor time of /proc/PID/limits, as it writes them.
std::string cpuLimitOf(pid_t pid) {
    std::istringstream lines(slurpOfAProcess("/proc/" + std::to_string(pid) + "/limits"));
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("Max cpu time")) {
            std::istringstream fields(line.substr(std::string_view("Max cpu time").size()));
            std::string soft, hard;
            fields >> soft >> hard;
            return soft + " " + hard;
        }
    return {};
}

// Whether `signal` is in the mask of /proc/PID/status's line `field` (SigBlk, SigIgn).
bool inMask(pid_t pid, const std::string& field, int signal) {
    const std::string status = slurpOfAProcess("/proc/" + std::to_string(pid) + "/status");
    const std::size_t at = status.find(field + ":");
    return at != std::string::npos &&
           (std::stoull(status.substr(at + field.size() + 1), nullptr, 16) >> (signal - 1) & 1) != 0;
}

// A report's process has what the run was handed: its limits (none raised; of processor time what is
// left, in whole seconds up), its signal mask (a blocked SIGINT stays blocked, so the terminal's Ctrl+C
// fails no report), the signals it ignores, and no descriptor of the run's beyond its channel and
// folder. At the prompt, whose reports have no folder handed down, and in a folder run. The caller has
// taken 1.2 s of a limit of 3 s of processor time: the report's process may take the 2 left, rounded up.
TEST(ReportsApart, AReportsProcessHasWhatTheRunWasHanded) {
    const Mode modes[] = {
        {"a folder run", {"--indir", "in", "--outdir", "out"}, ""},
        {"the prompt", {"--interactive"}, "in/a.xml\nout/\nexit\n"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        TempDir dir("report-process-handed");
        layReports(dir);
        const std::string marker = (dir / "marker").string();
        writeFile(marker, "");
        HeldChecker checker(dir.path(), mode.args,
                            {"MIRT_SHIM_HOLD_FSYNC=1", "MIRT_SHIM_HELD=held", "MIRT_SHIM_RELEASE=release",
                             kRunWantsMemoryForLargeReports},
                            false, true, [&] {
                                sigset_t blocked;
                                sigemptyset(&blocked);
                                sigaddset(&blocked, SIGINT);
                                ::sigprocmask(SIG_BLOCK, &blocked, nullptr);
                                ::signal(SIGCHLD, SIG_IGN);
                                // a descriptor the caller leaves open, at the folder's place and past it
                                const int fd = ::open(marker.c_str(), O_RDONLY);
                                ::dup2(fd, 4);
                                ::dup2(fd, 9);
                                const struct rlimit seconds { 3, 3 };
                                ::setrlimit(RLIMIT_CPU, &seconds);
                                timespec used{};
                                for (volatile long spun = 0;
                                     ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) == 0 &&
                                     used.tv_sec * 1'000'000'000L + used.tv_nsec < 1'200'000'000L;)
                                    spun = spun + 1;
                            });
        checker.type(mode.typed);
        const pid_t report = heldReport(checker, dir);
        ASSERT_NE(report, 0) << checker.out();
        EXPECT_EQ(limitsOf(report), limitsOf(checker.pid()));
        EXPECT_EQ(cpuLimitOf(report), "2 2");
        EXPECT_TRUE(inMask(report, "SigBlk", SIGINT));
        EXPECT_TRUE(inMask(report, "SigIgn", SIGCHLD));
        std::error_code listed;
        for (fs::directory_iterator entry("/proc/" + std::to_string(report) + "/fd", listed), end;
             !listed && entry != end; entry.increment(listed)) {
            std::error_code unread;
            EXPECT_NE(fs::read_symlink(entry->path(), unread).string(), marker) << entry->path();
        }
        // the terminal's Ctrl+C, which the caller blocked
        ::kill(report, SIGINT);
        writeFile(dir / "release", "");
        EXPECT_EQ(checker.exitCode(), 0) << checker.out();
        EXPECT_TRUE(contains(checker.out(), "УПП сохранен в файл: " + (dir / "out/УПП_a.xml").string()))
            << checker.out();
    }
}

// Under a limit a report's process apart takes its blocks from the C library's heap, which grows by
// pages, never from mimalloc, whose segments would take 32 MiB of the limit at once; the run's own
// process, not marked, takes them from mimalloc under the same limit.
TEST(ReportsApart, AReportsProcessTakesItsBlocksFromTheCLibrarysHeap) {
    TempDir dir("report-process-heap");
    layReports(dir);
    const auto r = runChecker(dir.path(), {"--indir", "in", "--outdir", "out"},
                              {"MIRT_LOG_DIR=" + (dir / "logs").string(), mirt::testing::holdingShimPreload(),
                               kRunWantsMemoryForLargeReports, "MIRT_SHIM_COUNT_MIMALLOC=" + (dir / "blocks").string()},
                              "", 0, kGenerousLimit);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(contains(r.out, "УПП сохранен в файл: " + (dir / "out/УПП_a.xml").string())) << r.out;
    auto blocks = blocksOf(dir / "blocks");
    EXPECT_EQ(blocks["apart"], std::vector<long>{0});
    ASSERT_EQ(blocks["run"].size(), 1u);
    EXPECT_GT(blocks["run"][0], 1000);
}

// An interrupt of the run ends its report's process as one, running or stopped (Ctrl+Z, or a debugger):
// the process removes the temporary file of the protocol it writes and ends, and so does the run, with
// nothing left: it says the interrupt once and goes on with no report after it, nor says the report's
// process's end.
TEST(ReportsApart, AnInterruptEndsAReportsProcessAsOneRunningOrStopped) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "running");
        TempDir dir("report-process-interrupted");
        layReports(dir, {"b.xml"});
        HeldChecker checker(
            dir.path(), {"--indir", "in", "--outdir", "out"},
            {"MIRT_SHIM_NO_TMPFILE=1", "MIRT_SHIM_HOLD_FSYNC=1", "MIRT_SHIM_HELD=held", kRunWantsMemoryForLargeReports},
            false, true);
        const pid_t report = heldReport(checker, dir);
        ASSERT_NE(report, 0) << checker.out();
        EXPECT_EQ(namesIn(dir / "out").size(), 1u) << "no temporary file in the write";
        if (stopped) ::kill(report, SIGSTOP);
        checker.interrupt();
        EXPECT_EQ(checker.exitCode(), 130) << checker.out();
        EXPECT_TRUE(namesIn(dir / "out").empty());
        EXPECT_TRUE(mirt::testing::processesOfTheRun(checker.pid()).empty());
        const std::string out = checker.out();
        EXPECT_EQ(countOf(out, "Работа приложения прервана (Ctrl+C)."), 1u) << out;
        EXPECT_FALSE(contains(out, "Ошибка обработки файла")) << out;
        EXPECT_FALSE(contains(out, "Запуск offline-обработки EFS-1: " + (dir / "in/b.xml").string())) << out;
    }
}

// Each report's process is waited for as it ends: none is left to the run's end, ended or not, and the
// run's caller counts their processor time. The run held as it logs the start of the second of two
// reports apart: the first's process is gone, not a zombie of the run.
TEST(ReportsApart, EachReportsProcessIsWaitedForAsItEnds) {
    TempDir dir("report-processes-waited");
    writeFile(dir / "in/a.xml", aReportCheckedApart());
    writeFile(dir / "in/b.xml", aReportCheckedApart(2));
    fs::create_directories(dir / "out");
    HeldChecker checker(dir.path(), {"--indir", "in", "--outdir", "out"},
                        {"MIRT_SHIM_HOLD_LOG=" + (dir / "in/b.xml").string(), "MIRT_SHIM_HELD=held",
                         "MIRT_SHIM_RELEASE=release", kRunWantsMemoryForLargeReports},
                        false, true);
    ASSERT_TRUE(checker.waitUntil([&] { return fs::exists(dir / "held"); })) << checker.out();
    EXPECT_TRUE(mirt::testing::processesOfTheRun(checker.pid()).empty());
    EXPECT_TRUE(contains(checker.out(), "УПП сохранен в файл: " + (dir / "out/УПП_a.xml").string())) << checker.out();
    writeFile(dir / "release", "");
    EXPECT_EQ(checker.exitCode(), 0) << checker.out();
}

// A report's process that dies once its protocol is in place, the earlier protocol its write took out
// of the name still at the temporary's (its removal failed): the run says the protocol saved and what
// lies there, once, for the next write into the folder to take.
TEST(ReportsApart, WhatADeadReportsProcessLeftAtATemporaryNameIsSaid) {
    TempDir dir("report-process-left");
    layReports(dir);
    writeFile(dir / "out/УПП_a.xml", "<earlier/>\n");
    HeldChecker checker(dir.path(), {"--indir", "in", "--outdir", "out"},
                        {"MIRT_SHIM_FAIL_UNLINK=5", "MIRT_SHIM_HOLD_FOLDER_FSYNC=1", "MIRT_SHIM_HELD=held",
                         kRunWantsMemoryForLargeReports},
                        false, true);
    const pid_t report = heldReport(checker, dir);
    ASSERT_NE(report, 0) << checker.out();
    std::string temporary;
    for (const std::string& name : namesIn(dir / "out"))
        if (name.ends_with(".mirt-tmp")) temporary = name;
    ASSERT_FALSE(temporary.empty()) << "nothing at a temporary name: " << checker.out();
    ::kill(report, SIGKILL);
    EXPECT_EQ(checker.exitCode(), 0) << checker.out();
    const std::string out = checker.out();
    EXPECT_EQ(countOf(out, "УПП сохранен в файл: " + (dir / "out/УПП_a.xml").string()), 1u) << out;
    EXPECT_EQ(countOf(out, "Прежний файл на пути УПП не удалось удалить (процесс проверки отчёта завершён сигналом "
                           "9 (SIGKILL)), он оставлен под именем: " +
                               (dir / "out" / temporary).string()),
              1u)
        << out;
    EXPECT_EQ(slurp(dir / "out" / temporary), "<earlier/>\n");
}

// A process of a report ends with the run, whatever ends the run: killed while it writes, it writes
// nothing after.
TEST(ReportsApart, AReportsProcessEndsWithTheRun) {
    TempDir dir("report-process-orphaned");
    layReports(dir);
    HeldChecker checker(
        dir.path(), {"--indir", "in", "--outdir", "out"},
        {"MIRT_SHIM_HOLD_FSYNC=1", "MIRT_SHIM_HELD=held", "MIRT_SHIM_RELEASE=release", kRunWantsMemoryForLargeReports},
        false, true);
    const pid_t report = heldReport(checker, dir);
    ASSERT_NE(report, 0) << checker.out();
    ::kill(checker.pid(), SIGKILL);
    EXPECT_EQ(checker.exitCode(), -1);
    // ended, reaped or not by whoever inherits it: a process gone meanwhile has no status to read
    const auto runs = [&] {
        const std::string status = slurpOfAProcess("/proc/" + std::to_string(report) + "/status");
        return !status.empty() && status.find("State:\tZ") == std::string::npos;
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(mirt::testing::kHangSeconds);
    while (runs() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_FALSE(runs()) << "the report's process outlived its run";
    writeFile(dir / "release", "");
    EXPECT_TRUE(namesIn(dir / "out").empty());
}

// A folder run writes its protocols into the folder it found, held open, whatever comes to its path
// since (a link to another folder), and clears that folder of what killed runs left once: a leftover
// put there after the first protocol stays to the end. In the run's process, and apart, where the
// folder and the folders cleared go down to each report's process and back.
TEST(ReportsApart, AFolderRunWritesIntoTheFolderItHoldsAndClearsItOnce) {
    for (const bool apart : {false, true}) {
        SCOPED_TRACE(apart ? "apart" : "in the run's process");
        TempDir dir("report-processes-folder");
        for (const char* name : {"a.xml", "b.xml", "c.xml"}) writeFile(dir / "in" / name, aReportCheckedApart());
        fs::create_directories(dir / "out");
        fs::create_directories(dir / "elsewhere");
        std::vector<std::string> env{"MIRT_SHIM_HOLD_FOLDER_FSYNC=1", "MIRT_SHIM_HELD=held",
                                     "MIRT_SHIM_RELEASE=release"};
        if (apart) env.push_back(kRunWantsMemoryForLargeReports);
        HeldChecker checker(dir.path(), {"--indir", "in", "--outdir", "out"}, env, false, true);
        ASSERT_TRUE(checker.waitUntil([&] { return fs::exists(dir / "held"); })) << checker.out();
        EXPECT_EQ(mirt::testing::processesOfTheRun(checker.pid()).size(), apart ? 1u : 0u);
        fs::rename(dir / "out", dir / "moved");
        fs::create_directory_symlink("elsewhere", dir / "out");
        const fs::path left = dir / "moved/.УПП_z.xml.1-1.mirt-tmp";
        writeFile(left, "<");
        fs::last_write_time(left, fs::last_write_time(left) - std::chrono::minutes(2));
        writeFile(dir / "release", "");
        EXPECT_EQ(checker.exitCode(), 0) << checker.out();
        EXPECT_EQ(namesIn(dir / "moved"),
                  (std::vector<std::string>{".УПП_z.xml.1-1.mirt-tmp", "УПП_a.xml", "УПП_b.xml", "УПП_c.xml"}));
        EXPECT_TRUE(namesIn(dir / "elsewhere").empty());
    }
}

// A limit of processor time bounds the run whole, its reports' processes with it: each is given what
// is left, and the run ends as the system ends a process at its limit (by SIGKILL, at one second soft
// and hard). The caller has taken all but 50 ms of it before the run starts; the report takes some
// 150 ms: its process, given what is left, ends before its protocol, where a second of its own would
// have let it write one.
TEST(ReportsApart, ALimitOfProcessorTimeBoundsTheRunWithItsReports) {
    TempDir dir("report-processes-cpu");
    tools::genreport::Options o;
    o.persons = 3000;
    o.nsBase = MIRT_NS_BASE;
    writeFile(dir / "in/report.xml", tools::genreport::generate(o));
    fs::create_directories(dir / "out");
    HeldChecker checker(dir.path(), {"--indir", "in", "--outdir", "out"}, {kRunWantsMemoryForLargeReports}, false, true,
                        [] {
                            const struct rlimit second { 1, 1 };
                            ::setrlimit(RLIMIT_CPU, &second);
                            timespec used{};
                            for (volatile long spun = 0; ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) == 0 &&
                                                         used.tv_nsec < 950'000'000 && used.tv_sec == 0;)
                                spun = spun + 1;
                        });
    EXPECT_EQ(checker.exitCode(), -1) << checker.out();
    EXPECT_TRUE(namesIn(dir / "out").empty());
}

// A limit of processor time bounds the run whole after a report's process too: the run goes on with what
// the limit leaves once that process's time is counted, so that a folder run of a report checked apart
// and many small ones, all beyond a limit of one second, ends where the same run without the memory
// limit ends (by SIGKILL, its time and its children's within a tick more than the second).
TEST(ReportsApart, ALimitOfProcessorTimeBoundsTheRunAfterAReportsProcess) {
    TempDir dir("report-processes-cpu-after");
    writeFile(dir / "in/a.xml", aReportCheckedApart());
    const std::string sample = slurp(mirt::testing::sourceDir() / "samples/valid.xml");
    for (int i = 0; i < 1500; ++i) writeFile(dir / "in" / ("r" + std::to_string(1000 + i) + ".xml"), sample);
    fs::create_directories(dir / "out");
    struct rusage before {};
    ::getrusage(RUSAGE_CHILDREN, &before);
    HeldChecker checker(dir.path(), {"--indir", "in", "--outdir", "out"}, {kRunWantsMemoryForLargeReports}, false, true,
                        [] {
                            const struct rlimit second { 1, 1 };
                            ::setrlimit(RLIMIT_CPU, &second);
                        });
    EXPECT_EQ(checker.exitCode(), -1) << checker.out();
    struct rusage after {};
    ::getrusage(RUSAGE_CHILDREN, &after);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    const double used = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) -
                        seconds(before.ru_stime);
    EXPECT_LT(used, 1.1) << "the run and its reports' processes took " << used << " s of a limit of 1 s";
    EXPECT_TRUE(fs::exists(dir / "out/УПП_a.xml")) << checker.out();
}

// Where the system gives a report no process apart (here none of 40 in turn), each is checked in the
// run's own process again, each said alike: a failed start leaves no descriptor behind, under a limit of
// 64 of them, and a small report after them is written as it is without the limit.
TEST(ReportsApart, ReportsGivenNoProcessAreCheckedHereEachAlike) {
    TempDir dir("report-processes-refused");
    const std::string report = aReportCheckedApart();
    for (int i = 0; i < 40; ++i) writeFile(dir / "in" / ("r" + std::to_string(100 + i) + ".xml"), report);
    writeFile(dir / "in/z.xml", slurp(mirt::testing::sourceDir() / "samples/valid.xml"));
    fs::create_directories(dir / "out");
    const auto r = runChecker(dir.path(), {"--indir", "in", "--outdir", "out"},
                              {"MIRT_LOG_DIR=" + (dir / "logs").string(), mirt::testing::holdingShimPreload(),
                               kRunWantsMemoryForLargeReports, "MIRT_SHIM_PROCESSES=0"},
                              "", 0, {"prlimit", "--nofile=64", "--data=4294967296", "--"});
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_EQ(countOf(r.out, ": недостаточно памяти"), 40u) << r.out;
    EXPECT_TRUE(contains(r.out, "Всего: 41, успешно: 1, с ошибками: 40")) << r.out;
    EXPECT_EQ(namesIn(dir / "out"), std::vector<std::string>{"УПП_z.xml"});
}

#endif

}  // namespace
