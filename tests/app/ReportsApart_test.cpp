// Under a limit of memory a folder run and the prompt check each report in a process of its own, and
// say what they say without one, where the reports are checked in the run's process: the same console,
// log file, protocols and exit code, once times, process ids and durations are masked. A report whose
// process ends without telling its end (killed) fails, said once by the run, and the run goes on.

#include "gen-report/ReportGenerator.h"
#include "support/BuildPaths.h"
#include "support/ProcessRun.h"
#include "support/ReportProcesses.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <signal.h>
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

// Text with what differs from run to run masked: times and dates, process ids, durations and GUIDs.
std::string masked(std::string text) {
    static const std::regex patterns[] = {
        std::regex(R"(\d{4}-\d\d-\d\d[T ]\d\d:\d\d:\d\d(\.\d+)?([+-]\d\d:\d\d)?)"),
        std::regex(R"(\d\d:\d\d:\d\d)"),
        std::regex(R"(mirt-\d+)"),
        std::regex(R"(процесс \d+)"),
        std::regex(R"(Ms=\d+)"),
        std::regex(R"([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})"),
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

TEST(ReportsApart, AFolderRunAndThePromptSayApartWhatTheySayInTheRunsProcess) {
    TempDir dir("reports-apart");
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string typed;
        const char* exitCode;
    } cases[] = {
        {"a folder run", {"--indir", "in", "--outdir", "out"}, "", "2"},
        {"the prompt",
         {"--interactive"},
         "in/a.xml\nout/p-a.xml\nin/b.xml\nout/\nin/missing.xml\nin/c.xml\nout/УПП_c.xml\nin/d.xml\nout/\n"
         "in/f.xml\n\nexit\n",
         "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, std::string> left[2];
        for (int apart = 0; apart < 2; ++apart) {
            lay(dir);
            const auto r = runChecker(dir.path(), c.args, {"MIRT_LOG_DIR=" + (dir / "logs").string()}, c.typed, 0,
                                      apart ? kGenerousLimit : std::vector<std::string>{});
            left[apart] = whatItLeaves(dir, r);
        }
        EXPECT_EQ(left[0]["exit code"], c.exitCode);
        EXPECT_NE(left[0]["console"].find("Путь УПП указывает на отчёт ЕФС-1"), std::string::npos)
            << left[0]["console"];
        for (const auto& [what, text] : left[0])
            EXPECT_TRUE(left[1][what] == text) << what << " differs apart:\n" << left[1][what].substr(0, 4000);
        EXPECT_EQ(left[1].size(), left[0].size());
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

#endif

}  // namespace
