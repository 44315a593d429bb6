// The looks at a root that a run makes beside its checks take no parser where the bytes spell the
// root plainly, as reports and protocols write it: the recognition of each report's format, and the
// look at the file at each protocol path, which a folder run into the folder of its earlier
// protocols makes for every report. Counted as the parses of a report's bytes this process begins,
// through the composition root in this process.

#include "support/InProcessCheck.h"
#include "gen-report/ReportGenerator.h"
#include "support/ProcessRun.h"
#include "xml/ReportInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

// The parses a folder run of the reports in `in` into `out` begins; the logging it installs is
// undone.
std::size_t parsesOfAFolderRun(const fs::path& in, const fs::path& out, const fs::path& dir) {
    struct Restore {
        std::shared_ptr<mirt::log::LogBackend> backend;
        ~Restore() { mirt::log::installBackend(backend); }
    } restore{mirt::log::currentBackend()};
    std::string console;
    const std::size_t before = mirt::xml::reportParsesBegun();
    mirt::app::Application application(
        {.arguments = {"--indir", in.string(), "--outdir", out.string()},
         .environment = mirt::config::testing::environmentOf({{"MIRT_LOG_DIR", (dir / "logs").string()}}),
         .console = std::make_unique<e2e::CollectingConsole>(console),
         .startupListener = mirt::app::CliStartupListener::factory(),
         .validationThreads = 1});
    EXPECT_EQ(application.run(), 0) << console;
    EXPECT_NE(console.find("успешно: 4, с ошибками: 0"), std::string::npos) << console;
    return mirt::xml::reportParsesBegun() - before;
}

TEST(FolderRunParses, PlainlyWrittenRootsAreLookedAtWithoutAParse) {
    TempDir dir("folder-parses");
    constexpr std::size_t kReports = 4;
    for (std::size_t i = 0; i < kReports; ++i) {
        tools::genreport::Options options;
        options.persons = 1;
        options.seed = i + 1;
        options.nsBase = MIRT_NS_BASE;
        std::string report = tools::genreport::generate(options);
        const std::string name = "r" + std::to_string(i) + ".xml";
        writeFile(dir / "plain" / name, report);
        // the same report after a comment that holds NEL, which the plain look does not read
        report.insert(report.find("<ЭДКДЛ"), "<!-- \xC2\x85 -->\n");
        writeFile(dir / "other" / name, report);
    }
    const std::size_t intoAnEmptyFolder = parsesOfAFolderRun(dir / "plain", dir / "out", dir.path());
    const std::size_t intoItsEarlierProtocols = parsesOfAFolderRun(dir / "plain", dir / "out", dir.path());
    EXPECT_EQ(intoItsEarlierProtocols, intoAnEmptyFolder) << "the look at an earlier protocol takes no parse";
    const std::size_t notPlain = parsesOfAFolderRun(dir / "other", dir / "other-out", dir.path());
    EXPECT_EQ(notPlain, intoAnEmptyFolder + kReports)
        << "the recognition of a report takes a parse only where the plain look does not read its root";
}

}  // namespace
