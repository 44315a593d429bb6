// Generated reports of several seeds and sizes keep their taxable base ("ОблБаза") clean under the
// rules of that block: its lines add up to the total and follow the contribution formula.

#include "support/InProcessCheck.h"
#include "gen-report/ReportGenerator.h"

#include <gtest/gtest.h>

namespace {

namespace gr = tools::genreport;

bool taxableBaseCode(const std::string& code) {
    static const std::string family = "ВС.ЕФС-ОСС.1.";
    if (!code.starts_with(family)) return false;
    const int n = std::stoi(code.substr(family.size()));
    return (n >= 80 && n <= 103) || (n >= 109 && n <= 113) || n == 118 || n == 129 || n == 130;
}

TEST(CleanGeneratedReport, NoTaxableBaseFindings) {
    mirt::testing::TempDir dir("e2e-clean-oblbase");
    for (std::size_t persons : {1u, 400u})
        for (std::uint64_t seed : {2u, 5u}) {
            gr::Options o;
            o.persons = persons;
            o.seed = seed;
            o.nsBase = MIRT_NS_BASE;
            const auto input = dir.path() / ("report-" + std::to_string(persons) + "-" + std::to_string(seed) + ".xml");
            mirt::testing::writeFile(input, gr::generate(o));
            const auto run = e2e::check(input, 4, dir.path());
            ASSERT_EQ(run.exitCode, 0) << run.log;
            for (const auto& code : e2e::checksWithErrors(run.protocol))
                EXPECT_FALSE(taxableBaseCode(code)) << code << ", " << persons << " persons, seed " << seed;
        }
}

}  // namespace
