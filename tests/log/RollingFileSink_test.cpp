#include "log/RollingFileSink.h"
#include "platform/FileLock.h"

#include "support/Files.h"
#include "support/Gunzip.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <aclapi.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using mirt::log::RollingFileSink;
using mirt::log::RollingPolicy;
using mirt::testing::gunzip;

std::chrono::system_clock::time_point localNoon(int y, int m, int d) {
    std::tm tm{};
    tm.tm_year = y - 1900, tm.tm_mon = m - 1, tm.tm_mday = d, tm.tm_hour = 12, tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

class RollingFileSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::make_unique<mirt::testing::TempDir>("roll");
        dir = *root / "logs";
        now = localNoon(2026, 3, 20);
    }
    void TearDown() override { root.reset(); }

    std::unique_ptr<RollingFileSink> open(RollingPolicy policy = {}) {
        policy.directory = dir;
        return std::make_unique<RollingFileSink>(policy, [this] { return now; });
    }
    std::set<std::string> archives() const {
        std::set<std::string> names;
        if (fs::exists(dir / "archive"))
            for (const auto& e : fs::directory_iterator(dir / "archive")) names.insert(e.path().filename().string());
        return names;
    }
    void touchArchive(const std::string& name, std::size_t size) {
        fs::create_directories(dir / "archive");
        std::ofstream(dir / "archive" / name, std::ios::binary) << std::string(size, 'x');
    }

    // the test's own folder, and the log folder in it
    std::unique_ptr<mirt::testing::TempDir> root;
    fs::path dir;
    std::chrono::system_clock::time_point now;
};

TEST_F(RollingFileSinkTest, RollsWhenTheDayChanges) {
    auto sink = open();
    sink->write("first day\n");
    now = localNoon(2026, 3, 21);
    sink->write("second day\n");
    EXPECT_EQ(archives(), std::set<std::string>{"mirt-checker.2026-03-20.0.log.gz"});
    EXPECT_EQ(gunzip(dir / "archive" / "mirt-checker.2026-03-20.0.log.gz"), "first day\n");
    EXPECT_EQ(mirt::testing::slurp(dir / "mirt-checker.log"), "second day\n");
}

TEST_F(RollingFileSinkTest, RollsAtTenMebibytesWithRunningIndex) {
    auto sink = open();
    const std::string big(10 * 1024 * 1024 - 1, 'a');
    sink->write(big);
    sink->write("b");  // reaches 10 MiB: no roll yet
    EXPECT_TRUE(archives().empty());
    sink->write("c\n");
    EXPECT_EQ(archives(), std::set<std::string>{"mirt-checker.2026-03-20.0.log.gz"});
    EXPECT_EQ(gunzip(dir / "archive" / "mirt-checker.2026-03-20.0.log.gz"), big + "b");
    EXPECT_EQ(mirt::testing::slurp(dir / "mirt-checker.log"), "c\n");
}

TEST_F(RollingFileSinkTest, IndexContinuesAfterExistingArchivesOfTheDay) {
    touchArchive("mirt-checker.2026-03-20.0.log.gz", 1);
    touchArchive("mirt-checker.2026-03-20.3.log.gz", 1);
    touchArchive("mirt-checker.2026-03-19.7.log.gz", 1);
    auto sink = open({.directory = {}, .maxFileSize = 4});
    for (const char* line : {"1234", "5678", "9"}) sink->write(line);
    const auto names = archives();
    EXPECT_TRUE(names.contains("mirt-checker.2026-03-20.4.log.gz"));
    EXPECT_TRUE(names.contains("mirt-checker.2026-03-20.5.log.gz"));
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(gunzip(dir / "archive" / "mirt-checker.2026-03-20.5.log.gz"), "5678");
}

TEST_F(RollingFileSinkTest, DeletesArchivesOlderThanFourteenDays) {
    for (const char* name :
         {"mirt-checker.2026-03-01.0.log.gz", "mirt-checker.2026-03-06.0.log.gz", "mirt-checker.2026-03-07.0.log.gz",
          "mirt-checker.2026-03-07.1.log.gz", "other.2026-01-01.0.log.gz"})
        touchArchive(name, 10);
    auto sink = open();
    sink->write("x\n");
    now = localNoon(2026, 3, 21);  // rolls the 20th; 14 days back is the 7th
    sink->write("y\n");
    EXPECT_EQ(archives(), (std::set<std::string>{"mirt-checker.2026-03-07.0.log.gz", "mirt-checker.2026-03-07.1.log.gz",
                                                 "mirt-checker.2026-03-20.0.log.gz", "other.2026-01-01.0.log.gz"}));
}

TEST_F(RollingFileSinkTest, DeletesOldestWhileAllArchivesExceedTheCap) {
    touchArchive("mirt-checker.2026-03-18.0.log.gz", 400);
    touchArchive("mirt-checker.2026-03-18.1.log.gz", 400);
    touchArchive("mirt-checker.2026-03-19.0.log.gz", 400);
    auto sink = open({.directory = {}, .totalSizeCap = 500});
    sink->write("x\n");
    now = localNoon(2026, 3, 21);
    sink->write("y\n");
    EXPECT_EQ(archives(),
              (std::set<std::string>{"mirt-checker.2026-03-19.0.log.gz", "mirt-checker.2026-03-20.0.log.gz"}));
}

TEST_F(RollingFileSinkTest, FailedArchiveWriteKeepsTheLiveLog) {
    auto sink = open({.directory = {}, .maxFileSize = 8});
    std::ofstream(dir / "archive") << "a file where the archive folder should be";
    sink->write("12345678");
    sink->write("more\n");
    now = localNoon(2026, 3, 21);
    sink->write("next day\n");
    EXPECT_EQ(mirt::testing::slurp(dir / "mirt-checker.log"), "12345678more\nnext day\n");
    EXPECT_TRUE(fs::is_regular_file(dir / "archive"));
}

#ifndef _WIN32
// A line the live file takes only in part (past the file-size limit, on a full disk) is cut off
// again: the file keeps whole lines only, the failure says why, and a line that fits is written.
TEST_F(RollingFileSinkTest, ALineTakenOnlyInPartIsCutOffAgain) {
    auto sink = open();
    sink->write("first\n");
    const auto code = mirt::testing::exitCodeWithin([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{32, 32};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        try {
            sink->write(std::string(40, 'x') + "\n");
            return 3;
        } catch (const mirt::log::LogWriteError& e) {
            if (!std::string_view(e.what()).ends_with(": файл больше допустимого размера")) return 4;
        }
        sink->write("second\n");
        return 0;
    });
    EXPECT_EQ(code, 0) << "2: no limit set, 3: no failure, 4: another reason";
    EXPECT_EQ(mirt::testing::slurp(dir / "mirt-checker.log"), "first\nsecond\n");
}
#endif

#ifndef _WIN32
// Three processes log into one folder across many rolls: every line is kept once, in the live
// file or in an archive, and every archive reads to its end.
TEST_F(RollingFileSinkTest, ProcessesSharingTheFolderKeepEveryLineAcrossRolls) {
    constexpr int kProcesses = 3, kLines = 3000;
    fs::create_directories(dir);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto sink = open({.directory = {}, .maxFileSize = 32 * 1024});
            for (int i = 0; i < kLines; ++i)
                sink->write("process " + std::to_string(p) + " line " + std::to_string(i) + " " + std::string(40, '.') +
                            "\n");
            sink.reset();
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::string all = mirt::testing::slurp(dir / "mirt-checker.log");
    ASSERT_GT(archives().size(), 10u);
    for (const auto& name : archives()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(name.ends_with(".log.gz")) << "no temporary archive left";
        gzFile f = gzopen((dir / "archive" / name).string().c_str(), "rb");
        ASSERT_NE(f, nullptr);
        char buf[65536];
        int n = 0;
        while ((n = gzread(f, buf, sizeof buf)) > 0) all.append(buf, static_cast<std::size_t>(n));
        int error = Z_OK;
        gzerror(f, &error);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(error, Z_OK);
        gzclose(f);
    }
    std::map<std::string, int> seen;
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);) ++seen[line];
    EXPECT_EQ(seen.size(), std::size_t{kProcesses * kLines});
    for (const auto& [line, count] : seen) EXPECT_EQ(count, 1) << line;
}
#endif

#ifndef _WIN32
// What another user plants at the log file or at its lock file (a link to a file of the user's
// elsewhere, a hard link to it, a pipe, a folder, a file no one may open, a lock held and never let
// go) is neither written, followed nor waited on: no line is written, the sink says why, and the
// planted link's file stays as it was, or is not created.
TEST_F(RollingFileSinkTest, WhatIsPlantedAtTheLogFileOrItsLockIsNeitherWrittenFollowedNorWaitedOn) {
    enum class Planted { LINK, LINK_TO_NOTHING, PIPE, HARD_LINK, FOLDER, UNOPENABLE, HELD };
    const std::string notRegular = "не является обычным файлом (символическая ссылка, канал или устройство)";
    const std::string otherNames = "имеет другие имена (жёсткие ссылки)";
    const struct {
        const char* name;
        const char* file;    // in the log folder
        Planted planted;     // a link or a hard link to "elsewhere/kept", a link to "elsewhere/new"
        std::string reason;  // how the reason ends
    } cases[] = {
        {"a link at the log file", "mirt-checker.log", Planted::LINK, notRegular},
        {"a link at the log file to a file not yet there", "mirt-checker.log", Planted::LINK_TO_NOTHING, notRegular},
        {"a pipe at the log file", "mirt-checker.log", Planted::PIPE, notRegular},
        {"a link at the lock file", "mirt-checker.log.lock", Planted::LINK, notRegular},
        {"a link at the lock file to a file not yet there", "mirt-checker.log.lock", Planted::LINK_TO_NOTHING,
         notRegular},
        {"a pipe at the lock file", "mirt-checker.log.lock", Planted::PIPE, notRegular},
        {"a hard link at the log file", "mirt-checker.log", Planted::HARD_LINK, otherNames},
        {"a hard link at the lock file", "mirt-checker.log.lock", Planted::HARD_LINK, otherNames},
        {"a folder at the lock file", "mirt-checker.log.lock", Planted::FOLDER, "является папкой"},
        {"a folder at the log file", "mirt-checker.log", Planted::FOLDER, ": это папка, а не файл"},
        {"a log file that cannot be opened", "mirt-checker.log", Planted::UNOPENABLE, ": нет прав на запись"},
        {"a lock file that cannot be opened", "mirt-checker.log.lock", Planted::UNOPENABLE, ": нет прав на запись"},
        {"a lock file another process holds", "mirt-checker.log.lock", Planted::HELD,
         "занят другим процессом дольше 5 с"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        const fs::path elsewhere = dir.string() + "-elsewhere";
        fs::remove_all(elsewhere);
        mirt::testing::writeFile(elsewhere / "kept", "a line of the user's own\n");
        fs::permissions(elsewhere / "kept", fs::perms::owner_read | fs::perms::owner_write);
        fs::create_directories(dir);
        const fs::path planted = dir / c.file;
        std::optional<mirt::platform::FileLock> holder;
        switch (c.planted) {
            case Planted::LINK:
            case Planted::LINK_TO_NOTHING:
                fs::create_symlink(elsewhere / (c.planted == Planted::LINK ? "kept" : "new"), planted);
                break;
            case Planted::PIPE:
                ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0);
                break;
            case Planted::HARD_LINK:
                fs::create_hard_link(elsewhere / "kept", planted);
                break;
            case Planted::FOLDER:
                fs::create_directory(planted);
                break;
            case Planted::UNOPENABLE:
                mirt::testing::writeFile(planted, "");
                fs::permissions(planted, fs::perms::none);
                fs::permissions(dir, fs::perms::all);  // the log folder stays writable for the one who runs
                break;
            case Planted::HELD:
                holder.emplace(planted);
                ASSERT_TRUE(holder->lock(std::chrono::seconds(1)));
                break;
        }
        const auto refused = mirt::testing::exitCodeWithin([&] {
            // root opens a file whatever its permissions: here the sink runs as another user
            if (c.planted == Planted::UNOPENABLE && ::geteuid() == 0) {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 3;
                // a folder above the log's that lets only its owner in keeps that user from the file
                if (::access(dir.c_str(), X_OK) != 0) return 4;
            }
            try {
                open()->write("a line of the log\n");
            } catch (const std::runtime_error& e) {
                return std::string(e.what()).ends_with(c.reason) ? 0 : 2;
            }
            return 1;
        });
        if (refused == 4) continue;  // the temporary folder is closed to uid 65534, as whom root runs the case
        EXPECT_EQ(refused, 0) << "0: refused with the reason, 1: written, 2: another reason, none: waited";
        EXPECT_EQ(mirt::testing::slurp(elsewhere / "kept"), "a line of the user's own\n");
        EXPECT_EQ(fs::status(elsewhere / "kept").permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_FALSE(fs::exists(elsewhere / "new"));
        if (fs::is_regular_file(fs::symlink_status(dir / "mirt-checker.log"))) {
            EXPECT_EQ(mirt::testing::slurp(dir / "mirt-checker.log").find("a line of the log"), std::string::npos);
        }
        fs::remove_all(elsewhere);
    }
}

// A roll writes its archive into the log folder's own archive/ only: a link planted there, or
// at the archive's temporary name, is not followed, and the live file stays whole.
TEST_F(RollingFileSinkTest, ArchivesAreNeverWrittenThroughAPlantedLink) {
    const std::string temporary = "mirt-checker.2026-03-20.0.log.gz.tmp-" + std::to_string(::getpid());
    for (const bool atFolder : {true, false}) {
        SCOPED_TRACE(atFolder ? "a link at archive/" : "a link at the archive's temporary name");
        fs::remove_all(dir);
        now = localNoon(2026, 3, 20);
        const fs::path elsewhere = dir.string() + "-elsewhere";
        fs::remove_all(elsewhere);
        mirt::testing::writeFile(elsewhere / "kept", "a file of the user's own\n");
        fs::create_directories(dir);
        if (atFolder) {
            fs::create_directory_symlink(elsewhere, dir / "archive");
        } else {
            fs::create_directories(dir / "archive");
            fs::create_symlink(elsewhere / "kept", dir / "archive" / temporary);
        }
        auto sink = open();
        sink->write("first day\n");
        now = localNoon(2026, 3, 21);
        sink->write("second day\n");
        EXPECT_EQ(mirt::testing::slurp(elsewhere / "kept"), "a file of the user's own\n");
        std::set<std::string> there;
        for (const auto& e : fs::directory_iterator(elsewhere)) there.insert(e.path().filename().string());
        EXPECT_EQ(there, std::set<std::string>{"kept"});
        if (atFolder) {
            EXPECT_EQ(mirt::testing::slurp(dir / "mirt-checker.log"), "first day\nsecond day\n") << "not rolled";
        } else {
            EXPECT_EQ(archives(), std::set<std::string>{"mirt-checker.2026-03-20.0.log.gz"});
            EXPECT_EQ(gunzip(dir / "archive" / "mirt-checker.2026-03-20.0.log.gz"), "first day\n");
        }
        fs::remove_all(elsewhere);
    }
}

// An archive holds the live file's lines: no one may read it who may not read the live file.
TEST_F(RollingFileSinkTest, AnArchiveIsNoMoreReadableThanTheLiveFile) {
    const ::mode_t mask = ::umask(022);
    for (const auto live : {fs::perms::owner_read | fs::perms::owner_write,
                            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
        fs::remove_all(dir);
        now = localNoon(2026, 3, 20);
        mirt::testing::writeFile(dir / "mirt-checker.log", "");
        fs::permissions(dir / "mirt-checker.log", live);
        auto sink = open();
        sink->write("first day\n");
        now = localNoon(2026, 3, 21);
        sink->write("second day\n");
        ASSERT_EQ(archives(), std::set<std::string>{"mirt-checker.2026-03-20.0.log.gz"});
        EXPECT_EQ(fs::status(dir / "archive" / "mirt-checker.2026-03-20.0.log.gz").permissions() & fs::perms::all,
                  live);
    }
    ::umask(mask);
}
#endif

// A live file that gains a name while the sink writes it (a snapshot by "cp -al" or "rsync
// --link-dest" shares it) takes no more lines and is not rolled: the snapshot keeps what it had.
TEST_F(RollingFileSinkTest, ALiveFileThatGainsAnotherNameIsNeitherWrittenNorRolled) {
    for (const bool nextDay : {false, true}) {
        SCOPED_TRACE(nextDay ? "the next line rolls" : "the next line is of the same day");
        fs::remove_all(dir);
        now = localNoon(2026, 3, 20);
        const fs::path snapshot = dir.string() + "-snapshot";
        fs::remove_all(snapshot);
        auto sink = open();
        sink->write("first day\n");
        fs::create_directories(snapshot);
        fs::create_hard_link(dir / "mirt-checker.log", snapshot / "mirt-checker.log");
        if (nextDay) now = localNoon(2026, 3, 21);
        EXPECT_THROW(sink->write("second line\n"), mirt::log::LogWriteError);
        EXPECT_EQ(mirt::testing::slurp(snapshot / "mirt-checker.log"), "first day\n");
        EXPECT_TRUE(archives().empty());
        sink.reset();
        fs::remove_all(snapshot);
    }
}

// A live file that gains a name while it is rolled (a snapshot taken as its archive is written,
// here as the roll reads the clock) is not emptied: the snapshot keeps what it had, and no archive
// of it stays.
TEST_F(RollingFileSinkTest, ALiveFileThatGainsANameDuringItsRollIsNotEmptied) {
    for (const bool nextDay : {true, false}) {
        SCOPED_TRACE(nextDay ? "rolled for the day" : "rolled for the size");
        fs::remove_all(dir);
        now = localNoon(2026, 3, 20);
        const fs::path snapshot = dir.string() + "-snapshot";
        fs::remove_all(snapshot);
        bool linkOnNextRead = false;
        auto sink = std::make_unique<RollingFileSink>(RollingPolicy{.directory = dir, .maxFileSize = 8}, [&] {
            if (std::exchange(linkOnNextRead, false)) {
                fs::create_directories(snapshot);
                fs::create_hard_link(dir / "mirt-checker.log", snapshot / "mirt-checker.log");
            }
            return now;
        });
        sink->write("first day\n");
        if (nextDay) now = localNoon(2026, 3, 21);
        linkOnNextRead = true;
        EXPECT_THROW(sink->write("second line\n"), mirt::log::LogWriteError);
        EXPECT_FALSE(linkOnNextRead) << "the clock was not read";
        EXPECT_EQ(mirt::testing::slurp(snapshot / "mirt-checker.log"), "first day\n");
        EXPECT_TRUE(archives().empty());
        sink.reset();
        fs::remove_all(snapshot);
    }
}

// A roll that was killed leaves its temporary archive, under a number some process may have again
// (or no process has): the next roll removes every one, and keeps archives, other logs' files and
// files of the log's name that are no archive's temporary.
TEST_F(RollingFileSinkTest, ARollRemovesTheTemporariesOfInterruptedRolls) {
    for (const char* name : {"mirt-checker.2026-03-19.0.log.gz", "mirt-checker.2026-03-19.1.log.gz.tmp-1",
                             "mirt-checker.2026-03-20.0.log.gz.tmp-4194305", "other.2026-03-19.0.log.gz.tmp-1",
                             "mirt-checker.2026-03-19.2.log.gz.tmp-", "mirt-checker.notes.tmp-1",
                             "mirt-checker.2026-03-19.3.log.tmp-1", "mirt-checker.2026-03-19.log.gz.tmp-1"})
        touchArchive(name, 100);
    auto sink = open();
    sink->write("first day\n");
    now = localNoon(2026, 3, 21);
    sink->write("second day\n");
    EXPECT_EQ(archives(),
              (std::set<std::string>{"mirt-checker.2026-03-19.0.log.gz", "mirt-checker.2026-03-20.0.log.gz",
                                     "other.2026-03-19.0.log.gz.tmp-1", "mirt-checker.2026-03-19.2.log.gz.tmp-",
                                     "mirt-checker.notes.tmp-1", "mirt-checker.2026-03-19.3.log.tmp-1",
                                     "mirt-checker.2026-03-19.log.gz.tmp-1"}));
    EXPECT_EQ(gunzip(dir / "archive" / "mirt-checker.2026-03-20.0.log.gz"), "first day\n");
}

#ifndef _WIN32
// A roll cut short (its process ended as it writes the archive, here by the limit of a file's size)
// leaves its temporary in archive/, where the next roll removes it: nothing is left beside the live
// file, which keeps its lines.
TEST_F(RollingFileSinkTest, ARollCutShortLeavesItsTemporaryWhereTheNextRollRemovesIt) {
    // lines that gzip makes no smaller than half
    std::mt19937 draw(7);
    std::string lines;
    for (int i = 0; i < 2048; ++i) {
        for (int j = 0; j < 63; ++j) lines += "0123456789abcdef"[draw() % 16];
        lines += '\n';
    }
    auto sink = open();
    sink->write(lines);
    const auto code = mirt::testing::exitCodeWithin([&] {
        const rlimit noCore{0, 0}, size{16 << 10, 16 << 10};
        if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &size) != 0) return 2;
        std::signal(SIGXFSZ, SIG_DFL);
        now = localNoon(2026, 3, 21);
        sink->write("next day\n");
        return 3;
    });
    ASSERT_EQ(code, -1) << "2: no limit set, 3: the roll was not cut short";
    const std::vector<std::string> beside{"archive", "mirt-checker.log", "mirt-checker.log.lock"};
    EXPECT_EQ(mirt::testing::namesIn(dir), beside);
    const std::set<std::string> left = archives();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left.begin()->starts_with("mirt-checker.2026-03-20.0.log.gz.tmp-")) << *left.begin();
    EXPECT_EQ(mirt::testing::slurp(dir / "mirt-checker.log"), lines);
    now = localNoon(2026, 3, 21);
    sink->write("next day\n");
    EXPECT_EQ(mirt::testing::namesIn(dir), beside);
    EXPECT_EQ(archives(), std::set<std::string>{"mirt-checker.2026-03-20.0.log.gz"});
    EXPECT_EQ(gunzip(dir / "archive" / "mirt-checker.2026-03-20.0.log.gz"), lines);
    EXPECT_EQ(mirt::testing::slurp(dir / "mirt-checker.log"), "next day\n");
}
#endif

#ifdef _WIN32
// An archive holds the live file's lines: it gets the live file's access list (here its owner's
// only), not what its folder would give a new file (here: everyone may read it).
TEST_F(RollingFileSinkTest, AnArchiveGetsTheAccessListOfTheLiveFileNotThatOfItsFolder) {
    HANDLE token = nullptr;
    ASSERT_TRUE(::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token));
    std::vector<unsigned char> userBuffer(512);
    DWORD size = 0;
    ASSERT_TRUE(
        ::GetTokenInformation(token, TokenUser, userBuffer.data(), static_cast<DWORD>(userBuffer.size()), &size));
    ::CloseHandle(token);
    const PSID user = reinterpret_cast<TOKEN_USER*>(userBuffer.data())->User.Sid;
    std::vector<unsigned char> everyoneBuffer(SECURITY_MAX_SID_SIZE);
    DWORD everyoneSize = static_cast<DWORD>(everyoneBuffer.size());
    ASSERT_TRUE(::CreateWellKnownSid(WinWorldSid, nullptr, everyoneBuffer.data(), &everyoneSize));
    const PSID everyone = everyoneBuffer.data();
    const auto entry = [](PSID sid, DWORD rights, DWORD inheritance) {
        EXPLICIT_ACCESS_W access{};
        access.grfAccessPermissions = rights;
        access.grfAccessMode = SET_ACCESS;
        access.grfInheritance = inheritance;
        access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
        access.Trustee.ptstrName = static_cast<LPWSTR>(sid);
        return access;
    };
    const auto protect = [](const fs::path& file, std::vector<EXPLICIT_ACCESS_W> entries) {
        PACL list = nullptr;
        bool ok =
            ::SetEntriesInAclW(static_cast<ULONG>(entries.size()), entries.data(), nullptr, &list) == ERROR_SUCCESS &&
            ::SetNamedSecurityInfoW(const_cast<LPWSTR>(file.c_str()), SE_FILE_OBJECT,
                                    DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                    list, nullptr) == ERROR_SUCCESS;
        ::LocalFree(list);
        return ok;
    };
    // who an allowed entry of the file's access list names
    const auto allowed = [](const fs::path& file) {
        std::vector<std::vector<unsigned char>> sids;
        PACL list = nullptr;
        PSECURITY_DESCRIPTOR held = nullptr;
        if (::GetNamedSecurityInfoW(file.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list,
                                    nullptr, &held) != ERROR_SUCCESS)
            return sids;
        void* ace = nullptr;
        for (DWORD i = 0; list && i < list->AceCount && ::GetAce(list, i, &ace); ++i)
            if (static_cast<ACE_HEADER*>(ace)->AceType == ACCESS_ALLOWED_ACE_TYPE) {
                const PSID sid = &static_cast<ACCESS_ALLOWED_ACE*>(ace)->SidStart;
                const auto* bytes = static_cast<const unsigned char*>(sid);
                sids.emplace_back(bytes, bytes + ::GetLengthSid(sid));
            }
        ::LocalFree(held);
        return sids;
    };
    const auto names = [](const std::vector<std::vector<unsigned char>>& sids, PSID sid) {
        return std::any_of(sids.begin(), sids.end(),
                           [&](const auto& s) { return ::EqualSid(const_cast<unsigned char*>(s.data()), sid); });
    };

    mirt::testing::writeFile(dir / "mirt-checker.log", "");
    fs::create_directories(dir / "archive");
    ASSERT_TRUE(protect(dir / "mirt-checker.log", {entry(user, GENERIC_ALL, NO_INHERITANCE)}));
    ASSERT_TRUE(protect(dir / "archive", {entry(user, GENERIC_ALL, SUB_CONTAINERS_AND_OBJECTS_INHERIT),
                                          entry(everyone, GENERIC_READ, SUB_CONTAINERS_AND_OBJECTS_INHERIT)}));
    if (names(allowed(dir / "mirt-checker.log"), everyone) || !names(allowed(dir / "archive"), everyone))
        GTEST_SKIP() << "access lists set here do not read back (Wine keeps none of its own)";
    auto sink = open();
    sink->write("first day\n");
    now = localNoon(2026, 3, 21);
    sink->write("second day\n");
    ASSERT_EQ(archives(), std::set<std::string>{"mirt-checker.2026-03-20.0.log.gz"});
    const auto archive = allowed(dir / "archive" / "mirt-checker.2026-03-20.0.log.gz");
    EXPECT_FALSE(names(archive, everyone)) << "the folder's entry for everyone";
    EXPECT_TRUE(names(archive, user));
    EXPECT_EQ(gunzip(dir / "archive" / "mirt-checker.2026-03-20.0.log.gz"), "first day\n");
}
#endif

TEST_F(RollingFileSinkTest, UncreatableFolderThrows) {
    std::ofstream(*root / "blocker") << "x";
    EXPECT_THROW(RollingFileSink(RollingPolicy{.directory = *root / "blocker" / "logs"},
                                 [this] { return now; }),
                 std::runtime_error);
}

}  // namespace
