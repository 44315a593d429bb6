#pragma once

// GCC 12 reports false -Wrestrict warnings for string concatenation in tests
#pragma GCC diagnostic ignored "-Wrestrict"

#include "support/BuildPaths.h"
#include "support/Files.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>
#ifdef _WIN32
#include <process.h>
#else
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace mirt::testing {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the checker binary in `workDir` with a clean set of its own environment variables plus
// `env` ("NAME=value"), feeding `input` to standard input. With `timeLimitSeconds`, a run that has
// not ended by then is killed (exit code 137; on Linux only). `launcher`: a command the checker is
// started by, its arguments before the checker's (prlimit and the limits it sets; on Linux only).
inline ProcessResult runChecker(const std::filesystem::path& workDir, const std::vector<std::string>& args,
                                const std::vector<std::string>& env = {}, const std::string& input = "",
                                [[maybe_unused]] int timeLimitSeconds = 0,
                                [[maybe_unused]] const std::vector<std::string>& launcher = {}) {
    std::filesystem::create_directories(workDir);
    const auto in = workDir / ".stdin", out = workDir / ".stdout", err = workDir / ".stderr";
    std::ofstream(in, std::ios::binary) << input;
#ifdef _WIN32
    // cmd.exe: "set NAME=" removes a variable; arguments are UTF-8, the command line UTF-16
    const auto wide = [](const std::string& utf8) {
        return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).wstring();
    };
    const auto quote = [](const std::wstring& s) { return L"\"" + s + L"\""; };
    std::wstring cmd = L"cd /d " + quote(workDir.wstring());
    for (const char* name :
         {"MIRT_DEBUG_LOGS", "MIRT_LOG_DIR", "ZL_LIMIT", "METADATA_LIMIT", "ZL_THREAD_COUNT", "METADATA_THREAD_COUNT",
          "STAJ_EXPERIENCE_LIMIT", "TLK_MDM_CACHE_TTL", "TLK_MDM_CACHE_UPDATED"})
        cmd += L" & set " + quote(wide(name) + L"=");
    for (const auto& e : env) cmd += L" & set " + quote(wide(e));
    cmd += L" & " + quote(std::filesystem::absolute(checkerBinary()).make_preferred().wstring());
    for (const auto& a : args) cmd += L" " + quote(wide(a));
    cmd += L" < " + quote(in.wstring()) + L" > " + quote(out.wstring()) + L" 2> " + quote(err.wstring());
    ProcessResult r;
    r.exitCode = ::_wsystem(cmd.c_str());
#else
    std::string cmd =
        "cd " + shellQuote(workDir.string()) +
        " && env -u MIRT_DEBUG_LOGS -u MIRT_LOG_DIR -u ZL_LIMIT -u METADATA_LIMIT -u ZL_THREAD_COUNT"
        " -u METADATA_THREAD_COUNT -u STAJ_EXPERIENCE_LIMIT -u TLK_MDM_CACHE_TTL -u TLK_MDM_CACHE_UPDATED";
    for (const auto& e : env) cmd += " " + shellQuote(e);
    if (timeLimitSeconds > 0) cmd += " timeout -s KILL " + std::to_string(timeLimitSeconds);
    for (const auto& word : launcher) cmd += " " + shellQuote(word);
    cmd += " " + shellQuote(MIRT_CHECKER_BINARY);
    for (const auto& a : args) cmd += " " + shellQuote(a);
    cmd += " < " + shellQuote(in.string()) + " > " + shellQuote(out.string()) + " 2> " + shellQuote(err.string());
    const int status = std::system(cmd.c_str());
    ProcessResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    r.out = slurp(out);
    r.err = slurp(err);
    std::filesystem::remove(in);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

// A fresh folder of its own below the system temporary folder (TMPDIR), removed by the destructor:
// made where nothing was, under a name no other user can foresee (mkdtemp: mode 700), so that
// nothing another user plants in a shared /tmp is removed, followed or taken for it.
class TempDir {
public:
    explicit TempDir(const std::string& tag) {
        const auto base = std::filesystem::temp_directory_path() / ("mirt-" + tag + "-");
#ifdef _WIN32
        std::random_device random;
        for (;;) {
            const std::uint64_t draw = (std::uint64_t{random()} << 32) | random();
            path_ = base;
            path_ += std::to_string(draw);
            if (std::filesystem::create_directory(path_)) break;
        }
#else
        std::string made = base.string() + "XXXXXX";
        if (::mkdtemp(made.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + made);
        path_ = made;
#endif
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace mirt::testing
