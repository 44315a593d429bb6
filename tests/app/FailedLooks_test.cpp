// A look at a path that fails, at every look of a run: the tests' shim fails the k-th call the
// checker looks at a path with (support/HoldingShim.cpp: the stat family, access, readlink, realpath,
// getcwd, an open with O_PATH) with a chosen error, as a network file system, a failing disk or the
// kernel's want of memory does; or takes a link on the protocol's path away, or puts one in, as that
// look begins. Whatever the look and the error, in a single run (the file named, a folder named, the
// name beside the input), at the prompt and in a folder run: no report is replaced, the run ends with
// exit code 0 or 2 (never a signal), says its failure in the checker's words (a want of memory once),
// and a run that writes no protocol leaves the tree as it was; one that passes writes what it writes
// without the fault.

#include "support/BuildPaths.h"
#include "support/HoldingShimPreload.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

// The tree of a run: the sample, reports at p.xml, at the name beside the input (УПП_valid.xml), at
// elsewhere/r.xml, elsewhere/deep/q.xml and out/УПП_r2.xml, L a link to elsewhere/deep, two reports in
// in/.
void plant(const fs::path& w) {
    const std::string sample = slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
    const std::string report = slurp(mirt::testing::sourceDir() / "samples" / "errors.xml");
    writeFile(w / "valid.xml", sample);
    for (const char* name :
         {"p.xml", "УПП_valid.xml", "elsewhere/r.xml", "elsewhere/deep/q.xml", "in/r1.xml", "out/УПП_r2.xml"})
        writeFile(w / name, report);
    writeFile(w / "in/r2.xml", sample);
    fs::create_directory_symlink("elsewhere/deep", w / "L");
}

// (under a sanitizer, whose runtime must come first, the shim is not preloaded)
#if defined(MIRT_HOLDING_SHIM) && !defined(MIRT_TEST_SANITIZED)

// A run's shape: the tree it runs in beside the sample valid.xml, its arguments, and the lines typed
// at its prompt.
struct Shape {
    const char* name;
    std::vector<std::string> args;
    std::string typed = "";
    // the link the changes of the tree take away ("L") or put in ("M")
    const char* link = "L";
};

const Shape kShapes[] = {
    {"the named file a report", {"-i", "valid.xml", "-o", "p.xml"}},
    {"the named file a report, spelt with .", {"-i", "valid.xml", "-o", "./p.xml"}},
    {"the named file a report, through a folder the write makes", {"-i", "valid.xml", "-o", "new/../p.xml"}},
    {"through a link to a folder elsewhere, a report there", {"-i", "valid.xml", "-o", "L/../r.xml"}},
    {"through a link to a folder elsewhere, free there", {"-i", "valid.xml", "-o", "L/../p.xml"}},
    {"through a missing folder where a link is put in", {"-i", "valid.xml", "-o", "M/../r.xml"}, "", "M"},
    {"the named folder, the protocol's name a report", {"-i", "valid.xml", "-o", "./"}},
    {"beside the input, the protocol's name a report", {"-i", "valid.xml"}},
    {"typed at the prompt, a report", {"--interactive"}, "valid.xml\np.xml\nexit\n"},
    {"typed at the prompt, free", {"--interactive"}, "valid.xml\nnew/x/../t.xml\nexit\n"},
    {"through folders the write makes, one left by ..", {"-i", "valid.xml", "-o", "made/x/../p.xml"}},
    {"in a folder the write makes", {"-i", "valid.xml", "-o", "made/p.xml"}},
    {"a folder run into folders it makes", {"--indir", "in", "--outdir", "made/x/../out"}},
    {"a folder run, a report at a protocol's name", {"--indir", "in", "--outdir", "out"}},
    {"a name too long in a folder the write makes", {"-i", "valid.xml", "-o", "new/" + std::string(260, 'n') + ".xml"}},
};

void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

// Every entry of the tree but the log's: a folder, a link and where it leads, or a file and its bytes.
std::map<std::string, std::string> treeOf(const fs::path& w) {
    return mirt::testing::treeBelow(w,
                                    [](const std::string& name) { return name == "logs" || name.starts_with(".std"); });
}

struct Outcome {
    int exitCode = -1;
    std::string console;
    std::map<std::string, std::string> before, after;
    long looks = 0;
};

// The shape run in a tree of its own, with the shim's settings.
Outcome runShape(const Shape& shape, const std::vector<std::string>& settings) {
    TempDir dir("looks"), noted("looks-noted");
    const fs::path w = fs::canonical(dir.path());
    plant(w);
    Outcome outcome;
    outcome.before = treeOf(w);
    std::vector<std::string> env{"MIRT_LOG_DIR=" + (w / "logs").string(), mirt::testing::holdingShimPreload(),
                                 "MIRT_SHIM_LOOKS=" + (noted / "looks").string()};
    for (const auto& setting : settings) {
        std::string s = setting;
        for (std::size_t at; (at = s.find("{w}")) != std::string::npos;) s.replace(at, 3, w.string());
        env.push_back(s);
    }
    const auto r =
        mirt::testing::runChecker(w, shape.args, env, shape.typed, static_cast<int>(mirt::testing::timeBound(60)));
    outcome.exitCode = r.exitCode;
    outcome.console = r.out + r.err;
    outcome.after = treeOf(w);
    const std::string looks = slurp(noted / "looks");
    outcome.looks = std::count(looks.begin(), looks.end(), '\n');
    return outcome;
}

std::size_t countOf(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// A report replaced, or an exit code other than 0 and 2: what no run may do, whatever changes as it runs.
std::string unsound(const Outcome& run) {
    std::string faults;
    for (const auto& [name, what] : run.before)
        if (what.find("<ЭДКДЛ") != std::string::npos && what.find("УПП") == std::string::npos &&
            (!run.after.contains(name) || run.after.at(name) != what))
            faults += " a report replaced: " + name + ";";
    if (run.exitCode != 0 && run.exitCode != 2) faults += " exit code " + std::to_string(run.exitCode) + ";";
    return faults;
}

// What no run may do or say, whatever its fault: a report replaced, another exit code, the library's
// own words; a run that wrote no protocol leaves the tree as it was, one that passes writes what the
// run without the fault writes.
std::string faultsOf(const Shape& shape, const Outcome& run, const Outcome& plain, int error) {
    std::string faults = unsound(run);
    for (const char* english : {"filesystem error", "No such file", "Cannot allocate", "std::", "Input/output",
                                "Permission denied", "cannot "})
        if (run.console.find(english) != std::string::npos) faults += std::string(" says \"") + english + "\";";
    const std::size_t memory = countOf(run.console, "недостаточно памяти");
    if (memory > 1) faults += " says a want of memory " + std::to_string(memory) + " times;";
    const bool wrote = run.console.find("УПП сохранен") != std::string::npos;
    if (!wrote && run.after != run.before) {
        faults += " writes no protocol, yet the tree changed:";
        for (const auto& [name, what] : run.after)
            if (!run.before.contains(name) || run.before.at(name) != what) faults += " " + name;
        for (const auto& [name, what] : run.before)
            if (!run.after.contains(name)) faults += " -" + name;
        faults += ";";
    }
    // (a path that fails its look at the prompt is asked for again, and the next line taken for it)
    if (run.exitCode == 0 && wrote && shape.typed.empty()) {
        std::vector<std::string> names, plainNames;
        for (const auto& [name, _] : run.after) names.push_back(name);
        for (const auto& [name, _] : plain.after) plainNames.push_back(name);
        if (names != plainNames) faults += " its tree is not the tree of the run without the fault;";
    }
    if (run.exitCode == 2 && plain.exitCode == 0 && error == ENOMEM && memory != 1)
        faults += " fails, yet says no want of memory;";
    return faults;
}

class FailedLooks : public ::testing::TestWithParam<Shape> {};

// Runs `count` runs of the shape side by side, the k-th with the settings `settingsOf(k)`, and says
// each whose outcome is faulty.
void sweep(const Shape& shape, long count, const std::function<std::vector<std::string>(long)>& settingsOf,
           const std::function<std::string(const Outcome&)>& faultsOfRun) {
    std::atomic<long> next{1};
    std::mutex said;
    std::vector<std::thread> workers;
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i)
        workers.emplace_back([&] {
            for (long k; (k = next++) <= count;) {
                const Outcome run = runShape(shape, settingsOf(k));
                if (const std::string faults = faultsOfRun(run); !faults.empty()) {
                    const std::lock_guard lock(said);
                    ADD_FAILURE() << "look " << k << ":" << faults << "\n" << run.console;
                }
            }
        });
    for (auto& worker : workers) worker.join();
}

TEST_P(FailedLooks, AFailedLookNeverReplacesAReportAndIsSaid) {
    const Shape& shape = GetParam();
    const Outcome plain = runShape(shape, {});
    ASSERT_TRUE(plain.exitCode == 0 || plain.exitCode == 2) << plain.console;
    ASSERT_EQ(faultsOf(shape, plain, plain, 0), "") << plain.console;
    ASSERT_GT(plain.looks, 0);
    for (const int error : {ENOMEM, EIO, EACCES}) {
        SCOPED_TRACE("errno " + std::to_string(error));
        sweep(
            shape, plain.looks,
            [&](long k) {
                return std::vector<std::string>{"MIRT_SHIM_FAIL_LOOK=" + std::to_string(k) + ":" +
                                                std::to_string(error)};
            },
            [&](const Outcome& run) { return faultsOf(shape, run, plain, error); });
    }
}

// A link on the protocol's path taken away (L) or put in (M, to elsewhere/deep) as any look of the
// run begins: the path names what it names at each look, and no protocol goes over a report.
TEST_P(FailedLooks, ALinkChangedAtAnyLookNeverLeadsAProtocolOverAReport) {
    const Shape& shape = GetParam();
    const Outcome plain = runShape(shape, {});
    const std::string change = std::string(shape.link) == "M" ? "symlink:elsewhere/deep:{w}/M" : "unlink:{w}/L";
    sweep(
        shape, plain.looks + 1,
        [&](long k) { return std::vector<std::string>{"MIRT_SHIM_AT_LOOK=" + std::to_string(k) + ":" + change}; },
        unsound);
}

INSTANTIATE_TEST_SUITE_P(Runs, FailedLooks, ::testing::ValuesIn(kShapes));
#endif

// A run whose folders are made but take no file (a umask of 0277 makes them unwritable) fails, and the
// folders it made go again: a single run, and a folder run, which makes its folder before the first
// check. Root writes whatever the mode says, so root runs the cases as uid 65534.
TEST(FoldersMade, ARunThatWritesNoProtocolLeavesNone) {
    const std::vector<std::vector<std::string>> runs = {
        {"-i", "valid.xml", "-o", "made/x/../p.xml"},
        {"--indir", "in", "--outdir", "made/out"},
    };
    for (const auto& args : runs) {
        SCOPED_TRACE(args[2] + " " + args[3]);
        TempDir dir("made-unwritable");
        plant(dir.path());
        std::vector<std::string> launcher{"sh", "-c", "umask 0277 && exec \"$0\" \"$@\""};
        if (::geteuid() == 0) {
            const auto reachable = mirt::testing::exitCodeWithin(mirt::testing::timeBound(20), [&] {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 2;
                return ::access(dir.path().parent_path().c_str(), X_OK) == 0 ? 0 : 1;
            });
            if (reachable != 0)
                GTEST_SKIP()
                    << "the temporary folder is closed to uid 65534, as whom root runs the case: a folder above "
                       "TMPDIR lets only its owner in";
            if (std::system("setpriv --help >/dev/null 2>&1") != 0)
                GTEST_SKIP() << "no setpriv here to run as uid 65534";
            for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
                ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0);
            ASSERT_EQ(::chown(dir.path().c_str(), 65534, 65534), 0);
            launcher.insert(launcher.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
        }
        const auto r = mirt::testing::runChecker(dir.path(), args, {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "",
                                                 static_cast<int>(mirt::testing::timeBound(60)), launcher);
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_NE(r.out.find("нет прав на запись"), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(dir / "made")) << r.out;
    }
}

}  // namespace

#endif
