// One failed allocation in the first report's start of Xerces-C or restore of its schema set fails
// that report at most: in a folder run of three and at the prompt with two, a report said to have
// wanted memory ("Ошибка обработки файла: <path>: недостаточно памяти", once) has no protocol, and
// every other report gets the protocol it gets in a run without the failure. The tests' shim fails
// the k-th allocation once (support/HoldingShim.cpp), in a process on one core with every thread
// but the one that waits for Ctrl+C refused, so that k names one point of the run; the points are
// counted from the first report's first log line of its check, as the shim counts them in a run
// without the failure.

#include "support/BuildPaths.h"
#include "support/Cores.h"
#include "support/HoldingShimPreload.h"
#include "support/InProcessCheck.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#if defined(MIRT_HOLDING_SHIM) && !defined(MIRT_TEST_SANITIZED) && defined(__linux__)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::testing::slurp;
using mirt::testing::TempDir;

constexpr std::string_view kNoMemory = "недостаточно памяти";

// The samples of a run, in the order it checks them (a folder run takes its files by name).
const std::vector<std::string> kSamples = {"errors.xml", "valid.xml", "warnings.xml"};

struct Road {
    const char* name;
    bool typed;           // at the prompt, else a folder run
    std::size_t reports;  // the first of kSamples
};

const Road kRoads[] = {
    {"folder run of three", false, 3},
    {"prompt with two reports", true, 2},
};

void PrintTo(const Road& road, std::ostream* os) { *os << road.name; }

struct Outcome {
    int exitCode = -1;
    std::string console;
    std::map<std::string, std::string> protocols;  // by report, ids and times masked
    std::vector<long> atLogLines;                  // the allocations counted as each log line went in
    std::vector<long> atRenames;                   // and as each protocol went into place
    std::string log;                               // UTF-8
};

std::vector<long> countsIn(const fs::path& file) {
    std::vector<long> counts;
    std::istringstream text(slurp(file));
    for (long at = 0; text >> at;) counts.push_back(at);
    return counts;
}

// A run of the road in a folder of its own (`name`, of one length for every run: a path of
// another length moves the allocations by a few), on `cpu`, its k-th allocation failing (none at 0).
Outcome runOf(const Road& road, const fs::path& in, const fs::path& base, long k, int cpu) {
    char name[16];
    std::snprintf(name, sizeof name, "k%07ld", k);
    const fs::path folder = base / name;
    const fs::path out = folder / "out";
    fs::create_directories(out);
    std::vector<std::string> args;
    std::string typed;
    if (road.typed) {
        args = {"--interactive"};
        for (std::size_t i = 0; i < road.reports; ++i)
            typed += (in / kSamples[i]).string() + "\n" + (out / ("УПП_" + kSamples[i])).string() + "\n";
        typed += "exit\n";
    } else {
        args = {"--indir", in.string(), "--outdir", out.string()};
    }
    std::vector<std::string> env{"MIRT_LOG_DIR=" + (folder / "logs").string(), mirt::testing::holdingShimPreload(),
                                 "MIRT_SHIM_THREADS=1"};
    if (k > 0)
        env.push_back("MIRT_SHIM_FAIL_ALLOCATION=" + std::to_string(k));
    else
        env.insert(env.end(), {"MIRT_SHIM_COUNT_AT_LOG=" + (folder / "at-log").string(),
                               "MIRT_SHIM_COUNT_AT_RENAMES=" + (folder / "at-renames").string()});
    const auto r = mirt::testing::runChecker(folder, args, env, typed, mirt::testing::kHangSeconds,
                                             {"taskset", "-c", std::to_string(cpu)});
    Outcome o;
    o.exitCode = r.exitCode;
    o.console = r.out + r.err;
    for (std::size_t i = 0; i < road.reports; ++i) {
        const fs::path protocol = out / ("УПП_" + kSamples[i]);
        if (fs::exists(protocol)) o.protocols[kSamples[i]] = e2e::withoutIdsAndTimes(slurp(protocol));
    }
    if (k == 0) {
        o.atLogLines = countsIn(folder / "at-log");
        o.atRenames = countsIn(folder / "at-renames");
        o.log = mirt::testing::fromCp1251(slurp(folder / "logs" / "mirt-checker.log"));
    }
    fs::remove_all(folder);
    return o;
}

std::size_t countOf(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Why the outcome is not one failed report beside the clean run's others, or nothing; `failed`
// names the report that failed, if one did.
std::optional<std::string> faultOf(const Road& road, const Outcome& o, const Outcome& clean, const fs::path& in,
                                   std::string& failed) {
    failed.clear();
    const std::size_t said = countOf(o.console, kNoMemory);
    if (said > 1) return "the want of memory said " + std::to_string(said) + " times";
    for (std::size_t i = 0; i < road.reports; ++i) {
        const std::string& report = kSamples[i];
        const bool saidFailed = o.console.find("Ошибка обработки файла: " + (in / report).string() + ": " +
                                               std::string(kNoMemory)) != std::string::npos;
        const auto protocol = o.protocols.find(report);
        if (saidFailed) {
            if (protocol != o.protocols.end()) return report + " said failed, its protocol written";
            failed = report;
        } else if (protocol == o.protocols.end()) {
            return report + " has no protocol, no failure said";
        } else if (protocol->second != clean.protocols.at(report)) {
            return report + "'s protocol differs from the clean run's";
        }
    }
    if (said == 1 && failed.empty()) return "the want of memory said, no report failed";
    // at the prompt a failed report ends the run with 0 too
    const int exitCode = failed.empty() || road.typed ? 0 : 2;
    if (o.exitCode != exitCode) return "exit code " + std::to_string(o.exitCode);
    if (!road.typed) {
        const std::string summary = "Всего: " + std::to_string(road.reports) +
                                    ", успешно: " + std::to_string(road.reports - (failed.empty() ? 0 : 1));
        if (o.console.find(summary) == std::string::npos) return "no summary \"" + summary + "\"";
    }
    return std::nullopt;
}

class OneReportOutOfMemory : public ::testing::TestWithParam<Road> {};

// The first report's check starts Xerces-C (some 3,900 allocations) and restores the schema set of
// its format (some 40,000): each is failed every few points, the start closely; Xerces-C's start,
// once failed, failed every later report.
TEST_P(OneReportOutOfMemory, AFailedAllocationInTheFirstReportsStartFailsItAlone) {
    const Road& road = GetParam();
    TempDir dir("one-report-out-of-memory");
    const fs::path in = dir / "in";
    fs::create_directories(in);
    for (std::size_t i = 0; i < road.reports; ++i)
        fs::copy_file(mirt::testing::sourceDir() / "samples" / kSamples[i], in / kSamples[i]);
    const Outcome clean = runOf(road, in, dir.path(), 0, mirt::testing::coresNotHeld().front());
    ASSERT_EQ(clean.exitCode, 0) << clean.console;
    ASSERT_EQ(clean.protocols.size(), road.reports) << clean.console;
    ASSERT_EQ(clean.atRenames.size(), road.reports) << "the shim sees no protocol go into place";
    // the first report's first line of its check
    std::vector<std::string> lines;
    std::istringstream log(clean.log);
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), clean.atLogLines.size()) << "the shim counts no allocation at each log line";
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Подготовка к обработке") != std::string::npos;
    });
    ASSERT_NE(first, lines.end()) << clean.log;
    const long from = clean.atLogLines[static_cast<std::size_t>(first - lines.begin())];
    const long to = clean.atRenames.front();
    ASSERT_LT(from + 6000, to);

    // closely over Xerces-C's start and beyond, then through the restore to the first protocol
    std::vector<long> points;
    for (long k = from; k < from + 6000; k += 41) points.push_back(k);
    for (long k = from + 6000; k < to; k += 1009) points.push_back(k);

    std::map<std::string, std::vector<long>> faults;
    std::map<std::string, std::string> firstConsoles;  // by fault
    std::size_t firstFailed = 0;
    for (std::size_t next = 0; next < points.size();) {
        // a run on each core that no test holds for a checker of its own
        const std::vector<int> cpus = mirt::testing::coresNotHeld();
        std::vector<std::pair<long, std::future<Outcome>>> batch;
        for (std::size_t i = 0; i < cpus.size() && next < points.size(); ++i, ++next) {
            const long k = points[next];
            batch.emplace_back(k, std::async(std::launch::async, runOf, std::cref(road), in, dir.path(), k, cpus[i]));
        }
        for (auto& [k, outcome] : batch) {
            std::string failed;
            const Outcome o = outcome.get();
            if (const auto fault = faultOf(road, o, clean, in, failed)) {
                faults[*fault].push_back(k);
                firstConsoles.emplace(*fault, o.console);
            } else if (failed == kSamples.front()) {
                ++firstFailed;
            }
        }
    }
    for (const auto& [fault, at] : faults) {
        std::string some;
        for (std::size_t i = 0; i < std::min<std::size_t>(at.size(), 8); ++i)
            some.append(" ").append(std::to_string(at[i]));
        ADD_FAILURE() << fault << ": " << at.size() << " of " << points.size() << " points (k =" << some << ", from "
                      << from << "); the console of the first:\n"
                      << firstConsoles.at(fault);
    }
    // the points lie in the first report's check: some fail it (where a start or a set that ran out
    // is not made again within the report)
    EXPECT_GT(firstFailed, 0u) << "of " << points.size() << " points from " << from;
}

INSTANTIATE_TEST_SUITE_P(Roads, OneReportOutOfMemory, ::testing::ValuesIn(kRoads));

}  // namespace
#endif
