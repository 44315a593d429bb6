/*
 * Drives protocol generation over a report through its two refusals, no report and a report
 * without a header, and then through a successful run whose bytes are searched for expected
 * elements.
 */
#include "protocol/ProtocolTestKit.h"

#include "values/IllegalStateException.h"

#include <gtest/gtest.h>

namespace {

using namespace upp::test;

TEST(UppProcessService, ProtocolOfTheReport) {
    FakeCatalogue catalogue;
    ProtocolStack stack(catalogue);
    mirt::report::Report report;

    try {
        stack.service.generateUpp(nullptr, std::nullopt, "a.xml");
        FAIL();
    } catch (const mirt::values::IllegalStateException& e) {
        EXPECT_STREQ(e.what(), "Нет данных EFS-1 для формирования УПП");
    }
    try {
        stack.service.generateUpp(&report, std::nullopt, "a.xml");
        FAIL();
    } catch (const mirt::values::IllegalStateException& e) {
        EXPECT_STREQ(e.what(), "EFS-1 DTO не сформирован");
    }

    report.efs1Dto = sampleHeader();
    // A deliberately wrong count: generation must replace it with the size of the persons list, 3,
    // both in the report passed in and in the written XML.
    report.efs1Dto->personsCount = 99;
    for (int i = 0; i < 3; ++i) report.persons.push_back({});
    const auto bytes = stack.service.generateUpp(&report, std::nullopt, "a.xml");
    EXPECT_EQ(report.efs1Dto->personsCount, 3);
    EXPECT_NE(bytes.find("<КоличествоЗЛ>3</КоличествоЗЛ>"), std::string::npos);
    EXPECT_NE(bytes.find("<РезультатПроверки>Документ принят</РезультатПроверки>"), std::string::npos);
}

}  // namespace
