// Clean generated reports of a few thousand persons stay clean under the labour-event rules,
// the uniqueness of event UUIDs across persons included; the fault that repeats a UUID trips
// that rule with both occurrences.

#include "support/InProcessCheck.h"
#include "gen-report/ReportGenerator.h"

#include <gtest/gtest.h>

namespace {

namespace gr = tools::genreport;

// Generates the report in memory, writes it into `dir` and checks it there. The file is named by
// the seed alone, so a second call with the same seed and `dir` replaces the first report.
e2e::CheckRun checkGenerated(std::size_t persons, std::uint64_t seed, std::vector<gr::Fault> faults,
                             const mirt::testing::TempDir& dir) {
    gr::Options o;
    o.persons = persons;
    o.seed = seed;
    o.faults = std::move(faults);
    o.nsBase = MIRT_NS_BASE;
    const auto input = dir.path() / ("report-" + std::to_string(seed) + ".xml");
    mirt::testing::writeFile(input, gr::generate(o));
    return e2e::check(input, 4, dir.path());
}

// Counts occurrences that do not overlap: the search resumes behind each match, so "aa" is found
// twice in "aaaa". `what` must not be empty, or the search would never advance.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
    return n;
}

TEST(CleanGeneratedReport, NoLabourEventFindings) {
    mirt::testing::TempDir dir("e2e-clean-td");
    for (std::uint64_t seed : {1u, 8u}) {
        const auto run = checkGenerated(2000, seed, {}, dir);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        // Only codes of this family fail the test; errors of other rules in the same protocol are
        // let through.
        for (const auto& code : e2e::checksWithErrors(run.protocol))
            EXPECT_FALSE(code.starts_with("ВС.ЕФС-СЗВ-ТД.")) << code << ", seed " << seed;
    }
}

TEST(CleanGeneratedReport, RepeatedUuidReportedAtBothEvents) {
    mirt::testing::TempDir dir("e2e-uuid");
    const auto run = checkGenerated(300, 2, {gr::Fault::DuplicateEventUuid}, dir);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_TRUE(e2e::checksWithErrors(run.protocol).count("ВС.ЕФС-СЗВ-ТД.1.10"));
    EXPECT_EQ(count(run.protocol, " не уникальный"), 2u);
    // The closing "<" ends the match at the UUID element itself. With two messages in all, one hit
    // per path ties them to the first person's first two events.
    for (const char* path : {"/ЭДКДЛ/ЕФС-1/СЗВ/ЗЛ[1]/СЗВ-ТД/ТД/Мероприятие[1]/UUID<",
                             "/ЭДКДЛ/ЕФС-1/СЗВ/ЗЛ[1]/СЗВ-ТД/ТД/Мероприятие[2]/UUID<"})
        EXPECT_EQ(count(run.protocol, path), 1u) << path;
}

}  // namespace
