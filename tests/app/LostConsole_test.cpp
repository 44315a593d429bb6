// A console that cannot be written never stops a run: every report is checked, every protocol
// written, the log file keeps every line and the exit code is the run's own.

#include "support/BuildPaths.h"
#include "support/ProcessRun.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using mirt::testing::slurp;
using mirt::testing::TempDir;

enum class Console { PIPE_WITHOUT_READER, CLOSED };

// Runs the checker on a folder with its standard output as given; answers its exit code, or -1
// when a signal ended it.
int runWithConsole(Console console, const fs::path& folder, const fs::path& logs) {
    const std::string logDir = "MIRT_LOG_DIR=" + logs.string();
    char* const env[] = {const_cast<char*>(logDir.c_str()), nullptr};
    char* const argv[] = {const_cast<char*>(MIRT_CHECKER_BINARY), const_cast<char*>("--indir"),
                          const_cast<char*>(folder.c_str()), nullptr};
    int ends[2];
    if (::pipe(ends) != 0) return -2;
    ::close(ends[0]);  // nobody will ever read
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);
        if (console == Console::CLOSED)
            ::close(STDOUT_FILENO);
        else
            ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[1]);
        ::execve(MIRT_CHECKER_BINARY, argv, env);
        ::_exit(127);
    }
    ::close(ends[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LostConsole, TheRunGoesOnAndTheLogFileKeepsEveryLine) {
    constexpr int kReports = 20;
    for (const Console console : {Console::PIPE_WITHOUT_READER, Console::CLOSED}) {
        SCOPED_TRACE(console == Console::CLOSED ? "standard output closed" : "a pipe nobody reads");
        TempDir dir("console");
        const std::string report = slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
        for (int i = 0; i < kReports; ++i)
            mirt::testing::writeFile(dir / "in" / ("r" + std::to_string(i) + ".xml"), report);
        EXPECT_EQ(runWithConsole(console, dir / "in", dir / "logs"), 0);
        for (int i = 0; i < kReports; ++i)
            EXPECT_TRUE(slurp(dir / "in" / ("УПП_r" + std::to_string(i) + ".xml")).starts_with("\n<ЭДКДЛ ")) << i;
        const std::string log = mirt::testing::fromCp1251(slurp(dir / "logs" / "mirt-checker.log"));
        EXPECT_NE(log.find("Batch-обработка завершена. Всего: 20, успешно: 20, с ошибками: 0"), std::string::npos)
            << log;
        // no file the run opened took the place of a closed standard output
        EXPECT_EQ(fs::file_size(dir / "logs" / "mirt-checker.log.lock"), 0u);
    }
}

}  // namespace

#endif
