/*
 * Most tests here run the built checker as a child process in a fresh temporary folder and judge
 * it by its exit code, its two output streams and the files it leaves; the first calls the logging
 * bootstrap in-process. Settings reach the child as NAME=value strings, with the log folder
 * usually pointed into the temporary folder. Log files are stored in CP1251, so their text is
 * converted before a Russian phrase is searched for. Exit code 0 stands for a finished run and 2
 * for a refused start or wrong options. Some cases exist only outside Windows or with the preload
 * shim built.
 */
#include "log/PatternLayout.h"
#include "app/LoggingBootstrap.h"
#include "app/TestEnvironment.h"
#include "platform/File.h"
#include "platform/FileLock.h"
#include "support/BuildPaths.h"
#include "support/HoldingShimPreload.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using mirt::app::LoggingBootstrap;
using mirt::config::testing::environmentOf;
using mirt::testing::runChecker;
using mirt::testing::slurp;
using mirt::testing::TempDir;

// The switch is matched as a whole word with its exact case and taken out wherever it stands,
// while the variable counts only as "true" in any case, with no trimming: "tRuE" turns debug on, "
// true" and "1" do not.
TEST(LoggingBootstrap, RemovesTheSwitchAndReadsTheEnvironment) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        std::vector<std::string> remaining;
        bool debug;
    };
    // In the row with the switch as a value, removal looks at the word alone and not at the option
    // before it, so "--in" is left without a value for the later option parser to deal with.
    const Case cases[] = {
        {"nothing", {"-V"}, {}, {"-V"}, false},
        {"switch twice among options",
         {"--debug-logs", "--in", "a.xml", "--debug-logs", "-o"},
         {},
         {"--in", "a.xml", "-o"},
         true},
        {"capitals are no switch", {"--DEBUG-LOGS"}, {}, {"--DEBUG-LOGS"}, false},
        {"switch as a value is still removed", {"--in", "--debug-logs"}, {}, {"--in"}, true},
        {"env TRUE", {}, {{"MIRT_DEBUG_LOGS", "TRUE"}}, {}, true},
        {"env tRuE", {}, {{"MIRT_DEBUG_LOGS", "tRuE"}}, {}, true},
        {"env 1", {}, {{"MIRT_DEBUG_LOGS", "1"}}, {}, false},
        {"env yes", {}, {{"MIRT_DEBUG_LOGS", "yes"}}, {}, false},
        {"env empty", {}, {{"MIRT_DEBUG_LOGS", ""}}, {}, false},
        {"env blank around", {}, {{"MIRT_DEBUG_LOGS", " true"}}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's map stands in for the whole environment, so a MIRT_DEBUG_LOGS set in the shell
        // that runs the tests cannot change a result.
        const auto r = LoggingBootstrap::configure(c.args, environmentOf(c.env));
        EXPECT_EQ(r.arguments, c.remaining);
        EXPECT_EQ(r.debugLogs, c.debug);
    }
}

// One plain run is followed through both outputs: the console gets the banner and the version, the
// file gets the log lines.
TEST(Startup, VersionRunPrintsBannerVersionAndWritesTheLogFile) {
    TempDir dir("startup");
    const auto r = runChecker(dir.path(), {"-V"}, {"MIRT_LOG_DIR=" + (dir / "logs").string()});
    const std::string nl(mirt::log::PatternLayout::lineSeparator());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with(" _____"));
    // The separators inside the searched text pin the title and the version to neighbouring lines,
    // which two separate searches would not.
    EXPECT_NE(r.out.find("МИРТ" + nl + "Текущая версия 0.2.0-SNAPSHOT" + nl), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("mirt-checker 0.1.2-SNAPSHOT" + nl)) << r.out;
    const std::string log = slurp(dir / "logs" / "mirt-checker.log");
    // An empty log would pass the next check without proving anything, so the test stops here.
    ASSERT_FALSE(log.empty());
    // 0xD0 leads the UTF-8 form of many Cyrillic letters. In CP1251 the same byte is the capital
    // Р, so this check holds only while the run logs no such letter.
    EXPECT_EQ(log.find("\xD0"), std::string::npos) << "log must not be UTF-8";
    EXPECT_NE(mirt::testing::fromCp1251(log).find("INFO  [main] mirt.cli.MirtCheckerApplication - Запуск приложения"),
              std::string::npos);
    // A first run has nothing to roll over, so the archive folder must not appear.
    EXPECT_FALSE(std::filesystem::exists(dir / "logs" / "archive"));
}

// No MIRT_LOG_DIR is handed over here, so the place of the log follows from the folder the child
// is started in.
TEST(Startup, LogFolderDefaultsToLogsBelowTheWorkingFolder) {
    TempDir dir("startup");
    EXPECT_EQ(runChecker(dir.path(), {"-V"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "logs" / "mirt-checker.log"));
}

TEST(Startup, LogFolderNamedInCyrillic) {
    TempDir dir("startup");
    const std::filesystem::path logs = dir / u8"Бухгалтер" / u8"журнал";
    // The path crosses to the child as UTF-8 text; two Cyrillic levels are used, so both the
    // conversion and the creation of nested folders are exercised.
    const auto r = runChecker(dir.path(), {"-V"}, {"MIRT_LOG_DIR=" + mirt::platform::utf8Path(logs)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string log = mirt::testing::fromCp1251(slurp(logs / "mirt-checker.log"));
    EXPECT_NE(log.find("mirt.cli.MirtCheckerApplication - Запуск приложения"), std::string::npos)
        << "the run's lines are in the folder named: " << r.out;
    // The run may leave one entry in the temporary folder, the outer Cyrillic one. A name decoded
    // wrongly would show up as a second entry even if the log were found.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no folder of another name beside it";
}

// The value fails to convert before the banner is printed but after logging is in place, which is
// why the reason can be looked for on the console and in the file.
TEST(Startup, SettingThatDoesNotConvertFailsTheStart) {
    TempDir dir("startup");
    const auto r = runChecker(dir.path(), {"-V"}, {"ZL_LIMIT=abc", "MIRT_LOG_DIR=" + (dir / "logs").string()});
    EXPECT_EQ(r.exitCode, 2);
    const std::string nl(mirt::log::PatternLayout::lineSeparator());
    EXPECT_NE(r.out.find("ERROR - Ошибка запуска приложения: Значение настройки app.zlLimit"), std::string::npos)
        << "the console line carries the reason: " << r.out;
    // Neither the version line nor the banner's version may appear: the command must not run after
    // a failed start.
    EXPECT_EQ(r.out.find("mirt-checker 0.1.2-SNAPSHOT"), std::string::npos);
    EXPECT_EQ(r.out.find("Текущая версия"), std::string::npos);
    const std::string log = mirt::testing::fromCp1251(slurp(dir / "logs" / "mirt-checker.log"));
    // The separator right after the message shows that the file's line ends there and the cause
    // follows below, whereas the console puts the reason on the same line after a colon.
    EXPECT_NE(log.find("Ошибка запуска приложения" + nl), std::string::npos);
    EXPECT_NE(log.find("app.zlLimit"), std::string::npos) << "the file carries the cause";
}

// MIRT_HASH_KEY fixes the key of the process's hash (a test's, to repeat a run): 32 hexadecimal
// digits, or empty for none; any other text fails the start with its reason, its control
// characters shown escaped.
TEST(Startup, HashKeyOfTheEnvironment) {
    const struct {
        const char* name;
        std::string key;
        int exitCode;
        std::string reason;
    } cases[] = {
        {"a key", "000102030405060708090a0b0c0d0e0f", 0, ""},
        {"empty, as if unset", "", 0, ""},
        {"short", "0001020304050607", 2,
         "MIRT_HASH_KEY должен быть ключом из 32 шестнадцатеричных цифр: 0001020304050607"},
#ifndef _WIN32
        {"a line break and control characters", "ab\ncd\x01\x1b[2J", 2,
         "MIRT_HASH_KEY должен быть ключом из 32 шестнадцатеричных цифр: ab\\ncd\\u0001\\u001B[2J"},
#endif
    };
    const std::string nl(mirt::log::PatternLayout::lineSeparator());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("hash-key");
        const auto r = runChecker(dir.path(), {"-V"},
                                  {"MIRT_HASH_KEY=" + c.key, "MIRT_LOG_DIR=" + (dir / "logs").string()});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
        if (c.exitCode == 0) {
            EXPECT_TRUE(r.out.ends_with("mirt-checker 0.1.2-SNAPSHOT" + nl)) << r.out;
        } else {
            // The separator after the reason makes the match cover the whole tail of the line: an
            // unescaped line break or extra text after the reason would fail it.
            EXPECT_NE(r.out.find("ERROR - Ошибка запуска приложения: " + c.reason + nl), std::string::npos) << r.out;
            EXPECT_NE(mirt::testing::fromCp1251(slurp(dir / "logs" / "mirt-checker.log")).find(c.reason + nl),
                      std::string::npos);
        }
    }
}

#ifdef MIRT_HOLDING_SHIM
// The key of the process's hash is drawn at the start from the system's random sources, one after
// another (the protocol's ids from them too): where getrandom fails (a filter of system calls, an old
// kernel) the next one serves, and where none gives bytes the start fails with the reason.
TEST(Startup, HashKeyIsDrawnFromTheRandomSourceThatGivesBytes) {
    // The failing field is passed to the shim as MIRT_SHIM_NO_RANDOM and selects which calls it
    // makes fail; said is a piece of the console output that tells a finished check from a refused
    // start.
    const struct {
        const char* name;
        const char* failing;
        int exitCode;
        const char* said;
    } cases[] = {
        {"getrandom failing once", "first", 0, "INFO  - Обработка завершена успешно"},
        {"getrandom failing at every call", "getrandom", 0, "INFO  - Обработка завершена успешно"},
        {"no source giving bytes", "all", 2,
         "ERROR - Ошибка запуска приложения: системный источник случайных чисел не дал данных (getrandom: Function "
         "not implemented; getentropy: Function not implemented; /dev/urandom: No such file or directory)"},
    };
    // The caller's sanitizer options are kept by appending them to the child's value; without any,
    // an empty text is appended.
    const char* asan = std::getenv("ASAN_OPTIONS");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("no-random");
        // A whole report is checked instead of printing the version, because the protocol's ids
        // need random bytes as well as the hash key does.
        const auto r = runChecker(
            dir.path(), {"-i", std::string(MIRT_SOURCE_DIR) + "/samples/valid.xml", "-o", "out/"},
            {mirt::testing::holdingShimPreload(), std::string("MIRT_SHIM_NO_RANDOM=") + c.failing,
             // the sanitizers' run-time library is not the first one loaded then
             std::string("ASAN_OPTIONS=verify_asan_link_order=0:") + (asan ? asan : ""),
             "MIRT_LOG_DIR=" + (dir / "logs").string()});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
        // The protocol must exist exactly when the run succeeds, so a start that fails may not
        // leave one behind.
        EXPECT_EQ(std::filesystem::exists(dir / "out" / "УПП_valid.xml"), c.exitCode == 0);
    }
}
#endif

// The switch may stand before or after the command and may be repeated, and the variable alone is
// enough.
TEST(Startup, DebugConfigurationBySwitchOrEnvironment) {
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"--debug-logs", "-V"}, {}},
        {{"-V", "--debug-logs", "--debug-logs"}, {}},
        {{"-V"}, {"MIRT_DEBUG_LOGS=TRUE"}},
    };
    for (const auto& [args, env] : cases) {
        TempDir dir("startup");
        const auto r = runChecker(dir.path(), args, env);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // The thread name and the two trace fields mark the debug layout; the ordinary console
        // line has the level followed directly by a dash, as in "INFO  - ".
        EXPECT_NE(r.out.find("INFO  [main] [traceId = ] [spanId = ] mirt.cli.MirtCheckerApplication - "),
                  std::string::npos)
            << r.out;
    }
}

TEST(Startup, UncreatableLogFolderLeavesTheConsoleWithOneWarning) {
    TempDir dir("startup");
    // An ordinary file takes the place of the parent folder, so the log folder below it cannot be
    // created whatever rights the test runs with.
    std::ofstream(dir / "blocker") << "x";
    const auto r = runChecker(dir.path(), {"-V"}, {"MIRT_LOG_DIR=" + (dir / "blocker" / "logs").string()});
    EXPECT_EQ(r.exitCode, 0);
    // one warning about the log folder (the start's other warnings concern schemas and dictionaries)
    const std::string warning = "WARN  - Журнал не будет записан в файл";
    std::size_t warnings = 0;
    // Each search starts one byte after the last hit, so the loop counts all the occurrences and a
    // repeated warning is noticed.
    for (std::size_t p = r.out.find(warning); p != std::string::npos; p = r.out.find(warning, p + 1)) ++warnings;
    EXPECT_EQ(warnings, 1u) << r.out;
    EXPECT_TRUE(
        r.out.ends_with("mirt-checker 0.1.2-SNAPSHOT" + std::string(mirt::log::PatternLayout::lineSeparator())));
}

// Whatever a run writes into a file (the banner, the log's lines, the help, the version, the option
// parser's errors with the usage, a warning about options) ends its lines alike: in CR LF on
// Windows, as the log's lines do, in LF elsewhere.
TEST(Startup, EveryLineOfARunIntoAFileEndsAlike) {
    // The rows share this folder: the report is read from it, and the last row uses the report
    // file itself as a parent folder to make the log folder impossible.
    TempDir dir("startup");
    mirt::testing::writeFile(dir / "report.xml",
                             slurp(mirt::testing::fixturesDir() / "efs1-2026" / "valid-report.xml"));
    const std::string logs = "MIRT_LOG_DIR=" + (dir / "logs").string();
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> env;
        int exitCode;
    } cases[] = {
        {"version", {"-V"}, {logs}, 0},
        {"help", {"--help"}, {logs}, 0},
        {"a report checked", {"--in", "report.xml", "--out", "protocols/"}, {logs}, 0},
        {"options that do not go together", {"--in", "report.xml", "--indir", "."}, {logs}, 2},
        {"an unknown option", {"--bogus"}, {logs}, 2},
        {"a setting that does not convert", {"-V"}, {logs, "ZL_LIMIT=abc"}, 2},
        {"the log folder cannot be made", {"-V"}, {"MIRT_LOG_DIR=" + (dir / "report.xml" / "logs").string()}, 0},
    };
    // the first line feed that ends no line as the system's lines end
    const auto strayLineFeed = [](const std::string& text) {
        // Returns the position of the first wrong line feed, or npos. On Linux "ab\n" gives npos
        // and "ab\r\n" gives 3; on Windows the first gives 2 and the second npos.
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
#ifdef _WIN32
            // The test for position 0 comes first because a line feed that opens the text has no
            // byte before it to look at.
            if (at == 0 || text[at - 1] != '\r') return at;
#else
            if (at > 0 && text[at - 1] == '\r') return at;
#endif
        }
        return std::string::npos;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = runChecker(dir.path(), c.args, c.env);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        // Two empty streams hold no line feed and would pass the loop below unexamined.
        EXPECT_FALSE(r.out.empty() && r.err.empty());
        // The streams are examined one by one, since errors and usage may go to another stream
        // than the log lines.
        for (const std::string* stream : {&r.out, &r.err}) {
            const std::size_t at = strayLineFeed(*stream);
            EXPECT_EQ(at, std::string::npos) << "a line ends otherwise at byte " << at << " of:\n" << *stream;
        }
    }
}

#ifndef _WIN32
// What is planted at the log file or its lock (a link, a pipe, a hard link to a file elsewhere, a
// folder) or a lock another process holds is neither written, followed nor waited on: the run
// says so once and goes on with the console; the file the link names stays as it was.
TEST(Startup, WhatIsPlantedAtTheLogFileOrItsLockLeavesTheConsoleWithOneWarning) {
    // The order matters, as the checks below compare with >=. From HARD_LINKED_LOCK on the
    // obstacle is at the lock file and the warning must name it; from LOCK_FOLDER on the log file
    // must also read as empty. A new kind has to be put in the matching group.
    enum class Planted { LINK, PIPE, HARD_LINK, HARD_LINKED_LOCK, LOCK_FOLDER, HELD_LOCK };
    const struct {
        const char* name;
        Planted planted;
        const char* reason;  // after "файл журнала <path>" or "файл блокировки журнала <path>"
    } cases[] = {
        {"a link", Planted::LINK, " не является обычным файлом"},
        {"a pipe", Planted::PIPE, " не является обычным файлом"},
        {"a hard link", Planted::HARD_LINK, " имеет другие имена (жёсткие ссылки)"},
        {"a hard link at the lock", Planted::HARD_LINKED_LOCK, " имеет другие имена (жёсткие ссылки)"},
        {"a folder at the lock", Planted::LOCK_FOLDER, " является папкой"},
        {"a lock another process holds", Planted::HELD_LOCK, " занят другим процессом дольше 5 с"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("startup");
        const auto live = dir / "logs" / "mirt-checker.log", lock = dir / "logs" / "mirt-checker.log.lock";
        std::filesystem::create_directories(dir / "logs");
        std::string lines;
        // A thousand known lines let the final comparison notice a truncation, an overwrite or a
        // single appended log line.
        for (int i = 0; i < 1000; ++i) lines += "line " + std::to_string(i) + " of the user's own\n";
        mirt::testing::writeFile(dir / "kept", lines);
        // Declared outside the switch so that the lock stays held through the child's run; it is
        // released at the end of the row.
        std::optional<mirt::platform::FileLock> holder;
        switch (c.planted) {
            case Planted::LINK:
                std::filesystem::create_symlink(dir / "kept", live);
                break;
            case Planted::PIPE:
                // Opening a pipe for writing normally blocks until someone reads it, so a run that
                // opened it carelessly would hang here.
                ASSERT_EQ(::mkfifo(live.c_str(), 0600), 0);
                break;
            case Planted::HARD_LINK:
                std::filesystem::create_hard_link(dir / "kept", live);
                break;
            case Planted::HARD_LINKED_LOCK:
                std::filesystem::create_hard_link(dir / "kept", lock);
                break;
            case Planted::LOCK_FOLDER:
                std::filesystem::create_directory(lock);
                break;
            case Planted::HELD_LOCK:
                holder.emplace(lock);
                // Without the lock in hand the run would meet no obstacle, so the row stops here
                // instead of failing later in a confusing way.
                ASSERT_TRUE(holder->lock(std::chrono::seconds(1)));
                break;
        }
        // The time limit turns a hang into a failure: a killed run reports 137, which is 128 plus
        // signal 9. The limit must leave room for the 5 s the run itself spends waiting on a held
        // lock.
        const auto r = runChecker(dir.path(), {"-V"}, {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "",
                                  mirt::testing::kHangSeconds);
        EXPECT_EQ(r.exitCode, 0) << "137: the run waited";
        const bool atLock = c.planted >= Planted::HARD_LINKED_LOCK;
        // The whole warning is rebuilt, path included. For a folder at the lock it names the lock
        // file and ends in " является папкой"; for a pipe it names the log file.
        const std::string warning = "WARN  - Журнал не будет записан в файл, вывод только в консоль: " +
                                    std::string(atLock ? "файл блокировки журнала " : "файл журнала ") +
                                    (atLock ? lock : live).string() + c.reason;
        std::size_t warnings = 0;
        for (std::size_t p = r.out.find(warning); p != std::string::npos; p = r.out.find(warning, p + 1)) ++warnings;
        EXPECT_EQ(warnings, 1u) << r.out;
        EXPECT_TRUE(r.out.ends_with("mirt-checker 0.1.2-SNAPSHOT\n"));
        // For the links this is the file they lead to, so any write that went through them would
        // show.
        EXPECT_EQ(slurp(dir / "kept"), lines);
        // For a link, a pipe or a hard link the log's path is the planted thing itself: reading it
        // would give the user's lines or block on a pipe with no writer.
        if (c.planted >= Planted::LOCK_FOLDER) {
            EXPECT_EQ(slurp(live), "") << "no line in the log file";
        }
    }
}
#endif

}  // namespace
