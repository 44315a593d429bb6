#include "values/DocumentType.h"
#include "values/UppNotificationStatus.h"
#include "values/UppStatus.h"
#include "values/enums/DocumentType.h"
#include "values/enums/FormType.h"
#include "values/enums/QvRequestSource.h"
#include "values/enums/TlkStatus.h"
#include "values/PeriodDto.h"
#include "values/QvKeyType.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using mirt::values::enums::FormType;

TEST(DocumentType, TablesAgreeAndEnumsValueIsPosition) {
    ASSERT_EQ(mirt::values::allDocumentTypes.size(), 17u);
    ASSERT_EQ(mirt::values::enums::allDocumentTypes.size(), 18u);
    for (std::size_t i = 0; i < mirt::values::allDocumentTypes.size(); ++i) {
        auto a = mirt::values::allDocumentTypes[i];
        auto b = mirt::values::enums::allDocumentTypes[i];
        EXPECT_EQ(mirt::values::name(a), mirt::values::enums::name(b));
        EXPECT_EQ(mirt::values::getStringValue(a), mirt::values::enums::getStringValue(b));
        EXPECT_EQ(mirt::values::getCodeNsi(a), mirt::values::enums::getCodeNsi(b));
        EXPECT_EQ(mirt::values::enums::getValue(b), static_cast<int>(i));
    }
    EXPECT_EQ(mirt::values::enums::getValue(mirt::values::enums::DocumentType::EFS1), 11);
    EXPECT_EQ(mirt::values::enums::getValue(mirt::values::enums::DocumentType::F4FSS), 17);
    EXPECT_EQ(mirt::values::enums::getStringValue(mirt::values::enums::DocumentType::F4FSS), "4-ФСС");
    EXPECT_EQ(mirt::values::enums::getCodeNsi(mirt::values::enums::DocumentType::F4FSS), 3218);
}

TEST(DocumentType, IrregularRows) {
    using mirt::values::DocumentType;
    struct Row {
        DocumentType type;
        const char* name;
        const char* display;
        std::optional<int> nsi;
    };
    const Row rows[] = {
        {DocumentType::SZVSTAJ, "SZVSTAJ", "СЗВ-СТАЖ", 925},
        {DocumentType::SZVTD, "SZVTD", "СЗВ-ТД", 924},
        {DocumentType::SVED_UPL, "SVED_UPL", "СведУПЛ", 931},
        {DocumentType::RASCH_OPS, "RASCH_OPS", "РасчОПС", 930},
        {DocumentType::UNDEFINED, "UNDEFINED", "Undefined", std::nullopt},
        {DocumentType::SZI_FSS, "SZI_FSS", "СЗИ-ФСС", std::nullopt},
        {DocumentType::DSV3, "DSV3", "ДСВ-3", std::nullopt},
        {DocumentType::EFS1, "EFS1", "ЕФС-1", 1164},
        {DocumentType::RASCH_OPS_AFTE_4_0_8, "RASCH_OPS_AFTE_4_0_8", "РасчОПС с 2023 года", 1548},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(mirt::values::name(r.type), r.name);
        EXPECT_EQ(mirt::values::getStringValue(r.type), r.display);
        EXPECT_EQ(mirt::values::getCodeNsi(r.type), r.nsi);
    }
}

TEST(FormType, SectionLookups) {
    struct Row {
        const char* name;
        bool szvstaj;
        const char* code;
        FormType expected;
    };
    const Row rows[] = {
        {"staj 1 is ISH", true, "1", FormType::ISH}, {"staj 4 is OTM", true, "4", FormType::OTM},
        {"staj 3 is COR", true, "3", FormType::COR}, {"staj 2 is PENS", true, "2", FormType::PENS},
        {"staj 5 is OSS", true, "5", FormType::OSS}, {"gos 1 is ISH", false, "1", FormType::ISH},
        {"gos 3 is OTM", false, "3", FormType::OTM}, {"gos 2 is COR", false, "2", FormType::COR},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto t = r.szvstaj ? mirt::values::enums::getSzvstajEfs1FormTypeByStringValue(r.code)
                           : mirt::values::enums::getSzpgosEfs1FormTypeByStringValue(r.code);
        EXPECT_EQ(t, r.expected);
    }
    EXPECT_EQ(mirt::values::enums::getCodeStringValue(FormType::OTM), "3");
    EXPECT_EQ(mirt::values::enums::getCodeStringValue(FormType::OSS), "7");
}

TEST(FormType, LookupFailures) {
    struct Row {
        const char* name;
        bool szvstaj;
        std::optional<std::string_view> code;
        const char* message;
    };
    const Row rows[] = {
        {"gos 5", false, "5", "Не найден тип формы/сведений=5 для СЗПГос в ЕФС-1"},
        {"staj 6", true, "6", "Не найден тип формы/сведений=6 для СЗВ-СТАЖ в ЕФС-1"},
        {"no trimming or number conversion", true, "01", "Не найден тип формы/сведений=01 для СЗВ-СТАЖ в ЕФС-1"},
        {"absent code", false, std::nullopt, "Не найден тип формы/сведений=null для СЗПГос в ЕФС-1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        try {
            r.szvstaj ? mirt::values::enums::getSzvstajEfs1FormTypeByStringValue(r.code)
                      : mirt::values::enums::getSzpgosEfs1FormTypeByStringValue(r.code);
            ADD_FAILURE() << "no failure";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
    }
}

TEST(PlainEnums, OrderNamesAndValues) {
    EXPECT_EQ(mirt::values::getValue(mirt::values::UppStatus::CRITICAL), 3);
    EXPECT_EQ(mirt::values::name(mirt::values::UppStatus::WITH_WARNINGS), "WITH_WARNINGS");
    EXPECT_EQ(mirt::values::allUppStatuss.size(), 5u);
    EXPECT_EQ(mirt::values::name(mirt::values::UppNotificationStatus::delivered), "delivered");
    EXPECT_EQ(mirt::values::getValue(mirt::values::UppNotificationStatus::DELIVERY_ERROR), 4);
    EXPECT_EQ(mirt::values::enums::allTlkStatuss.size(), 8u);
    EXPECT_EQ(mirt::values::enums::name(mirt::values::enums::allQvRequestSources[8]), "EFS1_INSURER");
    EXPECT_EQ(mirt::values::name(mirt::values::QvKeyType::BASE), "BASE");
}

TEST(PeriodDto, EqualityHashAndText) {
    using mirt::values::makeDate;
    using mirt::values::PeriodDto;
    PeriodDto a{.key = "BASE", .start = makeDate(2023, 1, 1), .end = makeDate(2023, 3, 31)};
    PeriodDto b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    b.end = makeDate(2023, 4, 1);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.toString(), "PeriodDto(key=BASE, start=2023-01-01, end=2023-03-31, firstPeriodStart=null)");
}

}  // namespace
