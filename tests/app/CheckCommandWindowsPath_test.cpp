#include "app/CheckHarness.h"

#include <gtest/gtest.h>

namespace {

using mirt::log::Level;
using mirt::testing::CheckHarness;

// A typed path in double quotation marks: no Windows path may hold them, so there it is the
// failure road of one pass; elsewhere it is just a file that does not exist.
TEST(CheckCommandInteractive, QuotedPathOnWindowsIsAFailedPass) {
    CheckHarness h;
    const auto r = h.run({"--interactive"}, "\"C:\\reports\\a.xml\"\nexit\n");
    EXPECT_EQ(r.exitCode, 0);
    std::vector<std::pair<Level, std::string>> lines;
    for (const auto& e : r.events)
        if (e.loggerName == "mirt.cli.command.CheckCommand") lines.emplace_back(e.level, e.message);
#ifdef _WIN32
    const std::size_t expectedLines = 7;  // opening two, prompt, error, warning, prompt, end
#else
    const std::size_t expectedLines = 6;  // opening two, prompt, not found, prompt, end
#endif
    ASSERT_EQ(lines.size(), expectedLines);
#ifdef _WIN32
    EXPECT_EQ(lines[3], std::pair(Level::ERROR, std::string("Ошибка интерактивного режима: Некорректный путь к файлу: "
                                                            "\"C:\\reports\\a.xml\"")));
    EXPECT_EQ(lines[4], std::pair(Level::WARN, std::string("Приложение продолжает работу и ожидает следующий файл.")));
#else
    EXPECT_EQ(lines[3].first, Level::WARN);
    EXPECT_TRUE(lines[3].second.starts_with("Файл не найден: ")) << lines[3].second;
#endif
    EXPECT_EQ(lines.back(), std::pair(Level::INFO, std::string("Работа приложения завершена.")));
}

}  // namespace
