#include "app/CheckHarness.h"
#include "app/ReportKeptAtTheProtocolPath.h"
#include "support/BuildPaths.h"
#include "support/HoldingShimPreload.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include "platform/File.h"
#include "platform/OutputPlace.h"
#include "values/Utf16.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string_view>
#include <thread>
#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using mirt::app::CheckCommand;
using mirt::app::pathFromText;
using mirt::app::pathText;
using mirt::log::Level;
using mirt::testing::afterADocumentType;
using mirt::testing::afterADocumentTypeOfLiterals;
using mirt::testing::CheckHarness;
using mirt::testing::InFolder;
using mirt::testing::kHoldsAReport;
using mirt::testing::kRootPastTheLook;
using mirt::testing::pastTheLook;
using mirt::testing::refusedOnceAt;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;
namespace fs = std::filesystem;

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
        {"a missing folder left by ..", {"--out=a/b/../p.xml"}, "a/p.xml"},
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

// Each line that names a report's paths names the input's and the protocol's each as it is, in a
// single run (the protocol written at its end) and in a folder run (written aside).
TEST(CheckCommandRuns, TheLinesNameTheInputAndTheProtocolEachAsTheyAre) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* output;  // relative to the folder
    };
    const Case cases[] = {
        {"a single run", {"--in", "in/x.xml", "--out", "out/p.xml"}, "out/p.xml"},
        {"a folder run", {"--indir", "in", "--outdir", "out"}, "out/УПП_x.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("paths-said");
        writeFile(dir / "in/x.xml", "<x/>");
        InFolder cwd(dir.path());
        CheckHarness h;
        const auto r = h.run(c.args);
        ASSERT_EQ(r.exitCode, 0);
        const std::string input = pathText((dir / "in/x.xml").make_preferred());
        const std::string output = pathText((dir / pathFromText(c.output)).make_preferred());
        const auto said = [&](std::string_view start, const std::string& end) {
            return std::count_if(r.events.begin(), r.events.end(), [&](const auto& e) {
                return e.level == Level::INFO && e.message.starts_with(start) && e.message.ends_with(end);
            });
        };
        EXPECT_EQ(said("Запуск offline-обработки EFS-1: ", ": " + input), 1);
        EXPECT_EQ(said("Начата offline-проверка ЕФС-1: processId=mirt-",
                       ", входнойФайл=x.xml, входнойПуть=" + input + ", выходнойПуть=" + output),
                  1);
        EXPECT_EQ(said("Сохранение УПП: выходнойПуть=" + output, "=" + output), 1);
        EXPECT_EQ(said("УПП сохранен: выходнойПуть=" + output + ", длительностьMs=", ""), 1);
        EXPECT_EQ(said("Обработка завершена успешно. УПП сохранен в файл: ", ": " + output), 1);
        EXPECT_EQ(slurp(dir / pathFromText(c.output)), "<УПП>x.xml</УПП>\n");
    }
}

TEST(CheckCommandSingle, ResolveOutputPathRules) {
    TempDir dir("resolve");
    InFolder cwd(dir.path());
    const fs::path input = "x.xml";
    EXPECT_EQ(CheckCommand::resolveOutputPath(input, std::optional<std::string>()).place->path(), dir / u8"УПП_x.xml");
    EXPECT_EQ(CheckCommand::resolveOutputPath(input, std::optional<std::string>("res\\")).place->path(),
              fs::path("res\\") / u8"УПП_x.xml");
    const auto out = mirt::platform::OutputPlace::of("out", mirt::platform::OutputPlace::AtEnd::FOLLOW).asFolder();
    EXPECT_EQ(CheckCommand::resolveOutputPath(fs::path("/d/x.xml"), out)->path(), fs::path(u8"out/УПП_x.xml"));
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

// A protocol never replaces a report: a single check whose protocol file holds a report of one of
// the formats (its root, looked for as for an old protocol) fails and leaves it as it was, from
// --out or from the prompt, at a path the user named or the program made; so does one whose root
// stands past the look, well-formed up to there, which may be a report, and one whose report follows
// a document type (its check would fail, the file is the user's). Any other file there is replaced:
// an earlier protocol, after a document type too, an empty file made by mktemp, a file of no XML.
TEST(CheckCommandSingle, AReportAtTheProtocolPathIsKeptAnyOtherFileReplaced) {
    const std::string base = MIRT_NS_BASE;
    const std::string report = "<ЭДКДЛ xmlns=\"" + base + "/ЕФС-1/2026-01-01\"/>";
    const std::string af2Report =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<z:ЭДЗМТ xmlns:z=\"" + base + "/ЕФС-1/2024-01-01\"><z:ЕФС-1>";
    const std::string otherBase = "<ЭДКДЛ xmlns=\"http://elsewhere.invalid/ЕФС-1/2023-04-03\"/>";
    const std::string protocol = "<ЭДКДЛ xmlns=\"" + base + "/УПП/2023-01-10\"/>";
    struct Case {
        const char* name;
        std::vector<std::string> args;  // after "--in x.xml"; empty for the interactive mode
        std::string typedOutput;        // the answer at the output prompt, in the interactive mode
        const char* target;             // the protocol path, in the folder
        std::string old;
        bool kept;
        std::string_view reason = kHoldsAReport;  // where it is kept
    };
    std::string binary;
    for (std::size_t i = 0; binary.size() <= mirt::xml::kRootLookBytes; ++i) binary += static_cast<char>(i % 256);
    const Case cases[] = {
        {"--out naming a report", {"--out", "other.xml"}, "", "other.xml", report, true},
        {"--out naming an AF-2 report with a declaration and a prefix",
         {"-o", "other.xml"},
         "",
         "other.xml",
         af2Report,
         true},
        {"--out naming a report of another namespace base", {"-o", "other.xml"}, "", "other.xml", otherBase, true},
        {"a report beside the input", {}, "", "УПП_x.xml", report, true},
        {"a report in the folder --out names", {"--out", "out/"}, "", "out/УПП_x.xml", report, true},
        {"a report typed at the prompt", {}, "other.xml", "other.xml", report, true},
        {"--out naming an earlier protocol", {"--out", "other.xml"}, "", "other.xml", protocol, false},
        {"--out naming an empty file", {"--out", "other.xml"}, "", "other.xml", "", false},
        {"--out naming a file of no XML", {"--out", "other.xml"}, "", "other.xml", "notes", false},
        {"an earlier protocol typed at the prompt", {}, "other.xml", "other.xml", protocol, false},
        {"--out naming a report whose root stands past the first megabyte",
         {"--out", "other.xml"},
         "",
         "other.xml",
         pastTheLook(report),
         true,
         kRootPastTheLook},
        {"an earlier protocol beside the input whose root stands past the first megabyte",
         {},
         "",
         "УПП_x.xml",
         pastTheLook(protocol),
         true,
         kRootPastTheLook},
        {"a file whose root stands past the first megabyte typed at the prompt",
         {},
         "other.xml",
         "other.xml",
         pastTheLook(protocol),
         true,
         kRootPastTheLook},
        {"--out naming an earlier protocol after a long comment within the first megabyte",
         {"--out", "other.xml"},
         "",
         "other.xml",
         "<!--" + std::string(mirt::xml::kRootLookBytes / 2, 'c') + "-->" + protocol,
         false},
        {"--out naming a file not well-formed in its first megabyte, a report past it",
         {"--out", "other.xml"},
         "",
         "other.xml",
         "<!-- -- " + pastTheLook(report),
         false},
        {"--out naming more than a megabyte of no XML",
         {"--out", "other.xml"},
         "",
         "other.xml",
         std::string(mirt::xml::kRootLookBytes + 1, 'n'),
         false},
        {"--out naming more than a megabyte of no text", {"--out", "other.xml"}, "", "other.xml", binary, false},
        {"--out naming a report after a document type",
         {"--out", "other.xml"},
         "",
         "other.xml",
         afterADocumentType(report),
         true},
        {"a report after a document type with an internal subset beside the input",
         {},
         "",
         "УПП_x.xml",
         afterADocumentType(report, true),
         true},
        {"a report after a document type in the folder --out names",
         {"--out", "out/"},
         "",
         "out/УПП_x.xml",
         afterADocumentType(report),
         true},
        {"a report after a document type typed at the prompt",
         {},
         "other.xml",
         "other.xml",
         afterADocumentType(report, true),
         true},
        {"--out naming a report after a document type whose literals hold '>' before ']'",
         {"--out", "other.xml"},
         "",
         "other.xml",
         afterADocumentTypeOfLiterals(report),
         true},
        {"a report after a document type whose literals hold '>' before ']' beside the input",
         {},
         "",
         "УПП_x.xml",
         afterADocumentTypeOfLiterals(report),
         true},
        {"a report after a document type whose literals hold '>' before ']' typed at the prompt",
         {},
         "other.xml",
         "other.xml",
         afterADocumentTypeOfLiterals(report),
         true},
        {"--out naming a report after a document type whose subset runs past the first megabyte",
         {"--out", "other.xml"},
         "",
         "other.xml",
         "<!DOCTYPE x [<!--" + std::string(mirt::xml::kRootLookBytes, 'c') + "-->]>" + report,
         true,
         kRootPastTheLook},
        {"--out naming an earlier protocol after a document type",
         {"--out", "other.xml"},
         "",
         "other.xml",
         afterADocumentType(protocol, true),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("report-at-output");
        writeFile(dir / "x.xml", "<x/>");
        fs::create_directories(dir / "out");
        const fs::path target = dir / pathFromText(c.target);
        writeFile(target, c.old);
        InFolder cwd(dir.path());
        CheckHarness h;
        const bool interactive = !c.typedOutput.empty();
        std::vector<std::string> args{"--in", "x.xml"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = interactive ? h.run({"--interactive"}, "x.xml\n" + c.typedOutput + "\nexit\n") : h.run(args);
        EXPECT_EQ(r.exitCode, c.kept && !interactive ? 2 : 0);
        EXPECT_EQ(slurp(target), c.kept ? c.old : "<УПП>x.xml</УПП>\n");
        EXPECT_EQ(h.script.calls.empty(), c.kept) << "a refused check reads nothing";
        EXPECT_EQ(refusedOnceAt(r, dir / "x.xml", target, c.reason), c.kept);
        if (interactive) {
            EXPECT_EQ(r.logged(Level::WARN, "Приложение продолжает работу и ожидает следующий файл."), c.kept);
            EXPECT_TRUE(r.logged(Level::INFO, "Работа приложения завершена."));
        }
    }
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

// The input named as the protocol file gets its own reason, a report of the formats too (the protocol
// path that is the input is told before the look for a report there).
TEST(CheckCommandSingle, OutputEqualToInputIsRefused) {
    const std::string report = "<ЭДКДЛ xmlns=\"" + std::string(MIRT_NS_BASE) + "/ЕФС-1/2026-01-01\"/>";
    for (const std::string& input : {std::string("<report/>"), report}) {
        TempDir dir("same");
        writeFile(dir / "x.xml", input);
        InFolder cwd(dir.path());
        for (const char* out : {"x.xml", "./x.xml", " x.xml "}) {
            SCOPED_TRACE(input + " at " + out);
            CheckHarness h;
            const auto r = h.run({"--in", "x.xml", "--out", out});
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_EQ(slurp(dir / "x.xml"), input);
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
}

#ifndef _WIN32
// Whether the protocol path names the input is decided as the system resolves both paths, given as
// options or typed at the prompt: a link to a folder elsewhere before ".." leads where the system takes
// it, in the input's path as in the output's; after a folder that is missing, which the write makes,
// ".." leads back to the folder it is made in. The same file by another spelling ("." and ".." and
// "//" of every kind), a hard link and a symbolic link are the input. A path the system cannot resolve
// (a loop of links, a file where a folder should be) fails the write with its reason.
TEST(CheckCommandSingle, TheProtocolPathIsTheInputAsTheSystemResolvesBoth) {
    struct Case {
        const char* name;
        const char* input;  // "{dir}" stands for the folder of the case, where the run starts
        const char* output;
        const char* written;           // where the protocol goes; none where the run fails
        const char* reason = nullptr;  // of a write that fails; none: refused as the input
    };
    const Case cases[] = {
        {"a link to a folder elsewhere before ..", "a.xml", "L/../a.xml", "s/a.xml"},
        {"a link before .., a missing folder after it", "a.xml", "L/../new/../a.xml", "s/a.xml"},
        {"a link in the input's path", "L/../b.xml", "b.xml", "b.xml"},
        {"a link in the input's path, a missing folder in the output's", "L/../b.xml", "new/../b.xml", "b.xml"},
        {"one link in both paths, a missing folder in the output's", "L/../b.xml", "L/../new/../b.xml", nullptr},
        {"the input through a link", "L/../b.xml", "s/b.xml", nullptr},
        {"the output through a link", "s/b.xml", "L/../b.xml", nullptr},
        {"a link and .. up to the input's folder", "a.xml", "L/../../a.xml", nullptr},
        {".. in both paths, in folders of their own", "{dir}/d1/x/../r.xml", "{dir}/d2/x/../r.xml", "d2/r.xml"},
        {".", "a.xml", "./a.xml", nullptr},
        {"..", "a.xml", "d/../a.xml", nullptr},
        {"// and ..", "a.xml", "d//..//a.xml", nullptr},
        {". and .. in turn", "a.xml", "./d/./../a.xml", nullptr},
        {"an absolute path with //", "a.xml", "{dir}//a.xml", nullptr},
        {"both by other spellings", "./a.xml", "{dir}/d/../a.xml", nullptr},
        {"a missing folder before ..", "a.xml", "new/../a.xml", nullptr},
        {"missing folders before .. and ..", "a.xml", "new/x/../../a.xml", nullptr},
        {"the input a symbolic link, a missing folder before ..", "sl.xml", "new/../a.xml", nullptr},
        {"a link and a missing folder before .. up to the input", "s/b.xml", "L/../new/../b.xml", nullptr},
        {"a hard link", "a.xml", "h.xml", nullptr},
        {"the input a hard link", "h.xml", "a.xml", nullptr},
        {"a symbolic link", "a.xml", "sl.xml", nullptr},
        {"the input a symbolic link", "sl.xml", "a.xml", nullptr},
        {"a loop of links before ..", "a.xml", "loop1/../a.xml", nullptr,
         "Failed to write output file: loop1/../a.xml: слишком длинная цепочка символических ссылок"},
        {"a file where a folder should be", "a.xml", "a.xml/../a.xml", nullptr,
         "Failed to write output file: a.xml/../a.xml: часть пути — файл, а не папка"},
    };
    for (const bool typed : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (typed ? ", typed" : ""));
            TempDir dir("resolved");
            for (const char* report : {"a.xml", "s/b.xml", "d1/r.xml"}) writeFile(dir / report, "<r/>");
            for (const char* folder : {"s/deep", "d", "d1/x", "d2"}) fs::create_directories(dir / folder);
            fs::create_directory_symlink("s/deep", dir / "L");
            fs::create_symlink("loop2", dir / "loop1");
            fs::create_symlink("loop1", dir / "loop2");
            fs::create_hard_link(dir / "a.xml", dir / "h.xml");
            fs::create_symlink("a.xml", dir / "sl.xml");
            const auto inDir = [&](std::string text) {
                return text.starts_with("{dir}") ? text.replace(0, 5, dir.path().string()) : text;
            };
            const std::string input = inDir(c.input);
            const std::string output = inDir(c.output);
            InFolder cwd(dir.path());
            CheckHarness h;
            const auto r = typed ? h.run({"--interactive"}, input + "\n" + output + "\nexit\n")
                                 : h.run({"--in", input, "--out", output});
            EXPECT_EQ(r.exitCode, c.written || typed ? 0 : 2);
            for (const char* report : {"a.xml", "s/b.xml", "d1/r.xml"}) EXPECT_EQ(slurp(dir / report), "<r/>");
            if (c.written) {
                EXPECT_EQ(slurp(dir / c.written), "<УПП>" + fs::path(input).filename().string() + "</УПП>\n");
                continue;
            }
            const std::string refusal =
                c.reason ? c.reason
                         : "Путь УПП совпадает с входным файлом, входной файл не будет перезаписан: " +
                               (fs::path(input).is_absolute() ? input : (dir / input).string());
            EXPECT_TRUE(std::any_of(r.events.begin(), r.events.end(), [&](const auto& e) {
                return e.level == Level::ERROR && e.message.ends_with("сообщениеОшибки=" + refusal);
            })) << refusal;
            EXPECT_EQ(h.script.calls.empty(), !c.reason) << "a path refused as the input reads nothing";
        }
}

// A protocol path through a folder the write makes, then "..", is looked at where the write goes:
// the folder it is made in, and what the path names from there (a link followed, a hard link), given
// as an option or typed at the prompt. A report there, or the input by another name, is refused
// with no folder made; a free path is written.
TEST(CheckCommandSingle, APathPastAFolderTheWriteMakesIsLookedAtWhereTheWriteGoes) {
    const std::string report = "<ЭДКДЛ xmlns=\"" + std::string(MIRT_NS_BASE) + "/ЕФС-1/2026-01-01\"/>";
    constexpr std::string_view kSame = "Путь УПП совпадает с входным файлом, входной файл не будет перезаписан: ";
    struct Case {
        const char* name;
        const char* input;
        const char* output;        // "{dir}" stands for the folder of the case, where the run starts
        std::string_view refusal;  // none: written
        const char* at;            // the file written, or the report refused there
    };
    const Case cases[] = {
        {"the input's link past a missing folder", "La", "new/../La", kSame, nullptr},
        {"the same by an absolute path", "La", "{dir}/new/../La", kSame, nullptr},
        {"the same past two missing folders", "La", "n1/n2/../../La", kSame, nullptr},
        {"the same past a missing folder and .", "La", "new/./../La", kSame, nullptr},
        {"an absolute link to the input", "abs", "new/../abs", kSame, nullptr},
        {"a chain of two links to the input", "chain", "new/../chain", kSame, nullptr},
        {"a hard link of the input", "a.xml", "new/../H1", kSame, nullptr},
        {"another report", "a.xml", "new/../other.xml", kHoldsAReport, "other.xml"},
        {"a link to another report", "a.xml", "new/../Lo", kHoldsAReport, "Lo"},
        {"a report at the protocol's name in a folder", "a.xml", "new2/../out/", kHoldsAReport, "out/УПП_a.xml"},
        {"a new folder", "a.xml", "new/p.xml", {}, "new/p.xml"},
        {"a free name", "a.xml", "new/../p.xml", {}, "p.xml"},
        {"a link to a folder elsewhere, then ..", "a.xml", "L/../p.xml", {}, "s/p.xml"},
        {"a folder the write makes, named by ..", "a.xml", "n1/n2/..", {}, "n1/УПП_a.xml"},
        {"a file where the folder left by .. would be", "a.xml", "s/n1/../n1", {}, "s/n1"},
        {"a file named as the folder left by ..", "a.xml", "new/x/../x", {}, "new/x"},
        {"a folder the write makes, named by .", "a.xml", "new/.", {}, "new/УПП_a.xml"},
        {"... is a name", "a.xml", "new/.../../p.xml", {}, "new/p.xml"},
        {"a link to a folder, a folder the write makes there and ..", "a.xml", "L/new/../r.xml", kHoldsAReport,
         "L/r.xml"},
    };
    for (const bool typed : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (typed ? ", typed" : ""));
            TempDir dir("past-a-made-folder");
            for (const char* name : {"a.xml", "other.xml", "out/УПП_a.xml", "s/deep/r.xml"})
                writeFile(dir / pathFromText(name), report);
            fs::create_directory_symlink("s/deep", dir / "L");
            fs::create_symlink("a.xml", dir / "La");
            fs::create_symlink("La", dir / "chain");
            fs::create_symlink(dir / "a.xml", dir / "abs");
            fs::create_symlink("other.xml", dir / "Lo");
            fs::create_hard_link(dir / "a.xml", dir / "H1");
            std::string output = c.output;
            if (output.starts_with("{dir}")) output.replace(0, 5, dir.path().string());
            InFolder cwd(dir.path());
            CheckHarness h;
            const auto r = typed ? h.run({"--interactive"}, std::string(c.input) + "\n" + output + "\nexit\n")
                                 : h.run({"--in", c.input, "--out", output});
            EXPECT_EQ(r.exitCode, c.refusal.empty() || typed ? 0 : 2);
            for (const char* name : {"a.xml", "other.xml", "out/УПП_a.xml", "s/deep/r.xml"})
                EXPECT_EQ(slurp(dir / pathFromText(name)), report) << name;
            for (const char* link : {"L", "La", "chain", "abs", "Lo"}) EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
            if (c.refusal.empty()) {
                EXPECT_EQ(slurp(dir / pathFromText(c.at)), "<УПП>" + std::string(c.input) + "</УПП>\n");
                // a folder the path leaves again by .. is not made
                for (const char* folder : {"new/x", "new/...", "n1/n2", "s/n1/"})
                    EXPECT_FALSE(fs::is_directory(dir / folder)) << folder;
                continue;
            }
            EXPECT_TRUE(h.script.calls.empty()) << "a refused check reads nothing";
            for (const char* folder : {"new", "new2", "n1"}) EXPECT_FALSE(fs::exists(dir / folder)) << folder;
            if (c.at) {
                EXPECT_TRUE(refusedOnceAt(r, dir / c.input, dir / pathFromText(c.at), c.refusal));
            } else {
                const std::string refusal = std::string(kSame) + (dir / c.input).string();
                EXPECT_TRUE(std::any_of(r.events.begin(), r.events.end(), [&](const auto& e) {
                    return e.level == Level::ERROR && e.message.ends_with("сообщениеОшибки=" + refusal);
                })) << refusal;
            }
        }
    // a folder run's output folder so spelt is the one the write makes
    TempDir dir("past-a-made-folder-batch");
    writeFile(dir / "in/r.xml", report);
    InFolder cwd(dir.path());
    CheckHarness h;
    EXPECT_EQ(h.run({"--indir", "in", "--outdir", "new/../out"}).exitCode, 0);
    EXPECT_EQ(slurp(dir / "out/УПП_r.xml"), "<УПП>r.xml</УПП>\n");
    EXPECT_FALSE(fs::exists(dir / "new"));
    // a check that fails before its protocol makes no folder
    EXPECT_EQ(h.run({"--in", "nothere.xml", "--out", "n1/n2/.."}).exitCode, 2);
    EXPECT_FALSE(fs::exists(dir / "n1"));
}
#endif

#ifndef _WIN32
// A link's target is the system's to take: one that goes through a missing folder leads nowhere, also
// where a ".." after that folder would lead back out of it, with --out, at the prompt and as the
// output folder; nothing is written or made, and what lies where the text would lead stays.
TEST(CheckCommandRuns, ALinkThroughAMissingFolderLeadsNowhere) {
    constexpr std::string_view kNowhere = "на пути символическая ссылка, которая никуда не ведёт";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string typed = "";
    };
    const Case cases[] = {
        {"a file named through a missing folder and ..", {"-i", "in/r.xml", "-o", "Lv"}},
        {"a file named in a missing folder", {"-i", "in/r.xml", "-o", "Lm"}},
        {"typed at the prompt", {"--interactive"}, "in/r.xml\nLv\nexit\n"},
        {"the output folder through a missing folder and ..", {"--indir", "in", "--outdir", "Lo"}},
        {"the output folder in a missing folder", {"--indir", "in", "--outdir", "Lq"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("link-nowhere");
        writeFile(dir / "in/r.xml", "<r/>");
        writeFile(dir / "q/n.txt", "kept");
        for (const auto& [link, target] : {std::pair{"Lv", "nofolder/../q/n.txt"}, std::pair{"Lm", "nofolder/n.xml"},
                                           std::pair{"Lo", "nofolder/.."}, std::pair{"Lq", "nofolder/sub"}})
            fs::create_symlink(target, dir / link);
        const auto before = mirt::testing::treeBelow(dir.path());
        InFolder cwd(dir.path());
        CheckHarness h;
        const auto r = h.run(c.args, c.typed);
        EXPECT_EQ(r.exitCode, c.typed.empty() ? 2 : 0);
        EXPECT_TRUE(std::any_of(r.events.begin(), r.events.end(), [&](const auto& e) {
            return e.level == Level::ERROR && (e.message + e.cause).find(kNowhere) != std::string::npos;
        }));
        EXPECT_EQ(mirt::testing::treeBelow(dir.path()), before);
    }
}
#endif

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
        const auto exitCode = mirt::testing::exitCodeWithin([&] { return CheckHarness().run(args).exitCode; });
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
    // each file's lines end before the next file's begin, though the next one is read meanwhile
    std::string turns;
    for (const auto& e : r.events) {
        if (e.message.starts_with("Запуск offline-обработки EFS-1: ")) turns += 's';
        if (e.message.starts_with("Начата offline-проверка ЕФС-1: ")) turns += 'c';
        if (e.message.starts_with("Обработка завершена успешно. ")) turns += 'e';
    }
    EXPECT_EQ(turns,
              "sce"
              "sce"
              "sce"
              "sce"
              "sce"
              "sce"
              "sce");
}

#ifndef _WIN32
// Once the protocol of the report `name` is in the folder: a folder run writes a protocol while it
// reads the next report, and what is to change after the protocol is out waits for it.
bool firstProtocolOut(const fs::path& out, const std::string& name) {
    for (int waited = 0; waited < 10'000; ++waited) {
        if (fs::exists(out / pathFromText("УПП_" + name))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// A report is read while the protocol before it is written, its lines held until that protocol's
// check has ended. Where that end changes what the report's protocol file is (here it became the
// protocol just written, through a link made meanwhile), the report is read again from its start, as
// it would have been after that end: the run ahead leaves neither a line nor an id it took.
TEST(CheckCommandBatch, AReportReadAheadIsReadAgainWhereTheProtocolBeforeItChangedItsOutput) {
    TempDir dir("ahead");
    for (const char* name : {"a.xml", "b.xml", "c.xml"}) writeFile(dir / "in" / name, "<r/>");
    const fs::path out = dir / "out";
    CheckHarness h;
    // b.xml and c.xml fail reading before their headers: their protocols' minimal headers take ids
    h.script.parse = {{"b.xml", mirt::testing::StageScript::Failure::XML},
                      {"c.xml", mirt::testing::StageScript::Failure::XML}};
    h.script.failBeforeHeader = {"b.xml", "c.xml"};
    h.script.beforeParse = [&](const std::string& name) {
        if (name == "b.xml" && firstProtocolOut(out, "a.xml"))
            fs::create_hard_link(out / u8"УПП_a.xml", out / u8"УПП_b.xml");
    };
    const auto r = h.run({"--indir", (dir / "in").string(), "--outdir", out.string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(h.script.calls,
              (std::vector<std::string>{"parse a.xml", "validate a.xml", "generate a.xml", "parse b.xml",
                                        "parse-error b.xml", "parse c.xml", "parse-error c.xml"}));
    EXPECT_TRUE(r.logged(Level::ERROR, "Ошибка обработки файла: " + (dir / "in/b.xml").string()));
    EXPECT_FALSE(std::any_of(r.events.begin(), r.events.end(), [](const auto& e) {
        return e.message.find("входнойФайл=b.xml") != std::string::npos;
    })) << "a line of the run ahead";
    ASSERT_EQ(h.script.headers.size(), 3u);
    EXPECT_EQ(h.script.headers[1].id, 1) << "the run ahead of b.xml";
    EXPECT_EQ(h.script.headers[2].id, 1) << "c.xml numbers as if b.xml had not been read";
    EXPECT_EQ(slurp(out / u8"УПП_a.xml"), "<УПП>a.xml</УПП>\n");
    EXPECT_TRUE(r.logged(Level::INFO, "Batch-обработка завершена. Всего: 3, успешно: 2, с ошибками: 1"));
}
#endif

#ifndef _WIN32
// A report that another name leads to (a symbolic link, a hard link) may be a file the protocol write
// before it changes: a link at the protocol path the write replaces, a temporary file the first write
// into the folder removes, a file written in place such as the log. It is read once the protocol
// before it is in place, as it would be after that report's end, and says what such a run says.
TEST(CheckCommandBatch, AReportReachedThroughALinkIsReadOnceTheProtocolBeforeItIsInPlace) {
    struct Case {
        const char* name;
        // makes the linked report `linked` (and what it leads to) beside a.xml in `in`
        std::function<void(const fs::path& in, const fs::path& outside)> make;
        std::string linked;
        std::string summary;
        int exitCode;
    };
    constexpr std::size_t kProtocolBytes = 4 << 20;
    const std::vector<Case> cases{
        {"a link at the protocol path, reached through a link",
         [](const fs::path& in, const fs::path& outside) {
             writeFile(outside / "old.xml", "<ЭДКДЛ xmlns=\"" + std::string(MIRT_NS_BASE) + "/УПП/2023-01-10\"/>");
             fs::create_symlink(outside / "old.xml", in / u8"УПП_a.xml");
             fs::create_symlink(u8"УПП_a.xml", in / "a2.xml");
         },
         "a2.xml", "Всего: 3, успешно: 3, с ошибками: 0", 0},
        {"a stale temporary file the first write removes",
         [](const fs::path& in, const fs::path&) {
             writeFile(in / ".x.xml.1-1.mirt-tmp", "<r/>");
             fs::last_write_time(in / ".x.xml.1-1.mirt-tmp",
                                 fs::file_time_type::clock::now() - std::chrono::minutes(5));
             fs::create_symlink(".x.xml.1-1.mirt-tmp", in / "b.xml");
         },
         "b.xml", "Всего: 2, успешно: 1, с ошибками: 1", 2},
        {"a hard link to a file written in place",
         [](const fs::path& in, const fs::path& outside) {
             writeFile(outside / "live.log", "line\n");
             fs::create_hard_link(outside / "live.log", in / "b.xml");
         },
         "b.xml", "Всего: 2, успешно: 2, с ошибками: 0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("linked");
        writeFile(dir / "in/a.xml", "<r/>");
        fs::create_directories(dir / "outside");
        c.make(dir / "in", dir / "outside");
        CheckHarness h;
        h.script.protocolBytes = kProtocolBytes;
        std::optional<bool> protocolInPlace;
        h.script.beforeParse = [&](const std::string& name) {
            if (name != c.linked) return;
            std::error_code ec;
            const fs::path protocol = dir / "in" / u8"УПП_a.xml";
            protocolInPlace =
                fs::is_regular_file(fs::symlink_status(protocol)) && fs::file_size(protocol, ec) == kProtocolBytes;
        };
        const auto r = h.run({"--indir", (dir / "in").string()});
        EXPECT_EQ(protocolInPlace, true) << "read while the protocol before it was written";
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.logged(Level::INFO, "Batch-обработка завершена. " + c.summary));
    }
}
#endif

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
// is an earlier protocol (its root element and namespace say so), never when it is a report, nor a
// file of a protocol's root after a document type, which no protocol holds; the file at that path is
// checked as an input all the same, once the protocol is in its place.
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
        {"a protocol whose root stands past the first megabyte",
         pastTheLook("<ЭДКДЛ xmlns=\"" + base + "/УПП/2023-01-10\"/>"), false},
        {"a protocol after a document type, which no protocol holds",
         afterADocumentType("<ЭДКДЛ xmlns=\"" + base + "/УПП/2023-01-10\"/>"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("recheck");
        writeFile(dir / "a.xml", "<a/>");
        writeFile(dir / u8"УПП_a.xml", c.old);
        CheckHarness h;
        std::string read;
        h.script.beforeParse = [&](const std::string& name) {
            if (name == "УПП_a.xml") read = slurp(dir / u8"УПП_a.xml");
        };
        const auto r = h.run({"--indir", dir.path().string()});
        EXPECT_EQ(r.exitCode, c.replaced ? 0 : 2);
        EXPECT_EQ(slurp(dir / "a.xml"), "<a/>");
        EXPECT_EQ(slurp(dir / u8"УПП_a.xml"), c.replaced ? "<УПП>a.xml</УПП>\n" : c.old);
        EXPECT_EQ(read, c.replaced ? "<УПП>a.xml</УПП>\n" : c.old);
        EXPECT_EQ(slurp(dir / u8"УПП_УПП_a.xml"), "<УПП>УПП_a.xml</УПП>\n");
        EXPECT_EQ(r.loggedStartingWith(Level::ERROR, "Ошибка обработки файла: " + (dir / "a.xml").string()),
                  !c.replaced);
    }
}

// A report that lies at a protocol path of the output folder is kept as a single check keeps it, after
// a document type too: that report's check fails in the same words, the run goes on; whether it comes
// first or is read while the protocol before it is written. An earlier protocol there is replaced, as
// in a single check, and so is a link to a report, which is never followed.
TEST(CheckCommandBatch, AReportAtAProtocolPathOfTheOutputFolderIsKept) {
    const std::string base = MIRT_NS_BASE;
    const std::string report = "<ЭДКДЛ xmlns=\"" + base + "/ЕФС-1/2026-01-01\"/>";
    const std::string protocol = "<ЭДКДЛ xmlns=\"" + base + "/УПП/2023-01-10\"/>";
    struct Case {
        const char* name;
        const char* input;  // whose protocol path holds `old`
        std::string old;
        bool link;  // a link there to a file holding `old`
        bool kept;
        std::string_view reason = kHoldsAReport;  // where it is kept
    };
    std::vector<Case> cases{
        {"a report at the first report's protocol path", "a.xml", report, false, true},
        {"a report at the protocol path of one read while the protocol before it is written", "b.xml", report, false,
         true},
        {"an earlier protocol", "b.xml", protocol, false, false},
        {"a report whose root stands past the first megabyte", "a.xml", pastTheLook(report), false, true,
         kRootPastTheLook},
        {"an earlier protocol whose root stands past the first megabyte, read while the protocol before it is "
         "written",
         "b.xml", pastTheLook(protocol), false, true, kRootPastTheLook},
        {"a report after a document type", "a.xml", afterADocumentType(report), false, true},
        {"a report after a document type with an internal subset, read while the protocol before it is written",
         "b.xml", afterADocumentType(report, true), false, true},
        {"a report after a document type whose literals hold '>' before ']'", "a.xml",
         afterADocumentTypeOfLiterals(report), false, true},
        {"a report after a document type whose literals hold '>' before ']', read while the protocol before it is "
         "written",
         "b.xml", afterADocumentTypeOfLiterals(report), false, true},
        {"an earlier protocol after a document type", "b.xml", afterADocumentType(protocol), false, false},
    };
#ifndef _WIN32
    cases.push_back({"a link to a report", "b.xml", report, true, false});
#endif
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("report-in-outdir");
        for (const char* name : {"a.xml", "b.xml", "c.xml"}) writeFile(dir / "in" / name, "<r/>");
        const fs::path target = dir / "out" / pathFromText(std::string("УПП_") + c.input);
        writeFile(c.link ? dir / "elsewhere.xml" : target, c.old);
        if (c.link) {
            fs::create_directories(target.parent_path());
            fs::create_symlink(dir / "elsewhere.xml", target);
        }
        CheckHarness h;
        const auto r = h.run({"--indir", (dir / "in").string(), "--outdir", (dir / "out").string()});
        EXPECT_EQ(r.exitCode, c.kept ? 2 : 0);
        EXPECT_EQ(refusedOnceAt(r, dir / "in" / c.input, target, c.reason), c.kept);
        EXPECT_EQ(r.logged(Level::WARN, "Файл завершен с ошибкой: " + (dir / "in" / c.input).string()), c.kept);
        EXPECT_TRUE(r.logged(Level::INFO, c.kept ? "Batch-обработка завершена. Всего: 3, успешно: 2, с ошибками: 1"
                                                 : "Batch-обработка завершена. Всего: 3, успешно: 3, с ошибками: 0"));
        for (const std::string name : {"a.xml", "b.xml", "c.xml"}) {
            const fs::path protocolPath = dir / "out" / pathFromText("УПП_" + name);
            if (c.kept && name == c.input) {
                EXPECT_EQ(slurp(protocolPath), c.old);
            } else {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(protocolPath))) << name;
                EXPECT_EQ(slurp(protocolPath), "<УПП>" + name + "</УПП>\n");
            }
            const auto started = std::count_if(r.events.begin(), r.events.end(), [&](const auto& e) {
                return e.message == "Запуск offline-обработки EFS-1: " + (dir / "in" / name).string();
            });
            EXPECT_EQ(started, 1) << name << ": each report's lines once";
        }
        if (c.link) {
            EXPECT_EQ(slurp(dir / "elsewhere.xml"), c.old);
        }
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

// A folder of a path longer than MAX_PATH (260) is listed and written as one of a short path, as is
// a report of such a path (the system takes them: Windows with Wine, Linux).
TEST(CheckCommandBatch, FoldersOfLongPathsAreListedAndWritten) {
    const struct {
        const char* name;
        std::vector<std::string> parts;  // below the folder of the case, for the input and the output folder
    } cases[] = {
        {"nested folders of 262 characters and more", std::vector<std::string>(27, "вложенная")},
        {"one part of 202 characters", {"Мои документы", "проверка", std::string(202, 'd')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("long-paths");
        fs::path in = dir / "in", out = dir / "out";
        for (const auto& part : c.parts) {
            in /= pathFromText(part);
            out /= pathFromText(part);
        }
        ASSERT_GE(in.native().size(), 262u);
        mirt::platform::OutputPlace::makeFolder(in);
        for (const char* name : {"a.xml", "b.xml"}) std::ofstream(in / name, std::ios::binary) << "<r/>";
        CheckHarness h;
        const auto r = h.run({"--indir", pathText(in), "--outdir", pathText(out)});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.logged(Level::INFO, "Batch-обработка завершена. Всего: 2, успешно: 2, с ошибками: 0"));
        EXPECT_EQ(slurp(out / u8"УПП_a.xml"), "<УПП>a.xml</УПП>\n");
        EXPECT_EQ(slurp(out / u8"УПП_b.xml"), "<УПП>b.xml</УПП>\n");
        const auto single = h.run({"--in", pathText(in / "a.xml"), "--out", pathText(out / "single.xml")});
        EXPECT_EQ(single.exitCode, 0);
        EXPECT_EQ(slurp(out / "single.xml"), "<УПП>a.xml</УПП>\n");
    }
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// The names in a folder, as UTF-8 (on Windows too).
std::vector<std::string> utf8NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(pathText(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

// A protocol's name may take all that a file system allows of a name, 255 bytes (on Windows the bound
// is of UTF-16 units, which these names stay within): from -o, and from a folder run's input name.
// The protocol is written and no other file is left beside it, where files can be made without a
// name and where they cannot (a temporary name first).
TEST(CheckCommandRuns, ProtocolNamesOfTheLengthAFileSystemTakesAreWritten) {
    const struct {
        const char* name;
        std::string out;    // -o's name, of 255 bytes
        std::string input;  // a folder run's input, whose protocol's name is of 255 bytes
    } cases[] = {
        {"ASCII", std::string(251, 'a') + ".xml", std::string(244, 'a') + ".xml"},
        {"Cyrillic", repeated("Я", 125) + "a.xml", repeated("Я", 122) + ".xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string protocol = "УПП_" + c.input;
        ASSERT_EQ(c.out.size(), 255u);
        ASSERT_EQ(protocol.size(), 255u);
        TempDir dir("long-names");
        writeFile(dir / "in" / pathFromText(c.input), "<r/>");
        CheckHarness h;
        const auto single = h.run({"--in", pathText(dir / "in" / pathFromText(c.input)), "-o",
                                   pathText(dir / "single" / pathFromText(c.out))});
        EXPECT_EQ(single.exitCode, 0);
        EXPECT_EQ(slurp(dir / "single" / pathFromText(c.out)), "<УПП>" + c.input + "</УПП>\n");
        EXPECT_EQ(utf8NamesIn(dir / "single"), std::vector<std::string>{c.out});
        const auto folder = h.run({"--indir", pathText(dir / "in"), "--outdir", pathText(dir / "folder")});
        EXPECT_EQ(folder.exitCode, 0);
        EXPECT_EQ(slurp(dir / "folder" / pathFromText(protocol)), "<УПП>" + c.input + "</УПП>\n");
        EXPECT_EQ(utf8NamesIn(dir / "folder"), std::vector<std::string>{protocol});
#ifdef MIRT_HOLDING_SHIM
        // the checker itself, its temporary file named from the start
        writeFile(dir / "in" / pathFromText(c.input), slurp(mirt::testing::sourceDir() / "samples" / "valid.xml"));
        const std::vector<std::string> named{"MIRT_LOG_DIR=" + (dir / "logs").string(),
                                             mirt::testing::holdingShimPreload(), "MIRT_SHIM_NO_TMPFILE=1",
                                             "ASAN_OPTIONS=verify_asan_link_order=0"};
        const std::pair<std::vector<std::string>, std::string> runs[] = {
            {{"--in", "in/" + c.input, "-o", "named-single/" + c.out}, "named-single/" + c.out},
            {{"--indir", "in", "--outdir", "named-folder"}, "named-folder/" + protocol},
        };
        for (const auto& [args, written] : runs) {
            const auto r = mirt::testing::runChecker(dir.path(), args, named);
            EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
            EXPECT_TRUE(slurp(dir / written).ends_with("</ЭДКДЛ>\n")) << written;
            EXPECT_EQ(utf8NamesIn((dir / written).parent_path()),
                      std::vector<std::string>{fs::path(written).filename().string()});
        }
#endif
    }
}

#ifndef _WIN32
// A run of the harness in a child process: its exit code, the stages it called and its log lines
// ("message: cause"); `ran` is false where the child could not prepare what the case needs, or,
// `unreachable`, where the other user cannot get to the temporary folder.
struct ChildRun {
    bool ran = false;
    bool unreachable = false;
    int exitCode = -1;
    std::vector<std::string> calls;
    std::vector<std::string> lines;

    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    bool hasStarting(const std::string& start) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l.starts_with(start); });
    }
};

// Runs `args` in a child process, which first calls `prepare` (false: not possible here), then, as a
// user other than root where `anotherUser` says so and the test runs as root (root reads and writes
// whatever permissions say), the harness with `script` set.
ChildRun runInAChild(const std::vector<std::string>& args, const std::function<bool()>& prepare, bool anotherUser,
                     const std::function<void(mirt::testing::StageScript&)>& script = {}) {
    TempDir record("child-run");
    const fs::path file = record / "run.txt";
    const auto code = mirt::testing::exitCodeWithin([&] {
        std::ofstream out(file);  // opened before the child gives its rights up
        if (prepare && !prepare()) return 77;
        if (anotherUser && ::geteuid() == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) return 78;
            if (::access(record.path().parent_path().c_str(), X_OK) != 0) return 79;
        }
        CheckHarness h;
        if (script) script(h.script);
        const auto r = h.run(args);
        out << r.exitCode << '\n';
        for (const auto& call : h.script.calls) out << "call " << call << '\n';
        for (const auto& e : r.events) {
            std::string line = e.message + (e.cause.empty() ? "" : ": " + e.cause);
            std::replace(line.begin(), line.end(), '\n', ' ');
            out << "line " << line << '\n';
        }
        return 0;
    });
    ChildRun run;
    EXPECT_TRUE(code == 0 || code == 77 || code == 79)
        << "the child ended with " << (code ? std::to_string(*code) : "no code");
    run.unreachable = code == 79;
    if (code != 0) return run;
    run.ran = true;
    std::ifstream in(file);
    in >> run.exitCode;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("call ")) run.calls.push_back(line.substr(5));
        if (line.starts_with("line ")) run.lines.push_back(line.substr(5));
    }
    return run;
}

// Why root's run of a case as another user is skipped where that user cannot get to the test's folder.
const char* const kUnreachable =
    "the temporary folder is closed to uid 65534, as whom root runs the case: a folder above TMPDIR lets "
    "only its owner in";

// Lets another user read everything below the folder, whatever the umask made.
void readableByAll(const fs::path& folder) {
    const auto read = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto search = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    fs::permissions(folder, read | search | fs::perms::owner_write);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(),
                        read | fs::perms::owner_write | (entry.is_directory() ? search : fs::perms::none));
}

// In the child: a file system of its own of 1 MiB at the folder (root only).
bool smallDiskAt(const fs::path& folder) {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") == 0;
}

// Fills the disk of the folder.
void fillDiskAt(const fs::path& folder) {
    std::FILE* f = std::fopen((folder / "filler").c_str(), "wb");
    const std::string block(4096, 'f');
    while (f && std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
    }
    if (f) std::fclose(f);
}

// In the child: a file system of its own at the folder, whose folder "out" folds letter case (root,
// and a kernel that folds names: a tmpfs mounted so, or an ext4 image made so, mounted through a loop
// device).
bool caseFoldingFolderAt(const fs::path& folder, const fs::path& image) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "casefold") != 0) {
        std::ofstream(image).close();
        fs::resize_file(image, 8 << 20);
        const std::string made = "mkfs.ext4 -q -F -O casefold " + mirt::testing::shellQuote(image.string()) +
                                 " >/dev/null 2>&1 && mount -o loop " + mirt::testing::shellQuote(image.string()) +
                                 " " + mirt::testing::shellQuote(folder.string()) + " >/dev/null 2>&1";
        if (std::system(made.c_str()) != 0) return false;
    }
    // the folder folds the names in it once it is marked so, while empty
    const fs::path out = folder / "out";
    fs::create_directory(out);
    const int fd = ::open(out.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    const bool folds = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                       (flags |= FS_CASEFOLD_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    if (fd >= 0) ::close(fd);
    if (!folds) return false;
    writeFile(out / "probe", "");
    const bool folded = fs::exists(out / "PROBE");
    fs::remove(out / "probe");
    return folded;
}

// Two reports of a folder whose protocols are one file where the output folder folds letter case
// (a.xml and A.XML, é.xml and É.xml, from a system that does not fold it): the second is not checked,
// its protocol would replace the first's, and the summary counts it.
TEST(CheckCommandBatch, TwoReportsWhoseProtocolsAreOneFileWhereTheOutputFolderFoldsCase) {
    // the pair, the first in the order of names first
    for (const auto& [first, second] : {std::pair{"A.XML", "a.xml"}, std::pair{"É.xml", "é.xml"}}) {
        SCOPED_TRACE(second);
        TempDir dir("case-folding");
        writeFile(dir / "in" / pathFromText(first), "<A/>");
        writeFile(dir / "in" / pathFromText(second), "<a/>");
        fs::create_directories(dir / "disk");
        const fs::path out = dir / "disk/out";
        const auto run = runInAChild(
            {"--indir", (dir / "in").string(), "--outdir", out.string()},
            [&] { return caseFoldingFolderAt(dir / "disk", dir / "disk.img"); }, false);
        if (!run.ran)
            GTEST_SKIP() << "no file system that folds letter case here: a tmpfs or an ext4 image with casefold "
                            "(root, a kernel with CONFIG_UNICODE)";
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.calls, (std::vector<std::string>{std::string("parse ") + first, std::string("validate ") + first,
                                                       std::string("generate ") + first}));
        EXPECT_TRUE(run.has("Ошибка обработки файла: " + (dir / "in" / pathFromText(second)).string() +
                            ": Путь УПП совпадает с УПП другого файла этой обработки, он не будет перезаписан: " +
                            (out / pathFromText(std::string("УПП_") + second)).string()))
            << ::testing::PrintToString(run.lines);
        EXPECT_TRUE(run.has("Batch-обработка завершена. Всего: 2, успешно: 1, с ошибками: 1"))
            << ::testing::PrintToString(run.lines);
    }
}

// A run knows its protocols by the identity found at their paths. Where another program (a run
// beside it into the same folder) replaces one, that identity is no longer the run's: a file that has
// it at another report's protocol path, the protocol moved there or a new file given the identity
// freed, is an earlier protocol, which that report's protocol replaces. A file that an earlier
// report's protocol path still leads to (a hard link made meanwhile) is that protocol and is kept.
TEST(CheckCommandBatch, AProtocolOfTheRunThatAnotherProgramReplacedIsTheRunsNoMore) {
    const std::string earlier = "<ЭДКДЛ xmlns=\"" + std::string(MIRT_NS_BASE) + "/УПП/2023-01-10\"/>";
    struct Case {
        const char* name;
        // while c.xml is read, a.xml's protocol in place: puts a file at c.xml's protocol path `c`, of the
        // identity of a.xml's protocol `a`
        std::function<void(const fs::path& a, const fs::path& c)> meanwhile;
        bool refused;
    };
    const auto replacedByAnotherRun = [&](const fs::path& a) {
        writeFile(a.parent_path() / "another", earlier);
        fs::rename(a.parent_path() / "another", a);
    };
    const Case cases[] = {
        {"the run's protocol moved there, another at its path",
         [&](const fs::path& a, const fs::path& c) {
             fs::rename(a, c);
             replacedByAnotherRun(a);
         },
         false},
        // the file system gives a freed identity to whichever new file comes first, another test's too:
        // the file that had it, kept by a name of its own and written anew, shows the run what that shows
        {"a new file given the identity of the run's protocol that another run replaced",
         [&](const fs::path& a, const fs::path& c) {
             const fs::path kept = a.parent_path() / "kept";
             fs::create_hard_link(a, kept);
             replacedByAnotherRun(a);
             writeFile(kept, earlier);
             fs::rename(kept, c);
         },
         false},
        {"a hard link to the run's protocol", [](const fs::path& a, const fs::path& c) { fs::create_hard_link(a, c); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("replaced-protocol");
        for (const char* name : {"a.xml", "b.xml", "c.xml"}) writeFile(dir / "in" / name, "<r/>");
        const fs::path out = dir / "out";
        const fs::path aProtocol = out / u8"УПП_a.xml";
        const fs::path cProtocol = out / u8"УПП_c.xml";
        CheckHarness h;
        bool made = false;
        h.script.beforeParse = [&](const std::string& name) {
            if (name != "c.xml" || made) return;
            c.meanwhile(aProtocol, cProtocol);
            made = true;
        };
        const auto r = h.run({"--indir", (dir / "in").string(), "--outdir", out.string()});
        ASSERT_TRUE(made) << "c.xml was not read";
        const std::string refusal =
            "Путь УПП совпадает с УПП другого файла этой обработки, он не будет перезаписан: " + pathText(cProtocol);
        const bool said = std::any_of(r.events.begin(), r.events.end(), [&](const auto& e) {
            return e.level == Level::ERROR && e.message == "Ошибка обработки файла: " + (dir / "in/c.xml").string() &&
                   e.cause == refusal;
        });
        EXPECT_EQ(said, c.refused);
        EXPECT_EQ(r.exitCode, c.refused ? 2 : 0);
        const std::string summary =
            c.refused ? "Всего: 3, успешно: 2, с ошибками: 1" : "Всего: 3, успешно: 3, с ошибками: 0";
        EXPECT_TRUE(r.logged(Level::INFO, "Batch-обработка завершена. " + summary));
        EXPECT_EQ(slurp(aProtocol), c.refused ? "<УПП>a.xml</УПП>\n" : earlier);
        EXPECT_EQ(slurp(cProtocol), c.refused ? "<УПП>a.xml</УПП>\n" : "<УПП>c.xml</УПП>\n");
        EXPECT_EQ(slurp(out / u8"УПП_b.xml"), "<УПП>b.xml</УПП>\n");
    }
}

// A folder that may not be read, or whose names may be read but not looked at, fails the run with
// its reason: it is never taken for a folder without reports.
TEST(CheckCommandBatch, AFolderThatCannotBeReadFailsWithItsReason) {
    const struct {
        const char* name;
        fs::perms perms;  // for everyone: the child runs as the owner or as another user
    } cases[] = {
        {"its names may not be read", fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_write |
                                          fs::perms::group_exec | fs::perms::others_write | fs::perms::others_exec},
        {"its entries may not be looked at", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                 fs::perms::group_write | fs::perms::others_read |
                                                 fs::perms::others_write},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("unreadable");
        writeFile(dir / "in/a.xml", "<a/>");
        readableByAll(dir.path());
        fs::permissions(dir / "in", c.perms);
        const auto run = runInAChild({"--indir", (dir / "in").string(), "--outdir", (dir / "out").string()}, {}, true);
        fs::permissions(dir / "in", fs::perms::owner_all);
        if (run.unreachable) GTEST_SKIP() << kUnreachable;
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.calls.empty());
        EXPECT_TRUE(run.has("Ошибка чтения папки с входными XML-файлами: " + (dir / "in").string() +
                            ": нет прав на чтение папки"))
            << ::testing::PrintToString(run.lines);
        EXPECT_FALSE(run.hasStarting("XML-файлы не найдены в папке"));
    }
}

// A file at a protocol path that the checker cannot read (the user's own, of mode 0200) may be a
// report: it is kept as a report there is, in the same place of the run, with its reason said once; a
// folder run goes on. As root, which reads it whatever its mode, the run is one of another user's.
TEST(CheckCommandRuns, AFileThatCannotBeReadAtAProtocolPathIsKept) {
    const std::string summary = "Batch-обработка завершена. Всего: 3, успешно: 2, с ошибками: 1";
    const struct {
        const char* name;
        bool folderRun;      // --indir in --outdir out; else --in of the input
        const char* output;  // --out of a single check; "" for none
        const char* input;
        const char* target;  // the protocol path, which holds the file
    } cases[] = {
        {"--out naming it", false, "out/other.xml", "in/a.xml", "out/other.xml"},
        {"beside the input", false, "", "in/a.xml", "in/УПП_a.xml"},
        {"at the first protocol path of a folder run", true, "", "in/a.xml", "out/УПП_a.xml"},
        {"at the protocol path of one read while the protocol before it is written", true, "", "in/b.xml",
         "out/УПП_b.xml"},
    };
    const std::string report = "<ЭДКДЛ xmlns=\"" MIRT_NS_BASE "/ЕФС-1/2026-01-01\"/>";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("unreadable-at-protocol-path");
        for (const char* name : {"a.xml", "b.xml", "c.xml"}) writeFile(dir / "in" / name, "<r/>");
        const fs::path input = dir / c.input, target = dir / pathFromText(c.target);
        writeFile(target, report);
        readableByAll(dir.path());
        fs::permissions(target, fs::perms::owner_write);
        std::vector<std::string> args{"--indir", (dir / "in").string(), "--outdir", (dir / "out").string()};
        if (!c.folderRun) args = {"--in", input.string()};
        if (*c.output) args.insert(args.end(), {"--out", (dir / c.output).string()});
        const auto run = runInAChild(
            args,
            [&] {
                // the files and folders the user's own
                if (::geteuid() != 0) return true;
                for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
                    if (::lchown(entry.path().c_str(), 65534, 65534) != 0) return false;
                return ::chown(dir.path().c_str(), 65534, 65534) == 0;
            },
            true);
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
        if (run.unreachable) GTEST_SKIP() << kUnreachable;
        ASSERT_TRUE(run.ran);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(slurp(target), report);
        const std::string refusal = "Ошибка обработки файла: " + input.string() +
                                    ": Путь УПП указывает на файл, который не удаётся прочитать (нет прав на чтение "
                                    "файла), он не будет перезаписан: " +
                                    target.string();
        EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), refusal), 1) << ::testing::PrintToString(run.lines);
        // and no other line says it, in whatever words around it
        EXPECT_EQ(std::count_if(run.lines.begin(), run.lines.end(),
                                [](const std::string& line) {
                                    return line.find("который не удаётся прочитать") != std::string::npos;
                                }),
                  1)
            << ::testing::PrintToString(run.lines);
        const std::string name = input.filename().string();
        EXPECT_EQ(std::count(run.calls.begin(), run.calls.end(), "parse " + name), 0)
            << "a refused check reads nothing";
        if (c.folderRun) {
            EXPECT_TRUE(run.has(summary)) << ::testing::PrintToString(run.lines);
            for (const std::string other : {"a.xml", "b.xml", "c.xml"}) {
                if (other == name) continue;
                EXPECT_EQ(slurp(dir / "out" / pathFromText("УПП_" + other)), "<УПП>" + other + "</УПП>\n");
            }
        }
    }
}

// An output folder that takes no protocol (no permission to write, a full disk) is found out once,
// before the first check (also one the run must make first) or at the first protocol that cannot be
// written, and the run stops there with one reason; a protocol that cannot be written for a reason of
// its own (a folder at its path) fails that file alone.
struct OutputFolderCase {
    const char* name;
    const char* folder;                                // --outdir below the folder "out" the case prepares, or ""
    std::function<bool(const fs::path& out)> prepare;  // in the child; false where it cannot be done here
    bool anotherUser;
    std::function<void(const fs::path& out, const std::string& name)> meanwhile;  // as reading of a file begins
    // the reports read: the one after a protocol is read while that protocol is written, and
    // dropped, unsaid, where the run stops at that protocol
    std::vector<std::string> checked;
    std::string reason;  // of the stop; empty where the run goes on
    std::string summary;
};

const fs::perms kReadOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
const std::string kStoppedAtOnce = "Batch-обработка остановлена. Всего: 3, успешно: 0, с ошибками: 0, не проверено: 3";
const std::string kStoppedAtTheSecond =
    "Batch-обработка остановлена. Всего: 3, успешно: 1, с ошибками: 1, не проверено: 1";

bool readOnly(const fs::path& out) {
    fs::permissions(out, kReadOnly);
    return true;
}

bool fullDisk(const fs::path& out) {
    if (!smallDiskAt(out)) return false;
    fillDiskAt(out);
    return true;
}

const OutputFolderCase kOutputFolderCases[] = {
    {"NoPermissionToWriteBeforeTheFirstCheck", "", readOnly, true, {}, {}, "нет прав на запись", kStoppedAtOnce},
    {"AFolderToMakeWhereNoneMayBeMadeBeforeTheFirstCheck",
     "new",
     readOnly,
     true,
     {},
     {},
     "нет прав на запись",
     kStoppedAtOnce},
    {"ThePermissionTakenAwayDuringTheRunAtTheFirstProtocolNotWritten",
     "",
     [](const fs::path& out) { return ::geteuid() != 0 || ::chown(out.c_str(), 65534, 65534) == 0; },
     true,
     [](const fs::path& out, const std::string& name) {
         if (name == "2.xml" && firstProtocolOut(out, "1.xml")) fs::permissions(out, kReadOnly);
     },
     {"1.xml", "2.xml", "3.xml"},
     "нет прав на запись",
     kStoppedAtTheSecond},
    {"AFullDiskBeforeTheFirstCheck", "", fullDisk, false, {}, {}, "на диске нет места", kStoppedAtOnce},
    {"AFolderToMakeOnAFullDiskBeforeTheFirstCheck",
     "new",
     fullDisk,
     false,
     {},
     {},
     "на диске нет места",
     kStoppedAtOnce},
    {"ADiskFilledDuringTheRunAtTheFirstProtocolNotWritten",
     "",
     [](const fs::path& out) { return smallDiskAt(out); },
     false,
     [](const fs::path& out, const std::string& name) {
         if (name == "2.xml" && firstProtocolOut(out, "1.xml")) fillDiskAt(out);
     },
     {"1.xml", "2.xml", "3.xml"},
     "на диске нет места",
     kStoppedAtTheSecond},
    {"AFolderAtOneProtocolsPathFailsThatFileAlone",
     "",
     [](const fs::path& out) { return fs::create_directory(out / u8"УПП_2.xml"); },
     false,
     {},
     {"1.xml", "2.xml", "3.xml"},
     "",
     "Batch-обработка завершена. Всего: 3, успешно: 2, с ошибками: 1"},
};

void PrintTo(const OutputFolderCase& c, std::ostream* out) { *out << c.name; }

class OutputFolderTakingNoProtocol : public ::testing::TestWithParam<OutputFolderCase> {};

TEST_P(OutputFolderTakingNoProtocol, IsSaidOnceAndTheRunStops) {
    const OutputFolderCase& c = GetParam();
    TempDir dir("unwritable-folder");
    for (const char* name : {"1.xml", "2.xml", "3.xml"}) writeFile(dir / "in" / name, "<r/>");
    const fs::path out = dir / "out", target = *c.folder ? out / c.folder : out;
    fs::create_directories(out);
    readableByAll(dir.path());
    const auto run = runInAChild(
        {"--indir", (dir / "in").string(), "--outdir", target.string()}, [&] { return c.prepare(out); }, c.anotherUser,
        [&](mirt::testing::StageScript& script) {
            if (c.meanwhile) script.beforeParse = [&](const std::string& name) { c.meanwhile(out, name); };
        });
    fs::permissions(out, fs::perms::owner_all, fs::perm_options::add);
    if (run.unreachable) GTEST_SKIP() << kUnreachable;
    if (!run.ran) GTEST_SKIP() << "no file system of its own here: a tmpfs mounted in a namespace of its own (root)";
    EXPECT_EQ(run.exitCode, 2);
    std::vector<std::string> parsed;
    for (const auto& call : run.calls)
        if (call.starts_with("parse ")) parsed.push_back(call.substr(6));
    EXPECT_EQ(parsed, c.checked);
    const std::string stop = "Папка для сохранения УПП недоступна для записи: " + target.string();
    EXPECT_EQ(std::count_if(run.lines.begin(), run.lines.end(), [&](const auto& l) { return l.starts_with(stop); }),
              c.reason.empty() ? 0 : 1)
        << ::testing::PrintToString(run.lines);
    if (!c.reason.empty()) {
        EXPECT_TRUE(run.has(stop + ": " + c.reason)) << ::testing::PrintToString(run.lines);
    }
    EXPECT_TRUE(run.has(c.summary)) << ::testing::PrintToString(run.lines);
}

INSTANTIATE_TEST_SUITE_P(CheckCommandBatch, OutputFolderTakingNoProtocol, ::testing::ValuesIn(kOutputFolderCases),
                         [](const ::testing::TestParamInfo<OutputFolderCase>& info) {
                             return std::string(info.param.name);
                         });
#endif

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

// The whole characters of UTF-8 text within its first 64 bytes (a path's start may hold letters of
// two bytes and more).
std::string shownStart(const std::string& text) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t length =
            std::max<std::size_t>(1, mirt::values::decodeUtf8(std::string_view(text).substr(end)).length);
        if (end + length > 64) break;
        end += length;
    }
    return text.substr(0, end);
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
          {Level::ERROR, refusedLine(shownStart(tooLong))},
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
          {Level::ERROR, refusedLine(shownStart(tooLong))},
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
          {Level::ERROR, refusedLine(shownStart(tooLong))},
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

#ifndef _WIN32
// The text with each run of digits and small hexadecimal letters as one '#': times, durations,
// process numbers and GUIDs, which differ from run to run.
std::string masked(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const bool varies = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!varies)
            out += c;
        else if (out.empty() || out.back() != '#')
            out += '#';
    }
    return out;
}

// A protocol named as standard output through a link the system resolves itself (/dev/stdout, the
// process's own descriptors) is written through standard output itself: through a pipe, into a file
// the shell made for it (">", whose offset the console's lines share) or appends to (">>"), it comes
// whole between the lines said before and after it, as a run that writes its protocol into a file says
// them and writes it.
TEST(CheckCommandRuns, AProtocolNamedAsStandardOutputGoesThroughIt) {
    const std::string sample = slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
    TempDir twin("standard-output");
    writeFile(twin / "r.xml", sample);
    const auto written =
        mirt::testing::runChecker(twin.path(), {"-i", "r.xml", "-o", "p.xml"},
                                  {"MIRT_LOG_DIR=" + (twin / "logs").string()}, "", mirt::testing::kHangSeconds);
    ASSERT_EQ(written.exitCode, 0) << written.out;
    const std::string protocol = slurp(twin / "p.xml");
    const struct {
        const char* name;
        const char* redirect;  // of the checker's standard output, by bash; none: into a file (runChecker's)
        std::string before;    // in out.txt before the run
    } cases[] = {
        {"into a file", "", ""},
        {"through a pipe", " | cat", ""},
        {"appended to a file", " >> out.txt", "earlier lines\n"},
    };
    for (const char* output : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(output) + " " + c.name);
            TempDir dir("standard-output");
            writeFile(dir / "r.xml", sample);
            if (!c.before.empty()) writeFile(dir / "out.txt", c.before);
            // (bash, whose pipefail gives the checker's exit code)
            const std::vector<std::string> launcher =
                *c.redirect
                    ? std::vector<std::string>{"bash", "-c", std::string("set -o pipefail; \"$0\" \"$@\"") + c.redirect}
                    : std::vector<std::string>{};
            const auto r = mirt::testing::runChecker(dir.path(), {"-i", "r.xml", "-o", output},
                                                     {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "",
                                                     mirt::testing::kHangSeconds, launcher);
            EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
            const std::string out = c.before.empty() ? r.out : slurp(dir / "out.txt");
            ASSERT_TRUE(out.starts_with(c.before)) << out;
            const std::string end = "</ЭДКДЛ>\n";
            const std::size_t from = out.find(protocol.substr(0, 40)), to = out.find(end);
            ASSERT_NE(from, std::string::npos) << "no protocol";
            ASSERT_NE(to, std::string::npos) << "no protocol's end";
            EXPECT_TRUE(masked(out.substr(from, to + end.size() - from)) == masked(protocol))
                << "not the whole protocol";
            const std::string lines = out.substr(c.before.size(), from - c.before.size()) + out.substr(to + end.size());
            const std::string said =
                mirt::testing::replaceAll(mirt::testing::replaceAll(written.out, (twin / "p.xml").string(), output),
                                          twin.path().string(), dir.path().string());
            EXPECT_EQ(masked(lines), masked(said)) << "the lines before and after the protocol:\n" << out;
            std::vector<std::string> names{"logs", "r.xml"};
            if (!c.before.empty()) names.insert(names.begin() + 1, "out.txt");
            EXPECT_EQ(mirt::testing::namesIn(dir.path()), names);
        }
}

// What standard output or a descriptor of the run leads to is taken as the checks take a file there:
// a report behind it (">> report.xml") is refused and gets no protocol; the run's own standard input
// (/dev/stdin, its descriptor 0, the pipe it reads by another descriptor) is refused too, which a
// protocol written into would feed, at the prompt, whose next line it would be read as.
TEST(CheckCommandRuns, AProtocolNamedAsADescriptorOfTheRunIsRefusedWhereTheChecksRefuseIt) {
    const std::string sample = slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
    const std::string report = slurp(mirt::testing::sourceDir() / "samples" / "errors.xml");
    const std::string intoInput = "Путь УПП указывает на стандартный ввод программы, УПП не будет в него записан: ";
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string typed;
        const char* shell;  // how bash starts the checker
        std::string refusal;
    } cases[] = {
        {"standard output appended to a report",
         {"-i", "r.xml", "-o", "/dev/stdout"},
         "",
         "\"$0\" \"$@\" >> report.xml",
         "Путь УПП указывает на отчёт ЕФС-1, он не будет перезаписан: /dev/stdout"},
        {"a descriptor of the run appended to a report",
         {"-i", "r.xml", "-o", "/proc/self/fd/7"},
         "",
         "\"$0\" \"$@\" 7>> report.xml > report.out",
         "Путь УПП указывает на отчёт ЕФС-1, он не будет перезаписан: /proc/self/fd/7"},
        {"/dev/stdin typed at a prompt reading a pipe",
         {"--interactive"},
         "r.xml\n/dev/stdin\nexit\n",
         "cat | \"$0\" \"$@\"",
         intoInput + "/dev/stdin"},
        {"descriptor 0 typed at a prompt reading a file",
         {"--interactive"},
         "r.xml\n/dev/fd/0\nexit\n",
         "\"$0\" \"$@\"",
         intoInput + "/dev/fd/0"},
        {"another descriptor of the pipe the run reads",
         {"-i", "r.xml", "-o", "/proc/self/fd/5"},
         "",
         "cat | \"$0\" \"$@\" 5<&0",
         intoInput + "/proc/self/fd/5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("standard-output-refused");
        writeFile(dir / "r.xml", sample);
        writeFile(dir / "report.xml", report);
        const auto r = mirt::testing::runChecker(dir.path(), c.args, {"MIRT_LOG_DIR=" + (dir / "logs").string()},
                                                 c.typed, mirt::testing::kHangSeconds, {"bash", "-c", c.shell});
        const std::string after = slurp(dir / "report.xml");
        ASSERT_TRUE(after.starts_with(report)) << "the report changed";
        const std::string said = r.out + slurp(dir / "report.out") + after.substr(report.size());
        EXPECT_NE(said.find(c.refusal), std::string::npos) << said;
        if (c.typed.empty()) {
            EXPECT_EQ(r.exitCode, 2);
        }
        EXPECT_EQ(said.find("<ЭДКДЛ"), std::string::npos) << "a protocol written";
    }
}

// The run's own standard input is no report at the prompt, by any name (/dev/stdin, its descriptor,
// the file it reads by its own path): refused, its lines left to the prompt. A name the program makes
// for a protocol (beside the input, in a folder named) never lies in /dev or /proc: refused, nothing
// made there.
TEST(CheckCommandRuns, StandardInputIsNoReportAndNoProtocolIsMadeInTheSystemsFolders) {
    const std::string sample = slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
    const std::string asInput =
        "Входной файл указывает на стандартный ввод программы, из которого она читает "
        "введённые строки, он не будет проверен: ";
    const std::string intoTheSystems = "Путь УПП ведёт в системную папку ";
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string typed;  // standard input: the lines typed, or the report
        const char* shell;  // how bash starts the checker
        std::string said;
        fs::path made;  // what a protocol written would have made
    } cases[] = {
        {"/dev/stdin typed at a prompt reading a pipe",
         {"--interactive"},
         "/dev/stdin\nexit\n",
         "cat | \"$0\" \"$@\"",
         asInput + "/dev/stdin",
         {}},
        {"descriptor 0 typed at a prompt reading a file",
         {"--interactive"},
         "/dev/fd/0\nexit\n",
         "\"$0\" \"$@\"",
         asInput + "/dev/fd/0",
         {}},
        {"the file the prompt reads typed by its path",
         {"--interactive"},
         ".stdin\nexit\n",
         "\"$0\" \"$@\"",
         asInput + "{w}/.stdin",
         {}},
        {"the report on standard input named by -i, its protocol beside it",
         {"-i", "/dev/stdin"},
         sample,
         "\"$0\" \"$@\"",
         intoTheSystems + "/dev, УПП не будет записан: /dev/УПП_stdin",
         "/dev/УПП_stdin"},
        {"the report on standard input named by its descriptor",
         {"-i", "/proc/self/fd/0"},
         sample,
         "\"$0\" \"$@\"",
         intoTheSystems + "/proc, УПП не будет записан: /proc/self/fd/УПП_0",
         {}},
        {"/dev named as the protocol's folder",
         {"-i", "r.xml", "-o", "/dev/"},
         "",
         "\"$0\" \"$@\"",
         intoTheSystems + "/dev, УПП не будет записан: /dev/УПП_r.xml",
         "/dev/УПП_r.xml"},
        {"/proc/self typed as the protocol's folder",
         {"--interactive"},
         "r.xml\n/proc/self\nexit\n",
         "\"$0\" \"$@\"",
         intoTheSystems + "/proc, УПП не будет записан: /proc/self/УПП_r.xml",
         {}},
        {"a folder run into /dev",
         {"--indir", "in", "--outdir", "/dev"},
         "",
         "\"$0\" \"$@\"",
         "Папка для сохранения УПП недоступна для записи: /dev: путь ведёт в системную папку /dev",
         "/dev/УПП_r.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("standard-input");
        writeFile(dir / "r.xml", sample);
        writeFile(dir / "in/r.xml", sample);
        const auto r = mirt::testing::runChecker(dir.path(), c.args, {"MIRT_LOG_DIR=" + (dir / "logs").string()},
                                                 c.typed, mirt::testing::kHangSeconds, {"bash", "-c", c.shell});
        const std::string said = mirt::testing::replaceAll(c.said, "{w}", dir.path().string());
        EXPECT_NE(r.out.find(said), std::string::npos) << said << "\n" << r.out;
        EXPECT_EQ(r.exitCode, c.args.front() == "--interactive" ? 0 : 2) << r.out;
        // the lines after it are the prompt's
        if (c.args.front() == "--interactive") {
            EXPECT_NE(r.out.find("Работа приложения завершена."), std::string::npos) << r.out;
            EXPECT_EQ(r.out.find("Файл не найден"), std::string::npos) << r.out;
        }
        EXPECT_EQ(r.out.find("УПП сохранен"), std::string::npos) << r.out;
        // (as root a slip would make it: taken away again)
        if (!c.made.empty() && fs::exists(c.made)) {
            ADD_FAILURE() << c.made << " made";
            fs::remove(c.made);
        }
        EXPECT_EQ(mirt::testing::namesIn(dir.path()), (std::vector<std::string>{"in", "logs", "r.xml"}));
    }
}

// Where the system shows no /proc (a sandbox that hides it, a chroot without it) a run writes its
// protocols as with it, its temporary files named from the start: a single run over an earlier
// protocol, a folder run and the prompt.
TEST(CheckCommandRuns, WithoutProcEveryRunWritesItsProtocols) {
    const std::vector<std::string> hidden{"bwrap", "--dev-bind", "/", "/", "--tmpfs", "/proc"};
    if (std::system("bwrap --dev-bind / / --tmpfs /proc true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no bwrap here that can hide /proc (bubblewrap, with user namespaces)";
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string typed;
        std::vector<std::string> written;  // of the folder out
    } cases[] = {
        {"a single run", {"-i", "in/a.xml", "-o", "out/p.xml"}, "", {"p.xml"}},
        {"a folder run", {"--indir", "in", "--outdir", "out"}, "", {"p.xml", "УПП_a.xml", "УПП_b.xml"}},
        {"the prompt", {"--interactive"}, "in/a.xml\nout/p.xml\nin/b.xml\nout/q.xml\nexit\n", {"p.xml", "q.xml"}},
    };
    const std::string sample = slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("no-proc");
        writeFile(dir / "in/a.xml", sample);
        writeFile(dir / "in/b.xml", sample);
        writeFile(dir / "out/p.xml", "<?xml version=\"1.0\"?>\n<earlier/>\n");
        const auto r = mirt::testing::runChecker(dir.path(), c.args, {"MIRT_LOG_DIR=" + (dir / "logs").string()},
                                                 c.typed, mirt::testing::kHangSeconds, hidden);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(mirt::testing::namesIn(dir / "out"), c.written) << r.out;
        for (const auto& name : c.written) {
            if (name != "p.xml" || c.args.front() != "--indir") {
                EXPECT_NE(slurp(dir / "out" / name).find("Документ принят"), std::string::npos) << name;
            }
        }
    }
}

// Without /proc a run under a limit of memory cannot see what it takes of it: it says that, as the
// reason it starts no thread for the cache's refresh, never that the limit leaves no room, and checks.
TEST(CheckCommandRuns, WithoutProcARunUnderALimitSaysItCannotSeeItsMemory) {
#ifdef MIRT_TEST_SANITIZED
    GTEST_SKIP() << "the sanitizers' shadow memory is more than any limit lets a run have";
#endif
    if (std::system("bwrap --dev-bind / / --tmpfs /proc true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no bwrap here that can hide /proc (bubblewrap, with user namespaces)";
    const struct {
        const char* limit;
        const char* said;
    } cases[] = {
        {"--as=4294967296",
         "под пределом адресного пространства процесса (ulimit -v) не удаётся узнать, сколько "
         "памяти процесс уже занял: /proc/self/statm не читается"},
        {"--data=4294967296",
         "под пределом памяти данных процесса (ulimit -d) не удаётся узнать, сколько памяти "
         "процесс уже занял: /proc/self/statm не читается"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        TempDir dir("no-proc-limit");
        writeFile(dir / "r.xml", slurp(mirt::testing::sourceDir() / "samples" / "valid.xml"));
        const auto r =
            mirt::testing::runChecker(dir.path(), {"-i", "r.xml", "-o", "p.xml"},
                                      {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "", mirt::testing::kHangSeconds,
                                      {"bwrap", "--dev-bind", "/", "/", "--tmpfs", "/proc", "prlimit", c.limit, "--"});
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_NE(r.out.find(std::string("Плановое обновление кэша не будет выполняться: ") + c.said),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(r.out.find("не оставляет места"), std::string::npos) << r.out;
        EXPECT_TRUE(fs::exists(dir / "p.xml"));
    }
}

// The folders a place holds open go with it: at the prompt, report after report, under a limit of
// open files far below the number of reports.
TEST(CheckCommandInteractive, ReportAfterReportUnderALimitOfOpenFiles) {
    TempDir dir("open-files");
    writeFile(dir / "r.xml", slurp(mirt::testing::sourceDir() / "samples" / "valid.xml"));
    std::string typed;
    constexpr int kReports = 40;
    for (int i = 0; i < kReports; ++i) typed += "r.xml\nout/p" + std::to_string(i) + ".xml\n";
    const auto r = mirt::testing::runChecker(dir.path(), {"--interactive"}, {"MIRT_LOG_DIR=" + (dir / "logs").string()},
                                             typed + "exit\n", mirt::testing::kHangSeconds,
                                             {"sh", "-c", "ulimit -n 16 && exec \"$0\" \"$@\""});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(mirt::testing::namesIn(dir / "out").size(), static_cast<std::size_t>(kReports)) << r.out;
}
#endif

// A line of 50 MB typed at the prompt is neither kept nor shown: the console and the log get its
// start only, and the prompt answers the next line.
TEST(CheckCommandInteractive, ALineLongerThanAnyPathIsNeitherKeptNorEchoed) {
    TempDir dir("long-line");
    const auto r = mirt::testing::runChecker(dir.path(), {"--interactive"}, {"MIRT_LOG_DIR=" + (dir / "logs").string()},
                                             std::string(50'000'000, 'a') + "\nexit\n", mirt::testing::kHangSeconds);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("Путь к файлу длиннее"), std::string::npos) << r.out.substr(0, 2000);
    EXPECT_NE(r.out.find("Работа приложения завершена."), std::string::npos);
    EXPECT_LT(r.out.size(), 100'000u);
    EXPECT_LT(fs::file_size(dir / "logs" / "mirt-checker.log"), 100'000u);
}

}  // namespace
