// The peak memory of a whole check on one core, where one parse reads the report, grows with the
// report by at most three times the bytes it grows by: many persons, or one very long text (the
// employer's name, which also goes into the protocol; the same name as a CDATA section, also one of
// line ends or after an instruction that holds a comment's opener), a very long comment (also
// before the root, after an instruction that holds a section's opener, in a report cut short or of
// no known format, all of which the recognition of the format reads too) or attribute value, and
// what is refused from the bytes before any parse holds it (a very long name of an element, an
// attribute, a namespace prefix or an entity in a reference, a processing instruction's long
// target or text, a document type declaration, very many distinct namespace names or prefixes),
// also where the report spells UTF-8 otherwise, has a long declaration, is in UTF-16 or in XML 1.1
// with NEL for white space, behind two byte order marks too; what the parser would keep of names
// (elements of very many names, every person declaring prefixes of its own); a signature's open
// content (millions of elements in its object, millions of objects with IDs, a list type named by
// xsi:type in its object or its key's information, references to IDs declared after them or
// never), a long signature value and a long number, named by xsi:type in an object or a person's
// amount, and a long text within an identity constraint's scope (support/ReportShapes.h). On all
// cores, where two parses read it side by side and the machine's load decides how far one runs
// ahead of the other, by at most one report more: bench/run measures that peak itself. Two runs of
// the checker each, a small report and the larger one, so that what every run needs whatever the
// report (the program, its schemas and dictionaries) drops out.

#include "support/Cores.h"
#include "support/ProcessOfItsOwn.h"
#include "support/ProcessRun.h"
#include "support/ReportShapes.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__) && !defined(MIRT_TEST_SANITIZED)  // where the test runs
using mirt::testing::LongText;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

// Writes the report into `path` from a child process. A child spawned from this process starts
// its peak from this one's (it runs in this one's memory until it becomes the checker): this
// one never holds a large report, so that its peak stays small, and the tests that read peaks run
// in a process of their own, whose peak no earlier test raised.
void writeReportApart(const std::filesystem::path& path, std::size_t persons, LongText shape = LongText::None,
                      std::size_t bytes = 0, std::string_view word = "") {
    const pid_t pid = fork();
    if (pid == 0) {
        writeFile(path, mirt::testing::shapedReport(persons, shape, bytes, word));
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The checker's peak resident memory, in bytes, run with `arguments` (its logs in `dir`), on the
// first core this thread may run on where `oneCore`; -1 unless it exits with `exitCode`.
long long peakOf(const std::vector<std::string>& arguments, const std::filesystem::path& dir, bool oneCore,
                 int exitCode = 0) {
    std::vector<std::string> args = {MIRT_CHECKER_BINARY};
    args.insert(args.end(), arguments.begin(), arguments.end());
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
    // the child runs where the thread that spawns it may, on a core held until it has ended
    const mirt::testing::OnOneCore core(oneCore);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != exitCode) return -1;
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

// The same checking `input` (its output in `dir`).
long long peakOf(const std::filesystem::path& input, const std::filesystem::path& dir, bool oneCore) {
    return peakOf({"-i", input.string(), "-o", (dir / "p.xml").string()}, dir, oneCore);
}

// The checks of every shape, on the first core this thread may run on where `oneCore`.
void peakGrowsWithinItsBound(bool oneCore) {
    TempDir dir("memory");
    writeReportApart(dir / "small.xml", 20);
    const auto smallSize = static_cast<long long>(std::filesystem::file_size(dir / "small.xml"));
    const long long smallPeak = peakOf(dir / "small.xml", dir.path(), oneCore);
    ASSERT_GT(smallPeak, 0);
    for (const mirt::testing::PeakCase& c : mirt::testing::peakCases()) {
        SCOPED_TRACE(c.name);
        writeReportApart(dir / "large.xml", c.persons, c.shape, c.bytes, c.word);
        const long long peak = peakOf(dir / "large.xml", dir.path(), oneCore);
        ASSERT_GT(peak, 0);
        const auto grown = static_cast<long long>(std::filesystem::file_size(dir / "large.xml")) - smallSize;
        // on all cores the report's bytes go back as both parses have read them: those between the
        // two stay, up to the whole report where load holds one parse back
        const long long held = oneCore ? 0 : grown;
        EXPECT_LE(peak - smallPeak, static_cast<long long>(c.times * static_cast<double>(grown)) + c.slack + held)
            << "peak " << peak << " against " << smallPeak << " for " << grown << " more bytes";
    }
}
#endif

TEST(MemoryAtScale, PeakOnOneCoreGrowsAtMostThreeTimesWhatTheReportGrows) {
#if !defined(__linux__)
    GTEST_SKIP() << "peak memory of a child process is read on Linux";
#elif defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "a sanitizer's own bookkeeping outgrows the report";
#else
    if (!mirt::testing::inAProcessOfItsOwn()) return;
    peakGrowsWithinItsBound(true);
#endif
}

TEST(MemoryAtScale, PeakOnAllCoresGrowsAtMostOneReportBeyondTheBoundOfOneCore) {
#if !defined(__linux__)
    GTEST_SKIP() << "peak memory of a child process is read on Linux";
#elif defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "a sanitizer's own bookkeeping outgrows the report";
#else
    if (!mirt::testing::inAProcessOfItsOwn()) return;
    peakGrowsWithinItsBound(false);
#endif
}

// A file at the path of a protocol that is an input of the same run (an earlier run's protocol, or a
// file planted there) is looked at for its root before its protocol may replace it, through the
// input every parse reads and in its first megabyte only (a protocol's root stands at its start):
// a long comment before its root costs nothing there, and the file, whose root the look does not
// reach, is kept. The run reads the file ahead as the next report and checks it as every report.
TEST(MemoryAtScale, TheRootOfAFileAtAProtocolsPathIsReadWithinTheBound) {
#if !defined(__linux__)
    GTEST_SKIP() << "peak memory of a child process is read on Linux";
#elif defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "a sanitizer's own bookkeeping outgrows the report";
#else
    if (!mirt::testing::inAProcessOfItsOwn()) return;
    TempDir dir("memory-root");
    const auto folder = dir / "reports";
    std::filesystem::create_directories(folder);
    writeReportApart(folder / "a.xml", 20);
    // an earlier run's protocol beside the report
    ASSERT_GT(peakOf({"--indir", folder.string()}, dir.path(), false), 0);
    const std::string protocol = mirt::testing::slurp(folder / "УПП_a.xml");
    ASSERT_NE(protocol.find('<'), std::string::npos);
    std::filesystem::remove(folder / "УПП_УПП_a.xml");
    // the protocol with a comment of 64 MiB before its root, made from a child (writeReportApart)
    const auto writeCommented = [&] {
        const pid_t pid = fork();
        if (pid == 0) {
            std::string commented = "<!--";
            while (commented.size() < (std::size_t{64} << 20)) commented += "OOO Rabotodatel ";
            commented += "-->\n";
            commented.insert(0, protocol.substr(0, protocol.find('<')));
            commented += protocol.substr(protocol.find('<'));
            writeFile(folder / "УПП_a.xml", commented);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    };
    for (const bool oneCore : {true, false}) {
        SCOPED_TRACE(oneCore ? "one core" : "all cores");
        writeFile(folder / "УПП_a.xml", protocol);
        const long long plainPeak = peakOf({"--indir", folder.string()}, dir.path(), oneCore);
        ASSERT_GT(plainPeak, 0);
        writeCommented();
        const auto commented = std::filesystem::file_size(folder / "УПП_a.xml");
        const auto comment = static_cast<double>(commented - protocol.size());
        // the report's protocol is not written over the file kept
        const long long peak = peakOf({"--indir", folder.string()}, dir.path(), oneCore, 2);
        ASSERT_GT(peak, 0);
        EXPECT_LE(peak - plainPeak, static_cast<long long>(1.5 * comment))
            << "peak " << peak << " against " << plainPeak << " for " << comment << " more bytes";
        EXPECT_EQ(std::filesystem::file_size(folder / "УПП_a.xml"), commented);
    }
#endif
}

}  // namespace
