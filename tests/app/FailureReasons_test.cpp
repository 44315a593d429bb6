// Each road on which a check or the start fails: the console line that reports the failure and
// the log file both say why (the parser's line and column for a report that is not well-formed or
// fails its schema), and no console line shows a reason twice.

#include "log/Windows1251.h"
#include "gen-report/ReportGenerator.h"
#include "support/BuildPaths.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using mirt::testing::fromCp1251;
using mirt::testing::runChecker;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

// The bundled valid sample under this build's namespace base, with one text replaced.
std::string sampleWith(const std::string& from, const std::string& to) {
    std::string text = slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
    for (std::size_t at = 0; (at = text.find("http://efs1.invalid", at)) != std::string::npos;) {
        text.replace(at, 19, MIRT_NS_BASE);
        at += std::string_view(MIRT_NS_BASE).size();
    }
    if (!from.empty()) {
        const auto at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    return text;
}

// A generated report of some megabytes with one text replaced.
std::string longReportWith(const std::string& from, const std::string& to) {
    tools::genreport::Options options;
    options.persons = 3000;
    options.nsBase = MIRT_NS_BASE;
    std::string text = tools::genreport::generate(options);
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The start of the reason the fault above is reported with: its line.
std::string longReportFault() {
    const std::string text = longReportWith("", "");
    const auto at = text.find("<АФ:ПрограммаПодготовки>gen-report");
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    return "Ошибка разбора документа в строке " + std::to_string(line) + ", столбце ";
}

// Whether a line shows a text twice, once as the end of its message and again as the reason
// after it ("…: X: X").
bool showsATextTwice(std::string_view line) {
    std::vector<std::size_t> separators;
    for (auto at = line.find(": "); at != std::string_view::npos; at = line.find(": ", at + 1))
        separators.push_back(at);
    separators.push_back(line.size());
    for (std::size_t i = 0; i + 1 < separators.size(); ++i)
        for (std::size_t j = i + 1; j < separators.size(); ++j) {
            const std::string_view left = line.substr(0, separators[i]);
            const std::string_view right = line.substr(separators[i] + 2, separators[j] - separators[i] - 2);
            if (right.size() >= 4 && left.ends_with(right)) return true;
        }
    return false;
}

// A folder below `dir` whose path from there is longer than any path the system takes at once
// (on Windows not made: the system refuses a path that long whatever it names).
#ifdef _WIN32
std::string folderOfTooLongAPath(const fs::path&) {
    std::string path = ".";
    for (int i = 0; i < 26; ++i) path += "\\" + std::string(200, 'd');
    return path;
}
#else
std::string folderOfTooLongAPath(const fs::path& dir) {
    const std::string part(200, 'd');
    std::string path = ".";
    int at = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < 26 && at >= 0; ++i) {
        ::mkdirat(at, part.c_str(), 0755);
        const int next = ::openat(at, part.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(at);
        at = next;
        path += "/" + part;
    }
    if (at >= 0) ::close(at);
    return path;
}
#endif

// A typed path that the file system cannot take, and how the log shows it.
#ifdef _WIN32
constexpr std::string_view kNoPath = "\"C:\\reports\\a.xml\"", kNoPathShown = kNoPath;
#else
constexpr std::string_view kNoPath{"a\0.xml", 6}, kNoPathShown = "a\\u0000.xml";
#endif

struct FailureRoad {
    const char* name;
    std::function<std::vector<std::string>(const fs::path& dir)> prepare;  // the arguments
    std::vector<std::string> env;
    std::vector<std::string> consoleHas;  // all on one console line
    std::vector<std::string> logHas;      // somewhere in the log file
    std::string input = {};               // standard input
};

TEST(FailureReasons, ConsoleLineAndLogFileSayWhy) {
    const FailureRoad roads[] = {
        {"missing file",
         [](const fs::path&) {
             return std::vector<std::string>{"-i", "missing.xml"};
         },
         {},
         {"Failed to read input file: missing.xml", "файл не найден"},
         {"Failed to read input file: missing.xml", "файл не найден"}},
        {"folder given as the file",
         [](const fs::path& dir) {
             fs::create_directories(dir / "reports");
             return std::vector<std::string>{"-i", "reports"};
         },
         {},
         {"Failed to read input file: reports", "это папка, а не файл"},
         {"это папка, а не файл"}},
        {"report in Windows-1251",
         [](const fs::path& dir) {
             writeFile(dir / "w.xml", mirt::log::utf8ToWindows1251(sampleWith("", "")));
             return std::vector<std::string>{"-i", "w.xml"};
         },
         {},
         {"Failed to read input file: w.xml", "не в кодировке UTF-8", "в строке 2, столбце 2"},
         {"неверная последовательность байтов в строке 2, столбце 2"}},
        // the bytes alone decide; the reason names the encoding the report declares
        {"report in Windows-1251 that declares it",
         [](const fs::path& dir) {
             writeFile(dir / "d.xml",
                       mirt::log::utf8ToWindows1251(sampleWith("encoding=\"UTF-8\"", "encoding=\"windows-1251\"")));
             return std::vector<std::string>{"-i", "d.xml"};
         },
         {},
         {"Failed to read input file: d.xml", "не в кодировке UTF-8",
          "в строке 2, столбце 2 (в объявлении XML указана кодировка windows-1251, а программа читает отчёты только "
          "в UTF-8)"},
         {"в строке 2, столбце 2 (в объявлении XML указана кодировка windows-1251"}},
        // re-saved as UTF-8 with the declaration left as it was: not read, and the reason says why
        {"report in UTF-8 that declares Windows-1251",
         [](const fs::path& dir) {
             writeFile(dir / "m.xml", sampleWith("encoding=\"UTF-8\"", "encoding=\"windows-1251\""));
             return std::vector<std::string>{"-i", "m.xml"};
         },
         {},
         {"Данный формат неизвестен или не поддерживается: Ошибка разбора документа: в объявлении XML указана "
          "кодировка windows-1251, а программа читает отчёты только в UTF-8; если отчёт сохранён в UTF-8, укажите "
          "encoding=\"UTF-8\""},
         {"Ошибка разбора документа: в объявлении XML указана кодировка windows-1251"}},
        {"unwritable output",
         [](const fs::path& dir) {
             writeFile(dir / "r.xml", sampleWith("", ""));
             writeFile(dir / "plain", "a file, not a folder");
             return std::vector<std::string>{"-i", "r.xml", "-o", "plain/sub/p.xml"};
         },
         {},
#ifndef _WIN32
         {"Failed to write output file: ", "p.xml: часть пути — файл, а не папка"},
#else
         {"Failed to write output file: ", "p.xml: "},
#endif
         {"Failed to write output file: "}},
        {"bad setting",
         [](const fs::path&) { return std::vector<std::string>{"-V"}; },
         {"ZL_LIMIT=abc"},
         {"Ошибка запуска приложения: ", "app.zlLimit", "abc"},
         {"Ошибка запуска приложения", "app.zlLimit"}},
        {"schema failure",
         [](const fs::path& dir) {
             writeFile(dir / "s.xml", sampleWith("<Гражданство>643</Гражданство>", "<Гражданство>BLR</Гражданство>"));
             return std::vector<std::string>{"-i", "s.xml"};
         },
         {},
         {"Ошибка схемы: ", "строка=31, столбец=39", "элемент=/ЭДКДЛ/ЕФС-1/СЗВ/ЗЛ/Гражданство", "'BLR'"},
         {"строка=31, столбец=39", "элемент=/ЭДКДЛ/ЕФС-1/СЗВ/ЗЛ/Гражданство"}},
        {"not well-formed",
         [](const fs::path& dir) {
             writeFile(dir / "n.xml", sampleWith("&quot;Городская", "& Городская"));
             return std::vector<std::string>{"-i", "n.xml"};
         },
         {},
         {"Ошибка разбора документа в строке 10, столбце ", "entity"},
         {"Ошибка разбора документа в строке 10, столбце "}},
        // megabytes read before the fault: the memory of what the parses read went back, and the
        // report is read again whole for the reason
        {"not well-formed at the end of a long report",
         [](const fs::path& dir) {
             writeFile(dir / "l.xml",
                       longReportWith("<АФ:ПрограммаПодготовки>gen-report", "<АФ:ПрограммаПодготовки>gen & report"));
             return std::vector<std::string>{"-i", "l.xml"};
         },
         {},
         {longReportFault(), "entity"},
         {longReportFault()}},
        {"not well-formed before the format is known",
         [](const fs::path& dir) {
             writeFile(dir / "u.xml", "<?xml version=\"1.0\"?>\n<a>\n<b></a>");
             return std::vector<std::string>{"-i", "u.xml"};
         },
         {},
         {"Данный формат неизвестен или не поддерживается: Ошибка разбора документа в строке 3"},
         {"Ошибка разбора документа в строке 3"}},
        {"a typed path that no file system takes",
         [](const fs::path&) { return std::vector<std::string>{"--interactive"}; },
         {},
         {"Ошибка интерактивного режима: Некорректный путь к файлу: " + std::string(kNoPathShown)},
         {"Некорректный путь к файлу: " + std::string(kNoPathShown)},
         std::string(kNoPath) + "\nexit\n"},
        {"an input file of too long a path",
         [](const fs::path& dir) {
             return std::vector<std::string>{"-i", folderOfTooLongAPath(dir) + "/a.xml"};
         },
         {},
         {"Failed to read input file: ", "a.xml: слишком длинный путь"},
         {"a.xml: слишком длинный путь"}},
#ifndef _WIN32
        {"an existing folder of too long a path",
         [](const fs::path& dir) {
             return std::vector<std::string>{"--indir", folderOfTooLongAPath(dir)};
         },
         {},
         {"Ошибка чтения папки с входными XML-файлами: ", "слишком длинный путь"},
         {"Ошибка чтения папки с входными XML-файлами: ", "слишком длинный путь"}},
        {"a folder that is a loop of links",
         [](const fs::path& dir) {
             fs::create_directory_symlink("b", dir / "a");
             fs::create_directory_symlink("a", dir / "b");
             return std::vector<std::string>{"--indir", "a"};
         },
         {},
         {"Ошибка чтения папки с входными XML-файлами: ", "a: слишком длинная цепочка символических ссылок"},
         {"слишком длинная цепочка символических ссылок"}},
#endif
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        TempDir dir("reasons");
        auto env = road.env;
        env.push_back("MIRT_LOG_DIR=" + (dir / "logs").string());
        const auto r = runChecker(dir.path(), road.prepare(dir.path()), env, road.input);
        const std::string log = fromCp1251(slurp(dir / "logs" / "mirt-checker.log"));
        const auto& first = road.consoleHas.front();
        const auto at = r.out.find(first);
        ASSERT_NE(at, std::string::npos) << r.out;
        const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
        for (const auto& text : road.consoleHas)
            EXPECT_NE(line.find(text), std::string::npos) << "console line: " << line;
        for (const auto& text : road.logHas) EXPECT_NE(log.find(text), std::string::npos) << "log file lacks: " << text;
        for (std::size_t from = 0, to; from < r.out.size(); from = to + 1) {
            to = std::min(r.out.find('\n', from), r.out.size());
            const std::string_view shown = std::string_view(r.out).substr(from, to - from);
            EXPECT_FALSE(showsATextTwice(shown)) << "console line: " << shown;
            EXPECT_EQ(shown.find(": : "), std::string_view::npos) << "console line: " << shown;
        }
    }
}

#ifndef _WIN32
// A file whose name itself ends with ": <reason>" keeps its own reason on the console line and in
// the log file: the name's end is not taken for the reason.
TEST(FailureReasons, AFileNamedWithAReasonKeepsItsOwn) {
    const struct {
        const char* name;
        std::function<std::vector<std::string>(const fs::path& dir)> prepare;  // the arguments
        std::string shown;                                                     // on the console line and in the log
    } roads[] = {
        {"a missing report named with the reason it gets",
         [](const fs::path&) {
             return std::vector<std::string>{"-i", "x: файл не найден"};
         },
         "Failed to read input file: x: файл не найден: файл не найден"},
        {"a folder given as the report, named with the reason it gets",
         [](const fs::path& dir) {
             fs::create_directories(dir / "d: это папка, а не файл");
             return std::vector<std::string>{"-i", "d: это папка, а не файл"};
         },
         "Failed to read input file: d: это папка, а не файл: это папка, а не файл"},
        {"a missing report named with another reason",
         [](const fs::path&) {
             return std::vector<std::string>{"-i", "x: это папка, а не файл"};
         },
         "Failed to read input file: x: это папка, а не файл: файл не найден"},
        {"an output file named with the reason it gets",
         [](const fs::path& dir) {
             writeFile(dir / "r.xml", sampleWith("", ""));
             writeFile(dir / "plain", "a file, not a folder");
             return std::vector<std::string>{"-i", "r.xml", "-o", "plain/x: часть пути — файл, а не папка"};
         },
         "Failed to write output file: plain/x: часть пути — файл, а не папка: часть пути — файл, а не папка"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        TempDir dir("named-reasons");
        const auto r = runChecker(dir.path(), road.prepare(dir.path()), {"MIRT_LOG_DIR=" + (dir / "logs").string()});
        EXPECT_EQ(r.exitCode, 2);
        const std::string line = "ERROR - Ошибка обработки файла: ";
        const auto at = r.out.find(line);
        ASSERT_NE(at, std::string::npos) << r.out;
        EXPECT_TRUE(r.out.substr(at, r.out.find('\n', at) - at).ends_with(road.shown)) << r.out;
        // as the log file has it: "—" is no letter of fromCp1251's
        const std::string logged = fromCp1251(mirt::log::utf8ToWindows1251("сообщениеОшибки=" + road.shown));
        EXPECT_NE(fromCp1251(slurp(dir / "logs" / "mirt-checker.log")).find(logged), std::string::npos) << logged;
    }
}
#endif

}  // namespace
