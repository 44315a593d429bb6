// The parser's tables file strings by a hash keyed anew in every process (MIRT_HASH_KEY fixes
// the key): nothing the checker writes may depend on the key, nor on the cores it runs on. Every
// fixture, a generated report of every format with and without faults and hostile files of every
// kind the checker refuses or reads (among them errors the parser reports from its tables at the
// document's end) are checked in one folder run under two keys on one core, and under one of them
// on all cores: the protocols, the log lines (their times and ids aside) and the exit codes are
// the same.

#include "support/BuildPaths.h"
#include "support/Cores.h"
#include "support/InProcessCheck.h"
#include "support/ProcessRun.h"
#include "support/SmallDocuments.h"
#include "support/TimeBound.h"

#include "gen-report/ReportGenerator.h"
#include "log/Windows1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

#ifdef __linux__
namespace fs = std::filesystem;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

using mirt::testing::kDeclaration;
using mirt::testing::kRoot;
using mirt::testing::many;
using mirt::testing::report;

// One of the strings that shared one value of the parser's unkeyed hash.
std::string sharingTheOldHash(std::size_t i, std::size_t blocks = 12) { return mirt::testing::sharingTheOldHash(i, blocks); }

// `document` with `what` before the first `mark`.
std::string inserted(std::string document, const std::string& mark, const std::string& what) {
    return document.insert(document.find(mark), what);
}

// Files of every kind the bounds and the gate refuse, and of every table of the parser whose
// order could show: the errors it finds at the document's end, duplicates among many values.
std::map<std::string, std::string> hostileFiles(const std::string& valid, const std::string& signedReport) {
    // references to IDs never declared, which the parser finds at the document's end in its table
    const std::string idrefs = [&] {
        std::string document = valid;
        const std::size_t at = document.find("<Номер>");
        document.replace(at, document.find("</Номер>", at) - at,
                         "<Номер xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                         " xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xsi:type=\"xs:IDREFS\">" +
                             many(40, [](std::size_t i) { return "r" + sharingTheOldHash(39 - i, 6) + " "; }));
        return document;
    }();
    const std::size_t from = valid.find("<ДСВ>"), to = valid.find("</ДСВ>", from) + 6;
    const std::string registry = valid.substr(from, to - from);
    const std::size_t number = registry.find("<Номер>") + 7;
    const std::string before = registry.substr(0, number), after = registry.substr(registry.find("</Номер>", number));
    return {
        {"doctype.xml", kDeclaration + "<!DOCTYPE ЭДКДЛ [<!ENTITY a \"b\">]>" + kRoot + "&a;</ЭДКДЛ>"},
        {"deep.xml", report(many(300, [](std::size_t) { return std::string("<e>"); }) +
                            many(300, [](std::size_t) { return std::string("</e>"); }))},
        {"attributes.xml", report("<e" + many(101, [](std::size_t i) { return " a" + std::to_string(i) + "=\"\""; }) +
                                  "/>")},
        {"namespaces.xml",
         report(many(120000, [](std::size_t i) { return "<e xmlns:q=\"urn:" + std::to_string(i) + "\"/>"; }))},
        {"prefixes.xml", report(many(5000, [](std::size_t i) {
             return "<q" + std::to_string(i) + ":e xmlns:q" + std::to_string(i) + "=\"urn:q\"/>";
         }))},
        {"names.xml", report(many(1025, [](std::size_t i) { return "<e" + std::to_string(i) + "/>"; }))},
        {"shared-names.xml", report(many(4096, [](std::size_t i) { return "<p:e" + sharingTheOldHash(i % 1000) + "/>"; }))},
        {"shared-namespaces.xml",
         report(many(4096, [](std::size_t i) { return "<e xmlns:q=\"urn:" + sharingTheOldHash(i) + "\"/>"; }))},
        {"undeclared.xml", report(many(100000, [](std::size_t i) { return "<x" + std::to_string(i % 7) + "/>"; }))},
        {"zero-byte.xml", valid + std::string(1, '\0') + "<junk>"},
        {"two-marks.xml", "\xEF\xBB\xBF\xEF\xBB\xBF" + valid},
        {"utf-16.xml", many(kDeclaration.size(), [&](std::size_t i) { return std::string{kDeclaration[i], '\0'}; })},
        {"windows-1251.xml", "<?xml version=\"1.0\" encoding=\"windows-1251\"?>" + kRoot + "</ЭДКДЛ>"},
        {"idrefs.xml", idrefs},
        {"unique-values.xml",
         valid.substr(0, from) +
             many(3000, [&](std::size_t i) { return before + sharingTheOldHash(i % 2000) + after; }) +
             valid.substr(to)},
        {"ids.xml", inserted(signedReport, "</ds:Signature>", many(3000, [](std::size_t i) {
                                 return "<ds:Object Id=\"i" + sharingTheOldHash(i % 2000) + "\"/>";
                             }))},
    };
}

// The log's lines (in Windows-1251) without their times, the process's number and ids, and the
// durations.
std::string maskedLog(const fs::path& file) {
    using mirt::log::utf8ToWindows1251;
    static const std::regex stamp("(^|\n)[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9:.]+ ");
    static const std::regex process(utf8ToWindows1251("mirt-[0-9]+|\\(процесс [0-9]+\\)"));
    static const std::regex duration(utf8ToWindows1251("(длительностьMs|ДлительностьMs)=[0-9]+"));
    std::string log = std::regex_replace(slurp(file), stamp, "$1");
    log = std::regex_replace(log, process, "PROCESS");
    return std::regex_replace(log, duration, "$1=N");
}

// The first line of `text` that is not `expected`'s (in Windows-1251), empty when they are alike.
std::string firstLineApart(const std::string& text, const std::string& expected) {
    std::size_t from = 0;
    while (from < text.size() || from < expected.size()) {
        const std::size_t end = text.find('\n', from), expectedEnd = expected.find('\n', from);
        const std::string line = text.substr(from, end == std::string::npos ? end : end - from);
        if (line != expected.substr(from, expectedEnd == std::string::npos ? expectedEnd : expectedEnd - from))
            return line.empty() ? "(no line)" : line;
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return "";
}

struct FolderRun {
    int exitCode = -1;
    std::map<std::string, std::string> protocols;  // by file name, without ids and times
    std::string log;
};

// A folder run of `dir`/in into `dir`/out under the key, on one core or all.
FolderRun folderRun(const fs::path& dir, const std::string& key, bool oneCore) {
    fs::remove_all(dir / "out");
    fs::remove_all(dir / "logs");
    const mirt::testing::OnOneCore core(oneCore);
    const auto r =
        mirt::testing::runChecker(dir, {"--indir", "in", "--outdir", "out"},
                                  {"MIRT_HASH_KEY=" + key, "MIRT_LOG_DIR=logs"}, "", mirt::testing::kHangSeconds);
    FolderRun run{r.exitCode, {}, maskedLog(dir / "logs" / "mirt-checker.log")};
    for (const auto& entry : fs::directory_iterator(dir / "out"))
        run.protocols[entry.path().filename().string()] = e2e::withoutIdsAndTimes(slurp(entry.path()));
    return run;
}

TEST(HashKey, NothingTheCheckerWritesDependsOnIt) {
    TempDir dir("key");
    const fs::path fixtures = mirt::testing::fixturesDir();
    std::size_t inputs = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fixtures)) {
        if (entry.path().extension() != ".xml") continue;
        std::string name = fs::relative(entry.path(), fixtures).string();
        std::replace(name.begin(), name.end(), '/', '_');
        fs::create_directories(dir / "in");
        fs::copy_file(entry.path(), dir / "in" / name);
        ++inputs;
    }
    for (const std::string_view format : tools::genreport::formats()) {
        tools::genreport::Options options{.persons = 30, .format = std::string(format)};
        writeFile(dir / "in" / ("generated-" + std::string(format) + ".xml"), tools::genreport::generate(options));
        ++inputs;
        for (const auto& fault : tools::genreport::faults())
            if (fault.minPersons <= options.persons) options.faults.push_back(fault.fault);
        if (tools::genreport::validate(options)) continue;
        writeFile(dir / "in" / ("faults-" + std::string(format) + ".xml"), tools::genreport::generate(options));
        ++inputs;
    }
    for (const auto& [name, bytes] : hostileFiles(slurp(fixtures / "efs1-2026" / "valid-report.xml"),
                                                  slurp(fixtures / "efs1-2026" / "signed-report.xml"))) {
        writeFile(dir / "in" / ("hostile-" + name), bytes);
        ++inputs;
    }
    const FolderRun first = folderRun(dir.path(), "0123456789abcdef0123456789abcdef", true);
    ASSERT_EQ(first.protocols.size(), inputs) << first.log;
    struct Other {
        const char* name;
        FolderRun run;
    };
    const Other others[] = {
        {"another key on one core", folderRun(dir.path(), "fedcba9876543210f0e1d2c3b4a59687", true)},
        {"another key on all cores", folderRun(dir.path(), "fedcba9876543210f0e1d2c3b4a59687", false)},
    };
    for (const auto& [name, run] : others) {
        SCOPED_TRACE(name);
        EXPECT_EQ(run.exitCode, first.exitCode);
        EXPECT_EQ(firstLineApart(run.log, first.log), "");
        ASSERT_EQ(run.protocols.size(), first.protocols.size());
        for (const auto& [file, protocol] : first.protocols) EXPECT_EQ(run.protocols.at(file), protocol) << file;
    }
}

// Reports of registries whose numbers are mistyped (a letter O for a zero, a blank inside a
// number, an element inside one), one of them before two registries of one number and one payment
// order: the log names every error, with its line, under every key and on one core or all; the
// schema check never ends at another registry's line ("invalid character encountered": the unique
// constraint over the registries once compared a mistyped number that met another in its table, by
// the key), and a mistyped number leaves out of that constraint its own registry alone (a number
// with an element in it is no duplicate of one that its text after the element reads as).
TEST(HashKey, EveryRegistryErrorIsSaidUnderEveryKey) {
    using mirt::log::utf8ToWindows1251;
    TempDir dir("registries");
    const std::string valid = slurp(mirt::testing::fixturesDir() / "efs1-2026" / "valid-report.xml");
    const std::string end = "</ДСВ>\n";
    const std::size_t from = valid.find("      <ДСВ>"), to = valid.find(end, from) + end.size();
    const std::string registry = valid.substr(from, to - from);
    // a registry's number and its payment order's
    using Registry = std::pair<std::string, int>;
    struct Report {
        const char* name;
        std::vector<Registry> registries;
        int errors;
        std::vector<std::string> said;  // in the log
    };
    const std::vector<std::string> mistyped = {"x5", "9a", "1O", "1 5", "abc"};
    Report twenty{"twenty registries, five mistyped", {}, 5, {}};
    for (std::size_t i = 0; i < 20; ++i)
        twenty.registries.emplace_back(i % 4 == 3 ? mistyped[i / 4] : std::to_string(i + 1), 200 + int(i));
    for (const std::string& number : mistyped)
        twenty.said.push_back("value '" + number + "' does not match regular expression facet");
    const Report reports[] = {
        twenty,
        {"a mistyped number, then one registry twice",
         {{"1O", 200}, {"7", 201}, {"7", 201}},
         2,
         {"value '1O' does not match regular expression facet",
          "element 'СЗВ' declares duplicate identity constraint unique values"}},
        {"a number with an element in it, beside the number of its last text, then one registry twice",
         {{"1", 200}, {"2<x/>1", 200}, {"3", 201}, {"3", 201}},
         2,
         {"element 'НомерРеестра' is of simple type and cannot have elements in its content",
          "element 'СЗВ' declares duplicate identity constraint unique values"}},
    };
    const char* keys[] = {"00000000000000000000000000000001", "0123456789abcdef0123456789abcdef",
                          "fedcba9876543210f0e1d2c3b4a59687", "5555aaaa5555aaaa5555aaaa5555aaaa",
                          "8000000000000000000000000000000f", "1f2e3d4c5b6a79880123456789abcdef"};
    for (const Report& report : reports) {
        std::string registries;
        for (const auto& [number, order] : report.registries) {
            std::string r = registry;
            r.replace(r.find("<НомерРеестра>1<") + 26, 1, number);
            r.replace(r.find("<Номер>125<") + 12, 3, std::to_string(order));
            registries += r;
        }
        writeFile(dir / "registries.xml", valid.substr(0, from) + registries + valid.substr(to));
        for (const bool oneCore : {true, false})
            for (const char* key : keys) {
                SCOPED_TRACE(std::string(report.name) + ", " + key + (oneCore ? " on one core" : " on all cores"));
                fs::remove_all(dir / "logs");
                const mirt::testing::OnOneCore core(oneCore);
                const auto r = mirt::testing::runChecker(dir.path(), {"-i", "registries.xml", "-o", "out/"},
                                                         {"MIRT_HASH_KEY=" + std::string(key), "MIRT_LOG_DIR=logs"}, "",
                                                         mirt::testing::kHangSeconds);
                EXPECT_EQ(r.exitCode, 0);
                const std::string log = slurp(dir / "logs" / "mirt-checker.log");
                EXPECT_EQ(log.find("invalid character encountered"), std::string::npos);
                EXPECT_NE(log.find(utf8ToWindows1251("Документ не соответствует схеме")), std::string::npos);
                EXPECT_NE(log.find(utf8ToWindows1251("ошибок=" + std::to_string(report.errors) + "\n")),
                          std::string::npos);
                for (const std::string& line : report.said)
                    EXPECT_NE(log.find(utf8ToWindows1251(line)), std::string::npos) << line;
            }
    }
}
#endif

}  // namespace
