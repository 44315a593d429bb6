#include "log/ConfiguredBackend.h"
#include "log/PatternLayout.h"

#include "support/CapturingLineWriter.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <fstream>
#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

using namespace mirt::log;

TEST(ConfiguredBackend, ConsoleAndFileLinesPerConfiguration) {
    struct Case {
        const char* configuration;
        bool stageInfoWritten;
    };
    for (const Case c : {Case{"logging/default", false}, Case{"logging/debug", true}}) {
        SCOPED_TRACE(c.configuration);
        mirt::testing::TempDir dir("backend");
        std::string console;
        auto previous = currentBackend();
        auto backend = installLogging({.configurationName = c.configuration,
                                       .logDirectory = dir.path(),
                                       .console = std::make_unique<mirt::testing::CapturingLineWriter>(console),
                                       .clock = nullptr});
        ASSERT_TRUE(backend->hasFile());
        Logger("mirt.app.service.Efs1ParsingService").info("Этап 1/3. Парсинг ЕФС-1 начат: processId={}", "mirt-1");
        Logger("mirt.app.MirtCheckUseCase").error(std::runtime_error("нет места"), "Ошибка при offline-проверке");
        installBackend(previous);

        EXPECT_EQ(console.find("Этап 1/3") != std::string::npos, c.stageInfoWritten) << console;
        const std::string nl(PatternLayout::lineSeparator());
        EXPECT_TRUE(console.ends_with("Ошибка при offline-проверке: нет места" + nl))
            << "console shows the message and the reason on one line";

        const std::string file = mirt::testing::slurp(dir / "mirt-checker.log");
        EXPECT_EQ(file.find("\xDD\xF2\xE0\xEF 1/3") != std::string::npos, c.stageInfoWritten);  // "Этап" in cp1251
        EXPECT_NE(file.find("std::runtime_error: \xED\xE5\xF2 \xEC\xE5\xF1\xF2\xE0" + nl), std::string::npos)
            << "file carries the cause";
        if (c.stageInfoWritten) {
            EXPECT_NE(console.find("[traceId = ] [spanId = ]"), std::string::npos);
        }
    }
}

#ifndef _WIN32
// A log file that takes no more lines (a full disk; here a file size the process may not pass,
// whose writes fail as those of a full disk do) is said once on the console, and the lines that
// follow go to the console only.
TEST(ConfiguredBackend, ALogFileThatTakesNoMoreLinesIsSaidOnceOnTheConsole) {
    mirt::testing::TempDir dir("backend");
    constexpr rlim_t kFull = 8192;
    mirt::testing::writeFile(dir / "mirt-checker.log", std::string(kFull, '.'));
    const auto ended = mirt::testing::exitCodeWithin(mirt::testing::timeBound(10), [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = kFull;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        std::string console;
        auto backend = installLogging({.configurationName = "logging/default",
                                       .logDirectory = dir.path(),
                                       .console = std::make_unique<mirt::testing::CapturingLineWriter>(console),
                                       .clock = nullptr});
        for (const char* line : {"первая", "вторая", "третья"}) Logger("mirt.app.MirtCheckUseCase").warn("{}", line);
        const bool dropped = !backend->hasFile();
        installBackend(nullptr);
        std::ofstream(dir / "console.txt", std::ios::binary) << console;
        return dropped ? 0 : 1;
    });
    ASSERT_EQ(ended, 0) << "1: the file sink was kept";
    const std::string console = mirt::testing::slurp(dir / "console.txt");
    const std::string warning =
        "WARN  - Журнал не будет записан в файл, вывод только в консоль: не удалось записать файл журнала " +
        (dir / "mirt-checker.log").string() + ": ";
    std::size_t warnings = 0;
    for (std::size_t p = console.find(warning); p != std::string::npos; p = console.find(warning, p + 1)) ++warnings;
    EXPECT_EQ(warnings, 1u) << console;
    for (const char* line : {"первая", "вторая", "третья"}) EXPECT_NE(console.find(line), std::string::npos) << line;
    EXPECT_EQ(std::filesystem::file_size(dir / "mirt-checker.log"), kFull) << "no part of a line";
}
#endif

}  // namespace
