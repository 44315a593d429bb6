// Checkers run side by side into one output folder, or at one protocol file, as users of a shared
// folder run them: each takes the other's protocols for earlier ones and replaces them, so that every
// run ends as it would alone and every protocol in place is whole.

#include "support/BuildPaths.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <future>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

// The checker run in a working folder of its own, the log into the folder all runs share.
mirt::testing::ProcessResult runIn(const fs::path& folder, const fs::path& logs, const std::vector<std::string>& args) {
    return mirt::testing::runChecker(folder, args, {"MIRT_LOG_DIR=" + logs.string()}, "",
                                     mirt::testing::kHangSeconds);
}

// Whether a protocol is whole: it ends with the end of its root.
bool whole(const std::string& protocol) { return protocol.ends_with("</ЭДКДЛ>\n"); }

TEST(RunsSideBySide, FolderRunsIntoOneOutputFolderEachEndAsAlone) {
    TempDir dir("side-by-side-folders");
    const std::string sample = slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
    constexpr int kReports = 100;
    for (int i = 0; i < kReports; ++i) writeFile(dir / "in" / ("r" + std::to_string(i) + ".xml"), sample);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<std::future<mirt::testing::ProcessResult>> runs;
        for (int k = 0; k < 4; ++k)
            runs.push_back(std::async(std::launch::async, [&, k] {
                return runIn(dir / ("run" + std::to_string(k)), dir / "logs",
                             {"--indir", (dir / "in").string(), "--outdir", (dir / "out").string()});
            }));
        for (auto& run : runs) {
            const auto r = run.get();
            EXPECT_EQ(r.exitCode, 0) << r.out.substr(r.out.size() > 4000 ? r.out.size() - 4000 : 0);
            EXPECT_NE(r.out.find("Всего: " + std::to_string(kReports) + ", успешно: " + std::to_string(kReports)),
                      std::string::npos);
        }
        const auto names = mirt::testing::namesIn(dir / "out");
        EXPECT_EQ(names.size(), static_cast<std::size_t>(kReports)) << "a temporary file left, or a protocol missing";
        for (const auto& name : names) EXPECT_TRUE(whole(slurp(dir / "out" / name))) << name;
    }
}

TEST(RunsSideBySide, TwoRunsAtOneProtocolFileBothEndAsAlone) {
    TempDir dir("side-by-side-single");
    writeFile(dir / "r.xml", slurp(mirt::testing::sourceDir() / "samples" / "valid.xml"));
    for (int pair = 0; pair < 40; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        auto first = std::async(std::launch::async, [&] {
            return runIn(dir / "a", dir / "logs", {"-i", (dir / "r.xml").string(), "-o", (dir / "q.xml").string()});
        });
        const auto second =
            runIn(dir / "b", dir / "logs", {"-i", (dir / "r.xml").string(), "-o", (dir / "q.xml").string()});
        const auto one = first.get();
        EXPECT_EQ(one.exitCode, 0) << one.out;
        EXPECT_EQ(second.exitCode, 0) << second.out;
        EXPECT_TRUE(whole(slurp(dir / "q.xml")));
        EXPECT_EQ(mirt::testing::namesIn(dir.path()), (std::vector<std::string>{"a", "b", "logs", "q.xml", "r.xml"}));
    }
}

}  // namespace

#endif
