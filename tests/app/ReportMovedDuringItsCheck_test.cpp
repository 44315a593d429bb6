// A report that is moved or removed while its check runs, through the composition root in this
// process as a run of "-i" starts it: the report read while the program starts, then checked.

#include "support/InProcessCheck.h"
#include "app/ProtocolReading.h"
#include "support/BuildPaths.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <thread>

#ifdef __linux__
namespace {

namespace fs = std::filesystem;
using mirt::testing::failedChecksOf;
using mirt::testing::ProtocolCheck;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

// Whether this process has `file` open.
bool heldOpen(const fs::path& file) {
    std::error_code ec;
    for (fs::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec))
        if (fs::read_symlink(it->path(), ec) == file) return true;
    return false;
}

// A report of some megabytes that ends before its root does: every parse reads it to its end, the
// memory of its bytes goes back to the system as they read, and the recognition of its format
// reads them again once the parses have failed. The check ends with the protocol of a file that
// is not well-formed, exit code 0, whatever became of the file's path once it was read.
TEST(ReportMovedDuringItsCheck, RemovedOrRenamedAfterItsReadIsCheckedAsItWasRead) {
    std::string report = slurp(mirt::testing::fixturesDir() / "efs1-2026" / "valid-report.xml");
    report.insert(report.find("<ЕФС-1"), "<!-- " + std::string(std::size_t{12} << 20, 'x') + " -->");
    report.resize(report.rfind("</ЭДКДЛ>"));
    const struct {
        const char* name;
        std::function<void(const fs::path&)> change;
    } cases[] = {
        {"removed", [](const fs::path& file) { fs::remove(file); }},
        {"renamed", [](const fs::path& file) { fs::rename(file, file.string() + ".moved"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("moved");
        const fs::path input = dir / "report.xml", output = dir / "УПП_report.xml";
        writeFile(input, report);
        struct Restore {
            std::shared_ptr<mirt::log::LogBackend> backend;
            ~Restore() { mirt::log::installBackend(backend); }
        } restore{mirt::log::currentBackend()};
        std::string log;
        mirt::app::Application application(
            {.arguments = {"-i", input.string(), "-o", output.string()},
             .environment = mirt::config::testing::environmentOf({{"MIRT_LOG_DIR", (dir / "logs").string()}}),
             .console = std::make_unique<e2e::CollectingConsole>(log),
             .startupListener = mirt::app::CliStartupListener::factory(),
             .readAhead = input});
        // the report has been opened by its read while the program started
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(mirt::testing::kHangSeconds);
        while (!heldOpen(input) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(heldOpen(input)) << "not held open since its read";
        c.change(input);
        EXPECT_EQ(application.run(), 0) << log;
        EXPECT_EQ(failedChecksOf(slurp(output)), (std::vector<ProtocolCheck>{{"АФ.КСФ.1.1", "50"}})) << log;
    }
}

}  // namespace
#endif
