// The peak memory of a whole check grows with the report by at most three times the bytes it
// grows by: many persons, or one very long text (the employer's name, which also goes into the
// protocol). Two runs of the checker each, a small report and the larger one, so that what every
// run needs whatever the report (the program, its schemas and dictionaries) drops out.

#include "gen-report/ReportGenerator.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#endif

namespace {

#ifdef __linux__
namespace gr = tools::genreport;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

std::string report(std::size_t persons, std::size_t nameBytes) {
    gr::Options options;
    options.persons = persons;
    options.nsBase = MIRT_NS_BASE;
    std::string text = gr::generate(options);
    if (nameBytes == 0) return text;
    const std::string open = "<ВС:Наименование>", close = "</ВС:Наименование>";
    const auto from = text.find(open) + open.size();
    std::string name;
    for (const std::string word = "ООО Работодатель "; name.size() < nameBytes;) name += word;
    text.replace(from, text.find(close, from) - from, name);
    return text;
}

// The checker's peak resident memory, in bytes, checking `input` (its output and logs in `dir`).
long long peakOf(const std::filesystem::path& input, const std::filesystem::path& dir) {
    std::vector<std::string> args = {MIRT_CHECKER_BINARY, "-i", input.string(), "-o", (dir / "p.xml").string()};
    std::vector<std::string> env = {"MIRT_LOG_DIR=" + (dir / "logs").string()};
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    for (auto& e : env) envp.push_back(e.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}
#endif

TEST(MemoryAtScale, PeakGrowsAtMostThreeTimesWhatTheReportGrows) {
#if !defined(__linux__)
    GTEST_SKIP() << "peak memory of a child process is read on Linux";
#elif defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "a sanitizer's own bookkeeping outgrows the report";
#else
    struct Case {
        const char* name;
        std::size_t persons, nameBytes;
    };
    const Case cases[] = {
        {"many persons", 10'000, 0},
        {"a long employer name", 20, std::size_t{32} << 20},
    };
    TempDir dir("memory");
    const std::string small = report(20, 0);
    writeFile(dir / "small.xml", small);
    const long long smallPeak = peakOf(dir / "small.xml", dir.path());
    ASSERT_GT(smallPeak, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string large = report(c.persons, c.nameBytes);
        writeFile(dir / "large.xml", large);
        const long long peak = peakOf(dir / "large.xml", dir.path());
        ASSERT_GT(peak, 0);
        const auto grown = static_cast<long long>(large.size() - small.size());
        EXPECT_LE(peak - smallPeak, 3 * grown)
            << "peak " << peak << " against " << smallPeak << " for " << grown << " more bytes";
    }
#endif
}

}  // namespace
