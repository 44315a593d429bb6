// The reports of the peak tests' shapes, for bench/run's figure of their peaks
// (tests/support/ReportShapes.h).
//   report_shapes                 each shape, a line: its name, its bound in the bytes the report grows
//                                 by and its bytes beyond them, a tab between
//   report_shapes small FILE      the report of 20 persons every bound is reckoned from, into FILE
//   report_shapes N FILE          the report of the N-th shape (from 1), into FILE
#include "support/ReportShapes.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    const auto& cases = mirt::testing::peakCases();
    if (argc == 1) {
        for (const auto& c : cases) std::printf("%s\t%g\t%lld\n", c.name, c.times, c.slack);
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: report_shapes [small FILE | N FILE]\n");
        return 2;
    }
    std::string report;
    if (std::string_view(argv[1]) == "small") {
        report = mirt::testing::shapedReport(20);
    } else {
        const long n = std::strtol(argv[1], nullptr, 10);
        if (n < 1 || static_cast<std::size_t>(n) > cases.size()) {
            std::fprintf(stderr, "report_shapes: no shape %s (1 to %zu)\n", argv[1], cases.size());
            return 2;
        }
        const auto& c = cases[static_cast<std::size_t>(n - 1)];
        report = mirt::testing::shapedReport(c.persons, c.shape, c.bytes, c.word);
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << report;
    return out.flush() ? 0 : 1;
}
