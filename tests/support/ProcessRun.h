#pragma once

// GCC 12 reports false -Wrestrict warnings for string concatenation in tests
#pragma GCC diagnostic ignored "-Wrestrict"

#include "support/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
// `env` ("NAME=value"), feeding `input` to standard input.
inline ProcessResult runChecker(const std::filesystem::path& workDir, const std::vector<std::string>& args,
                                const std::vector<std::string>& env = {}, const std::string& input = "") {
    std::filesystem::create_directories(workDir);
    const auto in = workDir / ".stdin", out = workDir / ".stdout", err = workDir / ".stderr";
    std::ofstream(in, std::ios::binary) << input;
    std::string cmd = "cd " + shellQuote(workDir.string()) +
                      " && env -u MIRT_DEBUG_LOGS -u MIRT_LOG_DIR -u ZL_LIMIT -u METADATA_LIMIT -u ZL_THREAD_COUNT"
                      " -u METADATA_THREAD_COUNT -u STAJ_EXPERIENCE_LIMIT -u TLK_MDM_CACHE_TTL -u TLK_MDM_CACHE_UPDATED";
    for (const auto& e : env) cmd += " " + shellQuote(e);
    cmd += " " + shellQuote(MIRT_CHECKER_BINARY);
    for (const auto& a : args) cmd += " " + shellQuote(a);
    cmd += " < " + shellQuote(in.string()) + " > " + shellQuote(out.string()) + " 2> " + shellQuote(err.string());
    const int status = std::system(cmd.c_str());
    ProcessResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    std::filesystem::remove(in);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

// A fresh folder below the system temporary folder, removed by the destructor.
class TempDir {
public:
    explicit TempDir(const std::string& tag) {
        path_ = std::filesystem::temp_directory_path() /
                ("mirt-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    static int& counter() {
        static int c = 0;
        return c;
    }
    std::filesystem::path path_;
};

}  // namespace mirt::testing
