// Reports written by the generator with one injected fault each, checked end to end: the fault
// gives exactly the checks it is meant to trip (beyond those of the clean report of the same
// seed), and the clean report gives none of them. A fresh process on one core, or refused every
// thread but its first, writes the protocol of a check in this process.

#include "support/InProcessCheck.h"
#include "gen-report/ReportGenerator.h"
#include "support/Cores.h"
#include "support/HoldingShimPreload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

namespace tools::genreport {
void PrintTo(const FaultInfo& info, std::ostream* os) { *os << info.name; }
}  // namespace tools::genreport

namespace {

namespace fs = std::filesystem;
namespace gr = tools::genreport;

constexpr std::uint64_t kSeed = 7;
constexpr std::size_t kPersons = 6;

std::vector<std::string> codesOf(std::string_view checks) {
    std::vector<std::string> out;
    while (!checks.empty()) {
        const auto comma = checks.find(", ");
        out.emplace_back(checks.substr(0, comma));
        checks = comma == std::string_view::npos ? std::string_view{} : checks.substr(comma + 2);
    }
    return out;
}

gr::Options options(std::vector<gr::Fault> faults, std::string_view format = gr::formats().front()) {
    gr::Options o;
    o.persons = kPersons;
    o.seed = kSeed;
    o.faults = std::move(faults);
    o.nsBase = MIRT_NS_BASE;
    o.format = std::string(format);
    return o;
}

e2e::CheckRun checkGenerated(const gr::Options& o, const std::string& name, const fs::path& dir) {
    const fs::path input = dir / (name + ".xml");
    mirt::testing::writeFile(input, gr::generate(o));
    return e2e::check(input, 4, dir);
}

// Where a check runs: in this process, or in a process of its own on a machine that gives it less.
enum class Road { InThisProcess, OnOneCore, WithThreadsRefused };

void PrintTo(Road road, std::ostream* os) {
    *os << (road == Road::InThisProcess ? "in this process"
            : road == Road::OnOneCore   ? "on one core"
                                        : "with threads refused");
}

// The check of `input` by the checker in a process of its own, on one core or refused every thread but
// the one that waits for Ctrl+C.
e2e::CheckRun checkInItsOwnProcess(const fs::path& input, Road road, const fs::path& dir) {
    std::vector<std::string> env{"MIRT_LOG_DIR=" + (dir / "logs").string(), "ASAN_OPTIONS=verify_asan_link_order=0"};
#ifdef MIRT_HOLDING_SHIM
    if (road == Road::WithThreadsRefused) {
        const auto given = mirt::testing::threadsGiven(1);
        env.insert(env.end(), given.begin(), given.end());
    }
#endif
#ifdef __linux__
    const mirt::testing::OnOneCore core(road == Road::OnOneCore);
#endif
    const fs::path output = dir / "own-process.xml";
    const auto run = mirt::testing::runChecker(dir / "run", {"-i", input.string(), "-o", output.string()}, env);
    return {run.exitCode, run.out + run.err, mirt::testing::slurp(output)};
}

std::set<std::string> cleanChecksWithErrors(std::string_view format = gr::formats().front()) {
    static std::map<std::string, std::set<std::string>, std::less<>> byFormat;
    if (const auto known = byFormat.find(format); known != byFormat.end()) return known->second;
    mirt::testing::TempDir dir("e2e-clean");
    const auto run = checkGenerated(options({}, format), "clean", dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.protocol.find("<УПП:Проверка ID="), std::string::npos) << run.protocol;
    return byFormat[std::string(format)] = e2e::checksWithErrors(run.protocol);
}

// Whether the rule assembly runs the check for reports of the format: the rules of the
// contributions section but 1.1 to 1.3, and ВС.ЕФС-1.1.12 to 1.14, run for 2024-01-01 and the
// 2026 formats only; the reference-code rules for the 2026 formats only.
bool assembledIn(std::string_view code, std::string_view format) {
    if (code.starts_with("ВС.Б-ЕНСИ.")) return format.starts_with("2026-");
    if (format != "2023-04-03" && format != "2022-09-22") return true;
    static const std::set<std::string_view> kEveryFormat{"ВС.ЕФС-ОСС.1.1", "ВС.ЕФС-ОСС.1.2", "ВС.ЕФС-ОСС.1.3"};
    static const std::set<std::string_view> kNewerOnly{"ВС.ЕФС-1.1.12", "ВС.ЕФС-1.1.13", "ВС.ЕФС-1.1.14"};
    if (code.starts_with("ВС.ЕФС-ОСС.")) return kEveryFormat.count(code) > 0;
    return kNewerOnly.count(code) == 0;
}

class InjectedFault : public ::testing::TestWithParam<std::tuple<gr::FaultInfo, std::string_view, Road>> {};

TEST_P(InjectedFault, GivesExactlyItsChecks) {
    const auto& [fault, format, road] = GetParam();
    ASSERT_LE(fault.minPersons, kPersons);
    std::set<std::string> expected;
    for (const auto& code : codesOf(fault.checks)) expected.insert(code);
    // in a format whose rule assembly leaves a check out, the fault trips nothing of it
    std::erase_if(expected, [&](const std::string& code) { return !assembledIn(code, format); });

    const auto clean = cleanChecksWithErrors(format);
    for (const auto& code : expected) EXPECT_FALSE(clean.count(code)) << code << " fires on the clean report";

    mirt::testing::TempDir dir("e2e-fault");
    auto run = checkGenerated(options({fault.fault}, format), std::string(fault.name), dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    if (road != Road::InThisProcess) {
        const std::string here = e2e::withoutIdsAndTimes(run.protocol);
        run = checkInItsOwnProcess(dir / (std::string(fault.name) + ".xml"), road, dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_EQ(e2e::withoutIdsAndTimes(run.protocol), here);
    }
    std::set<std::string> beyondClean;
    const auto found = e2e::checksWithErrors(run.protocol);
    std::set_difference(found.begin(), found.end(), clean.begin(), clean.end(),
                        std::inserter(beyondClean, beyondClean.end()));
    EXPECT_EQ(beyondClean, expected);
}

std::string caseName(const ::testing::TestParamInfo<InjectedFault::ParamType>& info) {
    std::string name(std::get<0>(info.param).name);
    const std::string_view format = std::get<1>(info.param);
    if (format != gr::formats().front()) name += "_in_" + std::string(format);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// The faults in every format the generator writes, on a road.
auto everyFaultOn(Road road) {
    return ::testing::Combine(::testing::ValuesIn(gr::faults().begin(), gr::faults().end()),
                              ::testing::ValuesIn(gr::formats().begin(), gr::formats().end()), ::testing::Values(road));
}

// The default format keeps the plain fault name.
INSTANTIATE_TEST_SUITE_P(EveryGeneratorFault, InjectedFault, everyFaultOn(Road::InThisProcess), caseName);
#ifdef __linux__
INSTANTIATE_TEST_SUITE_P(EveryGeneratorFaultOnOneCore, InjectedFault, everyFaultOn(Road::OnOneCore), caseName);
#endif
#ifdef MIRT_HOLDING_SHIM
INSTANTIATE_TEST_SUITE_P(EveryGeneratorFaultWithThreadsRefused, InjectedFault, everyFaultOn(Road::WithThreadsRefused),
                         caseName);
#endif

}  // namespace
