// Element metadata of registry persons: every payment record's registry numbers its persons
// from 1, so look-ups by position must stay inside their own payment record.

#include "reading/ReadingTestSupport.h"
#include "model/HeaderMetaImpl.h"
#include "model/Efs1MetadataMapper.h"

#include <gtest/gtest.h>

namespace {

using mirt::model::Path;
using mirt::model::ReportPositions;
using mirt::model::SzvEfsMetaImpl;

// Carries no index of its own; the tests append the payment record's number, as in
// "[2]/РеестрДСВ/ЗЛ[1]".
const std::string kDsv = "/ЭДКДЛ/ЕФС-1/СЗВ/ДСВ";

// The valid report with a second person in the registry of its second payment record.
std::string twoByTwoReport() {
    std::string report = reading_test::fixture("valid-report.xml");
    // Searching again one character past the first match finds the second registry. The person is
    // then searched from there, so the first record's persons are passed over.
    const std::size_t second = report.find("<РеестрДСВ>", report.find("<РеестрДСВ>") + 1);
    const std::size_t from = report.find("<ЗЛ>", second);
    const std::size_t to = report.find("</ЗЛ>", from) + std::string("</ЗЛ>").size();
    // The copy goes directly behind the closing tag of the person it repeats, so it becomes person
    // 2 of that registry.
    report.insert(to, "\n          " + report.substr(from, to - from));
    return report;
}

struct TwoPaymentRecords : ::testing::Test {
    void SetUp() override {
        // The id returned by the read selects this report in the index, so positions() is only
        // meaningful after this step.
        id = reader.run.read(mirt::formats::DocumentFormat::FORMAT_2026_01_01, twoByTwoReport(), "p", "f.xml");
    }
    ReportPositions positions() const { return {reader.read()->metaDataIndex.get(), id}; }

    reading_test::Reader reader;
    mirt::model::Efs1MetadataMapper mapper;
    std::int64_t id = 0;
};

TEST_F(TwoPaymentRecords, RegistryPersonViewsPointIntoTheirOwnPaymentRecord) {
    const SzvEfsMetaImpl szv(positions(), &mapper);
    // Both records have persons 1 and 2, so name and position alone fit two elements. For record
    // 2, person 1, the view has to give ДСВ[2] and ЗЛ[1], and the name view has to stay below that
    // same person.
    for (std::int32_t dsv = 1; dsv <= 2; ++dsv) {
        const auto registry = szv.dsv(dsv).dsvRegistry();
        for (std::int32_t person = 1; person <= 2; ++person) {
            SCOPED_TRACE("payment record " + std::to_string(dsv) + ", person " + std::to_string(person));
            const auto view = registry.zlDsv(person);
            const std::string path =
                kDsv + "[" + std::to_string(dsv) + "]/РеестрДСВ/ЗЛ[" + std::to_string(person) + "]";
            EXPECT_EQ(view.getPath(), path);
            EXPECT_EQ(view.personFio().getPath(), path + "/ФИО");
        }
    }
}

TEST_F(TwoPaymentRecords, PathQueriesFollowTheEarlierSteps) {
    // The registry step may be left out, as {dsv 2, dsvZl 2} shows. When given, it carries the
    // record's number although the element path prints no index for it. With the person step
    // alone, the first match in the report wins.
    struct Row {
        const char* name;
        Path path;
        std::string expected;
    } rows[] = {
        {"person 1 of the second record", {{"dsv", 2}, {"dsvRegistry", 2}, {"dsvZl", 1}}, kDsv + "[2]/РеестрДСВ/ЗЛ[1]"},
        {"person 2 of the second record", {{"dsv", 2}, {"dsvZl", 2}}, kDsv + "[2]/РеестрДСВ/ЗЛ[2]"},
        {"person 2 of the first record", {{"dsv", 1}, {"dsvRegistry", 1}, {"dsvZl", 2}}, kDsv + "[1]/РеестрДСВ/ЗЛ[2]"},
        {"a name under the second record",
         {{"dsv", 2}, {"dsvZl", 1}, {"dsvZlFio", 1}},
         kDsv + "[2]/РеестрДСВ/ЗЛ[1]/ФИО"},
        {"one step: the first in the report", {{"dsvZl", 1}}, kDsv + "[1]/РеестрДСВ/ЗЛ[1]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto found = positions().find(row.path);
        // Fatal, because path() below needs a found element; a miss ends the test and skips the
        // remaining rows.
        ASSERT_TRUE(found);
        EXPECT_EQ(found.path(), row.expected);
    }
}

}  // namespace
