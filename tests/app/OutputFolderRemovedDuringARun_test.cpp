// An output folder that another program removes while a protocol is written there is made again and
// the protocol written once more, whatever the moment: the run says what it says without the removal.
// A library preloaded into the checker (support/HoldingShim.cpp) holds the write where the folder is
// removed, so that no case depends on timing.

#include "support/BuildPaths.h"
#include "support/HoldingShimPreload.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#ifdef MIRT_HOLDING_SHIM
#include <chrono>
#include <future>

namespace {

namespace fs = std::filesystem;
using mirt::testing::namesIn;
using mirt::testing::slurp;
using mirt::testing::TempDir;

TEST(CheckCommandRuns, AnOutputFolderRemovedWhileAProtocolIsWrittenIsMadeAgain) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> hold;  // the write held where the folder is removed
        std::string said;
        std::vector<std::string> protocols;  // those written after the removal
    } cases[] = {
        {"a folder run, before a protocol written without a name gets its name",
         {"--indir", "in", "--outdir", "out"},
         {"MIRT_SHIM_HOLD_FSYNC=2"},
         "Batch-обработка завершена. Всего: 3, успешно: 3, с ошибками: 0",
         {"УПП_r1.xml", "УПП_r2.xml"}},
        {"a folder run, where files cannot be made without a name",
         {"--indir", "in", "--outdir", "out"},
         {"MIRT_SHIM_NO_TMPFILE=1", "MIRT_SHIM_HOLD_FSYNC=2"},
         "Batch-обработка завершена. Всего: 3, успешно: 3, с ошибками: 0",
         {"УПП_r1.xml", "УПП_r2.xml"}},
        {"a folder run, before a protocol's temporary file is renamed into place",
         {"--indir", "in", "--outdir", "out"},
         {"MIRT_SHIM_HOLD_RENAME=2"},
         "Batch-обработка завершена. Всего: 3, успешно: 3, с ошибками: 0",
         {"УПП_r1.xml", "УПП_r2.xml"}},
        {"a single check into the folder --out names",
         {"--in", "in/r0.xml", "--out", "out/"},
         {"MIRT_SHIM_HOLD_FSYNC=1"},
         "Обработка завершена успешно. УПП сохранен в файл: ",
         {"УПП_r0.xml"}},
    };
    const std::string report = slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("outdir-removed");
        for (const char* name : {"r0.xml", "r1.xml", "r2.xml"}) mirt::testing::writeFile(dir / "in" / name, report);
        std::vector<std::string> env{"MIRT_LOG_DIR=" + (dir / "logs").string(), mirt::testing::holdingShimPreload(),
                                     "ASAN_OPTIONS=verify_asan_link_order=0",
                                     "MIRT_SHIM_HELD=" + (dir / "held").string(),
                                     "MIRT_SHIM_RELEASE=" + (dir / "release").string()};
        env.insert(env.end(), c.hold.begin(), c.hold.end());
        auto run = std::async(std::launch::async, [&] {
            return mirt::testing::runChecker(dir.path(), c.args, env, "", mirt::testing::kHangSeconds);
        });
        bool held = false;
        while (!held && run.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
            held = fs::exists(dir / "held");
        if (held) {
            fs::remove_all(dir / "out");
            mirt::testing::writeFile(dir / "release", "");
        }
        const auto r = run.get();
        EXPECT_TRUE(held) << r.out;
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_NE(r.out.find(c.said), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("Failed to write output file"), std::string::npos) << r.out;
        EXPECT_EQ(namesIn(dir / "out"), c.protocols);
        for (const auto& name : c.protocols) {
            const std::string text = slurp(dir / "out" / name);
            EXPECT_TRUE(text.starts_with("\n<ЭДКДЛ ") && text.ends_with("</ЭДКДЛ>\n")) << name;
        }
    }
}

}  // namespace
#endif
