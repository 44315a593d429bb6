// A generated report of a few hundred persons checked with one validation thread and with
// sixteen: the protocols are the same bytes apart from ids and times.

#include "support/InProcessCheck.h"
#include "app/ProtocolReading.h"
#include "gen-report/ReportGenerator.h"

#include <gtest/gtest.h>

namespace {

TEST(GeneratedReport, SameProtocolWithOneAndSixteenValidationThreads) {
    tools::genreport::Options o;
    o.persons = 300;
    o.seed = 3;
    o.faults = {tools::genreport::Fault::SnilsCheckNumber, tools::genreport::Fault::DismissalWithoutReason};
    o.nsBase = MIRT_NS_BASE;
    mirt::testing::TempDir dir("e2e-threads");
    const auto input = dir.path() / "report.xml";
    mirt::testing::writeFile(input, tools::genreport::generate(o));

    const auto one = e2e::check(input, 1, dir.path());
    const auto sixteen = e2e::check(input, 16, dir.path());
    for (const auto* run : {&one, &sixteen}) {
        ASSERT_EQ(run->exitCode, 0) << run->log;
        EXPECT_NE(run->log.find(", completed=true, "), std::string::npos) << run->log;
        EXPECT_EQ(mirt::testing::between(run->protocol, "<КоличествоЗЛ>", "</КоличествоЗЛ>"), "300");
        EXPECT_FALSE(e2e::checksWithErrors(run->protocol).empty());
    }
    EXPECT_EQ(e2e::withoutIdsAndTimes(one.protocol), e2e::withoutIdsAndTimes(sixteen.protocol));
    EXPECT_NE(one.protocol, sixteen.protocol);  // two runs: ids and times of their own
}

}  // namespace
