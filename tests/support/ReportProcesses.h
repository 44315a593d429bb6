#pragma once

// The processes a checker starts under a limit of memory, told apart by their command lines: that of a
// report checked apart ("mirt-checker --report-apart-of=RUN").

#if defined(__linux__)

#include "gen-report/ReportGenerator.h"
#include "support/Files.h"

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace mirt::testing {

// With the tests' shim preloaded, the setting under which the run's own process wants memory for a
// report of aReportCheckedApart's size, which a report's process apart has: such a report is checked
// apart under a limit of memory.
inline const std::string kRunWantsMemoryForLargeReports = "MIRT_SHIM_RUN_FAILS_FROM=2000000";

// A report of some 2 MB (1,000 persons), more than the run's own process has room for under
// kRunWantsMemoryForLargeReports.
inline std::string aReportCheckedApart(std::uint64_t seed = 1) {
    tools::genreport::Options o;
    o.persons = 1000;
    o.seed = seed;
    o.nsBase = MIRT_NS_BASE;
    return tools::genreport::generate(o);
}

// The processes of the reports the checker whose process is `run` checks apart: by their command
// line, and those of its children that have ended and wait to be waited for (a zombie keeps no command
// line); one that ends while they are looked at is not among them. Throws where /proc cannot be listed.
inline std::vector<pid_t> processesOfTheRun(pid_t run) {
    const std::string line = "--report-apart-of=" + std::to_string(run) + '\0';
    std::vector<pid_t> found;
    std::error_code listed;
    std::filesystem::directory_iterator entry("/proc", listed), end;
    for (; !listed && entry != end; entry.increment(listed)) {
        const std::string name = entry->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(name));
        if (slurpOfAProcess(entry->path() / "cmdline").ends_with(line)) {
            found.push_back(pid);
            continue;
        }
        // "pid (comm) state ppid ...", the name in parentheses may hold blanks and parentheses
        const std::string stat = slurpOfAProcess(entry->path() / "stat");
        const std::size_t closed = stat.rfind(')');
        if (closed == std::string::npos) continue;
        char state = 0;
        long parent = 0;
        if (std::sscanf(stat.c_str() + closed + 1, " %c %ld", &state, &parent) == 2 && state == 'Z' && parent == run)
            found.push_back(pid);
    }
    if (listed) throw std::system_error(listed, "listing /proc");
    return found;
}

}  // namespace mirt::testing

#endif
