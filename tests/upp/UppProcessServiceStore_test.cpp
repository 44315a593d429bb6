/*
 * Checks that the protocol service refuses to work without a stored report, both for a null
 * storage and for an empty one, and that the person count comes from the saved persons and not
 * from the header.
 */
#include "upp/ProtocolTestKit.h"

#include "common/IllegalStateException.h"

#include <gtest/gtest.h>

namespace {

using namespace upp::test;

TEST(UppProcessService, ProtocolOfTheStoredReport) {
    FakeCatalogue catalogue;
    ProtocolStack stack(catalogue);
    mirt::offline::ReportInMemoryStorage storage;

    try {
        stack.service.generateUpp(nullptr, std::nullopt, "a.xml");
        FAIL();
    } catch (const common::IllegalStateException& e) {
        EXPECT_STREQ(e.what(), "Нет данных EFS-1 для формирования УПП");
    }
    // Has to run before create() below, while the storage is still empty.
    EXPECT_THROW(stack.service.generateUpp(&storage, std::nullopt, "a.xml"), common::IllegalStateException);

    auto header = sampleHeader();
    // Disagrees with the three persons saved next; the stored header and the protocol must both
    // end up with 3.
    header.personsCount = 99;
    storage.create(header);
    storage.savePersons(std::vector<efs1::register_::dto::person::PersonDto>(3));
    const auto bytes = stack.service.generateUpp(&storage, std::nullopt, "a.xml");
    EXPECT_EQ(storage.getCurrentReport()->efs1Dto->personsCount, 3);
    EXPECT_NE(bytes.find("<КоличествоЗЛ>3</КоличествоЗЛ>"), std::string::npos);
    EXPECT_NE(bytes.find("<РезультатПроверки>Документ принят</РезультатПроверки>"), std::string::npos);
}

}  // namespace
