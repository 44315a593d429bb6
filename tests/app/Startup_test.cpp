#include "log/PatternLayout.h"
#include "app/LoggingBootstrap.h"
#include "app/TestEnvironment.h"
#include "platform/File.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using mirt::app::LoggingBootstrap;
using mirt::config::testing::environmentOf;
using mirt::testing::runChecker;
using mirt::testing::slurp;
using mirt::testing::TempDir;

TEST(LoggingBootstrap, RemovesTheSwitchAndReadsTheEnvironment) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::map<std::string, std::string> env;
        std::vector<std::string> remaining;
        bool debug;
    };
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
        const auto r = LoggingBootstrap::configure(c.args, environmentOf(c.env));
        EXPECT_EQ(r.arguments, c.remaining);
        EXPECT_EQ(r.debugLogs, c.debug);
    }
}

TEST(Startup, VersionRunPrintsBannerVersionAndWritesTheLogFile) {
    TempDir dir("startup");
    const auto r = runChecker(dir.path(), {"-V"}, {"MIRT_LOG_DIR=" + (dir / "logs").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with(" _____"));
    EXPECT_NE(r.out.find("МИРТ\nТекущая версия 0.2.0-SNAPSHOT\n"), std::string::npos);
    EXPECT_TRUE(r.out.ends_with("mirt-checker 0.1.2-SNAPSHOT\n")) << r.out;
    const std::string log = slurp(dir / "logs" / "mirt-checker.log");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.find("\xD0"), std::string::npos) << "log must not be UTF-8";
    EXPECT_NE(mirt::testing::fromCp1251(log).find("INFO  [main] mirt.cli.MirtCheckerApplication - Запуск приложения"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "logs" / "archive"));
}

TEST(Startup, LogFolderDefaultsToLogsBelowTheWorkingFolder) {
    TempDir dir("startup");
    EXPECT_EQ(runChecker(dir.path(), {"-V"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "logs" / "mirt-checker.log"));
}

TEST(Startup, LogFolderNamedInCyrillic) {
    TempDir dir("startup");
    const std::filesystem::path logs = dir / u8"Бухгалтер" / u8"журнал";
    const auto r = runChecker(dir.path(), {"-V"}, {"MIRT_LOG_DIR=" + mirt::platform::utf8Path(logs)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string log = mirt::testing::fromCp1251(slurp(logs / "mirt-checker.log"));
    EXPECT_NE(log.find("mirt.cli.MirtCheckerApplication - Запуск приложения"), std::string::npos)
        << "the run's lines are in the folder named: " << r.out;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no folder of another name beside it";
}

TEST(Startup, SettingThatDoesNotConvertFailsTheStart) {
    TempDir dir("startup");
    const auto r = runChecker(dir.path(), {"-V"}, {"ZL_LIMIT=abc", "MIRT_LOG_DIR=" + (dir / "logs").string()});
    EXPECT_EQ(r.exitCode, 2);
    const std::string nl(mirt::log::PatternLayout::lineSeparator());
    EXPECT_NE(r.out.find("ERROR - Ошибка запуска приложения: Значение настройки app.zlLimit"), std::string::npos)
        << "the console line carries the reason: " << r.out;
    EXPECT_EQ(r.out.find("mirt-checker 0.1.2-SNAPSHOT"), std::string::npos);
    EXPECT_EQ(r.out.find("Текущая версия"), std::string::npos);
    const std::string log = mirt::testing::fromCp1251(slurp(dir / "logs" / "mirt-checker.log"));
    EXPECT_NE(log.find("Ошибка запуска приложения" + nl), std::string::npos);
    EXPECT_NE(log.find("app.zlLimit"), std::string::npos) << "the file carries the cause";
}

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
        EXPECT_NE(r.out.find("INFO  [main] [traceId = ] [spanId = ] mirt.cli.MirtCheckerApplication - "),
                  std::string::npos)
            << r.out;
    }
}

TEST(Startup, UncreatableLogFolderLeavesTheConsoleWithOneWarning) {
    TempDir dir("startup");
    std::ofstream(dir / "blocker") << "x";
    const auto r = runChecker(dir.path(), {"-V"}, {"MIRT_LOG_DIR=" + (dir / "blocker" / "logs").string()});
    EXPECT_EQ(r.exitCode, 0);
    // one warning about the log folder (the start's other warnings concern schemas and dictionaries)
    const std::string warning = "WARN  - Журнал не будет записан в файл";
    std::size_t warnings = 0;
    for (std::size_t p = r.out.find(warning); p != std::string::npos; p = r.out.find(warning, p + 1)) ++warnings;
    EXPECT_EQ(warnings, 1u) << r.out;
    EXPECT_TRUE(r.out.ends_with("mirt-checker 0.1.2-SNAPSHOT\n"));
}

#ifndef _WIN32
// A link or a pipe planted at the log file is neither followed nor waited on: the run says so
// once and goes on with the console; the file the link names stays as it was.
TEST(Startup, ALinkOrPipeAtTheLogFileLeavesTheConsoleWithOneWarning) {
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a link");
        TempDir dir("startup");
        std::filesystem::create_directories(dir / "logs");
        std::string lines;
        for (int i = 0; i < 1000; ++i) lines += "line " + std::to_string(i) + " of the user's own\n";
        mirt::testing::writeFile(dir / "kept", lines);
        if (pipe)
            ASSERT_EQ(::mkfifo((dir / "logs" / "mirt-checker.log").c_str(), 0600), 0);
        else
            std::filesystem::create_symlink(dir / "kept", dir / "logs" / "mirt-checker.log");
        const auto r = runChecker(dir.path(), {"-V"}, {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "",
                                  static_cast<int>(mirt::testing::timeBound(30)));
        EXPECT_EQ(r.exitCode, 0) << "137: the run waited";
        const std::string warning = "WARN  - Журнал не будет записан в файл, вывод только в консоль: файл журнала " +
                                    (dir / "logs" / "mirt-checker.log").string() + " не является обычным файлом";
        std::size_t warnings = 0;
        for (std::size_t p = r.out.find(warning); p != std::string::npos; p = r.out.find(warning, p + 1)) ++warnings;
        EXPECT_EQ(warnings, 1u) << r.out;
        EXPECT_TRUE(r.out.ends_with("mirt-checker 0.1.2-SNAPSHOT\n"));
        EXPECT_EQ(slurp(dir / "kept"), lines);
    }
}
#endif

}  // namespace
