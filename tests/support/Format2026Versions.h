#pragma once

// A report of 2026-01-01 moved to another version of that format: 2026-06-01 is 2026-01-01 under
// namespaces of its own, with position codes ("КодДолжности") of another pattern.

#include "support/Files.h"

#include <string>

namespace mirt::testing {

// Every "КодДолжности" of the report holding the code.
inline std::string withPositionCode(std::string report, const std::string& code) {
    const std::string open = "КодДолжности>";
    for (auto p = report.find(open); p != std::string::npos; p = report.find(open, p + 1)) {
        const auto from = p + open.size(), to = report.find('<', from);
        if (report.compare(to, 2, "</") == 0) report.replace(from, to - from, code);
    }
    return report;
}

// A 2026-01-01 report moved to the version of `date`: its document and types namespaces, and its
// position codes, each `positionCode`.
inline std::string inVersion(const std::string& report, const std::string& date, const std::string& positionCode) {
    std::string out = replaceAll(report, "/ЕФС-1/2026-01-01", "/ЕФС-1/" + date);
    out = replaceAll(out, "/ВС/ЕФС/2026-01-01", "/ВС/ЕФС/" + date);
    return withPositionCode(out, positionCode);
}

}  // namespace mirt::testing
