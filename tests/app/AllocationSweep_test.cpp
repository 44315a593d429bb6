// One allocation that fails, at every point of a run: the tests' shim fails the k-th allocation of
// the checker's operator new once (support/HoldingShim.cpp), in a process of its own on one core
// with every thread but the one that waits for Ctrl+C refused, so that k names one point of the run.
// Whatever the point, the run either writes the protocol it writes without the failure, or ends that
// report with "недостаточно памяти" said once, its earlier protocol as it was (a folder run going on
// with the next, which passes as it would alone), or the start so, or leaves the cache's scheduled
// refresh out, said once, the run going on as without the failure; its console and log hold every
// line of the run without the failure but those it says it lost and, of a report (or a start) that
// failed, those after its failure, and beside them only what says the failure; never a signal,
// another exit code, a hang, a protocol that differs, a report both written and counted failed, a
// temporary left or a C++ name on the console. Each report's path has an earlier protocol at its
// protocol's path, given as a folder of its own depth with a separator at its end (the path the run
// joins), named so through a folder the write makes (the path the check resolves), or as the file.
// The runs: a small report of each format, one with findings of every section's rules, the samples
// that fail their schema and are not well-formed, folder runs of two and of three samples, and
// reports typed at the prompt.
// The suite takes the first 400 points (in the first run every point up to the log's first line,
// some 2,000: the log's set-up), every point of each report's first lines (where its paths are made),
// the 400 before each line that shows a chain of causes (whose types it names), those within 200 of each protocol's going into place and of the run's end, and every
// MIRT_ALLOCATION_STRIDE-th point beside, 97 by default (so of the start, which runs to some 13,700
// allocations, those and every 97th). Where it is 1 every point is taken (scripts/sweep-allocations,
// which sets MIRT_ALLOCATION_PROGRESS for a line of progress every ten seconds); with
// MIRT_ALLOCATION_WHOLE_START set, every point of the start (up to the command's first line) whatever
// the stride, for a change to the start where every point of every run takes too long; a report of
// 10,000 persons takes a seeded sample of points on every core, where k names no fixed point but the outcome
// must be one of the same. A point is that of the run's paths: a temporary folder of another length
// moves the allocations of a path by a few. The shim counts every allocation of the process: the
// program's operator new and the C library's malloc and its kin.

#include "support/Format2026Versions.h"
#include "support/Gunzip.h"
#include "support/HoldingShimPreload.h"
#include "support/InProcessCheck.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"
#include "gen-report/ReportGenerator.h"
#include "support/BuildPaths.h"
#include "support/Cores.h"

#include <gtest/gtest.h>

#if defined(MIRT_HOLDING_SHIM) && !defined(MIRT_TEST_SANITIZED)
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace gr = tools::genreport;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

constexpr std::string_view kNoMemory = "недостаточно памяти";

std::size_t countOf(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// A run of the sweep: its reports in `in/` of its folder, its protocols into `out/`.
struct Sweep {
    const char* name;
    std::vector<std::string> formats;  // a report of each, in the folder of the run
    bool folderRun;
    std::size_t persons = 2;
    bool sampled = false;              // on every core, a seeded sample of points
    std::vector<const char*> faults;   // of the generator, injected into each report
    std::vector<const char*> samples;  // bundled samples in place of the generated reports
    bool typed = false;                // the paths typed at the prompt
    bool setUp = false;                // every point up to the log's first line: the log's set-up
    // the protocols' folder, so many levels below out/, named with a separator at its end; 0: the
    // protocol's file itself named
    int depth = 0;
    // that folder named through one that is not there ("new/../"), which the write makes
    bool throughAMissingFolder = false;
    // under a limit of data no check comes near: a report whose check in the run's process wanted
    // memory is checked apart, where nothing fails
    bool limited = false;
};

const Sweep kSweeps[] = {
    {.name = "report of 2026-01-01", .formats = {"2026-01-01"}, .folderRun = false, .setUp = true, .depth = 5},
    {.name = "report of 2026-06-01", .formats = {"2026-06-01"}, .folderRun = false, .depth = 1},
    {.name = "report of 2024-01-01 AF-VGN", .formats = {"2024-01-01"}, .folderRun = false, .depth = 3},
    {.name = "report of 2023-04-03", .formats = {"2023-04-03"}, .folderRun = false},
    {.name = "report of 2022-09-22", .formats = {"2022-09-22"}, .folderRun = false, .depth = 5},
    {.name = "report of 2024-01-01 AF-2", .formats = {"2024-01-01-AF-2"}, .folderRun = false, .depth = 2},
    {.name = "report of 2026-01-01 with findings of every section",
     .formats = {"2026-01-01"},
     .folderRun = false,
     .faults = {"dismissal-without-reason", "staj-period-overlap", "unit-base-month", "citizenship-code",
                "early-pension-year"},
     .depth = 4},
    {.name = "sample that fails its schema",
     .formats = {"2026-01-01"},
     .folderRun = false,
     .samples = {"rejected-schema.xml"},
     .depth = 5},
    {.name = "sample that is not well-formed",
     .formats = {"2026-01-01"},
     .folderRun = false,
     .samples = {"rejected-not-well-formed.xml"},
     .depth = 1},
    {.name = "folder run of two", .formats = {"2026-01-01", "2023-04-03"}, .folderRun = true, .depth = 3},
    {.name = "folder run of three samples",
     .formats = {"2026-01-01", "2026-01-01", "2026-01-01"},
     .folderRun = true,
     .samples = {"valid.xml", "warnings.xml", "errors.xml"},
     .depth = 5},
    {.name = "report typed at the prompt", .formats = {"2026-01-01"}, .folderRun = false, .typed = true, .depth = 5},
    {.name = "two reports typed at the prompt",
     .formats = {"2026-01-01", "2023-04-03"},
     .folderRun = false,
     .typed = true,
     .depth = 2},
    {.name = "report whose protocols' folder is named through one the write makes",
     .formats = {"2026-01-01"},
     .folderRun = false,
     .depth = 2,
     .throughAMissingFolder = true},
    {.name = "folder run of three samples under a limit",
     .formats = {"2026-01-01", "2026-01-01", "2026-01-01"},
     .folderRun = true,
     .samples = {"valid.xml", "warnings.xml", "errors.xml"},
     .depth = 2,
     .limited = true},
    {.name = "two reports typed at the prompt under a limit",
     .formats = {"2026-01-01", "2023-04-03"},
     .folderRun = false,
     .typed = true,
     .depth = 3,
     .limited = true},
    {.name = "report of 10,000 persons",
     .formats = {"2026-01-01"},
     .folderRun = false,
     .persons = 10000,
     .sampled = true},
};

void PrintTo(const Sweep& sweep, std::ostream* os) { *os << sweep.name; }

// Long enough that the name of its protocol is not kept within its path's own text: joining it onto a
// folder allocates.
std::string reportName(std::size_t i) { return "report-" + std::to_string(i) + "-of-the-sweep.xml"; }

// The reports of a sweep, written into `in/` of `folder`.
void writeReports(const Sweep& sweep, const fs::path& folder) {
    for (std::size_t i = 0; i < sweep.formats.size(); ++i) {
        gr::Options o;
        o.persons = sweep.persons;
        o.seed = 3 + i;
        o.nsBase = MIRT_NS_BASE;
        for (const char* fault : sweep.faults) o.faults.push_back(*gr::faultByName(fault));
        // 2026-06-01: a report of 2026-01-01 moved to it
        const bool moved = sweep.formats[i] == "2026-06-01";
        o.format = moved ? "2026-01-01" : sweep.formats[i];
        const std::string report = i < sweep.samples.size()
                                       ? slurp(mirt::testing::sourceDir() / "samples" / sweep.samples[i])
                                       : gr::generate(o);
        writeFile(folder / "in" / reportName(i),
                  moved ? mirt::testing::inVersion(report, "2026-06-01", "123456-1234-12") : report);
    }
}

// What stands at a protocol's path before each run: a protocol of an earlier run, which a run that
// fails a report leaves as it was.
constexpr std::string_view kEarlierProtocol = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<earlier/>\n";

// The folder of a sweep's protocols in the folder of a run.
fs::path protocolFolder(const Sweep& sweep, const fs::path& folder) {
    fs::path out = folder / "out";
    for (int level = 1; level < sweep.depth; ++level) out /= "d" + std::to_string(level);
    return out;
}

// How the run names it: a folder with a separator at its end, or the protocol's file.
std::string protocolArgument(const Sweep& sweep, const fs::path& folder, std::size_t report) {
    const fs::path out = protocolFolder(sweep, folder);
    if (sweep.depth == 0) return (out / ("УПП_" + reportName(report))).string();
    return out.string() + (sweep.throughAMissingFolder ? "/new/../" : "/");
}

struct Outcome {
    int exitCode = -1;  // or 128 + the signal, or -1 for a run that did not end in time
    std::string console;
    std::string log;                               // the log file, as UTF-8
    std::map<std::string, std::string> protocols;  // by name, ids and times masked
    std::vector<std::string> others;               // whatever else is in the output folder
    long allocations = 0;
    std::vector<long> renames;  // the allocations counted as each protocol went into place
    std::vector<long> atLog;    // the allocations counted as each line went into the log
    std::string waits;          // of a run killed past its time: where its threads waited
};

// A run's log as its lines went in: the archives a roll made (a run over midnight), by their names
// (date, then number), and the live file.
std::string logOf(const fs::path& logs) {
    std::vector<fs::path> archives;
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(logs / "archive", none))
        if (entry.path().string().ends_with(".log.gz")) archives.push_back(entry.path());
    std::sort(archives.begin(), archives.end(), [](const fs::path& a, const fs::path& b) {
        const auto key = [](const fs::path& p) {
            const std::string name = p.filename().string();  // <base>.YYYY-MM-DD.N.log.gz
            const std::string stem = name.substr(0, name.size() - 7);
            const std::size_t dot = stem.rfind('.');
            return std::pair{stem.substr(0, dot), std::atol(stem.c_str() + dot + 1)};
        };
        return key(a) < key(b);
    });
    std::string text;
    for (const fs::path& archive : archives) text += mirt::testing::gunzip(archive);
    if (fs::exists(logs / "mirt-checker.log", none)) text += slurp(logs / "mirt-checker.log");
    return text;
}

// A checker started in a folder of its own, its outcome read once it ends.
class Checker {
public:
    // failAt: the allocation that fails, and every one after it where `persist`, or the `burst` from it
    Checker(const Sweep& sweep, const fs::path& reports, const fs::path& folder, long failAt, int cpu,
            bool persist = false, long burst = 1)
        : folder_(folder), out_(protocolFolder(sweep, folder)) {
        fs::create_directories(out_);
        for (std::size_t i = 0; i < sweep.formats.size(); ++i)
            writeFile(out_ / ("УПП_" + reportName(i)), std::string(kEarlierProtocol));
        const fs::path in = reports / "in";
        std::vector<std::string> args{MIRT_CHECKER_BINARY};
        if (sweep.folderRun)
            args.insert(args.end(), {"--indir", in.string(), "--outdir", protocolArgument(sweep, folder, 0)});
        else if (sweep.typed)
            args.push_back("--interactive");
        else
            args.insert(args.end(),
                        {"--in", (in / reportName(0)).string(), "--out", protocolArgument(sweep, folder, 0)});
        std::vector<std::string> env{"MIRT_LOG_DIR=" + (folder / "logs").string(), mirt::testing::holdingShimPreload(),
                                     "MIRT_SHIM_COUNT_ALLOCATIONS=" + (folder / "allocations").string(),
                                     "MIRT_SHIM_COUNT_AT_RENAMES=" + (folder / "renames").string(),
                                     "MIRT_SHIM_COUNT_AT_LOG=" + (folder / "at-log").string()};
        if (const char* path = std::getenv("PATH")) env.push_back(std::string("PATH=") + path);
        if (failAt > 0) env.push_back("MIRT_SHIM_FAIL_ALLOCATION=" + std::to_string(failAt));
        if (persist) env.push_back("MIRT_SHIM_FAIL_PERSIST=1");
        if (burst > 1) env.push_back("MIRT_SHIM_FAIL_BURST=" + std::to_string(burst));
        if (!sweep.sampled) env.push_back("MIRT_SHIM_THREADS=1");
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string out = (folder / "console").string();
        const std::string typed = (folder / "typed").string();
        std::string lines;
        if (sweep.typed) {
            for (std::size_t i = 0; i < sweep.formats.size(); ++i)
                lines += (in / reportName(i)).string() + "\n" + protocolArgument(sweep, folder, i) + "\n";
            lines += "exit\n";
        }
        writeFile(typed, lines);
        started_ = std::chrono::steady_clock::now();
        pid_ = ::fork();
        if (pid_ == 0) {
            if (cpu >= 0) {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpu, &one);
                ::sched_setaffinity(0, sizeof one, &one);
            }
            const struct rlimit data { rlim_t{4} << 30, RLIM_INFINITY };
            if (sweep.limited && ::setrlimit(RLIMIT_DATA, &data) != 0) ::_exit(125);
            const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int none = ::open(typed.c_str(), O_RDONLY);
            if (fd < 0 || none < 0 || ::dup2(none, 0) < 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0 ||
                ::chdir(folder.c_str()) != 0)
                ::_exit(127);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }

    // The outcome once the run has ended, or nothing yet; a run past `limit` is killed.
    std::optional<Outcome> outcome(std::chrono::seconds limit) {
        int status = 0;
        const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
        std::string waits;
        if (ended == 0) {
            if (std::chrono::steady_clock::now() - started_ < limit) return std::nullopt;
            // where each of its threads waits, as the system says
            const fs::path tasks = "/proc/" + std::to_string(pid_) + "/task";
            std::error_code ec;
            for (const auto& task : fs::directory_iterator(tasks, ec))
                waits += task.path().filename().string() + ": " +
                         mirt::testing::slurpOfAProcess(task.path() / "wchan") + ", syscall " +
                         mirt::testing::slurpOfAProcess(task.path() / "syscall");
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            status = -1;
        }
        Outcome o;
        o.exitCode = status == -1 ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        o.console = slurp(folder_ / "console");
        std::error_code none;
        o.log = mirt::testing::fromCp1251(logOf(folder_ / "logs"));
        o.waits = waits;
        for (const auto& entry : fs::directory_iterator(out_)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory()) continue;
            if (name.starts_with("УПП_") && name.ends_with(".xml"))
                o.protocols[name] = e2e::withoutIdsAndTimes(slurp(entry.path()));
            else
                o.others.push_back(name);
        }
        o.allocations = std::atol(slurp(folder_ / "allocations").c_str());
        for (const auto& [file, counts] : {std::pair{"renames", &o.renames}, std::pair{"at-log", &o.atLog}})
            if (fs::exists(folder_ / file, none)) {
                std::istringstream read(slurp(folder_ / file));
                for (long at = 0; read >> at;) counts->push_back(at);
            }
        return o;
    }

private:
    fs::path folder_;
    fs::path out_;
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point started_;
};

// The last lines of a text, where a run's log tells how far it came; all of a shorter one.
std::string lastLines(const std::string& text) {
    std::size_t from = text.size();
    for (int lines = 0; lines <= 6 && from > 0; ++lines) {
        const std::size_t newline = text.rfind('\n', from - 1);
        if (newline == std::string::npos) return text;
        from = newline;
    }
    return from < text.size() ? text.substr(from + 1) : text;
}

// A log's lines as two runs compare them: times, process ids, durations and the run's folder masked.
std::vector<std::string> maskedLines(const std::string& text, const fs::path& folder) {
    namespace d = e2e::detail;
    std::string masked;
    const std::string run = folder.string();
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, run.size(), run) == 0) {
            masked += "<run>";
            at += run.size();
        } else {
            masked += text[at++];
        }
    }
    const auto time = [](std::string_view t, std::size_t at) {
        return std::max(d::matchedAt(t, at, "dddd-dd-dd dd:dd:dd.ddd"), d::matchedAt(t, at, "dd:dd:dd"));
    };
    const auto number = [](std::string_view prefix) {
        return [prefix](std::string_view t, std::size_t at) -> std::size_t {
            const std::size_t digits = d::matchedAt(t, at, prefix) ? d::digitsAt(t, at + prefix.size()) : 0;
            return digits ? prefix.size() + digits : 0;
        };
    };
    masked = d::replaced(masked, time, "TIME");
    for (const std::string_view prefix : {"mirt-", "Ms=", "процесс "})
        masked = d::replaced(masked, number(prefix), prefix);
    std::vector<std::string> lines;
    std::istringstream in(masked);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A log's entries: each line, in the log file with the lines of its chain of causes (those that begin
// with no time; the console says the causes in the line).
std::vector<std::string> entriesOf(const std::vector<std::string>& lines, bool file) {
    std::vector<std::string> entries;
    for (const auto& line : lines)
        if (file && !entries.empty() && entries.back().starts_with("TIME") && !line.starts_with("TIME"))
            entries.back() += "\n" + line;
        else
            entries.push_back(line);
    return entries;
}

constexpr std::string_view kLinesLost = "Строк журнала не записано из-за нехватки памяти: ";
// how the cache's scheduled refresh that is not set up is said, its reason after it
constexpr std::string_view kRefreshDeclined = "Плановое обновление кэша не будет выполняться: ";

// What a run's console or log may hold that the clean run's does not, beside its entries: the want
// of memory said, the lines lost said, and a failed report's end (a folder run's summary counting it,
// its "Файл завершен с ошибкой", the prompt's going on), or the start's failure.
bool saysTheFailure(const std::string& entry) {
    for (const std::string_view part :
         {kNoMemory, kLinesLost, std::string_view("Ошибка запуска приложения"),
          std::string_view("Файл завершен с ошибкой: "), std::string_view("Batch-обработка завершена. "),
          std::string_view("Приложение продолжает работу и ожидает следующий файл.")})
        if (entry.find(part) != std::string::npos) return true;
    return false;
}

// Why a run's console or log (its entries, masked) is not the clean run's but for what the run says,
// or nothing. Each entry of the clean run is there, in its order, but for as many as the run says were
// lost ("Строк журнала не записано из-за нехватки памяти: N") and, where a report failed, those of
// its span (`failedSpan`: all of the run where the start failed) from the first of them gone, and the
// folder run's summary, which counts the failure; beside them the run holds only entries that say the
// failure (saysTheFailure), an entry in its spare form where lines are said lost, and, once the
// prompt lost a line typed, its asking again and what it says of the next line typed.
std::optional<std::string> linesFault(const std::vector<std::string>& run, const std::vector<std::string>& clean,
                                      std::optional<std::pair<std::size_t, std::size_t>> failedSpan) {
    // the longest common subsequence of the two, each entry of the run matched to one of the clean's or none
    const std::size_t n = run.size(), m = clean.size();
    std::vector<std::vector<std::uint16_t>> longest(n + 1, std::vector<std::uint16_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            longest[i][j] =
                run[i] == clean[j] ? longest[i + 1][j + 1] + 1 : std::max(longest[i + 1][j], longest[i][j + 1]);
    std::vector<bool> matched(m, false);
    std::vector<std::size_t> others;  // the run's entries the clean run has not
    std::size_t lost = 0;
    for (std::size_t i = 0, j = 0; i < n;) {
        if (j < m && run[i] == clean[j]) {
            matched[j++] = true;
            ++i;
        } else if (j == m || longest[i + 1][j] >= longest[i][j + 1]) {
            if (const auto at = run[i].find(kLinesLost); at != std::string::npos)
                lost += std::strtoul(run[i].c_str() + at + kLinesLost.size(), nullptr, 10);
            others.push_back(i++);
        } else {
            ++j;
        }
    }
    const auto firstLine = [](const std::string& entry) { return entry.substr(0, entry.find('\n')); };
    const auto promptFailed = std::find_if(run.begin(), run.end(), [](const std::string& entry) {
        return entry.find("Ошибка интерактивного режима") != std::string::npos;
    });
    for (const std::size_t i : others) {
        // an entry in its spare form: its line, and its reasons without the chain of causes, which is
        // lost (said so)
        const bool spare = std::any_of(clean.begin(), clean.end(), [&](const std::string& entry) {
            return entry != run[i] && entry.find('\n') != std::string::npos && firstLine(entry) == firstLine(run[i]);
        });
        // once the prompt lost a line typed, it asks again and may take the next line typed for it
        const bool askedAgain =
            run.begin() + static_cast<std::ptrdiff_t>(i) > promptFailed && promptFailed != run.end() &&
            (run[i].ends_with("Входной файл>") || run[i].ends_with("Введите путь к выходному файлу или папке.") ||
             run[i].find("Файл не найден: ") != std::string::npos);
        if (!saysTheFailure(run[i]) && !(spare && lost > 0) && !askedAgain)
            return "\"" + run[i] + "\" that the clean run has not";
    }
    std::size_t failedFrom = m, failedTo = m;
    if (failedSpan) {
        for (failedFrom = failedSpan->first; failedFrom < failedSpan->second && matched[failedFrom];) ++failedFrom;
        failedTo = failedSpan->second;
    }
    std::vector<std::string> missing;
    for (std::size_t j = 0; j < m; ++j)
        if (!matched[j] && (j < failedFrom || j >= failedTo) &&
            !(failedSpan && clean[j].find("Batch-обработка завершена. ") != std::string::npos))
            missing.push_back(clean[j]);
    if (missing.size() > lost)
        return "\"" + missing.front() + "\" gone (" + std::to_string(missing.size()) + " gone, " +
               std::to_string(lost) + " said lost)";
    return std::nullopt;
}

// The span of the clean run's entries of report `path`: from the first that names it (at the prompt,
// from the prompt's asking for its paths) to the first that names another of `paths` or ends a folder
// run; everything where `whole`.
std::pair<std::size_t, std::size_t> spanOf(const std::vector<std::string>& clean, const fs::path& path,
                                           const std::vector<fs::path>& paths, bool whole) {
    if (whole) return {0, clean.size()};
    const auto names = [&](const std::string& entry, const fs::path& report) {
        return entry.find("Запуск offline-обработки EFS-1: " + report.string()) != std::string::npos;
    };
    std::size_t from = 0;
    while (from < clean.size() && !names(clean[from], path)) ++from;
    // at the prompt, from its asking for the report's paths
    while (from > 0 && from < clean.size() &&
           (clean[from - 1].ends_with("Входной файл>") ||
            clean[from - 1].ends_with("Введите путь к выходному файлу или папке.")))
        --from;
    std::size_t to = from + 1;
    for (; to < clean.size(); ++to)
        if (clean[to].find("Batch-обработка завершена. ") != std::string::npos ||
            std::any_of(paths.begin(), paths.end(),
                        [&](const fs::path& p) { return p != path && names(clean[to], p); }))
            break;
    return {from, std::min(to, clean.size())};
}

// "Всего: N, успешно: S, с ошибками: F" of a folder run's summary: S and F, or nothing where it is not
// said.
std::optional<std::pair<std::size_t, std::size_t>> summaryOf(const std::string& console) {
    constexpr std::string_view kSummary = "Batch-обработка завершена. Всего: ";
    const auto at = console.find(kSummary);
    if (at == std::string::npos) return std::nullopt;
    std::size_t total = 0, succeeded = 0, failed = 0;
    if (std::sscanf(console.c_str() + at + kSummary.size(), "%zu, успешно: %zu, с ошибками: %zu", &total, &succeeded,
                    &failed) != 3)
        return std::nullopt;
    return std::pair{succeeded, failed};
}

// Why the console or the log of an outcome is not the clean run's but for what the run says (linesFault
// above), or nothing: the failed report is the one whose earlier protocol stands, every one where the
// start failed.
std::optional<std::string> linesFault(const Outcome& o, const Outcome& clean, const std::vector<fs::path>& reports,
                                      const fs::path& folder, const fs::path& cleanFolder) {
    const bool startFailed = o.console.find("Ошибка запуска приложения") != std::string::npos;
    // a refresh left out for want of memory is said in place of the clean run's word of it (its
    // thread refused)
    const bool refreshDeclined =
        o.console.find(std::string(kRefreshDeclined) + std::string(kNoMemory)) != std::string::npos;
    std::optional<std::size_t> failed;
    for (std::size_t i = 0; i < reports.size(); ++i)
        if (o.protocols.at("УПП_" + reportName(i)) == kEarlierProtocol) failed = i;
    for (const auto& [what, text, cleanText] :
         {std::tuple{"console", &o.console, &clean.console}, std::tuple{"log", &o.log, &clean.log}}) {
        const bool file = text == &o.log;
        const auto run = entriesOf(maskedLines(*text, folder), file);
        auto cleanRun = entriesOf(maskedLines(*cleanText, cleanFolder), file);
        if (refreshDeclined)
            std::erase_if(cleanRun,
                          [](const std::string& entry) { return entry.find(kRefreshDeclined) != std::string::npos; });
        std::optional<std::pair<std::size_t, std::size_t>> span;
        if (failed) span = spanOf(cleanRun, reports[*failed], reports, startFailed);
        if (const auto fault = linesFault(run, cleanRun, span))
            return std::string("a line of the ") + what + ": " + *fault;
    }
    return std::nullopt;
}

// Why an outcome is none of those a failed allocation may have, or nothing. Each report is written
// (its protocol that of the clean run) or failed, said once to have wanted memory ("Ошибка обработки
// файла: <report>: недостаточно памяти"; at the prompt also "Ошибка интерактивного режима: …", which
// loses the line typed), its earlier protocol as it was; one report at most fails, never one written
// too; a folder run's summary counts them so. Exit code 0 where none failed (at the prompt always),
// else 2; or the start fails, said once (for want of memory, or of a thread), every earlier protocol
// as it was; or the cache's scheduled refresh is left out for want of memory, said once, and nothing
// else fails. The console and the log are the clean run's but for what the run says (linesFault).
std::optional<std::string> faultOf(const Outcome& o, const Outcome& clean, const Sweep& sweep,
                                   const std::vector<fs::path>& reports, const fs::path& folder,
                                   const fs::path& cleanFolder) {
    if (o.exitCode == -1) return "no end within its time";
    if (o.exitCode != 0 && o.exitCode != 2) return "exit code " + std::to_string(o.exitCode);
    if (!o.others.empty()) return "left in the output folder: " + o.others.front();
    if (o.console.find("std::") != std::string::npos) return "a C++ name on the console";
    const std::size_t said = countOf(o.console, kNoMemory);
    const bool startFailed = o.console.find("Ошибка запуска приложения") != std::string::npos;
    const std::size_t promptFailed =
        sweep.typed ? countOf(o.console, "Ошибка интерактивного режима: " + std::string(kNoMemory)) : 0;
    // the log's file not set up for want of memory: the run goes on with the console
    const std::size_t fileDeclined =
        countOf(o.console, "Журнал не будет записан в файл, вывод только в консоль: " + std::string(kNoMemory));
    // the cache's scheduled refresh not set up for want of memory: the run goes on without it
    const std::size_t refreshDeclined = countOf(o.console, std::string(kRefreshDeclined) + std::string(kNoMemory));
    std::size_t written = 0, failed = 0, own = 0;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const std::string name = "УПП_" + reportName(i);
        const auto found = o.protocols.find(name);
        if (found == o.protocols.end()) return name + " gone, the earlier protocol with it";
        const bool earlier = found->second == kEarlierProtocol;
        if (!earlier && found->second != clean.protocols.at(name)) return name + " differs from the clean run's";
        const std::size_t times =
            countOf(o.console, "Ошибка обработки файла: " + reports[i].string() + ": " + std::string(kNoMemory));
        if (!earlier && times > 0) return name + " written, its report counted failed too";
        if (times > 1) return reportName(i) + ": its want of memory said " + std::to_string(times) + " times";
        own += times;
        earlier ? ++failed : ++written;
    }
    // a start that fails says why once: memory, or a thread the system did not give
    if (startFailed)
        return countOf(o.console, "Ошибка запуска приложения") == 1 && said <= 1 && written == 0
                   ? linesFault(o, clean, reports, folder, cleanFolder)
                   : std::optional<std::string>("a start failure not said once");
    if (failed > 1) return std::to_string(failed) + " reports failed for one failed allocation";
    // under a limit a report that wanted memory in the run's own process passes apart
    // (at the prompt a line typed may be lost, its report not checked)
    if (sweep.limited && (own > 0 || failed > promptFailed)) return "a report failed for want of memory under a limit";
    // each report that failed said so, or lost its line at the prompt, which says so; once in all
    if (said != own + promptFailed + fileDeclined + refreshDeclined || failed > own + promptFailed ||
        own + promptFailed + fileDeclined + refreshDeclined > 1)
        return "the want of memory said " + std::to_string(said) + " times, " + std::to_string(failed) + " failed";
    if (o.exitCode != (failed > 0 && !sweep.typed ? 2 : 0))
        return "exit code " + std::to_string(o.exitCode) + " with " + std::to_string(failed) + " failed";
    const bool lost = o.console.find("Строк журнала не записано") != std::string::npos ||
                      o.log.find("Строк журнала не записано") != std::string::npos;
    if (sweep.folderRun) {
        const auto summary = summaryOf(o.console);
        if (!summary && !lost) return "no summary of the folder run";
        if (summary && *summary != std::pair{written, failed})
            return "the summary counts " + std::to_string(summary->first) + " written, " +
                   std::to_string(summary->second) + " failed";
    }
    return linesFault(o, clean, reports, folder, cleanFolder);
}

class AllocationSweep : public ::testing::TestWithParam<Sweep> {};

TEST_P(AllocationSweep, EveryFailedAllocationEndsTheRunSoundly) {
    const Sweep& sweep = GetParam();
    TempDir dir("allocation-sweep");
    writeReports(sweep, dir.path());
    std::vector<fs::path> reports;
    for (std::size_t i = 0; i < sweep.formats.size(); ++i) reports.push_back(dir / "in" / reportName(i));
    const std::vector<int> cpus = mirt::testing::allowedCores();
    // each run on one core of those no test holds for a checker of its own as it starts
    std::vector<int> notHeld = mirt::testing::coresNotHeld();
    const auto cpuOf = [&](long k) {
        return sweep.sampled ? -1 : notHeld[static_cast<std::size_t>(k) % notHeld.size()];
    };
    // a hang: far beyond a run's time (some 50 ms, a second for 10,000 persons) on a machine busy with others
    const auto limit = std::chrono::seconds(mirt::testing::kHangSeconds);

    const auto finished = [&](Checker& run) {
        for (;;) {
            if (auto o = run.outcome(limit)) return *o;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    Checker cleanRun(sweep, dir.path(), dir / "clean", 0, cpuOf(0));
    const Outcome clean = finished(cleanRun);
    ASSERT_EQ(clean.exitCode, 0) << clean.console;
    ASSERT_EQ(clean.protocols.size(), sweep.formats.size()) << clean.console;
    ASSERT_GT(clean.allocations, 1000) << "the shim counts no allocation";
    ASSERT_EQ(clean.renames.size(), sweep.formats.size()) << "the shim sees no protocol go into place";
    ASSERT_FALSE(clean.atLog.empty()) << "the shim sees no line go into the log";
    for (const auto& [name, protocol] : clean.protocols) ASSERT_NE(protocol, kEarlierProtocol) << name;

    std::vector<long> points;
    if (sweep.sampled) {
        std::mt19937_64 draw(11);
        std::uniform_int_distribution<long> anywhere(1, clean.allocations);
        for (int i = 0; i < 24; ++i) points.push_back(anywhere(draw));
    } else {
        const char* given = std::getenv("MIRT_ALLOCATION_STRIDE");
        const long stride = given && std::atol(given) > 0 ? std::atol(given) : 97;
        // the first 400 points, where a failure has the least to take it (and, in one run, every
        // point up to the log's first line: the log's set-up), and about each protocol's going into
        // place and the run's end, where the run's own work between the checks lies (a few
        // allocations a report); then every stride-th
        std::set<long> taken;
        const auto around = [&](long at) {
            for (long k = std::max(1L, at - 200); k <= std::min(clean.allocations, at + 200); ++k) taken.insert(k);
        };
        for (long k = 1; k <= (sweep.setUp ? std::max(400L, clean.atLog.front()) : 400); ++k) taken.insert(k);
        for (const long at : clean.renames) around(at);
        // and every point from a report's first line to a little past its check's second, where its
        // paths are made and joined (the output's folder, the texts of both) and the protocol's
        // resolved; of a folder run, every point of its listing, before its first line
        std::size_t line = 0;
        std::optional<long> started;  // the allocations as the command's first line went in: the start's
        std::istringstream log(clean.log);
        for (std::string text; std::getline(log, text);) {
            // a line of a chain of causes, written with its line: every point of the making of that
            // line, which names each cause's type
            if (!text.starts_with("20")) {
                if (line > 0 && line <= clean.atLog.size())
                    for (long k = std::max(1L, clean.atLog[line - 1] - 400); k <= clean.atLog[line - 1]; ++k)
                        taken.insert(k);
                continue;
            }
            if (!started && line < clean.atLog.size() &&
                (text.find("Запуск offline-обработки EFS-1") != std::string::npos ||
                 text.find("Запуск batch-обработки EFS-1") != std::string::npos ||
                 text.find("Интерактивный режим запущен.") != std::string::npos))
                started = clean.atLog[line];
            if (text.find("Запуск offline-обработки EFS-1") != std::string::npos && line + 2 < clean.atLog.size())
                for (long k = clean.atLog[line]; k <= clean.atLog[line + 2] + 200; ++k) taken.insert(k);
            if (text.find("Запуск batch-обработки EFS-1") != std::string::npos && line > 0 && line < clean.atLog.size())
                for (long k = clean.atLog[line - 1]; k <= clean.atLog[line]; ++k) taken.insert(k);
            ++line;
        }
        around(clean.allocations);
        for (long k = 400; k <= clean.allocations; k += stride) taken.insert(k);
        // where asked for, every point of the start, whatever the stride after it
        if (std::getenv("MIRT_ALLOCATION_WHOLE_START"))
            for (long k = 1; k <= started.value_or(clean.allocations); ++k) taken.insert(k);
        points.assign(taken.begin(), taken.end());
    }

    const std::size_t width = std::max<std::size_t>(1, sweep.sampled ? cpus.size() / 4 : cpus.size());
    std::deque<std::pair<long, std::unique_ptr<Checker>>> running;
    std::map<std::string, std::vector<long>> faults;
    std::size_t next = 0;
    // a line of progress every ten seconds, where asked for (scripts/sweep-allocations)
    const bool progress = std::getenv("MIRT_ALLOCATION_PROGRESS") != nullptr;
    const auto began = std::chrono::steady_clock::now();
    auto said = began;
    std::size_t done = 0;
    while (next < points.size() || !running.empty()) {
        if (const auto now = std::chrono::steady_clock::now(); progress && now - said >= std::chrono::seconds(10)) {
            said = now;
            std::size_t faulty = 0;
            for (const auto& [fault, at] : faults) faulty += at.size();
            std::cerr << "AllocationSweep: " << sweep.name << ": " << done << " of " << points.size() << " points, "
                      << faulty << " faulty, " << std::chrono::duration_cast<std::chrono::seconds>(now - began).count()
                      << " s" << std::endl;
        }
        if (!sweep.sampled && next < points.size() && running.size() < width) notHeld = mirt::testing::coresNotHeld();
        while (next < points.size() && running.size() < (sweep.sampled ? width : std::min(width, notHeld.size()))) {
            const long k = points[next++];
            running.emplace_back(
                k, std::make_unique<Checker>(sweep, dir.path(), dir / ("k" + std::to_string(k)), k, cpuOf(k)));
        }
        bool ended = false;
        for (auto it = running.begin(); it != running.end();) {
            if (auto o = it->second->outcome(limit)) {
                const fs::path folder = dir / ("k" + std::to_string(it->first));
                if (const auto fault = faultOf(*o, clean, sweep, reports, folder, dir / "clean")) {
                    faults[*fault].push_back(it->first);
                    if (!o->waits.empty()) writeFile(dir / ("k" + std::to_string(it->first)) / "waits", o->waits);
                } else
                    fs::remove_all(dir / ("k" + std::to_string(it->first)));
                it = running.erase(it);
                ended = true;
                ++done;
            } else {
                ++it;
            }
        }
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (const auto& [fault, at] : faults) {
        std::string first;
        for (std::size_t i = 0; i < std::min<std::size_t>(at.size(), 8); ++i) first += " " + std::to_string(at[i]);
        ADD_FAILURE() << fault << ": " << at.size() << " of " << points.size() << " points, the first at" << first
                      << "; its console:\n"
                      << slurp(dir / ("k" + std::to_string(at.front())) / "console") << "its log's end:\n"
                      << lastLines(mirt::testing::fromCp1251(logOf(dir / ("k" + std::to_string(at.front())) / "logs")))
                      << slurp(dir / ("k" + std::to_string(at.front())) / "waits");
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, AllocationSweep, ::testing::ValuesIn(kSweeps));

// The outcome of a run once it has ended.
Outcome finished(Checker& run) {
    for (;;) {
        if (auto o = run.outcome(std::chrono::seconds(mirt::testing::kHangSeconds))) return *o;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// Memory short for a moment longer than one call: bursts of 1 to 100 failed allocations from points
// before a report's attempt in the run's own process, in it and about its end, alone, in a folder run
// and at the prompt, under a limit, where a report that wants memory there is checked apart. Whatever
// comes, the start is long over and nothing says it failed; a report is written (its protocol the
// clean run's) or fails, said once to have wanted memory, its earlier protocol as it was, never both;
// a folder run goes on to its summary, and the prompt to its end.
TEST(AllocationSweep, BurstsAboutAnAttemptFailAReportAtMostNamedOnce) {
    for (const Sweep& sweep : kSweeps) {
        if (!sweep.limited && !(sweep.depth == 5 && sweep.formats.size() == 1 && !sweep.typed && sweep.setUp))
            continue;
        SCOPED_TRACE(sweep.name);
        Sweep limited = sweep;
        limited.limited = true;
        TempDir dir("allocation-bursts");
        writeReports(limited, dir.path());
        Checker cleanRun(limited, dir.path(), dir / "clean", 0, -1);
        const Outcome clean = finished(cleanRun);
        ASSERT_EQ(clean.exitCode, 0) << clean.console;
        ASSERT_FALSE(clean.renames.empty());
        // about the first report: from the last line said before it (under the limit its own lines are
        // held to its end), halfway to its protocol, and about its protocol's going into place
        std::optional<long> before;
        std::size_t line = 0;
        std::istringstream log(clean.log);
        for (std::string text; std::getline(log, text);) {
            if (!text.starts_with("20")) continue;
            if (text.find("Запуск offline-обработки EFS-1") != std::string::npos) break;
            if (line < clean.atLog.size()) before = clean.atLog[line];
            ++line;
        }
        ASSERT_TRUE(before) << clean.log;
        const long placed = clean.renames.front();
        for (const long k : {*before + 1, *before + 40, (*before + placed) / 2, placed - 40, placed + 3})
            for (const long burst : {1L, 10L, 50L, 100L}) {
                SCOPED_TRACE("from " + std::to_string(k) + ", " + std::to_string(burst) + " failed");
                const fs::path folder = dir / ("k" + std::to_string(k) + "-" + std::to_string(burst));
                Checker run(limited, dir.path(), folder, k, -1, false, burst);
                const Outcome o = finished(run);
                EXPECT_TRUE(o.exitCode == 0 || o.exitCode == 2) << o.console;
                EXPECT_EQ(o.console.find("Ошибка запуска приложения"), std::string::npos) << o.console;
                EXPECT_EQ(o.console.find("std::"), std::string::npos) << o.console;
                EXPECT_TRUE(o.others.empty()) << o.others.front();
                std::size_t failed = 0;
                for (std::size_t i = 0; i < limited.formats.size(); ++i) {
                    const std::string name = "УПП_" + reportName(i);
                    const std::string& protocol = o.protocols.at(name);
                    const std::size_t said = countOf(o.console, "Ошибка обработки файла: " +
                                                                    (dir / "in" / reportName(i)).string() + ": " +
                                                                    std::string(kNoMemory));
                    EXPECT_LE(said, 1u) << name << ":\n" << o.console;
                    if (protocol == kEarlierProtocol) {
                        ++failed;
                    } else {
                        EXPECT_EQ(protocol, clean.protocols.at(name));
                        EXPECT_EQ(said, 0u) << name << " written, its report said failed too:\n" << o.console;
                    }
                }
                if (limited.folderRun) {
                    // to its summary, or stopped before its first check where it lists its folder or tries its
                    // output folder, said once
                    const std::size_t stopped =
                        countOf(o.console, "Ошибка чтения папки с входными XML-файлами: " + (dir / "in").string() +
                                               ": " + std::string(kNoMemory)) +
                        countOf(o.console, "Batch-обработка остановлена. Всего: " +
                                               std::to_string(limited.formats.size()) + ", успешно: 0, с ошибками: 0");
                    EXPECT_TRUE(summaryOf(o.console) || stopped == 1 ||
                                o.console.find("Строк журнала не записано") != std::string::npos)
                        << o.console;
                    EXPECT_EQ(o.exitCode, failed > 0 ? 2 : 0) << o.console;
                }
                if (!limited.folderRun && !limited.typed) {
                    EXPECT_EQ(o.exitCode, failed > 0 ? 2 : 0) << o.console;
                }
                fs::remove_all(folder);
            }
    }
}

// Memory that runs out for good in the middle of a check (every allocation from a point on fails)
// fails that report with its own line, once, and leaves its earlier protocol as it was: the start is
// long over, and nothing says it failed.
TEST(AllocationSweep, MemoryGoneForGoodInACheckFailsThatReport) {
    const Sweep& sweep = kSweeps[0];
    TempDir dir("allocation-gone");
    writeReports(sweep, dir.path());
    const fs::path report = dir / "in" / reportName(0);
    Checker cleanRun(sweep, dir.path(), dir / "clean", 0, -1);
    const Outcome clean = finished(cleanRun);
    ASSERT_EQ(clean.exitCode, 0) << clean.console;
    ASSERT_EQ(clean.renames.size(), 1u);
    // from where the check has begun (past the start's 13,000 or so) to just before its protocol
    const long first = clean.renames.front() / 2, last = clean.renames.front() - 5;
    for (long k = first; k <= last; k += std::max(1L, (last - first) / 12)) {
        SCOPED_TRACE("every allocation from " + std::to_string(k));
        Checker run(sweep, dir.path(), dir / ("k" + std::to_string(k)), k, -1, true);
        const Outcome o = finished(run);
        EXPECT_EQ(o.exitCode, 2) << o.console;
        EXPECT_EQ(countOf(o.console, "Ошибка обработки файла: " + report.string() + ": " + std::string(kNoMemory)), 1u)
            << o.console;
        EXPECT_EQ(countOf(o.console, kNoMemory), 1u) << o.console;
        EXPECT_EQ(o.console.find("Ошибка запуска приложения"), std::string::npos) << o.console;
        EXPECT_EQ(o.protocols.at("УПП_" + reportName(0)), kEarlierProtocol);
        EXPECT_TRUE(o.others.empty());
    }
}

// Memory gone for good at the prompt once a protocol is in place (every allocation from its rename
// on, or from the line that says the prompt is ready for the next file) ends the prompt, said once as
// that (exit code 2), the protocol written: the start is long over, and nothing says it failed.
TEST(AllocationSweep, MemoryGoneForGoodAtThePromptEndsItSaidOnce) {
    const Sweep& sweep = *std::find_if(std::begin(kSweeps), std::end(kSweeps),
                                       [](const Sweep& s) { return s.typed && s.formats.size() == 1; });
    TempDir dir("allocation-gone");
    writeReports(sweep, dir.path());
    Checker cleanRun(sweep, dir.path(), dir / "clean", 0, -1);
    const Outcome clean = finished(cleanRun);
    ASSERT_EQ(clean.exitCode, 0) << clean.console;
    ASSERT_EQ(clean.renames.size(), 1u);
    std::vector<long> points{clean.renames.front() + 1};
    std::size_t line = 0;
    std::istringstream log(clean.log);
    for (std::string text; std::getline(log, text);) {
        if (!text.starts_with("20")) continue;  // a line of a chain of causes, written with its line
        if (text.find("Приложение готово к следующему файлу.") != std::string::npos && line < clean.atLog.size())
            points.push_back(clean.atLog[line] + 1);
        ++line;
    }
    ASSERT_EQ(points.size(), 2u) << clean.log;
    for (const long k : points) {
        SCOPED_TRACE("every allocation from " + std::to_string(k));
        Checker run(sweep, dir.path(), dir / ("k" + std::to_string(k)), k, -1, true);
        const Outcome o = finished(run);
        EXPECT_EQ(o.exitCode, 2) << o.console;
        EXPECT_EQ(countOf(o.console, "Интерактивный режим завершен: " + std::string(kNoMemory)), 1u) << o.console;
        EXPECT_EQ(o.console.find("Ошибка запуска приложения"), std::string::npos) << o.console;
        EXPECT_EQ(o.protocols.at("УПП_" + reportName(0)), clean.protocols.at("УПП_" + reportName(0)));
        EXPECT_TRUE(o.others.empty());
    }
}

// Memory gone for good as a folder run writes into its output folder before the first check (every
// allocation from the line that starts the run on fails) is said as that folder's, and the run stops
// there, every earlier protocol as it was.
TEST(AllocationSweep, MemoryGoneForGoodAsAFolderRunTriesItsOutputFolderIsSaidAsThatFolders) {
    const Sweep& sweep = *std::find_if(std::begin(kSweeps), std::end(kSweeps),
                                       [](const Sweep& s) { return s.folderRun && s.samples.empty(); });
    TempDir dir("allocation-gone");
    writeReports(sweep, dir.path());
    Checker cleanRun(sweep, dir.path(), dir / "clean", 0, -1);
    const Outcome clean = finished(cleanRun);
    ASSERT_EQ(clean.exitCode, 0) << clean.console;
    std::optional<long> started;
    std::size_t line = 0;
    std::istringstream log(clean.log);
    for (std::string text; std::getline(log, text) && !started;) {
        if (!text.starts_with("20")) continue;  // a line of a chain of causes, written with its line
        if (text.find("Запуск batch-обработки EFS-1") != std::string::npos && line < clean.atLog.size())
            started = clean.atLog[line];
        ++line;
    }
    ASSERT_TRUE(started) << clean.log;
    Checker run(sweep, dir.path(), dir / "gone", *started + 1, -1, true);
    const Outcome o = finished(run);
    EXPECT_EQ(o.exitCode, 2) << o.console;
    EXPECT_EQ(countOf(o.console, "Папка для сохранения УПП недоступна для записи: " +
                                     protocolArgument(sweep, dir / "gone", 0) + ": " + std::string(kNoMemory)),
              1u)
        << o.console;
    EXPECT_EQ(countOf(o.console, kNoMemory), 1u) << o.console;
    EXPECT_EQ(
        countOf(o.console, "Batch-обработка остановлена. Всего: " + std::to_string(sweep.formats.size()) +
                               ", успешно: 0, с ошибками: 0, не проверено: " + std::to_string(sweep.formats.size())),
        1u)
        << o.console;
    for (const auto& [name, protocol] : o.protocols) EXPECT_EQ(protocol, kEarlierProtocol) << name;
    EXPECT_TRUE(o.others.empty());
}

}  // namespace
#endif
