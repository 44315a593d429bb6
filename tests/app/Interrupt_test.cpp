// Ctrl+C (SIGINT) ends a run at once: a line says it was cut short, only whole protocols stay, and
// the exit code is 130.

#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

namespace fs = std::filesystem;
using mirt::testing::slurp;
using mirt::testing::TempDir;

// Starts the checker in `dir` (standard input a pipe kept open, output into `out`), interrupts it
// once its output shows `shown`, and answers its exit code: -1 when a signal ended it, -2 when it
// did not show `shown` or did not end in time.
int interruptedRun(const fs::path& dir, const std::vector<std::string>& args, const std::string& shown,
                   const fs::path& out) {
    const std::string logDir = "MIRT_LOG_DIR=" + (dir / "logs").string();
    char* const env[] = {const_cast<char*>(logDir.c_str()), nullptr};
    std::vector<char*> argv{const_cast<char*>(MIRT_CHECKER_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int input[2];
    if (::pipe(input) != 0) return -2;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDOUT_FILENO);
        ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO);
        ::close(input[0]);
        ::close(input[1]);
        ::execve(MIRT_CHECKER_BINARY, argv.data(), env);
        ::_exit(127);
    }
    ::close(input[0]);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(mirt::testing::timeBound(60));
    int status = 0;
    bool interrupted = false, ended = false;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        if (!interrupted && slurp(out).find(shown) != std::string::npos) {
            ::kill(child, SIGINT);
            interrupted = true;
        }
        ended = ::waitpid(child, &status, WNOHANG) == child;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    ::close(input[1]);
    if (!ended || !interrupted) return -2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Interrupt, ARunCutShortSaysSoKeepsWholeProtocolsAndEndsWith130) {
    constexpr int kReports = 100;
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* shown;  // what the run shows before it is interrupted
    } cases[] = {
        {"at the prompt", {"--interactive"}, "Входной файл>"},
        {"during a folder run", {"--indir", "in", "--outdir", "out"}, "Обработка завершена успешно. УПП сохранен"},
    };
    const std::string report = slurp(fs::path(MIRT_SOURCE_DIR) / "samples" / "valid.xml");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir("interrupt");
        for (int i = 0; i < kReports; ++i)
            mirt::testing::writeFile(dir / "in" / ("r" + std::to_string(i) + ".xml"), report);
        EXPECT_EQ(interruptedRun(dir.path(), c.args, c.shown, dir / "console.txt"), 130);
        const std::string line = "Работа приложения прервана (Ctrl+C).";
        EXPECT_NE(slurp(dir / "console.txt").find(line), std::string::npos) << slurp(dir / "console.txt");
        EXPECT_NE(mirt::testing::fromCp1251(slurp(dir / "logs" / "mirt-checker.log")).find(line), std::string::npos);
        // the protocols written before it are whole, and no other file is left
        int protocols = 0;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir / "out", ec)) {
            const std::string text = slurp(entry.path());
            EXPECT_TRUE(entry.path().filename().string().starts_with("УПП_r")) << entry.path();
            EXPECT_TRUE(text.starts_with("\n<ЭДКДЛ ") && text.ends_with("</ЭДКДЛ>\n")) << entry.path();
            ++protocols;
        }
        EXPECT_LT(protocols, kReports);
    }
}

}  // namespace

#endif
