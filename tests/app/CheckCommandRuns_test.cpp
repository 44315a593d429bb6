#include "app/CheckHarness.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using mirt::app::CheckCommand;
using mirt::app::pathFromText;
using mirt::app::pathText;
using mirt::log::Level;
using mirt::testing::CheckHarness;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;
namespace fs = std::filesystem;

// Runs with the working folder set to dir.
class InFolder {
public:
    explicit InFolder(const fs::path& dir) : previous_(fs::current_path()) { fs::current_path(dir); }
    ~InFolder() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

TEST(CheckCommandSingle, OutputPathCases) {
    struct Case {
        const char* name;
        std::vector<std::string> outArgs;
        const char* expected;  // relative to the folder
    };
    const Case cases[] = {
        {"no --out: beside the input", {}, "in/УПП_x.xml"},
        {"--out without value", {"--out"}, "in/УПП_x.xml"},
        {"--out blank", {"--out", "   "}, "in/УПП_x.xml"},
        {"existing folder", {"--out", "existing"}, "existing/УПП_x.xml"},
        {"trailing slash, new folder", {"-o=res/"}, "res/УПП_x.xml"},
        {"exact file without extension", {"-out", "res"}, "res"},
        {"exact file, blanks trimmed", {"--out", "  p.xml  "}, "p.xml"},
        {"deep missing folders", {"--out=a/b/c/p.xml"}, "a/b/c/p.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("single");
        writeFile(dir / "in/x.xml", "<x/>");
        fs::create_directories(dir / "existing");
        InFolder cwd(dir.path());
        CheckHarness h;
        std::vector<std::string> args{"--in", "in/x.xml"};
        args.insert(args.end(), c.outArgs.begin(), c.outArgs.end());
        const auto r = h.run(args);
        EXPECT_EQ(r.exitCode, 0);
        const fs::path expected = dir / pathFromText(c.expected);
        EXPECT_EQ(slurp(expected), "<УПП>x.xml</УПП>\n");
        EXPECT_TRUE(
            r.logged(Level::INFO, "Запуск offline-обработки EFS-1: " + pathText((dir / "in/x.xml").make_preferred())));
        EXPECT_TRUE(r.logged(Level::INFO, "Обработка завершена успешно. УПП сохранен в файл: " +
                                              pathText(fs::path(expected).make_preferred())));
    }
}

TEST(CheckCommandSingle, ResolveOutputPathRules) {
    TempDir dir("resolve");
    InFolder cwd(dir.path());
    const fs::path input = "x.xml";
    EXPECT_EQ(CheckCommand::resolveOutputPath(input, std::optional<std::string>()), dir / u8"УПП_x.xml");
    EXPECT_EQ(CheckCommand::resolveOutputPath(input, std::optional<std::string>("res\\")),
              fs::path("res\\") / u8"УПП_x.xml");
    EXPECT_EQ(CheckCommand::resolveOutputPath(fs::path("/d/x.xml"), fs::path("out")), fs::path(u8"out/УПП_x.xml"));
    for (const char* text : {"a/", "a\\", "/"}) EXPECT_TRUE(CheckCommand::endsWithDirectorySeparator(text)) << text;
    for (const char* text : {"", "a", "a/b"}) EXPECT_FALSE(CheckCommand::endsWithDirectorySeparator(text)) << text;
}

TEST(CheckCommandSingle, ExistingProtocolIsReplacedAndNoTemporaryLeft) {
    TempDir dir("replace");
    writeFile(dir / "x.xml", "<x/>");
    writeFile(dir / u8"УПП_x.xml", std::string(1000, 'o'));
    CheckHarness h;
    EXPECT_EQ(h.run({"--in", (dir / "x.xml").string()}).exitCode, 0);
    EXPECT_EQ(slurp(dir / u8"УПП_x.xml"), "<УПП>x.xml</УПП>\n");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 2u);
}

TEST(CheckCommandSingle, UnwritableOutputFails) {
    TempDir dir("unwritable");
    writeFile(dir / "x.xml", "<x/>");
    writeFile(dir / "blocker", "a file");
    const std::string out = (dir / "blocker/p.xml").string();
    CheckHarness h;
    const auto r = h.run({"--in", (dir / "x.xml").string(), "--out", out});
    EXPECT_EQ(r.exitCode, 2);
    const auto errors = r.messages(Level::ERROR);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].starts_with("Ошибка при offline-проверке ЕФС-1: processId=mirt-")) << errors[0];
    EXPECT_NE(errors[0].find(", файл=x.xml, сообщениеОшибки=Failed to write output file: " + out + ": "),
              std::string::npos)
        << "the reason follows: " << errors[0];
    EXPECT_EQ(errors[1], "Ошибка обработки файла: " + (dir / "x.xml").string());
    EXPECT_TRUE(h.storeEmptied());
    EXPECT_EQ(slurp(dir / "blocker"), "a file");
}

TEST(CheckCommandSingle, OutputEqualToInputIsRefused) {
    TempDir dir("same");
    writeFile(dir / "x.xml", "<report/>");
    InFolder cwd(dir.path());
    for (const char* out : {"x.xml", "./x.xml", " x.xml "}) {
        SCOPED_TRACE(out);
        CheckHarness h;
        const auto r = h.run({"--in", "x.xml", "--out", out});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(slurp(dir / "x.xml"), "<report/>");
        EXPECT_TRUE(h.script.calls.empty()) << "nothing is read";
        EXPECT_TRUE(r.loggedStartingWith(Level::ERROR, "Ошибка при offline-проверке ЕФС-1: processId=mirt-"));
        bool named = false;
        for (const auto& e : r.events)
            named |= e.message.find("Путь УПП совпадает с входным файлом, входной файл не будет перезаписан: " +
                                    (dir / "x.xml").string()) != std::string::npos;
        EXPECT_TRUE(named);
        EXPECT_TRUE(h.storeEmptied());
    }
}

// A symbolic link planted where the program puts a protocol (beside the input, in an output
// folder) is replaced by the protocol: the file it names stays as it was. A link the user names
// with --out is followed.
TEST(CheckCommandRuns, ALinkAtAProtocolPathIsFollowedOnlyWhereTheUserNamedIt) {
    struct Case {
        const char* name;
        std::vector<std::string> args;  // "{dir}" stands for the folder of the case
        const char* link;               // where the link is planted, below the folder
        int exitCode;
        bool followed;  // the victim got the protocol; otherwise it stays as it was
    };
    const Case cases[] = {
        {"beside the input", {"-i", "{dir}/in/report.xml"}, "in/УПП_report.xml", 0, false},
        {"in a folder given with --out",
         {"-i", "{dir}/in/report.xml", "-o", "{dir}/out/"},
         "out/УПП_report.xml",
         0,
         false},
        {"in the --outdir folder", {"--indir", "{dir}/in", "--outdir", "{dir}/out"}, "out/УПП_report.xml", 0, false},
        // the link is an input of the run itself there, naming a file that is no protocol: refused
        {"beside the inputs of a folder run", {"--indir", "{dir}/in"}, "in/УПП_report.xml", 2, false},
        {"the file --out names", {"-i", "{dir}/in/report.xml", "-o", "{dir}/out/named.xml"}, "out/named.xml", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("link");
        writeFile(dir / "in/report.xml", "<r/>");
        writeFile(dir / "victim", "secret");
        fs::create_directories(dir / "out");
        const fs::path link = dir / pathFromText(c.link);
        try {
            fs::create_symlink(fs::relative(dir / "victim", link.parent_path()), link);
        } catch (const fs::filesystem_error& e) {
            GTEST_SKIP() << "no symbolic links here: " << e.what();
        }
        fs::permissions(dir / "victim", fs::perms::owner_read | fs::perms::owner_write);
        std::vector<std::string> args;
        for (std::string a : c.args) args.push_back(a.starts_with("{dir}") ? a.replace(0, 5, dir.path().string()) : a);
        CheckHarness h;
        EXPECT_EQ(h.run(args).exitCode, c.exitCode);
        EXPECT_EQ(fs::is_symlink(fs::symlink_status(link)), c.followed || c.exitCode != 0);
        EXPECT_EQ(slurp(dir / "victim"), c.followed ? "<УПП>report.xml</УПП>\n" : "secret");
        if (!c.followed) {
            EXPECT_EQ(fs::status(dir / "victim").permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write);
            if (c.exitCode == 0) {
                EXPECT_EQ(slurp(link), "<УПП>report.xml</УПП>\n");
            }
        }
    }
}

#ifndef _WIN32
// A pipe planted where the program puts a protocol is replaced by the protocol, never opened: a
// pipe that nobody reads would stop the run, and every later run there, for ever.
TEST(CheckCommandRuns, APipeAtAProtocolPathTheProgramMakesIsReplacedNotWaitedOn) {
    struct Case {
        const char* name;
        std::vector<std::string> args;  // "{dir}" stands for the folder of the case
        const char* pipe;               // where the pipe is planted, below the folder
    };
    const Case cases[] = {
        {"beside the input", {"-i", "{dir}/in/report.xml"}, "in/УПП_report.xml"},
        {"in a folder given with --out", {"-i", "{dir}/in/report.xml", "-o", "{dir}/out/"}, "out/УПП_report.xml"},
        {"beside the inputs of a folder run", {"--indir", "{dir}/in"}, "in/УПП_report.xml"},
        {"in the --outdir folder", {"--indir", "{dir}/in", "--outdir", "{dir}/out"}, "out/УПП_report.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("pipe");
        writeFile(dir / "in/report.xml", "<r/>");
        fs::create_directories(dir / "out");
        const fs::path pipe = dir / pathFromText(c.pipe);
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        std::vector<std::string> args;
        for (std::string a : c.args) args.push_back(a.starts_with("{dir}") ? a.replace(0, 5, dir.path().string()) : a);
        const auto exitCode = mirt::testing::exitCodeWithin(mirt::testing::timeBound(20),
                                                            [&] { return CheckHarness().run(args).exitCode; });
        EXPECT_EQ(exitCode, 0) << "the run waited or failed";
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(pipe))) << "a pipe still: reading it would wait";
        EXPECT_EQ(slurp(pipe), "<УПП>report.xml</УПП>\n");
    }
}
#endif

TEST(CheckCommandBatch, ListsXmlFilesInNameOrderIntoTheOutputFolder) {
    TempDir dir("batch");
    for (const char* name : {"b.XML", "A.xml", "c.txt", "10.xml", "9.xml", "я.xml", "z.Xml"})
        writeFile(dir / "in" / pathFromText(name), "<r/>");
    fs::create_directories(dir / "in/sub.xml");
    try {
        fs::create_symlink(dir / "in/A.xml", dir / "in/link.xml");
        fs::create_directory_symlink(dir / "in/sub.xml", dir / "in/dirlink.xml");
    } catch (const fs::filesystem_error& e) {
        GTEST_SKIP() << "no symbolic links here: " << e.what();
    }
    CheckHarness h;
    const auto r = h.run({"--indir", (dir / "in").string(), "--outdir", (dir / "out/new").string()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(h.script.calls,
              (std::vector<std::string>{"parse 10.xml",   "validate 10.xml",   "generate 10.xml",   "parse 9.xml",
                                        "validate 9.xml", "generate 9.xml",    "parse A.xml",       "validate A.xml",
                                        "generate A.xml", "parse b.XML",       "validate b.XML",    "generate b.XML",
                                        "parse link.xml", "validate link.xml", "generate link.xml", "parse z.Xml",
                                        "validate z.Xml", "generate z.Xml",    "parse я.xml",       "validate я.xml",
                                        "generate я.xml"}));
    for (const char* name : {"УПП_A.xml", "УПП_b.XML", "УПП_я.xml", "УПП_link.xml"})
        EXPECT_TRUE(fs::is_regular_file(dir / "out/new" / pathFromText(name))) << name;
    EXPECT_TRUE(r.logged(Level::INFO, "Запуск batch-обработки EFS-1: " + (dir / "in").string()));
    EXPECT_TRUE(r.logged(Level::INFO, "Batch-обработка завершена. Всего: 7, успешно: 7, с ошибками: 0"));
}

TEST(CheckCommandBatch, ProtocolsBesideTheInputsByDefault) {
    TempDir dir("batch");
    for (const char* name : {"b.XML", "A.xml", "c.txt"}) writeFile(dir / name, "<r/>");
    fs::create_directories(dir / "sub");
    CheckHarness h;
    EXPECT_EQ(h.run({"--indir", dir.path().string()}).exitCode, 0);
    EXPECT_EQ(slurp(dir / u8"УПП_A.xml"), "<УПП>A.xml</УПП>\n");
    EXPECT_EQ(slurp(dir / u8"УПП_b.XML"), "<УПП>b.XML</УПП>\n");
    EXPECT_EQ(h.script.calls.front(), "parse A.xml");
    EXPECT_EQ(h.script.calls.back(), "generate b.XML");
}

TEST(CheckCommandBatch, SecondOfThreeFails) {
    TempDir dir("batch");
    for (const char* name : {"1.xml", "2.xml", "3.xml"}) writeFile(dir / name, "<r/>");
    CheckHarness h;
    h.script.parse["2.xml"] = mirt::testing::StageScript::Failure::OTHER;
    const auto r = h.run({"--indir", dir.path().string(), "--outdir", (dir / "out").string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.logged(Level::WARN, "Файл завершен с ошибкой: " + (dir / "2.xml").string()));
    EXPECT_TRUE(r.logged(Level::INFO, "Batch-обработка завершена. Всего: 3, успешно: 2, с ошибками: 1"));
    EXPECT_TRUE(fs::exists(dir / u8"out/УПП_3.xml"));
    EXPECT_FALSE(fs::exists(dir / u8"out/УПП_2.xml"));
    EXPECT_TRUE(h.storeEmptied());
}

// "a.xml" would get the protocol "УПП_a.xml", which is a report of the same run: that file's check
// fails and both reports stay as they were; the protocols the run writes are not checked by it.
TEST(CheckCommandBatch, AProtocolNeverReplacesAnInputOfTheRun) {
    TempDir dir("batch");
    writeFile(dir / "a.xml", "<a/>");
    writeFile(dir / u8"УПП_a.xml", "<report/>");
    writeFile(dir / "b.xml", "<b/>");
    CheckHarness h;
    const auto r = h.run({"--indir", dir.path().string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(slurp(dir / "a.xml"), "<a/>");
    EXPECT_EQ(slurp(dir / u8"УПП_a.xml"), "<report/>");
    EXPECT_EQ(slurp(dir / u8"УПП_УПП_a.xml"), "<УПП>УПП_a.xml</УПП>\n");
    EXPECT_EQ(slurp(dir / u8"УПП_b.xml"), "<УПП>b.xml</УПП>\n");
    EXPECT_FALSE(fs::exists(dir / u8"УПП_УПП_b.xml"));
    EXPECT_TRUE(r.logged(Level::WARN, "Файл завершен с ошибкой: " + (dir / "a.xml").string()));
    EXPECT_TRUE(r.logged(Level::INFO, "Batch-обработка завершена. Всего: 3, успешно: 2, с ошибками: 1"));
    bool named = false;
    for (const auto& e : r.events)
        named |= e.level == Level::ERROR &&
                 e.cause == "Путь УПП совпадает с входным файлом этой обработки, он не будет перезаписан: " +
                                pathText(dir / u8"УПП_a.xml");
    EXPECT_TRUE(named);
}

// Re-checking a folder: the protocol of "a.xml" replaces "УПП_a.xml" when that input of the run
// is an earlier protocol (its root element and namespace say so), never when it is a report; the
// old file is checked as an input all the same.
TEST(CheckCommandBatch, AnEarlierProtocolAmongTheInputsIsReplacedAReportNever) {
    const std::string base = MIRT_NS_BASE;
    const struct {
        const char* name;
        std::string old;
        bool replaced;
    } cases[] = {
        {"a protocol",
         "\n<ЭДКДЛ xmlns:УТ=\"" + base + "/УТ/2023-01-10\" xmlns=\"" + base + "/УПП/2023-01-10\">\n</ЭДКДЛ>\n", true},
        {"an AF-2 protocol", "<ЭДЗМТ xmlns=\"" + base + "/АФ/УПП/Общий/2016-03-15/2016-03-15\"/>", true},
        {"a protocol with a declaration and a prefix, cut short",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<p:ЭДКДЛ xmlns:p=\"" + base + "/УПП/2023-01-10\"><p:УПП>", true},
        {"a report of the same root name", "<ЭДКДЛ xmlns=\"" + base + "/ЕФС-1/2026-01-01\"/>", false},
        {"another root in the protocol's namespace", "<УПП xmlns=\"" + base + "/УПП/2023-01-10\"/>", false},
        {"a protocol of another namespace base", "<ЭДКДЛ xmlns=\"http://elsewhere.invalid/УПП/2023-01-10\"/>", false},
        {"not well-formed before its root", "<!-- <ЭДКДЛ xmlns=\"" + base + "/УПП/2023-01-10\"/>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("recheck");
        writeFile(dir / "a.xml", "<a/>");
        writeFile(dir / u8"УПП_a.xml", c.old);
        CheckHarness h;
        const auto r = h.run({"--indir", dir.path().string()});
        EXPECT_EQ(r.exitCode, c.replaced ? 0 : 2);
        EXPECT_EQ(slurp(dir / "a.xml"), "<a/>");
        EXPECT_EQ(slurp(dir / u8"УПП_a.xml"), c.replaced ? "<УПП>a.xml</УПП>\n" : c.old);
        EXPECT_EQ(slurp(dir / u8"УПП_УПП_a.xml"), "<УПП>УПП_a.xml</УПП>\n");
        EXPECT_EQ(r.loggedStartingWith(Level::ERROR, "Ошибка обработки файла: " + (dir / "a.xml").string()),
                  !c.replaced);
    }
}

TEST(CheckCommandBatch, EmptyFolderAndUnlistableFolder) {
    TempDir dir("batch");
    writeFile(dir / "notes.txt", "x");
    CheckHarness h;
    const auto r = h.run({"--indir", dir.path().string()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.logged(Level::INFO, "XML-файлы не найдены в папке: " + dir.path().string()));
    EXPECT_THROW(CheckCommand::listXmlFiles(dir / "missing"), fs::filesystem_error);
}

// The longest path the system opens, in bytes of UTF-8 (on Windows 32,767 UTF-16 units).
#ifdef _WIN32
constexpr std::size_t kLongestPath = 32767 * 3;
#else
constexpr std::size_t kLongestPath = PATH_MAX - 1;
#endif

std::string repeated(std::string_view text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

// How the prompt refuses a line longer than any path: its first bytes, up to a whole character.
std::string refusedLine(std::string_view start) {
    return "Ошибка интерактивного режима: Путь к файлу длиннее " + std::to_string(kLongestPath) +
           " байт: " + std::string(start) + "...";
}

TEST(CheckCommandInteractive, Scripts) {
    TempDir dir("interactive");
    writeFile(dir / "x.xml", "<x/>");
    writeFile(dir / "bad.xml", "<x/>");
    const std::string x = (dir / "x.xml").string(), bad = (dir / "bad.xml").string();
    const std::string missing = (dir / "missing.xml").string();
    // a missing file's path of exactly the longest length, and one byte more
    std::string longest = (dir / "").string();
    longest += std::string(kLongestPath - longest.size(), 'p');
    const std::string tooLong = longest + "p";
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::pair<Level, std::string>> expected;  // command lines after the two opening lines
        std::vector<std::string> protocols;
    };
    const Case cases[] = {
        {"exit in capitals with blanks",
         "  EXIT  \n",
         {{Level::INFO, "Входной файл>"}, {Level::INFO, "Работа приложения завершена."}},
         {}},
        {"empty line and missing file repeat the prompt",
         "\n" + missing + "\nexit",
         {{Level::INFO, "Входной файл>"},
          {Level::WARN, "Путь к входному файлу не должен быть пустым."},
          {Level::INFO, "Входной файл>"},
          {Level::WARN, "Файл не найден: " + missing},
          {Level::INFO, "Входной файл>"},
          {Level::INFO, "Работа приложения завершена."}},
         {}},
        {"a file with a blank output answer",
         "  " + x + "  \n\nexit\n",
         {{Level::INFO, "Входной файл>"},
          {Level::INFO, "Введите путь к выходному файлу или папке."},
          {Level::INFO, "Запуск offline-обработки EFS-1: " + x},
          {Level::INFO, "Обработка завершена успешно. УПП сохранен в файл: " + pathText(dir / u8"УПП_x.xml")},
          {Level::INFO, "Приложение готово к следующему файлу."},
          {Level::INFO, "Входной файл>"},
          {Level::INFO, "Работа приложения завершена."}},
         {"УПП_x.xml"}},
        {"an output folder answer", x + "\n" + (dir / "out").string() + "/\nexit\n", {}, {"out/УПП_x.xml"}},
        {"a failed file and the loop goes on",
         bad + "\n\n" + x + "\n\nexit\n",
         {{Level::INFO, "Входной файл>"},
          {Level::INFO, "Введите путь к выходному файлу или папке."},
          {Level::INFO, "Запуск offline-обработки EFS-1: " + bad},
          {Level::ERROR, "Ошибка обработки файла: " + bad},
          {Level::WARN, "Приложение продолжает работу и ожидает следующий файл."},
          {Level::INFO, "Входной файл>"},
          {Level::INFO, "Введите путь к выходному файлу или папке."},
          {Level::INFO, "Запуск offline-обработки EFS-1: " + x},
          {Level::INFO, "Обработка завершена успешно. УПП сохранен в файл: " + pathText(dir / u8"УПП_x.xml")},
          {Level::INFO, "Приложение готово к следующему файлу."},
          {Level::INFO, "Входной файл>"},
          {Level::INFO, "Работа приложения завершена."}},
         {"УПП_x.xml"}},
        {"end of input at the output prompt",
         x + "\n",
         {{Level::INFO, "Входной файл>"},
          {Level::INFO, "Введите путь к выходному файлу или папке."},
          {Level::INFO, "Ввод завершен. Работа приложения завершена."}},
         {}},
        {"a line as long as a path can be is a path",
         longest + "\nexit\n",
         {{Level::INFO, "Входной файл>"},
          {Level::WARN, "Файл не найден: " + longest},
          {Level::INFO, "Входной файл>"},
          {Level::INFO, "Работа приложения завершена."}},
         {}},
        {"a line longer than any path is refused and the prompt goes on",
         tooLong + std::string(200'000, 'q') + "\n" + x + "\n\nexit\n",
         {{Level::INFO, "Входной файл>"},
          {Level::ERROR, refusedLine(tooLong.substr(0, 64))},
          {Level::WARN, "Приложение продолжает работу и ожидает следующий файл."},
          {Level::INFO, "Входной файл>"},
          {Level::INFO, "Введите путь к выходному файлу или папке."},
          {Level::INFO, "Запуск offline-обработки EFS-1: " + x},
          {Level::INFO, "Обработка завершена успешно. УПП сохранен в файл: " + pathText(dir / u8"УПП_x.xml")},
          {Level::INFO, "Приложение готово к следующему файлу."},
          {Level::INFO, "Входной файл>"},
          {Level::INFO, "Работа приложения завершена."}},
         {"УПП_x.xml"}},
        {"an output answer longer than any path skips the file",
         x + "\n" + tooLong + "\nexit\n",
         {{Level::INFO, "Входной файл>"},
          {Level::INFO, "Введите путь к выходному файлу или папке."},
          {Level::ERROR, refusedLine(tooLong.substr(0, 64))},
          {Level::WARN, "Приложение продолжает работу и ожидает следующий файл."},
          {Level::INFO, "Входной файл>"},
          {Level::INFO, "Работа приложения завершена."}},
         {}},
        {"a refused line is shown up to a whole character, its control characters escaped",
         "\x01" + repeated("я", kLongestPath) + "\nexit\n",
         {{Level::INFO, "Входной файл>"},
          {Level::ERROR, refusedLine("\\u0001" + repeated("я", 31))},
          {Level::WARN, "Приложение продолжает работу и ожидает следующий файл."},
          {Level::INFO, "Входной файл>"},
          {Level::INFO, "Работа приложения завершена."}},
         {}},
        {"a line longer than any path at the end of input",
         tooLong,
         {{Level::INFO, "Входной файл>"},
          {Level::ERROR, refusedLine(tooLong.substr(0, 64))},
          {Level::WARN, "Приложение продолжает работу и ожидает следующий файл."},
          {Level::INFO, "Входной файл>"},
          {Level::INFO, "Ввод завершен. Работа приложения завершена."}},
         {}},
        {"end of input at once",
         "",
         {{Level::INFO, "Входной файл>"}, {Level::INFO, "Ввод завершен. Работа приложения завершена."}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir / u8"УПП_x.xml");
        fs::remove_all(dir / "out");
        CheckHarness h;
        h.script.parse["bad.xml"] = mirt::testing::StageScript::Failure::OTHER;
        const auto r = h.run({"--interactive"}, c.input);
        EXPECT_EQ(r.exitCode, 0);
        std::vector<std::pair<Level, std::string>> commandLines;
        for (const auto& e : r.events)
            if (e.loggerName == "mirt.cli.command.CheckCommand") commandLines.emplace_back(e.level, e.message);
        ASSERT_GE(commandLines.size(), 2u);
        EXPECT_EQ(commandLines[0].second, "Интерактивный режим запущен.");
        EXPECT_EQ(commandLines[1].second, "Введите путь к входному XML-файлу или 'exit' для завершения работы.");
        if (!c.expected.empty()) {
            EXPECT_EQ(std::vector(commandLines.begin() + 2, commandLines.end()), c.expected);
        }
        for (const auto& p : c.protocols) EXPECT_TRUE(fs::is_regular_file(dir / pathFromText(p))) << p;
        if (c.protocols.empty()) {
            EXPECT_FALSE(fs::exists(dir / u8"УПП_x.xml"));
        }
    }
}

}  // namespace

namespace {

// A line of 50 MB typed at the prompt is neither kept nor shown: the console and the log get its
// start only, and the prompt answers the next line.
TEST(CheckCommandInteractive, ALineLongerThanAnyPathIsNeitherKeptNorEchoed) {
    TempDir dir("long-line");
    const auto r = mirt::testing::runChecker(dir.path(), {"--interactive"}, {"MIRT_LOG_DIR=" + (dir / "logs").string()},
                                             std::string(50'000'000, 'a') + "\nexit\n",
                                             static_cast<int>(mirt::testing::timeBound(30)));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("Путь к файлу длиннее"), std::string::npos) << r.out.substr(0, 2000);
    EXPECT_NE(r.out.find("Работа приложения завершена."), std::string::npos);
    EXPECT_LT(r.out.size(), 100'000u);
    EXPECT_LT(fs::file_size(dir / "logs" / "mirt-checker.log"), 100'000u);
}

}  // namespace
