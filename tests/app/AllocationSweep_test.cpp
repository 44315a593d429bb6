// One allocation that fails, at every point of a run: the tests' shim fails the k-th allocation of
// the checker's operator new once (support/HoldingShim.cpp), in a process of its own on one core
// with every thread but the one that waits for Ctrl+C refused, so that k names one point of the run.
// Whatever the point, the run either writes the protocol it writes without the failure, or ends
// that report with "недостаточно памяти" said once (a folder run going on with the next), or the
// start so; never a signal, another exit code, a hang, a protocol that differs or a temporary left.
// The runs: a small report of each format, one with findings of every section's rules, the samples
// that fail their schema and are not well-formed, a folder run of two and a report typed at the
// prompt.
// The suite takes every point of the start, about each protocol's going into place and about the
// run's end, and every MIRT_ALLOCATION_STRIDE-th point beside (every point where it is 1:
// scripts/sweep-allocations); a report of 10,000 persons takes a seeded sample of points on every
// core, where k names no fixed point but the outcome must be one of the same. A point is that of the
// run's paths: a temporary folder of another length moves the allocations of a path by a few.

#include "support/Format2026Versions.h"
#include "support/HoldingShimPreload.h"
#include "support/InProcessCheck.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"
#include "gen-report/ReportGenerator.h"

#include <gtest/gtest.h>

#if defined(MIRT_HOLDING_SHIM) && !defined(MIRT_TEST_SANITIZED)
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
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
    bool sampled = false;             // on every core, a seeded sample of points
    std::vector<const char*> faults;  // of the generator, injected into each report
    const char* sample = nullptr;     // a bundled sample in place of the generated report
    bool typed = false;               // its path and its protocol's typed at the prompt
};

const Sweep kSweeps[] = {
    {"report of 2026-01-01", {"2026-01-01"}, false},
    {"report of 2026-06-01", {"2026-06-01"}, false},
    {"report of 2024-01-01 AF-VGN", {"2024-01-01"}, false},
    {"report of 2023-04-03", {"2023-04-03"}, false},
    {"report of 2022-09-22", {"2022-09-22"}, false},
    {"report of 2024-01-01 AF-2", {"2024-01-01-AF-2"}, false},
    {"report of 2026-01-01 with findings of every section",
     {"2026-01-01"},
     false,
     2,
     false,
     {"dismissal-without-reason", "staj-period-overlap", "unit-base-month", "citizenship-code", "early-pension-year"}},
    {"sample that fails its schema", {"2026-01-01"}, false, 2, false, {}, "rejected-schema.xml"},
    {"sample that is not well-formed", {"2026-01-01"}, false, 2, false, {}, "rejected-not-well-formed.xml"},
    {"folder run of two", {"2026-01-01", "2023-04-03"}, true},
    {"report typed at the prompt", {"2026-01-01"}, false, 2, false, {}, nullptr, true},
    {"report of 10,000 persons", {"2026-01-01"}, false, 10000, true},
};

void PrintTo(const Sweep& sweep, std::ostream* os) { *os << sweep.name; }

std::string reportName(std::size_t i) { return "r" + std::to_string(i) + ".xml"; }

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
        const std::string report = sweep.sample ? slurp(fs::path(MIRT_SOURCE_DIR) / "samples" / sweep.sample)
                                                : gr::generate(o);
        writeFile(folder / "in" / reportName(i),
                  moved ? mirt::testing::inVersion(report, "2026-06-01", "123456-1234-12") : report);
    }
}

struct Outcome {
    int exitCode = -1;  // or 128 + the signal, or -1 for a run that did not end in time
    std::string console;
    std::map<std::string, std::string> protocols;  // by name, ids and times masked
    std::vector<std::string> others;               // whatever else is in the output folder
    long allocations = 0;
    std::vector<long> renames;  // the allocations counted as each protocol went into place
    std::string waits;  // of a run killed past its time: where its threads waited
};

// A checker started in a folder of its own, its outcome read once it ends.
class Checker {
public:
    Checker(const Sweep& sweep, const fs::path& reports, const fs::path& folder, long failAt, int cpu)
        : folder_(folder) {
        fs::create_directories(folder / "out");
        const fs::path in = reports / "in";
        std::vector<std::string> args{MIRT_CHECKER_BINARY};
        if (sweep.folderRun)
            args.insert(args.end(), {"--indir", in.string(), "--outdir", (folder / "out").string()});
        else if (sweep.typed)
            args.push_back("--interactive");
        else
            args.insert(args.end(),
                        {"--in", (in / reportName(0)).string(), "--out", (folder / "out" / "УПП_r0.xml").string()});
        std::vector<std::string> env{"MIRT_LOG_DIR=" + (folder / "logs").string(),
                                     mirt::testing::holdingShimPreload(),
                                     "MIRT_SHIM_COUNT_ALLOCATIONS=" + (folder / "allocations").string(),
                                     "MIRT_SHIM_COUNT_AT_RENAMES=" + (folder / "renames").string()};
        if (const char* path = std::getenv("PATH")) env.push_back(std::string("PATH=") + path);
        if (failAt > 0) env.push_back("MIRT_SHIM_FAIL_ALLOCATION=" + std::to_string(failAt));
        if (!sweep.sampled) env.push_back("MIRT_SHIM_THREADS=1");
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string out = (folder / "console").string();
        const std::string typed = (folder / "typed").string();
        writeFile(typed, sweep.typed ? (in / reportName(0)).string() + "\n" +
                                           (folder / "out" / "УПП_r0.xml").string() + "\nexit\n"
                                     : "");
        started_ = std::chrono::steady_clock::now();
        pid_ = ::fork();
        if (pid_ == 0) {
            if (cpu >= 0) {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpu, &one);
                ::sched_setaffinity(0, sizeof one, &one);
            }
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
                waits += task.path().filename().string() + ": " + slurp(task.path() / "wchan") + ", syscall " +
                         slurp(task.path() / "syscall");
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            status = -1;
        }
        Outcome o;
        o.exitCode = status == -1 ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        o.console = slurp(folder_ / "console");
        o.waits = waits;
        for (const auto& entry : fs::directory_iterator(folder_ / "out")) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("УПП_") && name.ends_with(".xml"))
                o.protocols[name] = e2e::withoutIdsAndTimes(slurp(entry.path()));
            else
                o.others.push_back(name);
        }
        o.allocations = std::atol(slurp(folder_ / "allocations").c_str());
        std::error_code none;
        if (fs::exists(folder_ / "renames", none)) {
            std::istringstream renames(slurp(folder_ / "renames"));
            for (long at = 0; renames >> at;) o.renames.push_back(at);
        }
        return o;
    }

private:
    fs::path folder_;
    pid_t pid_ = -1;
    std::chrono::steady_clock::time_point started_;
};

// The last lines of a text, where a run's log tells how far it came.
std::string lastLines(const std::string& text) {
    std::size_t from = text.size();
    for (int lines = 0; lines <= 6 && from > 0; ++lines) {
        const std::size_t newline = text.rfind('\n', from - 1);
        if (newline == std::string::npos) return text;
        from = newline;
    }
    return text.substr(from + 1);
}

// Why an outcome is none of those a failed allocation may have, or nothing: exit code 0 with the
// protocols of the clean run; or 2, a report without its protocol said once to have wanted memory
// ("Ошибка обработки файла: <report>: недостаточно памяти"), one that has it (whole, as the clean
// run's: the failure came once it was in place) said so at most once; or the start said so once.
std::optional<std::string> faultOf(const Outcome& o, const Outcome& clean, const std::vector<fs::path>& reports,
                                   bool typed) {
    if (o.exitCode == -1) return "no end within its time";
    if (o.exitCode != 0 && o.exitCode != 2) return "exit code " + std::to_string(o.exitCode);
    if (!o.others.empty()) return "left in the output folder: " + o.others.front();
    for (const auto& [name, protocol] : o.protocols) {
        const auto it = clean.protocols.find(name);
        if (it == clean.protocols.end() || it->second != protocol) return name + " differs from the clean run's";
    }
    const std::size_t said = countOf(o.console, kNoMemory);
    // at the prompt a report that failed ends with exit code 0 too, and so does want of memory
    // at the prompt itself, which loses the line typed
    if (typed && o.exitCode == 0) {
        if (said == 0) return o.protocols.size() == 1 ? std::nullopt : std::optional<std::string>("no protocol, unsaid");
        if (said > 1) return "the want of memory said " + std::to_string(said) + " times";
        const bool sayable =
            !o.protocols.empty() ||
            o.console.find("Ошибка обработки файла: " + reports.front().string() + ": " + std::string(kNoMemory)) !=
                std::string::npos ||
            o.console.find("Ошибка интерактивного режима: " + std::string(kNoMemory)) != std::string::npos;
        return sayable ? std::nullopt : std::optional<std::string>("no protocol, its want of memory said elsewhere");
    }
    if (o.exitCode == 0)
        return said == 0 && o.protocols.size() == reports.size()
                   ? std::nullopt
                   : std::optional<std::string>("exit code 0 with a report failed");
    if (o.console.find("Ошибка запуска приложения") != std::string::npos)
        return said == 1 && o.protocols.empty() ? std::nullopt
                                                : std::optional<std::string>("a start failure not said once");
    std::size_t failed = 0;
    for (const fs::path& report : reports) {
        const std::size_t times = countOf(o.console, "Ошибка обработки файла: " + report.string() + ": " + std::string(kNoMemory));
        const bool written = o.protocols.contains("УПП_" + report.filename().string());
        if (times > 1 || (!written && times != 1))
            return report.filename().string() + (written ? " written" : " not written") + ", its want of memory said " +
                   std::to_string(times) + " times";
        failed += times;
    }
    if (failed == 0 || said != failed) return "the want of memory said " + std::to_string(said) + " times";
    return std::nullopt;
}

class AllocationSweep : public ::testing::TestWithParam<Sweep> {};

TEST_P(AllocationSweep, EveryFailedAllocationEndsTheRunSoundly) {
    const Sweep& sweep = GetParam();
    TempDir dir("allocation-sweep");
    writeReports(sweep, dir.path());
    std::vector<fs::path> reports;
    for (std::size_t i = 0; i < sweep.formats.size(); ++i) reports.push_back(dir / "in" / reportName(i));
    cpu_set_t allowed;
    ::sched_getaffinity(0, sizeof allowed, &allowed);
    std::vector<int> cpus;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) cpus.push_back(cpu);
    const auto cpuOf = [&](long k) { return sweep.sampled ? -1 : cpus[static_cast<std::size_t>(k) % cpus.size()]; };
    // far beyond a run's time (some 50 ms, a second for 10,000 persons) on a machine busy with others
    const auto limit = std::chrono::seconds(static_cast<long>(mirt::testing::timeBound(sweep.sampled ? 120 : 60)));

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

    std::vector<long> points;
    if (sweep.sampled) {
        std::mt19937_64 draw(11);
        std::uniform_int_distribution<long> anywhere(1, clean.allocations);
        for (int i = 0; i < 24; ++i) points.push_back(anywhere(draw));
    } else {
        const char* given = std::getenv("MIRT_ALLOCATION_STRIDE");
        const long stride = given && std::atol(given) > 0 ? std::atol(given) : 97;
        // every point of the start, where a failure has the least to take it, and about each
        // protocol's going into place and the run's end, where the run's own work between the
        // checks lies (a few allocations a report); then every stride-th
        std::set<long> taken;
        const auto around = [&](long at) {
            for (long k = std::max(1L, at - 200); k <= std::min(clean.allocations, at + 200); ++k) taken.insert(k);
        };
        for (long k = 1; k <= 400; ++k) taken.insert(k);
        for (const long at : clean.renames) around(at);
        around(clean.allocations);
        for (long k = 400; k <= clean.allocations; k += stride) taken.insert(k);
        points.assign(taken.begin(), taken.end());
    }

    const std::size_t width = std::max<std::size_t>(1, sweep.sampled ? cpus.size() / 4 : cpus.size());
    std::deque<std::pair<long, std::unique_ptr<Checker>>> running;
    std::map<std::string, std::vector<long>> faults;
    std::size_t next = 0;
    while (next < points.size() || !running.empty()) {
        while (next < points.size() && running.size() < width) {
            const long k = points[next++];
            running.emplace_back(
                k, std::make_unique<Checker>(sweep, dir.path(), dir / ("k" + std::to_string(k)), k, cpuOf(k)));
        }
        bool ended = false;
        for (auto it = running.begin(); it != running.end();) {
            if (auto o = it->second->outcome(limit)) {
                if (const auto fault = faultOf(*o, clean, reports, sweep.typed)) {
                    faults[*fault].push_back(it->first);
                    if (!o->waits.empty()) writeFile(dir / ("k" + std::to_string(it->first)) / "waits", o->waits);
                }
                else
                    fs::remove_all(dir / ("k" + std::to_string(it->first)));
                it = running.erase(it);
                ended = true;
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
                      << lastLines(mirt::testing::fromCp1251(
                             slurp(dir / ("k" + std::to_string(at.front())) / "logs" / "mirt-checker.log")))
                      << slurp(dir / ("k" + std::to_string(at.front())) / "waits");
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, AllocationSweep, ::testing::ValuesIn(kSweeps));

}  // namespace
#endif
