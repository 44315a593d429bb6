#include "app/CheckHarness.h"
#include "support/Files.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using mirt::app::CheckCommand;
using mirt::app::CheckOptions;
using mirt::app::pathFromText;
using mirt::app::pathText;
using mirt::log::Level;
using mirt::testing::CheckHarness;
using mirt::testing::TempDir;
namespace fs = std::filesystem;

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

// A folder typed as "мои протоколы\" reaches the program as мои протоколы" on Windows: the
// quotation mark there stands for the "\" the user typed. Elsewhere a name may end in one.
TEST(CheckCommandOptions, FolderValueEndingInAQuotationMark) {
    const std::string typed = "мои протоколы\"", meant = kWindows ? "мои протоколы\\" : typed;
    struct Case {
        std::vector<std::string> args;
        CheckOptions expected;
    };
    const Case cases[] = {
        {{"--out", typed}, {.output = meant}},
        {{"-o=" + typed}, {.output = meant}},
        {{"--outdir", typed}, {.outputDirectory = pathFromText(meant)}},
        {{"--indir", typed}, {.inputDirectory = pathFromText(meant)}},
        {{"--indir=" + typed, "--outdir", "D:\\УПП\""},
         {.inputDirectory = pathFromText(meant),
          .outputDirectory = pathFromText(kWindows ? "D:\\УПП\\" : "D:\\УПП\"")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const auto parsed = CheckCommand::parseArguments(c.args);
        ASSERT_FALSE(parsed.error) << *parsed.error;
        EXPECT_EQ(parsed.options, c.expected);
    }
}

// A quotation mark that is not the last character (the value went on with what followed it on
// the command line), or one in the input file's value, is refused with the form that works.
TEST(CheckCommandOptions, QuotationMarkInsideAValueOnWindowsNamesTheFormThatWorks) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--out", "мои протоколы\" -i samples\\valid.xml"},
         "Некорректный путь в параметре '--out': 'мои протоколы\" -i samples\\valid.xml'. Windows читает \\\" как "
         "кавычку в пути; пишите \\ после закрывающей кавычки: \"мои протоколы\"\\"},
        {{"--outdir=мои протоколы\" --indir samples"},
         "Некорректный путь в параметре '--outdir': 'мои протоколы\" --indir samples'. Windows читает \\\" как "
         "кавычку в пути; пишите \\ после закрывающей кавычки: \"мои протоколы\"\\"},
        {{"-i", "D:\\Отчёты\\май.xml\""},
         "Некорректный путь в параметре '-i': 'D:\\Отчёты\\май.xml\"'. Windows читает \\\" как кавычку в пути; "
         "пишите без \\ перед закрывающей кавычкой: \"D:\\Отчёты\\май.xml\""},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args.front());
        const auto parsed = CheckCommand::parseArguments(args);
        if (kWindows) {
            ASSERT_TRUE(parsed.error);
            EXPECT_EQ(*parsed.error, message);
        } else {
            EXPECT_FALSE(parsed.error);
        }
    }
}

// The guide's folder with a space, typed with "\" before the closing quotation mark: on Windows
// the protocol goes into that folder.
TEST(CheckCommandSingle, OutputFolderEndingInAQuotationMark) {
    TempDir dir("quoted");
    mirt::testing::writeFile(dir / "a.xml", "<a/>");
    const std::string folder = pathText(dir / pathFromText("мои протоколы"));
    CheckHarness h;
    const auto r = h.run({"--in", pathText(dir / "a.xml"), "--out", folder + "\""});
    EXPECT_EQ(r.exitCode, 0);
    const fs::path written = kWindows ? pathFromText(folder) / pathFromText("УПП_a.xml") : pathFromText(folder + "\"");
    EXPECT_TRUE(fs::is_regular_file(written)) << pathText(written);
}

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
