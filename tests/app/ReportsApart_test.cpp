// Under a limit of memory a folder run and the prompt check each report in a process of its own, and
// say what they say without one, where the reports are checked in the run's process: the same console,
// log file, protocols and exit code, once times, process ids and durations are masked. A report whose
// process ends without telling its end (killed) fails, said once by the run, and the run goes on.

#include "gen-report/ReportGenerator.h"
#include "support/BuildPaths.h"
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

#if defined(__linux__) && !defined(MIRT_TEST_SANITIZED)

namespace fs = std::filesystem;
using mirt::testing::fromCp1251;
using mirt::testing::runChecker;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

// A limit no check here comes near, which makes the run check its reports apart.
const std::vector<std::string> kGenerousLimit{"prlimit", "--data=4294967296", "--"};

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
// path holds a report (refused in the report's process) and one whose protocol path leads to another
// report of the run (refused by the run).
void lay(const TempDir& dir) {
    fs::remove_all(dir / "in");
    fs::remove_all(dir / "out");
    fs::remove_all(dir / "logs");
    const std::string sample = slurp(mirt::testing::sourceDir() / "samples/valid.xml");
    writeFile(dir / "in/a.xml", sample);
    writeFile(dir / "in/b.xml", slurp(mirt::testing::sourceDir() / "samples/rejected-not-well-formed.xml"));
    writeFile(dir / "in/c.xml", sample);
    writeFile(dir / "in/d.xml", sample);
    writeFile(dir / "in/e.xml", sample);
    writeFile(dir / "in/f.xml", sample);
    fs::create_directories(dir / "out/УПП_c.xml");
    writeFile(dir / "out/УПП_d.xml", sample);
    fs::create_symlink(dir / "in/a.xml", dir / "out/УПП_e.xml");
}

// How a run checks its reports apart: under the limit, or with no process of its own to be had for
// some of them (each of those checked in the run's process then), all said alike.
struct Apart {
    const char* name;
    std::vector<std::string> launcher;
    std::vector<std::string> env;
};

std::vector<Apart> waysApart() {
    std::vector<Apart> ways{
        {"apart", kGenerousLimit, {}},
        // too few descriptors for a report's process beside the run's
        {"with twelve descriptors", {"prlimit", "--nofile=12", "--data=4294967296", "--"}, {}},
    };
#ifdef MIRT_HOLDING_SHIM
    const std::string shim = mirt::testing::holdingShimPreload();
    // no server of the reports can be started, or it can fork the process of one report alone
    ways.push_back({"no process to be had", kGenerousLimit, {shim, "MIRT_SHIM_PROCESSES=0"}});
    ways.push_back({"one process forked", kGenerousLimit, {shim, "MIRT_SHIM_PROCESSES=1"}});
#endif
    return ways;
}

TEST(ReportsApart, AFolderRunAndThePromptSayApartWhatTheySayInTheRunsProcess) {
    TempDir dir("reports-apart");
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string typed;
        const char* exitCode;
    } cases[] = {
        {"a folder run", {"--indir", "in", "--outdir", "out"}, "", "2"},
        {"a folder run with the debug logs", {"--debug-logs", "--indir", "in", "--outdir", "out"}, "", "2"},
        {"the prompt",
         {"--interactive"},
         "in/a.xml\nout/p-a.xml\nin/b.xml\nout/\nin/missing.xml\nin/c.xml\nout/УПП_c.xml\nin/d.xml\nout/\n"
         "in/f.xml\n\nexit\n",
         "0"},
    };
    const auto run = [&](const std::vector<std::string>& args, const std::string& typed, std::vector<std::string> env,
                         const std::vector<std::string>& launcher) {
        lay(dir);
        env.push_back("MIRT_LOG_DIR=" + (dir / "logs").string());
        return whatItLeaves(dir, runChecker(dir.path(), args, env, typed, 0, launcher));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto inProcess = run(c.args, c.typed, {}, {});
        EXPECT_EQ(inProcess.at("exit code"), c.exitCode);
        EXPECT_NE(inProcess.at("console").find("Путь УПП указывает на отчёт ЕФС-1"), std::string::npos)
            << inProcess.at("console");
        for (const Apart& way : waysApart()) {
            SCOPED_TRACE(way.name);
            auto apart = run(c.args, c.typed, way.env, way.launcher);
            for (const auto& [what, text] : inProcess)
                EXPECT_TRUE(apart[what] == text) << what << " differs:\n" << apart[what].substr(0, 4000);
            EXPECT_EQ(apart.size(), inProcess.size());
        }
    }
}

// The pid of a process of the checker `parent` started for a report, once there is one: none where
// none comes in time.
pid_t reportProcessOf(pid_t parent, std::chrono::steady_clock::time_point until) {
    while (std::chrono::steady_clock::now() < until) {
        if (const auto found = mirt::testing::processesOfTheRun(parent, "report"); !found.empty()) return found[0];
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return 0;
}

TEST(ReportsApart, AReportWhoseProcessEndsUnsaidFailsSaidOnceAndTheRunGoesOn) {
    TempDir dir("report-process-killed");
    tools::genreport::Options o;
    o.persons = 8000;
    o.nsBase = MIRT_NS_BASE;
    writeFile(dir / "in/a.xml", tools::genreport::generate(o));
    writeFile(dir / "in/b.xml", slurp(mirt::testing::sourceDir() / "samples/valid.xml"));
    fs::create_directories(dir / "out");
    const std::string log = (dir / "logs").string(), said = (dir / "said.txt").string();
    const pid_t checker = ::fork();
    if (checker == 0) {
        ::dup2(::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        ::setenv("MIRT_LOG_DIR", log.c_str(), 1);
        const std::string in = (dir / "in").string(), out = (dir / "out").string();
        ::execlp("prlimit", "prlimit", "--data=4294967296", "--", MIRT_CHECKER_BINARY, "--indir", in.c_str(),
                 "--outdir", out.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(checker, 0);
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(mirt::testing::timeBound(60)));
    // prlimit runs the checker in its own process
    const pid_t child = reportProcessOf(checker, until);
    if (child) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(checker, &status, 0);
    ASSERT_NE(child, 0) << "no process of a report seen";
    const std::string text = slurp(said);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << text;
    const std::string failure = "ERROR - Ошибка обработки файла: " + (dir / "in/a.xml").string() +
                                ": процесс проверки отчёта завершён сигналом 9 (SIGKILL)\n";
    EXPECT_NE(text.find(failure), std::string::npos) << text;
    EXPECT_EQ(text.find("Ошибка обработки файла"), text.rfind("Ошибка обработки файла")) << text;
    EXPECT_NE(text.find("Batch-обработка завершена. Всего: 2, успешно: 1, с ошибками: 1"), std::string::npos) << text;
    EXPECT_EQ(mirt::testing::namesIn(dir / "out"), std::vector<std::string>{"УПП_b.xml"});
}

#ifdef MIRT_HOLDING_SHIM

using mirt::testing::HeldChecker;
using mirt::testing::namesIn;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The sample in the folder `in` under each of `names`, and an empty folder `out`.
void laySample(const TempDir& dir, std::initializer_list<const char*> names = {"a.xml"}) {
    const std::string sample = slurp(mirt::testing::sourceDir() / "samples/valid.xml");
    for (const char* name : names) writeFile(dir / "in" / name, sample);
    fs::create_directories(dir / "out");
}

// The process of the report the checker is held in, once it is held there: none where it never is.
pid_t heldReport(HeldChecker& checker, const TempDir& dir) {
    if (!checker.waitUntil([&] { return fs::exists(dir / "held"); })) return 0;
    const auto reports = mirt::testing::processesOfTheRun(checker.pid(), "report");
    return reports.size() == 1 ? reports[0] : 0;
}

// A report's process ended while it writes its protocol, held there: a protocol in place before its end
// is the report's, said saved and counted; one not in place fails the report, and what the write left
// under a temporary name goes. In a folder run and at the prompt, each with a report after it.
TEST(ReportsApart, AReportWhoseProcessEndsInItsWriteIsWhatItsFileShows) {
    const struct {
        const char* name;
        std::vector<std::string> env;
        int signal;
        bool written;
        bool childrenIgnored = false;
    } cases[] = {
        {"killed once its protocol is in place", {"MIRT_SHIM_HOLD_FOLDER_FSYNC=1"}, SIGKILL, true},
        {"ended by SIGTERM once its protocol is in place", {"MIRT_SHIM_HOLD_FOLDER_FSYNC=1"}, SIGTERM, true},
        {"killed as its unnamed protocol is written", {"MIRT_SHIM_HOLD_FSYNC=1"}, SIGKILL, false},
        {"killed, the run's caller ignoring SIGCHLD", {"MIRT_SHIM_HOLD_FSYNC=1"}, SIGKILL, false, true},
        {"killed as its protocol is written under a temporary name",
         {"MIRT_SHIM_NO_TMPFILE=1", "MIRT_SHIM_HOLD_FSYNC=1"},
         SIGKILL,
         false},
    };
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string typed;
    } modes[] = {
        {"a folder run", {"--indir", "in", "--outdir", "out"}, ""},
        {"the prompt", {"--interactive"}, "in/a.xml\nout/\nin/b.xml\nout/\nexit\n"},
    };
    for (const auto& mode : modes)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mode.name) + ": " + c.name);
            TempDir dir("report-process-ended");
            laySample(dir, {"a.xml", "b.xml"});
            std::vector<std::string> env = c.env;
            env.push_back("MIRT_SHIM_HELD=held");
            HeldChecker checker(dir.path(), mode.args, env, false, true, [&] {
                if (c.childrenIgnored) ::signal(SIGCHLD, SIG_IGN);
            });
            checker.type(mode.typed);
            const pid_t report = heldReport(checker, dir);
            ASSERT_NE(report, 0) << checker.out();
            ::kill(report, c.signal);
            const int exitCode = checker.exitCode();
            const std::string out = checker.out();
            const std::string saved = "УПП сохранен в файл: " + (dir / "out/УПП_a.xml").string();
            EXPECT_EQ(contains(out, saved), c.written) << out;
            EXPECT_EQ(out.find(saved), out.rfind(saved)) << out;
            const std::vector<std::string> protocols =
                c.written ? std::vector<std::string>{"УПП_a.xml", "УПП_b.xml"} : std::vector<std::string>{"УПП_b.xml"};
            EXPECT_EQ(namesIn(dir / "out"), protocols);
            if (c.written) {
                EXPECT_TRUE(slurp(dir / "out/УПП_a.xml").ends_with("</ЭДКДЛ>\n"));
            }
            if (mode.typed.empty()) {
                EXPECT_EQ(exitCode, c.written ? 0 : 2) << out;
                EXPECT_TRUE(contains(
                    out, c.written ? "Всего: 2, успешно: 2, с ошибками: 0" : "Всего: 2, успешно: 1, с ошибками: 1"))
                    << out;
            } else {
                EXPECT_EQ(exitCode, 0) << out;
            }
            EXPECT_EQ(contains(out, "Ошибка обработки файла: " + (dir / "in/a.xml").string() +
                                        ": процесс проверки отчёта завершён сигналом"),
                      !c.written)
                << out;
        }
}

// The lines of /proc/PID/limits but that of processor time, which a run hands down as what is left of it.
std::string limitsOf(pid_t pid) {
    std::string kept;
    std::istringstream lines(slurp("/proc/" + std::to_string(pid) + "/limits"));
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with("Max cpu time")) kept += line + "\n";
    return kept;
}

// Whether `signal` is in the mask of /proc/PID/status's line `field` (SigBlk, SigIgn).
bool inMask(pid_t pid, const std::string& field, int signal) {
    const std::string status = slurp("/proc/" + std::to_string(pid) + "/status");
    const std::size_t at = status.find(field + ":");
    return at != std::string::npos &&
           (std::stoull(status.substr(at + field.size() + 1), nullptr, 16) >> (signal - 1) & 1) != 0;
}

// A report's process has what the run was handed: its limits (none raised), its signal mask (a
// blocked SIGINT stays blocked, so the terminal's Ctrl+C fails no report), the signals it ignores,
// and no descriptor of the run's beyond its channel and folder. At the prompt, whose reports have no
// folder handed down, and in a folder run.
TEST(ReportsApart, AReportsProcessHasWhatTheRunWasHanded) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string typed;
    } modes[] = {
        {"a folder run", {"--indir", "in", "--outdir", "out"}, ""},
        {"the prompt", {"--interactive"}, "in/a.xml\nout/\nexit\n"},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.name);
        TempDir dir("report-process-handed");
        laySample(dir);
        const std::string marker = (dir / "marker").string();
        writeFile(marker, "");
        HeldChecker checker(dir.path(), mode.args,
                            {"MIRT_SHIM_HOLD_FSYNC=1", "MIRT_SHIM_HELD=held", "MIRT_SHIM_RELEASE=release"}, false, true,
                            [&] {
                                sigset_t blocked;
                                sigemptyset(&blocked);
                                sigaddset(&blocked, SIGINT);
                                ::sigprocmask(SIG_BLOCK, &blocked, nullptr);
                                ::signal(SIGCHLD, SIG_IGN);
                                // a descriptor the caller leaves open, at the folder's place and past it
                                const int fd = ::open(marker.c_str(), O_RDONLY);
                                ::dup2(fd, 4);
                                ::dup2(fd, 9);
                            });
        checker.type(mode.typed);
        const pid_t report = heldReport(checker, dir);
        ASSERT_NE(report, 0) << checker.out();
        EXPECT_EQ(limitsOf(report), limitsOf(checker.pid()));
        EXPECT_TRUE(inMask(report, "SigBlk", SIGINT));
        EXPECT_TRUE(inMask(report, "SigIgn", SIGCHLD));
        for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(report) + "/fd")) {
            std::error_code unread;
            EXPECT_NE(fs::read_symlink(entry.path(), unread).string(), marker) << entry.path();
        }
        // the terminal's Ctrl+C, which the caller blocked
        ::kill(report, SIGINT);
        writeFile(dir / "release", "");
        EXPECT_EQ(checker.exitCode(), 0) << checker.out();
        EXPECT_TRUE(contains(checker.out(), "УПП сохранен в файл: " + (dir / "out/УПП_a.xml").string()))
            << checker.out();
    }
}

// An interrupt of the run ends its report's process as one, running or stopped (Ctrl+Z, or a debugger):
// the process removes the temporary file of the protocol it writes and ends, and so does the run, with
// nothing left.
TEST(ReportsApart, AnInterruptEndsAReportsProcessAsOneRunningOrStopped) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "running");
        TempDir dir("report-process-interrupted");
        laySample(dir);
        HeldChecker checker(dir.path(), {"--indir", "in", "--outdir", "out"},
                            {"MIRT_SHIM_NO_TMPFILE=1", "MIRT_SHIM_HOLD_FSYNC=1", "MIRT_SHIM_HELD=held"}, false, true);
        const pid_t report = heldReport(checker, dir);
        ASSERT_NE(report, 0) << checker.out();
        EXPECT_EQ(namesIn(dir / "out").size(), 1u) << "no temporary file in the write";
        if (stopped) ::kill(report, SIGSTOP);
        checker.interrupt();
        EXPECT_EQ(checker.exitCode(), 130) << checker.out();
        EXPECT_TRUE(namesIn(dir / "out").empty());
        EXPECT_TRUE(mirt::testing::processesOfTheRun(checker.pid(), "report").empty());
    }
}

// A process of a report ends with the run, whatever ends the run: killed while it writes, it writes
// nothing after.
TEST(ReportsApart, AReportsProcessEndsWithTheRun) {
    TempDir dir("report-process-orphaned");
    laySample(dir);
    HeldChecker checker(dir.path(), {"--indir", "in", "--outdir", "out"},
                        {"MIRT_SHIM_HOLD_FSYNC=1", "MIRT_SHIM_HELD=held", "MIRT_SHIM_RELEASE=release"}, false, true);
    const pid_t report = heldReport(checker, dir);
    ASSERT_NE(report, 0) << checker.out();
    ::kill(checker.pid(), SIGKILL);
    EXPECT_EQ(checker.exitCode(), -1);
    // ended, reaped or not by whoever inherits it
    const auto runs = [&] {
        const std::string status = slurp("/proc/" + std::to_string(report) + "/status");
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
        laySample(dir, {"a.xml", "b.xml", "c.xml"});
        fs::create_directories(dir / "elsewhere");
        HeldChecker checker(dir.path(), {"--indir", "in", "--outdir", "out"},
                            {"MIRT_SHIM_HOLD_FOLDER_FSYNC=1", "MIRT_SHIM_HELD=held", "MIRT_SHIM_RELEASE=release"},
                            false, apart);
        ASSERT_TRUE(checker.waitUntil([&] { return fs::exists(dir / "held"); })) << checker.out();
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
    HeldChecker checker(dir.path(), {"--indir", "in", "--outdir", "out"}, {}, false, true, [] {
        const struct rlimit second { 1, 1 };
        ::setrlimit(RLIMIT_CPU, &second);
        timespec used{};
        for (volatile long spun = 0;
             ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used) == 0 && used.tv_nsec < 950'000'000 && used.tv_sec == 0;)
            spun = spun + 1;
    });
    EXPECT_EQ(checker.exitCode(), -1) << checker.out();
    EXPECT_TRUE(namesIn(dir / "out").empty());
}

#endif

#endif

}  // namespace
