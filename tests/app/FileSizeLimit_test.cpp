// Under a limit of file size (ulimit -f) a write past it is a failed write, never the end of the
// process: a protocol that does not fit is said with its reason and leaves nothing, a log file that
// cannot grow is said once and the run goes on with the console, a log of another day that cannot be
// rolled is said with the reason, and no line is left half written.

#include "support/BuildPaths.h"
#include "support/Files.h"
#include "support/HoldingShimPreload.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

struct LimitedRun {
    int exitCode = -1;  // -1 when a signal ended it
    int signal = 0;
    std::string console;  // standard output and error
};

// Runs the checker with its files bounded to `limitBytes` each (set in the child before it starts
// the checker) and the environment `env`; its console goes to a pipe, which the limit does not bound.
LimitedRun runLimited(rlim_t limitBytes, const std::vector<std::string>& args, std::vector<std::string> env) {
    std::vector<char*> argv{const_cast<char*>(MIRT_CHECKER_BINARY)}, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int ends[2];
    LimitedRun run;
    if (::pipe(ends) != 0) return run;
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{limitBytes, limitBytes};
        ::dup2(ends[1], STDOUT_FILENO);
        ::dup2(ends[1], STDERR_FILENO);
        ::close(ends[0]);
        ::close(ends[1]);
        // a checker that hangs ends all the same
        ::alarm(mirt::testing::kHangSeconds);
        if (::setrlimit(RLIMIT_FSIZE, &limit) == 0) ::execve(MIRT_CHECKER_BINARY, argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    char buffer[65536];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) != 0;)
        if (n > 0)
            run.console.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR)
            break;
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

const std::string kTooLarge = "файл больше допустимого размера";

// The protocols of samples/valid.xml take 188 KB, a run's lines in the log a few KiB: a limit of 100
// KiB stops every protocol, one of 256 KiB none, and the log file stops where it is nearly full.
TEST(FileSizeLimit, AWritePastTheLimitFailsAndSaysWhyTheRunGoesOn) {
    constexpr rlim_t kSmall = 100 * 1024, kLarge = 256 * 1024;
    const struct {
        const char* name;
        rlim_t limit;
        bool folder;          // a folder run of three reports, else a single run
        bool named;           // the temporary file named from the start (no O_TMPFILE)
        std::size_t logRoom;  // bytes the log file has left under the limit; 0: an empty log
        bool anotherDay;      // the log of an earlier day, as large as the limit, which the run rolls
        int exitCode;
        std::vector<std::string> said;  // on the console
        int protocols;
    } cases[] = {
        {"a single run whose protocol passes the limit",
         kSmall,
         false,
         false,
         0,
         false,
         2,
         {"Failed to write output file: {out}/p.xml: " + kTooLarge},
         0},
        {"the same, its temporary file named",
         kSmall,
         false,
         true,
         0,
         false,
         2,
         {"Failed to write output file: {out}/p.xml: " + kTooLarge},
         0},
        {"a folder run whose protocols pass the limit",
         kSmall,
         true,
         false,
         0,
         false,
         2,
         {"Failed to write output file: {out}/УПП_r0.xml: " + kTooLarge,
          "Failed to write output file: {out}/УПП_r2.xml: " + kTooLarge,
          "Batch-обработка завершена. Всего: 3, успешно: 0, с ошибками: 3"},
         0},
        {"a folder run whose log reaches the limit",
         kLarge,
         true,
         false,
         50,
         false,
         0,
         {"Журнал не будет записан в файл, вывод только в консоль: не удалось записать файл журнала "
          "{logs}/mirt-checker.log: " +
              kTooLarge,
          "Batch-обработка завершена. Всего: 3, успешно: 3, с ошибками: 0"},
         3},
        // its archive, the bytes compressed, takes more than they do
        {"a run whose log of another day cannot be rolled",
         kSmall,
         false,
         false,
         0,
         true,
         2,
         {"Не удалось заархивировать журнал {logs}/mirt-checker.log в {logs}/archive/mirt-checker.",
          ".log.gz: " + kTooLarge, "Журнал не будет записан в файл, вывод только в консоль"},
         0},
    };
    const std::string report = slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
#ifndef MIRT_HOLDING_SHIM
        if (c.named) continue;
#endif
        TempDir dir("file-size-limit");
        const fs::path out = dir / "out", logs = dir / "logs", log = logs / "mirt-checker.log";
        for (int i = 0; i < 3; ++i) writeFile(dir / "in" / ("r" + std::to_string(i) + ".xml"), report);
        // whole lines up to `logRoom` short of the limit
        std::string earlier;
        if (c.logRoom > 0) {
            const std::size_t size = c.limit - c.logRoom;
            while (size - earlier.size() > 128) earlier += std::string(63, 'x') + "\n";
            earlier += std::string(size - earlier.size() - 1, 'y') + "\n";
        }
        if (c.anotherDay) {
            std::mt19937 draw(5);
            while (earlier.size() + 1 < c.limit) earlier += static_cast<char>(draw());
            earlier += '\n';
        }
        writeFile(log, earlier);
        if (c.anotherDay) fs::last_write_time(log, fs::file_time_type::clock::now() - std::chrono::hours(48));
        std::vector<std::string> env{"MIRT_LOG_DIR=" + logs.string()};
#ifdef MIRT_HOLDING_SHIM
        if (c.named) {
            env.push_back(mirt::testing::holdingShimPreload());
            env.push_back("MIRT_SHIM_NO_TMPFILE=1");
            // a checker built with a sanitizer takes a library loaded before the sanitizer's
            env.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
        }
#endif
        const std::vector<std::string> args =
            c.folder ? std::vector<std::string>{"--indir", (dir / "in").string(), "--outdir", out.string()}
                     : std::vector<std::string>{"-i", (dir / "in" / "r0.xml").string(), "-o", (out / "p.xml").string()};
        const LimitedRun r = runLimited(c.limit, args, env);
        EXPECT_EQ(r.signal, 0) << "ended by a signal";
        EXPECT_EQ(r.exitCode, c.exitCode) << r.console;
        for (std::string line : c.said) {
            line = mirt::testing::replaceAll(mirt::testing::replaceAll(line, "{out}", out.string()), "{logs}",
                                             logs.string());
            EXPECT_NE(r.console.find(line), std::string::npos) << line << "\n" << r.console;
        }
        EXPECT_EQ(occurrences(r.console, "Журнал не будет записан в файл"), c.logRoom > 0 || c.anotherDay ? 1u : 0u);
        int protocols = 0;
        for (const auto& name : mirt::testing::namesIn(out)) {
            EXPECT_TRUE(slurp(out / name).ends_with("</ЭДКДЛ>\n")) << name << ": a temporary, or not whole";
            ++protocols;
        }
        EXPECT_EQ(protocols, c.protocols);
        const std::string logged = slurp(log);
        EXPECT_LE(logged.size(), c.limit);
        EXPECT_TRUE(logged.starts_with(earlier));
        EXPECT_TRUE(logged.ends_with("\n")) << "a line left half written";
        if (c.logRoom > 0 || c.anotherDay) {
            EXPECT_EQ(logged, earlier) << "no line of the run fits in its room";
        } else {
            EXPECT_NE(mirt::testing::fromCp1251(logged).find(kTooLarge), std::string::npos);
        }
    }
}

}  // namespace

#endif
