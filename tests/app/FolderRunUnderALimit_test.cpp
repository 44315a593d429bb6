// Under a limit of memory each report of a folder run, or typed at the prompt after another, has what
// it has alone (one that wants memory in the run's own process after the others is checked in a
// process of its own): from the lowest limit in MiB at which each of the reports passes alone, every
// MiB above it up to 3, then limits up to 24 MiB above it, pass the run of them all. Two large reports
// of about one size, written as other programs write them (without indentation, with Latin namespace
// prefixes, 20,700 persons, 31 MB): checked in the run's process alone, the second failed from its
// floor alone to 24 MiB above it, what the first left in the heap taking the room of its segments.
// And a large report after a small one, in that writing and indented.

#include "gen-report/ReportGenerator.h"
#include "support/Cores.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

#if defined(__linux__) && !defined(MIRT_TEST_SANITIZED)

namespace fs = std::filesystem;
using mirt::testing::CoresHeld;
using mirt::testing::runChecker;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

struct Case {
    const char* name;
    const char* option;  // of prlimit
    std::size_t cores;
    bool prompt;  // two reports typed at the prompt, in place of two copies of one in a folder
};

// A case as the test list and a failure name it.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ReportsUnderALimit : public ::testing::TestWithParam<Case> {
protected:
    // Whether the command passes under `mib` of the case's limit: exit code 0, `protocols` written,
    // nothing short of memory.
    bool passes(const std::vector<std::string>& args, int mib, std::size_t protocols, const std::string& typed = "") {
        const Case& c = GetParam();
        fs::remove_all(dir_ / "out");
        fs::create_directories(dir_ / "out");
        const auto r = runChecker(
            dir_.path(), args, {"MIRT_LOG_DIR=" + (dir_ / "logs").string()}, typed, 0,
            {"taskset", "-c", cores_.list(), "prlimit", c.option + std::to_string(std::uint64_t(mib) << 20), "--"});
        EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 2) << mib << " MiB: " << r.out << r.err;
        std::size_t written = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_ / "out")) ++written;
        return r.exitCode == 0 && written == protocols && r.out.find("недостаточно памяти") == std::string::npos;
    }

    // The lowest limit in MiB at which a report passes alone (more never fails where less passed),
    // and the highest found to fail below it, looked for from `near` where given, else from what a
    // report of its size needs, which the run's start bounds from below (90 MiB of address space, 34
    // of data): some two and a half times its bytes written as other programs write them, 1.8 times
    // indented, and 70 MiB of address space, 56 MiB less of data. Steps of 1, 2, 4 ... MiB away from
    // it find a limit that passes and one that fails; halving between them, the floor.
    struct Floor {
        int passing, failing;
    };
    Floor searchFloor(const fs::path& report, bool compact, int near) {
        const std::vector<std::string> args{"--in", report.string(), "--out", (dir_ / "out/").string()};
        const bool space = std::string_view(GetParam().option) == "--as=";
        const double mib = static_cast<double>(fs::file_size(report)) / (1 << 20);
        const int guess =
            near ? near : std::max(space ? 90 : 34, static_cast<int>((space ? 70 : 14) + mib * (compact ? 2.5 : 1.8)));
        int passing = guess, failing = guess;
        if (passes(args, guess, 1)) {
            for (int step = 1; failing > 40; step *= 2) {
                failing = std::max(40, passing - step);
                if (!passes(args, failing, 1)) break;
                passing = failing;
            }
        } else {
            for (int step = 1;; step *= 2) {
                passing = failing + step;
                if (passing > 400) {
                    ADD_FAILURE() << "no pass under 400 MiB";
                    return {400, 400};
                }
                if (passes(args, passing, 1)) break;
                failing = passing;
            }
        }
        while (passing - failing > 1) {
            const int mid = (failing + passing) / 2;
            (passes(args, mid, 1) ? passing : failing) = mid;
        }
        return {passing, failing};
    }
    int floorOf(const fs::path& report, bool compact, int near = 0) {
        return searchFloor(report, compact, near).passing;
    }

    // floorOf, where the report must fail a MiB below the floor (the search found it so, or it is
    // tried there): the floor the steps above it start from is the report's own, not one that gives
    // the run more room.
    int exactFloorOf(const fs::path& report, bool compact) {
        const Floor floor = searchFloor(report, compact, 0);
        if (floor.failing != floor.passing - 1) {
            EXPECT_FALSE(passes({"--in", report.string(), "--out", (dir_ / "out/").string()}, floor.passing - 1, 1))
                << "the report passes alone a MiB below the floor found, " << floor.passing << " MiB";
        }
        return floor.passing;
    }

    // A report of the generator's, written into the test's folder.
    fs::path generated(const std::string& name, std::size_t persons, std::uint64_t seed, bool compact) {
        tools::genreport::Options o;
        o.persons = persons;
        o.seed = seed;
        o.nsBase = MIRT_NS_BASE;
        o.compact = compact;
        writeFile(dir_ / name, tools::genreport::generate(o));
        return dir_ / name;
    }

    // The arguments of a folder run of `reports` in their order.
    std::vector<std::string> folderOf(const std::vector<fs::path>& reports) {
        fs::remove_all(dir_ / "in");
        fs::create_directories(dir_ / "in");
        for (std::size_t k = 0; k < reports.size(); ++k)
            fs::copy_file(reports[k], dir_ / "in" / ("a" + std::to_string(k) + ".xml"));
        return {"--indir", (dir_ / "in").string(), "--outdir", (dir_ / "out").string()};
    }

    // The limits of `steps` above `alone` at which the run fails.
    std::string failuresAbove(int alone, std::initializer_list<int> steps, const std::vector<std::string>& args,
                              std::size_t protocols, const std::string& typed = "") {
        std::string failed;
        for (const int above : steps)
            if (!passes(args, alone + above, protocols, typed)) failed += " " + std::to_string(alone + above);
        return failed;
    }

    TempDir dir_{"reports-under-a-limit"};
    // the cores of every run of the test, no other test's while it runs
    const CoresHeld cores_{GetParam().cores};
};

TEST_P(ReportsUnderALimit, EachHasWhatItHasAlone) {
    std::vector<fs::path> reports;
    for (std::uint64_t seed = 4; seed <= 5; ++seed)
        reports.push_back(generated("r" + std::to_string(seed) + ".xml", 20700, seed, true));
    const int first = exactFloorOf(reports[0], true);
    const int two = std::max(first, floorOf(reports[1], true, first));
    if (!GetParam().prompt) {
        EXPECT_EQ(failuresAbove(two, {0, 1, 2, 3, 9, 24}, folderOf(reports), 2), "")
            << "two reports, each passing alone from " << two << " MiB at the latest, fail in one run at these MiB";
        EXPECT_EQ(failuresAbove(first, {0, 1, 9}, folderOf({reports[0], reports[0]}), 2), "")
            << "two copies of a report passing alone from " << first << " MiB fail in one run at these MiB";
    } else {
        std::string typed;
        for (std::size_t i = 0; i < 2; ++i)
            typed += reports[i].string() + "\n" + (dir_ / "out" / ("p" + std::to_string(i) + ".xml")).string() + "\n";
        EXPECT_EQ(failuresAbove(two, {0, 1, 2, 3, 9, 24}, {"--interactive"}, 2, typed + "exit\n"), "")
            << "two reports typed at the prompt, each passing alone from " << two << " MiB at the latest, fail at "
            << "these MiB";
    }
}

// A large report after one of 2,000 persons, each pair written alike, in a folder run and at the
// prompt. Written as other programs write them (one element a line, Latin prefixes), 21 MB, and
// indented, 25 MB: checked in the run's process, what the first check left (the schema set, the
// rules' factories and code sets, the catalogue's rows, pages left part full) lay in the main heap's
// segments, and the second wanted a segment more than alone (builds failed it from its floor alone to
// 19-21 MiB above it, at every step).
TEST_P(ReportsUnderALimit, ALargeReportAfterASmallOneHasWhatItHasAlone) {
    struct Shape {
        const char* name;
        std::size_t persons;
        bool compact;
    };
    for (const Shape& shape : {Shape{"written as others write it", 14500, true}, Shape{"indented", 12880, false}}) {
        SCOPED_TRACE(shape.name);
        const fs::path small = generated("small.xml", 2000, 8, shape.compact);
        const fs::path large = generated("large.xml", shape.persons, 7, shape.compact);
        const int alone = std::max(exactFloorOf(large, shape.compact), floorOf(small, shape.compact));
        if (!GetParam().prompt) {
            EXPECT_EQ(failuresAbove(alone, {0, 1, 2, 4, 8, 16, 21}, folderOf({small, large}), 2), "")
                << "a report passing alone from " << alone << " MiB fails after a small one at these MiB";
        } else {
            std::string typed;
            for (const fs::path& report : {small, large})
                typed += report.string() + "\n" + (dir_ / "out" / ("p-" + report.filename().string())).string() + "\n";
            EXPECT_EQ(failuresAbove(alone, {0, 1, 2, 4, 8, 16, 21}, {"--interactive"}, 2, typed + "exit\n"), "")
                << "a report passing alone from " << alone << " MiB fails at the prompt after a small one at these MiB";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, ReportsUnderALimit,
                         ::testing::Values(Case{"AddressSpaceOneCore", "--as=", 1, true},
                                           Case{"AddressSpaceTwoCores", "--as=", 2, false},
                                           Case{"DataOneCore", "--data=", 1, false},
                                           Case{"DataTwoCores", "--data=", 2, true}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

#endif

}  // namespace
