#pragma once

// The processes a checker starts under a limit of memory, told apart by their command lines: a server
// of the reports of a format ("mirt-checker --report-apart-of=RUN server") and the process it forks for
// one report ("... report").

#if defined(__linux__)

#include "support/Files.h"

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::testing {

// The processes of `role` ("server" or "report") of the checker whose process is `run`.
inline std::vector<pid_t> processesOfTheRun(pid_t run, std::string_view role) {
    const std::string line = "--report-apart-of=" + std::to_string(run) + '\0' + std::string(role) + '\0';
    std::vector<pid_t> found;
    std::error_code listed;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", listed)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string cmdline = slurp(entry.path() / "cmdline");
        if (cmdline.ends_with(line)) found.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return found;
}

}  // namespace mirt::testing

#endif
