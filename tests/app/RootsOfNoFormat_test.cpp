// A report whose root names no format the checker knows gets its protocol "Документ не принят" from a
// fresh process, whatever the machine gives it: all its cores, one core (where nothing starts the
// parser's library beside the start) or fewer threads than the run would take; alone, first of a
// folder run and at the prompt.

#include "gen-report/ReportGenerator.h"
#include "platform/File.h"
#include "support/BuildPaths.h"
#include "support/Cores.h"
#include "support/Files.h"
#include "support/HoldingShimPreload.h"
#include "support/InProcessCheck.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef __linux__
namespace {

namespace fs = std::filesystem;
using e2e::withoutIdsAndTimes;
using mirt::testing::runChecker;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

// A whole report of 2023-04-03 whose namespace has a "/" past its date.
std::string reportOfASlashPastItsDate() {
    tools::genreport::Options o;
    o.persons = 2;
    o.nsBase = MIRT_NS_BASE;
    o.format = "2023-04-03";
    std::string report = tools::genreport::generate(o);
    const std::string ns = "/ЕФС-1/2023-04-03\"";
    report.replace(report.find(ns), ns.size(), "/ЕФС-1/2023-04-03/\"");
    return report;
}

std::string deeplyNested(std::size_t levels) {
    std::string text = "<ЭДКДЛ xmlns=\"urn:x\">";
    for (std::size_t i = 0; i < levels; ++i) text += "<a>";
    for (std::size_t i = 0; i < levels; ++i) text += "</a>";
    return text + "</ЭДКДЛ>";
}

struct Machine {
    const char* name;
    bool oneCore;
    int threads;  // threads started beside the first at most; -1: as many as the run takes
};

constexpr Machine kMachines[] = {
    {"all cores", false, -1},
    {"one core", true, -1},
#ifdef MIRT_HOLDING_SHIM
    {"no thread but the first", false, 1},
    {"one thread beside the first", false, 2},
    {"one core, no thread but the first", true, 1},
#endif
};

std::vector<std::string> environmentOf(const Machine& machine, const fs::path& logs) {
    std::vector<std::string> env{"MIRT_LOG_DIR=" + logs.string(), "ASAN_OPTIONS=verify_asan_link_order=0"};
#ifdef MIRT_HOLDING_SHIM
    if (machine.threads >= 0) {
        const auto given = mirt::testing::threadsGiven(machine.threads);
        env.insert(env.end(), given.begin(), given.end());
    }
#endif
    return env;
}

// What a report of no known format is refused with: its protocol, the reason on the console (that
// of its start tag where `tagReason` gives it), exit 0.
void expectRefused(const std::string& protocol, const std::string& console, const std::string& tagReason) {
    EXPECT_NE(protocol.find("<РезультатПроверки>Документ не принят<"), std::string::npos) << protocol;
    EXPECT_NE(protocol.find("<УПП:Проверка ID=\"АФ.КСФ.1.1\">"), std::string::npos) << protocol;
    const std::string reason = "Данный формат неизвестен или не поддерживается" +
                               (tagReason.empty() ? "" : ": Ошибка разбора документа: " + tagReason + "\n");
    EXPECT_NE(console.find(reason), std::string::npos) << console;
}

TEST(RootsOfNoFormat, GetTheirProtocolAloneInAFolderAndAtThePromptWhateverTheMachineGives) {
    const std::string noDate = "Формат документа не найден!", noNamespace = "Значение аттрибута xmlns отсутствует!";
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;  // why its start tag gives no format; empty where it gives one the checker has not
    } roots[] = {
        {"a namespace of no date", "<ЭДКДЛ xmlns=\"urn:x\"/>", noDate},
        {"no namespace", "<ЭДКДЛ/>", noNamespace},
        // the prefix of a root's name is all but its last letter that is none of the root's or ':'
        {"a prefix's namespace of no date", "<p:ЭДКДЛ xmlns:p=\"urn:x\"/>", noNamespace},
        {"a byte order mark, then a namespace of no date", "\xEF\xBB\xBF<ЭДЗМТ xmlns=\"a\"/>", noDate},
        {"a whole report whose namespace has a slash past its date", reportOfASlashPastItsDate(), noDate},
        {"a namespace of no date over 50,000 nested elements", deeplyNested(50000), noDate},
        {"a namespace of an unknown date", "<ЭДКДЛ xmlns=\"" MIRT_NS_BASE "/ЕФС-1/2099-01-01\"/>", ""},
    };
    TempDir dir("no-format");
    writeFile(dir / "valid.xml", slurp(mirt::testing::sourceDir() / "samples/valid.xml"));
    int at = 0;
    for (const auto& root : roots) {
        SCOPED_TRACE(root.name);
        std::string seen;  // the protocol on all cores, ids and times aside
        for (const Machine& machine : kMachines) {
            SCOPED_TRACE(machine.name);
            const mirt::testing::OnOneCore core(machine.oneCore);
            const fs::path run = dir / std::to_string(at++);
            writeFile(run / "a.xml", root.bytes);
            const auto env = environmentOf(machine, run / "logs");

            const auto alone = runChecker(run, {"-i", "a.xml", "-o", "alone/"}, env);
            ASSERT_EQ(alone.exitCode, 0) << alone.out << alone.err;
            const std::string protocol = slurp(run / "alone" / mirt::platform::pathFromText("УПП_a.xml"));
            expectRefused(protocol, alone.out, root.reason);
            if (seen.empty()) seen = withoutIdsAndTimes(protocol);
            EXPECT_EQ(withoutIdsAndTimes(protocol), seen);

            // first of a folder run: the report after it is checked as ever
            fs::copy_file(dir / "valid.xml", run / "b.xml");
            const auto folder = runChecker(run, {"--indir", ".", "--outdir", "folder"}, env);
            EXPECT_EQ(folder.exitCode, 0) << folder.out << folder.err;
            expectRefused(slurp(run / "folder" / mirt::platform::pathFromText("УПП_a.xml")), folder.out, root.reason);
            EXPECT_NE(slurp(run / "folder" / mirt::platform::pathFromText("УПП_b.xml"))
                          .find("<РезультатПроверки>Документ принят<"),
                      std::string::npos)
                << folder.out;
            EXPECT_NE(folder.out.find("Batch-обработка завершена. Всего: 2, успешно: 2, с ошибками: 0"),
                      std::string::npos)
                << folder.out;

            const auto prompt = runChecker(run, {"--interactive"}, env, "a.xml\nprompt/\n");
            EXPECT_EQ(prompt.exitCode, 0) << prompt.out << prompt.err;
            expectRefused(slurp(run / "prompt" / mirt::platform::pathFromText("УПП_a.xml")), prompt.out, root.reason);
            if (!root.reason.empty()) {
                // the log says it of each of the three runs
                const std::string log = mirt::testing::fromCp1251(slurp(run / "logs" / "mirt-checker.log"));
                const std::string said = "Ошибка разбора документа: " + root.reason + "\n";
                std::size_t told = 0;
                for (auto at = log.find(said); at != std::string::npos; at = log.find(said, at + 1)) ++told;
                EXPECT_EQ(told, 3u) << log;
            }
        }
    }
}

}  // namespace
#endif
