// A look at a path that fails, at every look of a run: the tests' shim fails the k-th call the
// checker looks at a path with (support/HoldingShim.cpp: the stat family, access, readlink, realpath,
// getcwd, an open with O_PATH) with a chosen error, as a network file system, a failing disk or the
// kernel's want of memory does; or takes a link on the protocol's path away, or puts one in, as that
// look begins; or puts a report at the protocol's name, swaps the file there for one or writes one into
// it, as that look or a rename begins, on a file system with every rename and on ones without.
// Whatever the look and the error, in a single run (the file named, a folder named, the name beside
// the input), at the prompt and in a folder run: no report is replaced, the run ends with exit code 0
// or 2 (never a signal), says its failure in the checker's words (a want of memory once), and a run
// that writes no protocol leaves the tree as it was; one that passes writes what it writes without
// the fault, where the path leads at one of its looks.

#include "support/BuildPaths.h"
#include "support/Cores.h"
#include "support/HoldingShimPreload.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <atomic>
#include <functional>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

// The tree of a run: the sample, reports at p.xml, at the name beside the input (УПП_valid.xml), at
// elsewhere/r.xml, elsewhere/deep/q.xml and out/УПП_r2.xml, an earlier protocol at prev.xml, an empty
// file at empty.xml, L a link to elsewhere/deep, two reports in in/.
void plant(const fs::path& w) {
    const std::string sample = slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
    const std::string report = slurp(mirt::testing::sourceDir() / "samples" / "errors.xml");
    writeFile(w / "valid.xml", sample);
    for (const char* name :
         {"p.xml", "УПП_valid.xml", "elsewhere/r.xml", "elsewhere/deep/q.xml", "in/r1.xml", "out/УПП_r2.xml"})
        writeFile(w / name, report);
    writeFile(w / "in/r2.xml", sample);
    writeFile(w / "prev.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<earlier/>\n");
    writeFile(w / "empty.xml", "");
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
    // the protocol's name in the tree, where the run writes none (a report there); empty: none can be
    std::string at = "";
};

const Shape kShapes[] = {
    {"the named file a report", {"-i", "valid.xml", "-o", "p.xml"}, "", "L", "p.xml"},
    {"the named file a report, spelt with .", {"-i", "valid.xml", "-o", "./p.xml"}, "", "L", "p.xml"},
    {"the named file a report, through a folder the write makes",
     {"-i", "valid.xml", "-o", "new/../p.xml"},
     "",
     "L",
     "p.xml"},
    {"through a link to a folder elsewhere, a report there",
     {"-i", "valid.xml", "-o", "L/../r.xml"},
     "",
     "L",
     "elsewhere/r.xml"},
    {"through a link to a folder elsewhere, free there", {"-i", "valid.xml", "-o", "L/../p.xml"}},
    {"through a missing folder where a link is put in", {"-i", "valid.xml", "-o", "M/../r.xml"}, "", "M"},
    {"the named folder, the protocol's name a report", {"-i", "valid.xml", "-o", "./"}, "", "L", "УПП_valid.xml"},
    {"beside the input, the protocol's name a report", {"-i", "valid.xml"}, "", "L", "УПП_valid.xml"},
    {"typed at the prompt, a report", {"--interactive"}, "valid.xml\np.xml\nexit\n", "L", "p.xml"},
    {"typed at the prompt, free", {"--interactive"}, "valid.xml\nnew/x/../t.xml\nexit\n"},
    {"through folders the write makes, one left by ..", {"-i", "valid.xml", "-o", "made/x/../p.xml"}},
    {"in a folder the write makes", {"-i", "valid.xml", "-o", "made/p.xml"}},
    {"a folder run into folders it makes", {"--indir", "in", "--outdir", "made/x/../out"}},
    {"a folder run, a report at a protocol's name", {"--indir", "in", "--outdir", "out"}},
    {"a name too long in a folder the write makes",
     {"-i", "valid.xml", "-o", "new/" + std::string(260, 'n') + ".xml"},
     "",
     "L",
     "new/" + std::string(260, 'n') + ".xml"},
    {"an earlier protocol named", {"-i", "valid.xml", "-o", "prev.xml"}},
    {"an empty file named", {"-i", "valid.xml", "-o", "empty.xml"}},
    {"beside the input, free", {"-i", "in/r2.xml"}},
    {"standard output named", {"-i", "valid.xml", "-o", "/dev/stdout"}},
};

void PrintTo(const Shape& shape, std::ostream* os) { *os << shape.name; }

// Every entry of the tree but the log's: a folder, a link and where it leads, or a file and its bytes.
std::map<std::string, std::string> treeOf(const fs::path& w) {
    return mirt::testing::treeBelow(w,
                                    [](const std::string& name) { return name == "logs" || name.starts_with(".std"); });
}

std::size_t countOf(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

struct Outcome {
    int exitCode = -1;
    std::string console;
    std::map<std::string, std::string> before, after;
    long looks = 0;
    long renames = 0;                // calls that put a file at a name
    std::vector<long> plainRenames;  // of them, those of a plain rename (rename, renameat)
    long reads = 0;                  // reads of a regular file by the C library's streams
    std::vector<std::string> saved;  // the protocols said saved, below the tree
    // where the shim's change was made: the files placed before it (-1 where the process ended before
    // the shim noted them)
    std::optional<long> acted;
    std::string failedLookAt;  // the path of the look the shim failed
};

const std::string kSaved = "УПП сохранен в файл: ";
const std::string kStarted = "Запуск приложения mirt-checker";

// The shape run in the tree `w` with the shim's settings ({w} the tree, {spare} the report `spare`
// outside it).
Outcome runIn(const fs::path& w, const fs::path& spare, const Shape& shape, const std::vector<std::string>& settings) {
    TempDir noted("looks-noted");
    Outcome outcome;
    outcome.before = treeOf(w);
    std::vector<std::string> env{
        "MIRT_LOG_DIR=" + (w / "logs").string(),         mirt::testing::holdingShimPreload(),
        "MIRT_SHIM_LOOKS=" + (noted / "looks").string(), "MIRT_SHIM_PUTS=" + (noted / "puts").string(),
        "MIRT_SHIM_READS=" + (noted / "reads").string(), "MIRT_SHIM_ACTED=" + (noted / "acted").string()};
    for (const auto& setting : settings) {
        std::string s = setting;
        for (const auto& [name, value] : {std::pair{"{w}", w.string()}, std::pair{"{spare}", spare.string()}})
            for (std::size_t at; (at = s.find(name)) != std::string::npos;) s.replace(at, std::strlen(name), value);
        env.push_back(s);
    }
    const auto r = mirt::testing::runChecker(w, shape.args, env, shape.typed, mirt::testing::kHangSeconds);
    outcome.exitCode = r.exitCode;
    outcome.console = r.out + r.err;
    outcome.after = treeOf(w);
    const std::string looks = slurp(noted / "looks");
    outcome.looks = std::count(looks.begin(), looks.end(), '\n');
    for (const auto& setting : settings)
        if (setting.starts_with("MIRT_SHIM_FAIL_LOOK=")) {
            // its line of the looks: "<k> <call> <path>"
            const std::string k =
                setting.substr(setting.find('=') + 1, setting.find(':') - setting.find('=') - 1) + " ";
            const std::size_t line = looks.starts_with(k) ? 0 : looks.find("\n" + k);
            if (line == std::string::npos) continue;
            const std::size_t path = looks.find(' ', looks.find(' ', line + 1) + 1) + 1;
            outcome.failedLookAt = looks.substr(path, looks.find('\n', path) - path);
        }
    const std::string puts = slurp(noted / "puts");
    outcome.renames = std::count(puts.begin(), puts.end(), '\n');
    for (std::size_t at = 0; at < puts.size(); at = puts.find('\n', at) + 1) {
        const std::string line = puts.substr(at, puts.find('\n', at) - at);
        if (line.ends_with(" rename") || line.ends_with(" renameat")) outcome.plainRenames.push_back(std::stol(line));
    }
    const std::string reads = slurp(noted / "reads");
    outcome.reads = std::count(reads.begin(), reads.end(), '\n');
    for (std::size_t at = 0; (at = outcome.console.find(kSaved, at)) != std::string::npos;) {
        at += kSaved.size();
        const std::string path = outcome.console.substr(at, outcome.console.find('\n', at) - at);
        // as the tree has it now: the file written there
        std::error_code resolved;
        const std::string file = fs::weakly_canonical(path, resolved).string();
        if (!resolved && file.starts_with(w.string() + "/"))
            outcome.saved.push_back(file.substr(w.string().size() + 1));
    }
    if (fs::exists(noted / "acted")) {
        const std::string placed = slurp(noted / "acted");
        outcome.acted = placed.empty() ? -1 : std::stol(placed);
    }
    return outcome;
}

// The planted tree and a report outside it, to put into it.
struct Tree {
    TempDir dir{"looks"}, outside{"looks-spare"};
    fs::path w = fs::canonical(dir.path());
    fs::path spare = outside / "spare.xml";
    Tree() {
        plant(w);
        writeFile(spare, slurp(mirt::testing::sourceDir() / "samples" / "errors.xml"));
    }
};

// The shape run in a tree of its own (runIn), the tree changed by `first` before it runs.
Outcome runShape(const Shape& shape, const std::vector<std::string>& settings,
                 const std::function<void(const fs::path&)>& first = {}) {
    Tree tree;
    if (first) first(tree.w);
    return runIn(tree.w, tree.spare, shape, settings);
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
std::string faultsOf(const Shape& shape, const Outcome& run, const Outcome& plain, int error,
                     std::size_t failedLooks = 1) {
    std::string faults = unsound(run);
    for (const char* english : {"filesystem error", "No such file", "Cannot allocate", "std::", "Input/output",
                                "Permission denied", "cannot "})
        if (run.console.find(english) != std::string::npos) faults += std::string(" says \"") + english + "\";";
    const std::size_t memory = countOf(run.console, "недостаточно памяти");
    if (memory > failedLooks) faults += " says a want of memory " + std::to_string(memory) + " times;";
    // a run that has started fails no start, whatever a look finds
    if (countOf(run.console, "Ошибка запуска приложения") > countOf(plain.console, "Ошибка запуска приложения"))
        faults += " says a start's failure;";
    // a look at a path typed that fails says that path, not one the program makes from it
    if (run.console.find("/dev/stdout/") != std::string::npos) faults += " names a path below /dev/stdout;";
    // a folder run counts each report said saved as written
    if (const std::size_t sum = run.console.find("успешно: ");
        sum != std::string::npos &&
        std::stoul(run.console.substr(sum + std::string_view("успешно: ").size())) != countOf(run.console, kSaved))
        faults += " counts other than the protocols said saved;";
    // a look that failed is said as one
    if (error != 0 && run.console.find("файл уже существует") != std::string::npos &&
        plain.console.find("файл уже существует") == std::string::npos)
        faults += " says a failed look as a file there;";
    // (standard output is a file of the tree's folder, passed over by treeOf)
    if (plain.console.find(kStarted) != std::string::npos && run.console.find(kStarted) == std::string::npos)
        faults += " standard output replaced: its first lines are gone;";
    // a protocol written into standard output comes whole before the line that says it
    if (const std::size_t said = run.console.find(kSaved + "/dev/stdout"); said != std::string::npos) {
        const std::size_t start = run.console.find("\n<ЭДКДЛ "), end = run.console.find("</ЭДКДЛ>\n");
        if (start == std::string::npos || end == std::string::npos || end < start || said < end)
            faults += " the protocol in standard output is not whole;";
    }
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
    if (run.exitCode == 2 && plain.exitCode == 0 && error == ENOMEM && memory == 0)
        faults += " fails, yet says no want of memory;";
    // a look at the input that fails is the input's, not the protocol's
    if (const auto in = std::find(shape.args.begin(), shape.args.end(), "-i");
        in != shape.args.end() && run.failedLookAt == *std::next(in) &&
        run.console.find("Failed to write output file") != std::string::npos &&
        plain.console.find("Failed to write output file") == std::string::npos)
        faults += " says a failed look at the input as the protocol's;";
    return faults;
}

class FailedLooks : public ::testing::TestWithParam<Shape> {};

// Runs `count` runs of the shape side by side, the k-th with the settings `settingsOf(k)`, and says
// each whose outcome is faulty.
// Runs `trial(k)` for k from 1 to `count`, as many at once as the cores this test may run on, and says
// each that answers faults.
void inParallel(long count, const std::function<std::string(long)>& trial) {
    std::atomic<long> next{1};
    std::mutex said;
    std::vector<std::thread> workers;
    const std::size_t cores = std::max<std::size_t>(2, mirt::testing::allowedCores().size());
    for (std::size_t i = 0; i < cores; ++i)
        workers.emplace_back([&] {
            for (long k; (k = next++) <= count;)
                if (const std::string faults = trial(k); !faults.empty()) {
                    const std::lock_guard lock(said);
                    ADD_FAILURE() << "at " << k << ":" << faults;
                }
        });
    for (auto& worker : workers) worker.join();
}

void sweep(const Shape& shape, long count, const std::function<std::vector<std::string>(long)>& settingsOf,
           const std::function<std::string(const Outcome&)>& faultsOfRun) {
    inParallel(count, [&](long k) {
        const Outcome run = runShape(shape, settingsOf(k));
        const std::string faults = faultsOfRun(run);
        return faults.empty() ? faults : faults + "\n" + run.console;
    });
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

// A folder run whose looks find no memory twice in a row, at any look (the second, where the first is
// tried again): what fails is a report not yet written, said once; a report said saved is counted
// written, and the run's looks after it are no start's failure.
TEST(FolderRunLooks, ThatFindNoMemoryTwiceFailNoReportWritten) {
    for (const Shape& shape : kShapes) {
        if (std::find(shape.args.begin(), shape.args.end(), "--indir") == shape.args.end()) continue;
        SCOPED_TRACE(shape.name);
        const Outcome plain = runShape(shape, {});
        sweep(
            shape, plain.looks,
            [&](long k) { return std::vector<std::string>{"MIRT_SHIM_FAIL_LOOK=" + std::to_string(k) + ":12:2"}; },
            [&](const Outcome& run) { return faultsOf(shape, run, plain, ENOMEM, 2); });
    }
}

// The files of the tree that a run made or changed and that hold a protocol.
std::set<std::string> protocolsWritten(const Outcome& run) {
    std::set<std::string> written;
    for (const auto& [name, what] : run.after)
        if (what.find("УПП") != std::string::npos && (!run.before.contains(name) || run.before.at(name) != what))
            written.insert(name);
    return written;
}

// A link on the protocol's path taken away (L) or put in (M, to elsewhere/deep) as any look of the
// run begins: the path names what it names at one of its looks, so that a protocol goes only where a
// run writes it with the link as it was or as it is after the change, and never over a report.
TEST_P(FailedLooks, ALinkChangedAtAnyLookNeverLeadsAProtocolElsewhere) {
    const Shape& shape = GetParam();
    const bool putIn = std::string(shape.link) == "M";
    const Outcome plain = runShape(shape, {});
    const Outcome changed = runShape(shape, {}, [&](const fs::path& w) {
        if (putIn)
            fs::create_directory_symlink("elsewhere/deep", w / "M");
        else
            fs::remove(w / "L");
    });
    std::set<std::string> where = protocolsWritten(plain);
    where.merge(protocolsWritten(changed));
    const std::string change = putIn ? "symlink:elsewhere/deep:{w}/M" : "unlink:{w}/L";
    sweep(
        shape, plain.looks + 1,
        [&](long k) { return std::vector<std::string>{"MIRT_SHIM_AT_LOOK=" + std::to_string(k) + ":" + change}; },
        [&](const Outcome& run) {
            std::string faults = unsound(run);
            for (const auto& name : protocolsWritten(run))
                if (!where.contains(name)) faults += " a protocol written at " + name + ";";
            return faults;
        });
}

// A file system's renames, as the shim takes them away.
struct Renames {
    const char* name;
    std::vector<std::string> settings;
    bool renamesToo;  // the change is tried at its plain renames too
    bool besideToo;   // in a folder run, at its looks and reads too
};

// (where the file system has no exchange, what is looked at at the name is renamed onto, a moment
// later: a change between the two is not tried, at a plain rename; where it has no rename that does not
// replace nor links, each write is such a look and rename, and a folder run reads its next report
// beside it, whose looks and reads may come between the two: a folder run is tried at its puts alone)
const Renames kRenames[] = {
    {"every rename", {}, true, true},
    {"no exchange", {"MIRT_SHIM_NO_EXCHANGE=1"}, false, true},
    {"no rename that does not replace", {"MIRT_SHIM_NO_RENAME_FLAGS=1"}, false, true},
    {"neither, nor links", {"MIRT_SHIM_NO_RENAME_FLAGS=1", "MIRT_SHIM_NO_LINKS=1"}, false, false},
};

// A report put at the protocol's name (moved there, over what is there), or written into the file
// there, as any look, any call that puts a file at a name or any read of a file ends or begins: the
// report stays there whole, the run says no protocol saved there that it is not, and no temporary file
// is left. A shape whose run writes no protocol (a report at the name) is tried at its own moments.
TEST_P(FailedLooks, AReportPutAtTheNameAtAnyMomentStays) {
    const Shape& shape = GetParam();
    for (const auto& renames : kRenames) {
        SCOPED_TRACE(renames.name);
        const Outcome plain = runShape(shape, renames.settings);
        ASSERT_TRUE(plain.exitCode == 0 || plain.exitCode == 2) << plain.console;
        const std::string at = plain.saved.empty() ? shape.at : plain.saved.front();
        if (at.empty()) GTEST_SKIP() << "the protocol goes to standard output, which has no name in the tree";
        if (!plain.saved.empty() && !shape.at.empty()) ADD_FAILURE() << "a protocol written where a report is";
        const std::string report = "file " + slurp(mirt::testing::sourceDir() / "samples" / "errors.xml");
        for (const std::string change : {"rename:{spare}:{w}/", "fill:{spare}:{w}/"}) {
            // a report is written into a file that is there before the protocol
            if (change.starts_with("fill") && !plain.before.contains(at)) continue;
            SCOPED_TRACE(change);
            for (const char* point : {"MIRT_SHIM_AT_LOOK=", "MIRT_SHIM_AT_RENAME=", "MIRT_SHIM_AT_READ="}) {
                const std::string_view which(point);
                if (which != "MIRT_SHIM_AT_RENAME=" && !renames.besideToo &&
                    std::find(shape.args.begin(), shape.args.end(), "--indir") != shape.args.end())
                    continue;
                const long moments = which == "MIRT_SHIM_AT_LOOK="     ? plain.looks
                                     : which == "MIRT_SHIM_AT_RENAME=" ? plain.renames
                                                                       : plain.reads;
                const auto inTheWindow = [&](long k) {
                    return which == "MIRT_SHIM_AT_RENAME=" && !renames.renamesToo &&
                           std::find(plain.plainRenames.begin(), plain.plainRenames.end(), k) !=
                               plain.plainRenames.end();
                };
                sweep(
                    shape, moments + 1,
                    [&](long k) {
                        auto settings = renames.settings;
                        if (!inTheWindow(k)) settings.push_back(point + std::to_string(k) + ":" + change + at);
                        return settings;
                    },
                    [&](const Outcome& run) {
                        std::string faults = unsound(run);
                        for (const auto& [name, _] : run.after)
                            if (name.ends_with(".mirt-tmp")) faults += " a temporary left: " + name + ";";
                        if (!run.acted) return faults;
                        if (!run.after.contains(at) || run.after.at(at) != report)
                            faults += " the report put at " + at + " is not there;";
                        if (*run.acted == 0 && std::find(run.saved.begin(), run.saved.end(), at) != run.saved.end())
                            faults += " says a protocol saved at " + at + " that holds the report;";
                        return faults;
                    });
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, FailedLooks, ::testing::ValuesIn(kShapes));

// What comes out of the protocol's name as the protocol goes in: the earlier protocol at prev.xml, or a
// report renamed over it as any call that puts a file at a name begins.
const Shape kEarlier{"an earlier protocol named", {"-i", "valid.xml", "-o", "prev.xml"}};

std::string temporariesLeft(const std::map<std::string, std::string>& tree) {
    std::string left;
    for (const auto& [name, _] : tree)
        if (name.ends_with(".mirt-tmp")) left += " a temporary left: " + name + ";";
    return left;
}

// An interrupt as the exchange begins, whose removal of the temporary files comes between the write's
// looks: what came out is not removed with them, the report stays at its name and no temporary is left.
TEST(WhatComesOutOfTheName, AnInterruptAsItIsTakenOutRemovesItNot) {
    const Outcome plain = runShape(kEarlier, {});
    ASSERT_EQ(plain.exitCode, 0) << plain.console;
    const std::string report = "file " + slurp(mirt::testing::sourceDir() / "samples" / "errors.xml");
    sweep(
        kEarlier, plain.renames,
        [](long k) {
            return std::vector<std::string>{
                "MIRT_SHIM_INTERRUPT=exchange:1",
                "MIRT_SHIM_AT_RENAME=" + std::to_string(k) + ":rename:{spare}:{w}/prev.xml"};
        },
        [&](const Outcome& run) {
            std::string faults = temporariesLeft(run.after);
            if (run.exitCode != 130 && run.exitCode != 2) faults += " exit code " + std::to_string(run.exitCode) + ";";
            if (run.acted && (!run.after.contains("prev.xml") || run.after.at("prev.xml") != report))
                faults += " the report put at prev.xml is gone;";
            return faults;
        });
}

// A write that leaves what came out of the name aside (its put-back failing, every call that puts a file
// at a name failing from then on; or the write killed at any look, a report renamed over the name as
// any of its calls that put a file at a name begins) leaves it whole, says where it lies where it lives
// to say it, and the next run into the folder puts it back there. The report is two minutes old, as old
// as a leftover a sweep removes.
TEST(WhatComesOutOfTheName, WhatAWriteLeavesAsideTheNextRunPutsBack) {
    const Outcome plain = runShape(kEarlier, {});
    ASSERT_EQ(plain.exitCode, 0) << plain.console;
    const std::string report = "file " + slurp(mirt::testing::sourceDir() / "samples" / "errors.xml");
    const long puts = plain.renames, looks = plain.looks;
    // (k - 1) / looks: the call at which the report is put there; (k - 1) % looks + 1: the look of the kill,
    // or none past the looks, where the put-back fails instead
    inParallel(puts * (looks + 1), [&](long k) {
        const long put = (k - 1) / (looks + 1) + 1, look = (k - 1) % (looks + 1) + 1;
        Tree tree;
        fs::last_write_time(tree.spare, fs::file_time_type::clock::now() - std::chrono::minutes(2));
        std::vector<std::string> settings{"MIRT_SHIM_AT_RENAME=" + std::to_string(put) +
                                          ":rename:{spare}:{w}/prev.xml"};
        settings.push_back(look <= looks ? "MIRT_SHIM_AT_LOOK=" + std::to_string(look) + ":kill"
                                         : "MIRT_SHIM_FAIL_PUTS=" + std::to_string(put + 1) + ":5");
        const Outcome first = runIn(tree.w, tree.spare, kEarlier, settings);
        std::string faults;
        // (killed, as the shell says it)
        const bool killed = look <= looks && first.exitCode == 128 + SIGKILL;
        if (first.exitCode != 0 && first.exitCode != 2 && !killed)
            faults += " exit code " + std::to_string(first.exitCode) + ";";
        bool leftAside = false;
        for (const auto& [name, what] : first.after)
            if (name.ends_with(".mirt-tmp") && what == report) {
                leftAside = true;
                if (!killed &&
                    first.console.find("оставлен под именем: " + (tree.w / name).string()) == std::string::npos)
                    faults += " the report left at " + name + " unsaid;";
            }
        // the next run into the folder
        const auto next =
            mirt::testing::runChecker(tree.w, {"-i", "valid.xml", "-o", "next.xml"},
                                      {"MIRT_LOG_DIR=" + (tree.w / "logs").string()}, "", mirt::testing::kHangSeconds);
        const auto after = treeOf(tree.w);
        // a killed write's own file goes once a minute old
        if (!killed) faults += temporariesLeft(after);
        if (first.acted && (!after.contains("prev.xml") || after.at("prev.xml") != report))
            faults += " the report put at prev.xml is not back there;";
        if (leftAside && next.out.find("возвращён на место: " + (tree.w / "prev.xml").string()) == std::string::npos)
            faults += " the next run says not that it put the report back;";
        if (faults.empty()) return faults;
        return faults + "\n" + first.console + "\n-- the next run:\n" + next.out;
    });
}

// An earlier file that cannot be removed from the temporary's name once the protocol is in its place is
// said and left there; the next run into the folder removes it, once a minute old.
TEST(WhatComesOutOfTheName, AnEarlierFileThatCannotBeRemovedIsSaidAndTheNextRunRemovesIt) {
    Tree tree;
    fs::last_write_time(tree.w / "prev.xml", fs::file_time_type::clock::now() - std::chrono::minutes(2));
    const Outcome first = runIn(tree.w, tree.spare, kEarlier, {"MIRT_SHIM_FAIL_UNLINK=5"});
    EXPECT_EQ(first.exitCode, 0) << first.console;
    EXPECT_NE(first.console.find("Прежний файл на пути УПП не удалось удалить (ошибка ввода-вывода), он оставлен "
                                 "под именем: " +
                                 (tree.w / ".prev.xml.").string()),
              std::string::npos)
        << first.console;
    EXPECT_EQ(first.saved, std::vector<std::string>{"prev.xml"});
    EXPECT_NE(temporariesLeft(first.after), "");
    for (const auto& [name, what] : first.after) {
        if (name.ends_with(".mirt-tmp")) {
            EXPECT_EQ(what, first.before.at("prev.xml"));
        }
    }
    mirt::testing::runChecker(tree.w, {"-i", "valid.xml", "-o", "next.xml"},
                              {"MIRT_LOG_DIR=" + (tree.w / "logs").string()}, "", mirt::testing::kHangSeconds);
    EXPECT_EQ(temporariesLeft(treeOf(tree.w)), "");
}

// A folder another program makes where the run would make one, as any look of the run begins, is that
// program's: the run that then fails (a protocol name too long) leaves it, as it takes away the
// folder it made itself.
TEST(FoldersMade, AFolderAnotherProgramMadeMeanwhileStays) {
    const Shape shape{"a name too long in a folder the write makes",
                      {"-i", "valid.xml", "-o", "new/" + std::string(260, 'n') + ".xml"}};
    const Outcome plain = runShape(shape, {});
    ASSERT_EQ(plain.exitCode, 2) << plain.console;
    sweep(
        shape, plain.looks,
        [&](long k) { return std::vector<std::string>{"MIRT_SHIM_AT_LOOK=" + std::to_string(k) + ":mkdir:{w}/new"}; },
        [&](const Outcome& run) {
            std::string faults = unsound(run);
            if (run.acted && !run.after.contains("new")) faults += " the folder made meanwhile is gone;";
            if (!run.acted && run.after != run.before) faults += " a folder of the run left;";
            return faults;
        });
}
#endif

// A folder run whose every report fails once it made its output folder (a protocol name longer than a
// file system takes) leaves no folder it made.
TEST(FoldersMade, AFolderRunWhoseEveryReportFailsLeavesNone) {
    TempDir dir("made-all-failed");
    writeFile(dir / "in" / (std::string(250, 'r') + ".xml"),
              slurp(mirt::testing::sourceDir() / "samples" / "valid.xml"));
    const auto r =
        mirt::testing::runChecker(dir.path(), {"--indir", "in", "--outdir", "made/out"},
                                  {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "", mirt::testing::kHangSeconds);
    EXPECT_EQ(r.exitCode, 2) << r.out;
    EXPECT_NE(r.out.find("с ошибками: 1"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(dir / "made")) << r.out;
}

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
            const auto reachable = mirt::testing::exitCodeWithin([&] {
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
                                                 mirt::testing::kHangSeconds, launcher);
        EXPECT_EQ(r.exitCode, 2) << r.out << r.err;
        EXPECT_NE(r.out.find("нет прав на запись"), std::string::npos) << r.out;
        EXPECT_FALSE(fs::exists(dir / "made")) << r.out;
    }
}

}  // namespace

#endif
