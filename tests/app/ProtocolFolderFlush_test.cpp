// A protocol is said saved once its folder is flushed after the rename that put it there. The tests'
// shim (support/HoldingShim.cpp) notes a run's flushes and renames and fails a folder's flush as a
// failing disk does (EIO: a failed write) or a file system that flushes no folder (EINVAL: flushed as
// far as it can be); a folder that may be written but not read cannot be opened for its flush and
// takes its protocol all the same; and each folder opened for its flush is closed again, flushed or
// not, so that a folder run under a small limit of open files fails no report for want of one.

#include "support/BuildPaths.h"
#include "support/Files.h"
#include "support/HoldingShimPreload.h"
#include "support/InProcessCheck.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::testing::namesIn;
using mirt::testing::runChecker;
using mirt::testing::slurp;
using mirt::testing::TempDir;

const fs::path kSample = mirt::testing::sourceDir() / "samples" / "valid.xml";

std::size_t countOf(const std::string& text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The reports r1.xml … rN.xml in `in/` of the folder, each the valid sample.
void copiesOfTheSample(const fs::path& folder, int count) {
    fs::create_directories(folder / "in");
    for (int i = 1; i <= count; ++i) fs::copy_file(kSample, folder / "in" / ("r" + std::to_string(i) + ".xml"));
}

#ifdef MIRT_HOLDING_SHIM

// A run's environment: its log folder and the shim, with `given`.
std::vector<std::string> withTheShim(const TempDir& dir, std::vector<std::string> given) {
    given.push_back("MIRT_LOG_DIR=" + (dir / "logs").string());
    given.push_back(mirt::testing::holdingShimPreload());
    // a checker built with a sanitizer takes a library loaded before the sanitizer's
    given.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
    return given;
}

// Each protocol's file is flushed, renamed into place, then its folder flushed: in a single run, and in
// a folder run on one thread (its protocols one after another).
TEST(ProtocolFolderFlush, ComesAfterTheRenameThatPutsTheProtocolInPlace) {
    for (const int reports : {1, 2}) {
        SCOPED_TRACE(reports == 1 ? "a single run" : "a folder run of two");
        TempDir dir("folder-flush-order");
        copiesOfTheSample(dir.path(), reports);
        const std::vector<std::string> args =
            reports == 1
                ? std::vector<std::string>{"--in", (dir / "in/r1.xml").string(), "--out", (dir / "out/").string()}
                : std::vector<std::string>{"--indir", (dir / "in").string(), "--outdir", (dir / "out").string()};
        const auto r = runChecker(
            dir.path(), args, withTheShim(dir, {"MIRT_SHIM_CALLS=" + (dir / "calls").string(), "MIRT_SHIM_THREADS=1"}));
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        std::vector<std::string> expected;
        for (int i = 0; i < reports; ++i) expected.insert(expected.end(), {"fsync", "rename", "fsync folder"});
        std::vector<std::string> calls;
        std::istringstream in(slurp(dir / "calls"));
        for (std::string line; std::getline(in, line);) calls.push_back(line);
        EXPECT_EQ(calls, expected);
    }
}

// A folder whose flush fails for a failing disk fails the write: the protocol is in place, not yet for
// good, and the report is said failed with the reason; where the file system flushes no folder
// (EINVAL), the protocol is as flushed as it can be and said saved.
TEST(ProtocolFolderFlush, AFailedFlushOfTheFolderFailsTheWriteOneItCannotMakeDoesNot) {
    TempDir dir("folder-flush");
    copiesOfTheSample(dir.path(), 1);
    const fs::path report = dir / "in/r1.xml", protocol = dir / "out/УПП_r1.xml";
    const auto cleanRun = runChecker(dir / "clean", {"--in", report.string(), "--out", (dir / "clean/out/").string()},
                                     withTheShim(dir, {}));
    ASSERT_EQ(cleanRun.exitCode, 0) << cleanRun.out;
    const std::string clean = e2e::withoutIdsAndTimes(slurp(dir / "clean/out/УПП_r1.xml"));
    const struct {
        const char* name;
        int error;
        int exitCode;
        std::string said;
    } cases[] = {
        {"EIO, a failing disk", EIO, 2,
         "ERROR - Ошибка обработки файла: " + report.string() +
             ": Ошибка при offline-проверке ЕФС-1 в MIRT: Failed to write output file: " + protocol.string() +
             ": ошибка ввода-вывода\n"},
        {"EINVAL, a file system that flushes no folder", EINVAL, 0,
         "INFO  - Обработка завершена успешно. УПП сохранен в файл: " + protocol.string() + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "out");
        const auto r = runChecker(dir.path(), {"--in", report.string(), "--out", (dir / "out/").string()},
                                  withTheShim(dir, {"MIRT_SHIM_FOLDER_FSYNC=" + std::to_string(c.error)}));
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
        EXPECT_EQ(namesIn(dir / "out"), std::vector<std::string>{"УПП_r1.xml"});
        EXPECT_EQ(e2e::withoutIdsAndTimes(slurp(protocol)), clean);
    }
}

// Every folder opened for its flush is closed again, flushed or not: a folder run of 120 reports
// under a limit of 64 open files writes them all, or fails each for its flush, never for the files
// it has open.
TEST(ProtocolFolderFlush, EachFolderOpenedForItsFlushIsClosedAgain) {
    TempDir dir("folder-flush-descriptors");
    copiesOfTheSample(dir.path(), 120);
    const struct {
        const char* name;
        int error;
        int exitCode;
        const char* summary;
        std::size_t written;
    } cases[] = {
        {"flushed", 0, 0, "Всего: 120, успешно: 120, с ошибками: 0", 120},
        {"every flush failing (EIO)", EIO, 2, "Всего: 120, успешно: 0, с ошибками: 120", 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "out");
        std::vector<std::string> given;
        if (c.error) given.push_back("MIRT_SHIM_FOLDER_FSYNC=" + std::to_string(c.error));
        const auto r = runChecker(dir.path(), {"--indir", (dir / "in").string(), "--outdir", (dir / "out").string()},
                                  withTheShim(dir, given), "", 0, {"prlimit", "--nofile=64", "--"});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        EXPECT_NE(r.out.find(c.summary), std::string::npos) << r.out;
        EXPECT_EQ(countOf(r.out, "открыто слишком много файлов"), 0u) << r.out;
        EXPECT_EQ(namesIn(dir / "out").size(), c.written);
    }
}

#endif

// A folder that may be written but not read (mode 0300) cannot be opened for its flush: its protocol
// is written and said saved all the same. Root opens every folder, so root runs the case as uid 65534.
TEST(ProtocolFolderFlush, AFolderThatMayBeWrittenButNotReadTakesItsProtocol) {
    TempDir dir("write-only-folder");
    copiesOfTheSample(dir.path(), 1);
    fs::create_directories(dir / "out");
    fs::create_directories(dir / "logs");
    std::vector<std::string> launcher;
    if (::geteuid() == 0) {
        const auto reachable = mirt::testing::exitCodeWithin([&] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 2;
            return ::access(dir.path().parent_path().c_str(), X_OK) == 0 ? 0 : 1;
        });
        if (reachable != 0)
            GTEST_SKIP() << "the temporary folder is closed to uid 65534, as whom root runs the case: a folder above "
                            "TMPDIR lets only its owner in";
        if (std::system("setpriv --help >/dev/null 2>&1") != 0) GTEST_SKIP() << "no setpriv here to run as uid 65534";
        launcher = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        const auto search = fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec;
        fs::permissions(dir.path(), search);
        fs::permissions(dir / "in", search | fs::perms::group_read | fs::perms::others_read);
        fs::permissions(dir / "in/r1.xml", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        for (const char* folder : {"out", "logs"})
            ASSERT_EQ(::chown((dir / folder).c_str(), 65534, 65534), 0) << folder;
    }
    fs::permissions(dir / "out", fs::perms::owner_write | fs::perms::owner_exec);
    const fs::path protocol = dir / "out/УПП_r1.xml";
    const auto r = runChecker(dir.path(), {"--in", (dir / "in/r1.xml").string(), "--out", (dir / "out/").string()},
                              {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "", 0, launcher);
    fs::permissions(dir / "out", fs::perms::owner_all);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("Обработка завершена успешно. УПП сохранен в файл: " + protocol.string()), std::string::npos)
        << r.out;
    EXPECT_EQ(namesIn(dir / "out"), std::vector<std::string>{"УПП_r1.xml"});
}

}  // namespace
#endif
