#include "log/ConfiguredBackend.h"
#include "log/PatternLayout.h"

#include "support/CapturingLineWriter.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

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

}  // namespace
