// A folder run checks the next report while the protocol before it is written; the checker run on
// generated reports says what a run of one report after another says: log lines in order with times
// that never go back, each report's durations its own work, and, where the system gives fewer
// threads than the run would take, the same protocols.

#include "gen-report/ReportGenerator.h"
#include "log/Windows1251.h"
#include "platform/File.h"
#include "support/Files.h"
#include "support/HoldingShimPreload.h"
#include "support/InProcessCheck.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::testing::fromCp1251;
using mirt::testing::runChecker;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

void writeReport(const fs::path& file, std::size_t persons, std::uint64_t seed) {
    tools::genreport::Options o;
    o.persons = persons;
    o.seed = seed;
    o.nsBase = MIRT_NS_BASE;
    writeFile(file, tools::genreport::generate(o));
}

// A line of the log file: its time ("yyyy-MM-dd HH:mm:ss.SSS") as milliseconds of the day, and its message.
struct LogLine {
    long long ms;
    std::string time;
    std::string message;
};

std::vector<LogLine> logLines(const fs::path& logFile) {
    static const std::regex line(R"(^(\d{4}-\d\d-\d\d) (\d\d):(\d\d):(\d\d)\.(\d{3}) .*? - (.*)$)");
    std::vector<LogLine> lines;
    std::istringstream in(fromCp1251(slurp(logFile)));
    for (std::string text; std::getline(in, text);) {
        if (!text.empty() && text.back() == '\r') text.pop_back();  // the line ends of Windows
        std::smatch m;
        if (!std::regex_match(text, m, line)) continue;
        const long long ms =
            ((std::stoll(m[2]) * 60 + std::stoll(m[3])) * 60 + std::stoll(m[4])) * 1000 + std::stoll(m[5]);
        lines.push_back({ms, m[1].str() + " " + text.substr(11, 12), m[6]});
    }
    return lines;
}

std::optional<long long> numberAfter(const std::string& text, const std::string& key) {
    const auto at = text.find(key);
    if (at == std::string::npos) return std::nullopt;
    return std::stoll(text.substr(at + key.size()));
}

// Each report's total duration ends where its protocol is in place: no later than the line that starts
// the next report (or ends the run), however long the next report's check takes; and no line of the log
// is earlier than the line before it. A report checked while the protocol before it was written has its
// lines held until that write ends, with the time of the line before them where theirs is earlier: it
// began no earlier than the line that set that write on its way.
TEST(FolderRunLog, TimesNeverGoBackAndEachReportsDurationsAreItsOwn) {
    TempDir dir("folder-log");
    // a small report before a larger one: its protocol is written while the larger one is checked
    writeReport(dir / "in/a.xml", 1, 1);
    writeReport(dir / "in/b.xml", 400, 2);
    writeReport(dir / "in/c.xml", 1, 3);
    writeReport(dir / "in/d.xml", 3, 4);
    const auto linesOf = [&](const std::string& name, const std::vector<std::string>& options) {
        std::vector<std::string> args = options;
        for (const std::string& a :
             {std::string("--indir"), (dir / "in").string(), std::string("--outdir"), (dir / name / "out").string()})
            args.push_back(a);
        const auto run = runChecker(dir / name, args, {"MIRT_LOG_DIR=" + (dir / name / "logs").string()});
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        return logLines(dir / name / "logs/mirt-checker.log");
    };
    const auto lines = linesOf("default", {});
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_GE(lines[i].ms, lines[i - 1].ms) << lines[i - 1].time << " " << lines[i - 1].message << "\n"
                                                << lines[i].time << " " << lines[i].message;
    // the debug lines say when each protocol's write was set on its way (their rule batches log side by
    // side, in no order of times)
    const auto debug = linesOf("debug", {"--debug-logs"});
    std::optional<long long> begun;   // no later than the report's first moment
    std::optional<long long> total;
    std::optional<long long> saving;  // the last write set on its way
    long long before = 0;             // the line before
    std::size_t reports = 0;
    for (const auto& line : debug) {
        const bool started = line.message.starts_with("Запуск offline-обработки EFS-1: ");
        if ((started || line.message.starts_with("Batch-обработка завершена.")) && begun && total) {
            // the log's times are whole milliseconds of another clock than the durations'
            EXPECT_LE(*total, line.ms - *begun + 2) << "the report before " << line.message;
            ++reports;
            begun.reset();
            total.reset();
        }
        // a line that may have been held carries the time of the line before it
        if (started) begun = line.ms > before || !saving ? line.ms : *saving;
        if (line.message.starts_with("Сохранение УПП: ")) saving = line.ms;
        if (line.message.starts_with("Offline-проверка ЕФС-1 успешно завершена"))
            total = numberAfter(line.message, "общаяДлительностьMs=");
        before = line.ms;
    }
    EXPECT_EQ(reports, 4u);
}

#ifndef _WIN32
// A report that is a link to the live log is read once the lines before it are in the log, as in a run
// of one report after another: the size it is read with is the log's up to its own line.
TEST(FolderRunLog, AReportThatIsTheLiveLogIsReadWithTheLinesBeforeIt) {
    TempDir dir("folder-log");
    writeReport(dir / "in/a.xml", 1, 1);
    fs::create_directories(dir / "logs");
    fs::create_symlink(dir / "logs/mirt-checker.log", dir / "in/b.xml");
    const auto run = runChecker(dir.path(), {"--indir", (dir / "in").string(), "--outdir", (dir / "out").string()},
                                {"MIRT_LOG_DIR=" + (dir / "logs").string()});
    EXPECT_EQ(run.exitCode, 2) << run.out << run.err;  // a log is no report
    // the line that tells b.xml's size, in the log's own bytes
    const std::string log = slurp(dir / "logs/mirt-checker.log");
    const auto b = log.find(mirt::log::utf8ToWindows1251("входнойФайл=b.xml"));
    ASSERT_NE(b, std::string::npos) << fromCp1251(log);
    const std::string sizeKey = mirt::log::utf8ToWindows1251("размерВходногоФайлаБайт=");
    const auto line = log.find(sizeKey, b);
    ASSERT_NE(line, std::string::npos) << fromCp1251(log);
    EXPECT_EQ(numberAfter(log.substr(line), sizeKey), static_cast<long long>(log.rfind('\n', line) + 1))
        << fromCp1251(log);
}
#endif

// A kept thread that wrote a protocol aside, its lines named as the run's thread ("main"), names its
// later lines as its own again: the batches of persons, which kept threads load, are never main's.
TEST(FolderRunLog, AKeptThreadsLinesAfterAProtocolWrittenAsideAreItsOwn) {
    TempDir dir("kept-thread-names");
    for (int i = 1; i <= 6; ++i) writeReport(dir / ("in/r" + std::to_string(i) + ".xml"), 2, i);
    const auto run =
        runChecker(dir.path(), {"--debug-logs", "--indir", (dir / "in").string(), "--outdir", (dir / "out").string()},
                   {"MIRT_LOG_DIR=" + (dir / "logs").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    static const std::regex thread(R"(^\S+ \S+ \S+\s+\[([^\]]*)\])");
    std::size_t batches = 0;
    std::istringstream log(fromCp1251(slurp(dir / "logs/mirt-checker.log")));
    for (std::string line; std::getline(log, line);) {
        std::smatch m;
        if (line.find("Загружен батч ЗЛ из памяти") == std::string::npos || !std::regex_search(line, m, thread))
            continue;
        ++batches;
        EXPECT_NE(m[1], "main") << line;
    }
    EXPECT_EQ(batches, 6u);
}

#ifdef MIRT_HOLDING_SHIM
// Where the system starts fewer threads than the run would take (a limit of processes), the work of a
// thread not started is done on the thread that wanted it: the protocols are those of a run without the
// limit. A process that cannot start its first thread does not run, and says so in Russian.
TEST(FolderRunLog, AThreadTheSystemRefusesCostsTimeNeverAVerdict) {
    TempDir dir("thread-limit");
    // one-person reports, and one that is read by two parses on several cores and checked in batches
    writeReport(dir / "in/a.xml", 1, 1);
    writeReport(dir / "in/b.xml", 300, 2);
    writeReport(dir / "in/c.xml", 2, 3);
    const auto protocols = [&](const std::string& name, const std::vector<std::string>& env, int& exitCode) {
        std::vector<std::string> e = env;
        e.push_back("MIRT_LOG_DIR=" + (dir / name / "logs").string());
        // a checker built with a sanitizer takes a library loaded before the sanitizer's
        e.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
        const auto run =
            runChecker(dir / name, {"--indir", (dir / "in").string(), "--outdir", (dir / name / "out").string()}, e);
        exitCode = run.exitCode;
        std::vector<std::string> found;
        for (const char* file : {"УПП_a.xml", "УПП_b.xml", "УПП_c.xml"})
            found.push_back(e2e::withoutIdsAndTimes(slurp(dir / name / "out" / mirt::platform::pathFromText(file))));
        return std::make_pair(found, run.out);
    };
    int unlimitedCode = -1;
    const auto [unlimited, unlimitedOut] = protocols("unlimited", {}, unlimitedCode);
    ASSERT_EQ(unlimitedCode, 0) << unlimitedOut;
    for (const int threads : {1, 2, 3, 5}) {
        SCOPED_TRACE(threads);
        int code = -1;
        const auto [limited, out] =
            protocols("limit-" + std::to_string(threads), mirt::testing::threadsGiven(threads), code);
        EXPECT_EQ(code, 0) << out;
        EXPECT_EQ(limited, unlimited);
        EXPECT_NE(out.find("Batch-обработка завершена. Всего: 3, успешно: 3, с ошибками: 0"), std::string::npos) << out;
    }
    int code = -1;
    const auto [none, out] = protocols("no-thread", mirt::testing::threadsGiven(0), code);
    EXPECT_EQ(code, 2);
    EXPECT_NE(out.find("Ошибка запуска приложения: Не удалось запустить поток, ожидающий Ctrl+C: система не дает "
                       "запустить новый поток"),
              std::string::npos)
        << out;
}

// The time a report checked ahead waits for the protocol before it is none of its own. The first
// protocol's write is held (its fsync) far longer than a one-person report takes to check: that
// report's total duration holds the time held, the next one's, checked meanwhile, holds none of it.
TEST(FolderRunLog, TheWaitForTheProtocolBeforeIsNoneOfTheNextReportsDuration) {
    // (a sanitizer's build checks several times slower)
    const auto kHeldMs = static_cast<long long>(mirt::testing::timeBound(3.0) * 1000);
    TempDir dir("folder-wait");
    writeReport(dir / "in/a.xml", 1, 1);
    writeReport(dir / "in/b.xml", 1, 2);
    std::atomic<bool> ended{false};
    std::thread releaser([&] {
        while (!ended && !fs::exists(dir / "held")) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (ended) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(kHeldMs));
        writeFile(dir / "release", "");
    });
    const auto run =
        runChecker(dir.path(), {"--indir", (dir / "in").string(), "--outdir", (dir / "out").string()},
                   {"MIRT_LOG_DIR=" + (dir / "logs").string(), mirt::testing::holdingShimPreload(),
                    "ASAN_OPTIONS=verify_asan_link_order=0", "MIRT_SHIM_HOLD_FSYNC=1",
                    "MIRT_SHIM_HELD=" + (dir / "held").string(), "MIRT_SHIM_RELEASE=" + (dir / "release").string()});
    ended = true;
    releaser.join();
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    std::vector<long long> totals;
    for (const auto& line : logLines(dir / "logs/mirt-checker.log"))
        if (line.message.starts_with("Offline-проверка ЕФС-1 успешно завершена"))
            totals.push_back(numberAfter(line.message, "общаяДлительностьMs=").value_or(-1));
    ASSERT_EQ(totals.size(), 2u) << run.out;
    EXPECT_GE(totals[0], kHeldMs) << "the first protocol's write was held";
    // some milliseconds of its own; with the wait it said nearly all the time held
    EXPECT_LT(totals[1], kHeldMs / 2) << run.out;
}
#endif

}  // namespace
