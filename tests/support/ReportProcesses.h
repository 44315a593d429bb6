#pragma once

// The processes a checker starts under a limit of memory, told apart by their command lines: that of a
// report checked apart ("mirt-checker --report-apart-of=RUN report").

#if defined(__linux__)

#include "gen-report/ReportGenerator.h"
#include "support/Files.h"

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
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

// The processes of the reports the checker whose process is `run` checks apart; one that ends while
// they are looked at is not among them.
inline std::vector<pid_t> processesOfTheRun(pid_t run) {
    const std::string line = "--report-apart-of=" + std::to_string(run) + '\0' + "report" + '\0';
    std::vector<pid_t> found;
    std::error_code listed;
    for (std::filesystem::directory_iterator entry("/proc", listed), end; !listed && entry != end;
         entry.increment(listed)) {
        const std::string name = entry->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        if (slurpOfAProcess(entry->path() / "cmdline").ends_with(line))
            found.push_back(static_cast<pid_t>(std::stol(name)));
    }
    return found;
}

}  // namespace mirt::testing

#endif
