// The checker under the limits of an account an administrator confines it to: a stack far below
// the usual. prlimit sets them in the child before it starts the checker.

#include "app/ProtocolReading.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::testing::runChecker;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

#ifdef __linux__

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A protocol written whole: its checks and the end of its root.
void expectWhole(const fs::path& protocol) {
    const std::string text = slurp(protocol);
    EXPECT_FALSE(mirt::testing::checksOf(text).empty()) << protocol;
    EXPECT_TRUE(text.ends_with("</ЭДКДЛ>\n")) << protocol;
}

std::string sample() { return slurp(fs::path(MIRT_SOURCE_DIR) / "samples/valid.xml"); }

// The program's threads have the stack they need whatever the stack limit gives a new thread: at
// 64 KiB a check runs to its protocol, single or in a folder run, whose protocols are written aside.
TEST(MachineLimits, UnderAStackLimitOf64KiBTheCheckRuns) {
#if defined(MIRT_TEST_SANITIZED)
    GTEST_SKIP() << "the sanitizers' frames do not fit the main thread's 64 KiB";
#else
    for (const bool folderRun : {false, true}) {
        SCOPED_TRACE(folderRun ? "a folder run" : "a single run");
        TempDir dir("stack");
        for (const char* name : {"a.xml", "b.xml"}) writeFile(dir / "in" / name, sample());
        fs::create_directories(dir / "out");
        const std::vector<std::string> args =
            folderRun ? std::vector<std::string>{"--indir", (dir / "in").string(), "--outdir", (dir / "out").string()}
                      : std::vector<std::string>{"--in", (dir / "in/a.xml").string(), "--out",
                                                 (dir / "out/УПП_a.xml").string()};
        const auto r = runChecker(dir.path(), args, {"MIRT_LOG_DIR=" + (dir / "logs").string()}, "", 0,
                                  {"prlimit", "--stack=65536", "--"});
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        const std::set<std::string> written =
            folderRun ? std::set<std::string>{"УПП_a.xml", "УПП_b.xml"} : std::set<std::string>{"УПП_a.xml"};
        EXPECT_EQ(namesIn(dir / "out"), written);
        for (const auto& name : written) expectWhole(dir / "out" / name);
    }
#endif
}

#endif

}  // namespace
