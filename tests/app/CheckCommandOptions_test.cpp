/*
 * Checks how the checker's command line is understood: parseArguments turns words into options or
 * an error, kindOf picks what the command is to do, and a run refuses options that do not go
 * together. Tests that run the command in-process use a new CheckHarness for each row; it gives
 * back the exit code, both output streams and the log events, and its script records the stages
 * called, which shows that a refusal started no check. Syntax errors are expected on standard
 * error, broken option rules in the log. The last test starts the checker as a process in a
 * temporary folder.
 */
#include "app/CheckHarness.h"
#include "log/PatternLayout.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using mirt::app::CheckCommand;
using mirt::app::CheckOptions;
using mirt::log::Level;
namespace fs = std::filesystem;

// The usage as a log line holds it: trimmed, its lines ending as the log's do.
std::string trimmedUsage() {
    // The cast to unsigned char below is needed because the usage holds Cyrillic letters: their
    // UTF-8 bytes may be negative as plain char, which std::isspace does not accept.
    std::string u = CheckCommand::usageText();
    while (!u.empty() && std::isspace(static_cast<unsigned char>(u.back()))) u.pop_back();
    const std::string_view nl = mirt::log::PatternLayout::lineSeparator();
    // The search resumes after the inserted separator, not one character on. With "\r\n" put at 5,
    // the new '\n' stands at 6 and the search goes on from 7; from 6 it would find that '\n' again
    // and never end.
    for (std::size_t at = u.find('\n'); at != std::string::npos; at = u.find('\n', at + nl.size()))
        u.replace(at, 1, nl);
    return u;
}

TEST(CheckCommandOptions, EverySpellingWithEqualsAndSeparateValue) {
    struct Case {
        std::vector<std::string> args;
        CheckOptions expected;
    };
    // A value is split off at the first '=' only, so "--in=x=y.xml" gives "x=y.xml". The output
    // option may lack its value and is then an empty string, which differs from not being given; a
    // known option after it is not taken as its value, as in "-o --in a.xml". A word that merely
    // starts with a dash is still a value: "--in -x.xml" reads "-x.xml".
    const Case cases[] = {
        {{"-i", "a.xml"}, {.input = "a.xml"}},
        {{"-i=a.xml"}, {.input = "a.xml"}},
        {{"-in", "a.xml"}, {.input = "a.xml"}},
        {{"-in=a.xml"}, {.input = "a.xml"}},
        {{"--in", "a.xml"}, {.input = "a.xml"}},
        {{"--in=a.xml"}, {.input = "a.xml"}},
        {{"--in=x=y.xml"}, {.input = "x=y.xml"}},
        {{"--indir", "d"}, {.inputDirectory = "d"}},
        {{"--indir=d"}, {.inputDirectory = "d"}},
        {{"-o", "p.xml"}, {.output = "p.xml"}},
        {{"-o=p.xml"}, {.output = "p.xml"}},
        {{"-out", "p.xml"}, {.output = "p.xml"}},
        {{"-out=p.xml"}, {.output = "p.xml"}},
        {{"--out", "p.xml"}, {.output = "p.xml"}},
        {{"--out=p.xml"}, {.output = "p.xml"}},
        {{"--out"}, {.output = ""}},
        {{"--out="}, {.output = ""}},
        {{"-o", "--in", "a.xml"}, {.input = "a.xml", .output = ""}},
        {{"--out", "-i=a.xml"}, {.input = "a.xml", .output = ""}},
        {{"--outdir", "o"}, {.outputDirectory = "o"}},
        {{"--outdir=o"}, {.outputDirectory = "o"}},
        {{"--interactive"}, {.interactive = true}},
        {{"-h"}, {.usageHelpRequested = true}},
        {{"--help"}, {.usageHelpRequested = true}},
        {{"-V"}, {.versionHelpRequested = true}},
        {{"--version"}, {.versionHelpRequested = true}},
        {{"-hV"}, {.usageHelpRequested = true, .versionHelpRequested = true}},
        {{"--in", "-x.xml"}, {.input = "-x.xml"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::string name;
        for (const auto& a : c.args) name += a + " ";
        SCOPED_TRACE(name);
        const auto parsed = CheckCommand::parseArguments(c.args);
        // The error is dereferenced only when the assertion fails, which is when there is one.
        ASSERT_FALSE(parsed.error) << *parsed.error;
        // The whole structure is compared, so a row also proves that the options it does not name
        // kept their defaults.
        EXPECT_EQ(parsed.options, c.expected);
    }
}

TEST(CheckCommandOptions, ParseErrorsGoToStandardErrorWithTheUsage) {
    // The message names the spelling the user typed, and for a repeated option the later one: "-o
    // x --out=y" blames '--out'. Some rows hold two faults and fix which is told: "--in=a --in="
    // is a missing value, not a repetition, and an unknown option is an error even after "-h".
    // Unlike "--out", "--indir" followed by "--in" is an error, as its value is required.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--bogus"}, "Неизвестный параметр: '--bogus'"},
        {{"--DEBUG-LOGS"}, "Неизвестный параметр: '--DEBUG-LOGS'"},
        {{"-ia.xml"}, "Неизвестный параметр: '-ia.xml'"},
        {{"a.xml"}, "Лишний аргумент: 'a.xml'"},
        {{"--in"}, "Не указано значение параметра '--in' (<input>)"},
        {{"--indir", "--in", "a"}, "Не указано значение параметра '--indir' (<inputDir>)"},
        {{"--outdir"}, "Не указано значение параметра '--outdir' (<outputDir>)"},
        // an empty value, however given, is a missing one
        {{"-i", ""}, "Не указано значение параметра '-i' (<input>)"},
        {{"--in="}, "Не указано значение параметра '--in' (<input>)"},
        {{"-i="}, "Не указано значение параметра '-i' (<input>)"},
        {{"--indir", ""}, "Не указано значение параметра '--indir' (<inputDir>)"},
        {{"--indir", "in", "--outdir="}, "Не указано значение параметра '--outdir' (<outputDir>)"},
        {{"--in=a", "--in="}, "Не указано значение параметра '--in' (<input>)"},
        {{"--in=a", "-i", "b"}, "Параметр '-i' указан более одного раза"},
        {{"-o", "x", "--out=y"}, "Параметр '--out' указан более одного раза"},
        {{"--interactive=true"}, "Параметр '--interactive' не принимает значение: '--interactive=true'"},
        {{"-h", "--nope"}, "Неизвестный параметр: '--nope'"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        mirt::testing::CheckHarness h;
        const auto r = h.run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, std::string(message) + "\n" + CheckCommand::usageText());
        EXPECT_TRUE(r.out.empty());
        EXPECT_TRUE(h.script.calls.empty());
    }
}

TEST(CheckCommandOptions, HelpAndVersionOnStandardOutput) {
    // Help wins over the version even when "-V" comes first, and it is shown although "--in" and
    // "--indir" together would be refused in a run.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"-h"}, CheckCommand::usageText()},
        {{"--help", "--in", "a.xml", "--indir", "d"}, CheckCommand::usageText()},
        {{"-V"}, "mirt-checker 0.1.2-SNAPSHOT\n"},
        {{"--version"}, "mirt-checker 0.1.2-SNAPSHOT\n"},
        {{"-V", "-h"}, CheckCommand::usageText()},
    };
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(args.front());
        mirt::testing::CheckHarness h;
        const auto r = h.run(args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, expected);
        EXPECT_TRUE(r.err.empty());
        // Help and version leave the log empty, so their text can be compared exactly with
        // standard output.
        EXPECT_TRUE(r.events.empty());
    }
    const std::string usage = CheckCommand::usageText();
    EXPECT_TRUE(
        usage.starts_with("Usage: mirt-checker [-hV] [--interactive] [-i=<input> | --indir=<inputDir>] "
                          "[-o=<output> | --outdir=<outputDir>]\n"
                          "MIRT: offline EFS-1 validation and UPP generation.\n"));
    for (const char* description :
         {"Показать справку и завершить работу.", "Показать версию приложения и завершить работу.",
          "Входной XML-файл ЕФС-1.", "Папка с входными XML-файлами ЕФС-1.",
          "Выходной XML-файл УПП или папка для сохранения УПП.",
          "Папка для сохранения XML-файлов УПП при batch-обработке.", "--interactive"})
        EXPECT_NE(usage.find(description), std::string::npos) << description;
}

TEST(CheckCommandOptions, OptionRulesInOrder) {
    mirt::testing::TempDir dir("rules");
    mirt::testing::writeFile(dir / "a.xml", "<a/>");
    mirt::testing::writeFile(dir / "file", "x");
    fs::create_directories(dir / "in");
    const std::string a = (dir / "a.xml").string(), in = (dir / "in").string(), file = (dir / "file").string();
    const std::string missing = (dir / "missing").string();
    // Rows that break two rules fix the order. With a missing folder, "--in" beside "--indir" and
    // "--out" beside "--indir" are still told as wrong combinations, so the options are judged
    // before the disk is looked at. An "--out" without a value counts as given, and a plain file
    // named by "--indir" is told as a folder not found.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "Отсутствует обязательный параметр: '--in=<input>' или '--indir=<inputDir>'"},
        {{"--out", "x"}, "Отсутствует обязательный параметр: '--in=<input>' или '--indir=<inputDir>'"},
        {{"--in", a, "--indir", missing}, "Параметры '--in' и '--indir' нельзя использовать одновременно."},
        {{"--in", a, "--outdir", in}, "Параметр '--outdir' используется только вместе с '--indir'."},
        {{"--indir", in, "--out"}, "Параметр '--out' нельзя использовать вместе с '--indir'. Используйте '--outdir'."},
        {{"--indir", missing, "--out", "x"},
         "Параметр '--out' нельзя использовать вместе с '--indir'. Используйте '--outdir'."},
        {{"--indir", missing}, "Папка с входными XML-файлами не найдена: " + missing},
        {{"--indir", file}, "Папка с входными XML-файлами не найдена: " + file},
        {{"--indir", in, "--outdir", file}, "Путь для выходных УПП не является папкой: " + file},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        mirt::testing::CheckHarness h;
        const auto r = h.run(args);
        EXPECT_EQ(r.exitCode, 2);
        // One event holds both the reason and the usage; the assertion stops the test before
        // events[0] is read from an empty list.
        ASSERT_EQ(r.events.size(), 1u);
        EXPECT_EQ(r.events[0].level, Level::WARN);
        EXPECT_EQ(r.events[0].loggerName, "mirt.cli.command.CheckCommand");
        EXPECT_EQ(r.events[0].message,
                  message + std::string(mirt::log::PatternLayout::lineSeparator()) + trimmedUsage());
        EXPECT_TRUE(h.script.calls.empty());
    }
}

// A command's kind, one decision for its run and for the start that readies it (the file read ahead,
// the folder listed for its room): help, then the version, before all else; then the prompt, whatever
// else is given; then the options that go together, or a refusal.
TEST(CheckCommandOptions, TheKindOfACommand) {
    using Kind = CheckCommand::Kind;
    // The test makes none of these files or folders: the kind is expected from the options alone,
    // so "--indir d" is a folder run whether or not "d" exists.
    const std::pair<std::vector<std::string>, Kind> cases[] = {
        {{"--bogus", "--in", "a.xml"}, Kind::REFUSED},
        {{"--in", "a.xml", "-h"}, Kind::USAGE_HELP},
        {{"-V", "-h", "--interactive"}, Kind::USAGE_HELP},
        {{"--interactive", "-V"}, Kind::VERSION_HELP},
        {{"--interactive", "--in", "a.xml", "--indir", "d"}, Kind::INTERACTIVE},
        {{"--in", "a.xml"}, Kind::SINGLE_FILE},
        {{"--in", "a.xml", "--out", "p.xml"}, Kind::SINGLE_FILE},
        {{"--indir", "d"}, Kind::FOLDER},
        {{"--indir", "d", "--outdir", "o"}, Kind::FOLDER},
        {{}, Kind::REFUSED},
        {{"--out", "p.xml"}, Kind::REFUSED},
        {{"--in", "a.xml", "--indir", "d"}, Kind::REFUSED},
        {{"--in", "a.xml", "--outdir", "o"}, Kind::REFUSED},
        {{"--indir", "d", "--out"}, Kind::REFUSED},
    };
    for (const auto& [args, kind] : cases) {
        std::string name;
        for (const auto& a : args) name += a + " ";
        SCOPED_TRACE(name);
        EXPECT_EQ(CheckCommand::kindOf(CheckCommand::parseArguments(args)), kind);
    }
}

TEST(CheckCommandOptions, InteractiveIgnoresTheOtherOptions) {
    mirt::testing::CheckHarness h;
    // Without "--interactive" these options would be refused for standing together. The typed
    // "exit" ends the prompt, hence the exit code 0.
    const auto r = h.run({"--interactive", "--indir", "/no/such/folder", "--in", "x"}, "exit\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.logged(Level::INFO, "Интерактивный режим запущен."));
}

TEST(CheckerBinary, CommandLineFailures) {
    mirt::testing::TempDir dir("binary");
    const std::string nl(mirt::log::PatternLayout::lineSeparator());
    const auto missing = mirt::testing::runChecker(dir.path(), {"--in", "missing.xml"});
    EXPECT_EQ(missing.exitCode, 2);
    // The read failure repeats the path as typed, while the command's own line, checked next,
    // gives it in full below the run's folder.
    EXPECT_NE(missing.out.find("Failed to read input file: missing.xml"), std::string::npos) << missing.out;
    EXPECT_NE(missing.out.find("ERROR - Ошибка обработки файла: " + (dir / "missing.xml").string()), std::string::npos);

    const auto both = mirt::testing::runChecker(dir.path(), {"--in", "a.xml", "--indir", "d"});
    EXPECT_EQ(both.exitCode, 2);
    // The level is padded to five characters, so "WARN" has two spaces before the dash where
    // "ERROR" has one.
    EXPECT_NE(both.out.find("WARN  - Параметры '--in' и '--indir' нельзя использовать одновременно." + nl + "Usage: "),
              std::string::npos)
        << both.out;

    const auto upper = mirt::testing::runChecker(dir.path(), {"--DEBUG-LOGS"});
    EXPECT_EQ(upper.exitCode, 2);
    EXPECT_TRUE(upper.err.starts_with("Неизвестный параметр: '--DEBUG-LOGS'" + nl + "Usage: ")) << upper.err;

    // The switch stands between "--in" and its value, yet "a.xml" must still reach "--in":
    // otherwise the run would end with a syntax error on standard error and no processing line in
    // the log. The exit code is 2 because the folder holds no such file. The line sought also
    // shows the longer debug layout, with trace fields and the logger's name before the message.
    const auto debugAnywhere = mirt::testing::runChecker(dir.path(), {"--in", "--debug-logs", "a.xml"});
    EXPECT_EQ(debugAnywhere.exitCode, 2);
    EXPECT_NE(debugAnywhere.out.find("[traceId = ] [spanId = ] mirt.cli.command.CheckCommand - Ошибка обработки файла"),
              std::string::npos)
        << debugAnywhere.out;
}

}  // namespace
