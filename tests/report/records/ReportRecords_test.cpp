/*
 * Pins down the value behaviour of the report records: text form, hash code and equality.
 * Default-constructed records go through a table that checks both ends of their text and the
 * number of nulls in it; filled records are compared with whole strings, fragments or exact hash
 * values. Equality is tested mostly with near misses, pairs that differ in one small respect and
 * must stay unequal. The tests share no state, only the substring counter.
 */
#include "report/records/Efs1CreateResponseDto.h"
#include "report/records/Efs1WithOssInfoDto.h"
#include "report/records/SavePersonCountRequestDto.h"
#include "report/records/OssDto.h"
#include "report/records/PersonDto.h"

#include <gtest/gtest.h>

namespace {

using mirt::report::records::Efs1Dto;
using mirt::report::records::PersonDto;
using mirt::values::Decimal;
using mirt::values::LocalDateTime;
using mirt::values::LocalTime;
using mirt::values::makeDate;
using mirt::values::OffsetDateTime;

// Each search restarts one character after the last hit, so overlapping matches count too: "aa"
// occurs twice in "aaa". The "=null" searched for here cannot overlap itself.
std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + 1)) ++n;
    return n;
}

TEST(ReportRecords, TextFormsOfNewRecords) {
    // The two ends fix the first and last fields by name and order, and nulls stands in for the
    // fields between them.
    struct Row {
        const char* name;
        std::string text;
        const char* begins;
        const char* ends;
        std::size_t nulls;
    };
    const Row rows[] = {
        {"header", Efs1Dto{}.toString(), "Efs1Dto(id=null, tlkStatus=null, documentUuid=null",
         ", qvOssInsuranceIdForWhom=null, qvOssRegistrationDateForWhom=null)", 105},
        {"extended header shows the header only", mirt::report::records::Efs1WithOssInfoDto{}.toString(),
         "Efs1Dto(id=null", "qvOssRegistrationDateForWhom=null)", 105},
        {"contributions", mirt::report::records::OssDto{}.toString(), "OssDto(id=null, correctionNumber=null, ",
         ", valuationsClass4=null)", 55},
        {"person defaults", PersonDto{}.toString(), "PersonDto(id=null, personSurname=null, ",
         "isGosExists=false, isStajExists=false, isTdExists=false, isExperienceInfoExist=null, isGosValid=true, "
         "isStajValid=true, isTdValid=true, numberTdValidSections=null, numberStajValidSections=null, "
         "numberSzpgosValidSections=null, isValid=true)",
         18},
        {"counts", mirt::report::records::SavePersonCountRequestDto{}.toString(),
         "SavePersonCountRequestDto(efs1Id=null, personCount=null", "numberSzpgosSections=null)", 8},
        {"sum group order", mirt::report::records::GrSumVedDto{}.toString(), "GrSumVedDto(id=null",
         "baseSecondMonthSumInvalid=null, baseThirdMonthSumInvalid=null, baseThirdMonthTotal=null, "
         "calculatedTotalFromBegin=null, "
         "calculatedAtBegin=null, calculatedTotalThreeMonths=null, calculatedFirstMonth=null, "
         "calculatedSecondMonth=null, "
         "calculatedThirdMonth=null)",
         17},
    };
    for (const auto& r : rows) {
        // All rows run through the same three checks, so without the trace a failure would not
        // tell which record it belongs to.
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(r.text.starts_with(r.begins)) << r.text;
        EXPECT_TRUE(r.text.ends_with(r.ends)) << r.text;
        // Catches an optional field added or dropped in the middle while both ends still match.
        // Flags with a default value print as true or false and are not counted, hence 18 for a
        // person.
        EXPECT_EQ(count(r.text, "=null"), r.nulls);
    }
    auto oss = mirt::report::records::OssDto{}.toString();
    // The null count cannot see order, so this run from the middle is checked by itself: the
    // second month is printed before the first.
    EXPECT_NE(oss.find("paymentAmountFromBegin=null, paymentAmountAtBegin=null, paymentAmountSecondMonth=null, "
                       "paymentAmountFirstMonth=null, paymentAmountThirdMonth=null"),
              std::string::npos);
}

TEST(ReportRecords, FixedHashes) {
    // The hash starts at 1 and takes each field as hash * 59 + value, with 43 for an absent one.
    // Two absent fields give 1 * 59 + 43 = 102, then 102 * 59 + 43 = 6061.
    EXPECT_EQ(mirt::report::records::Efs1CreateResponseDto{}.hashCode(), 6061);
    // With both fields set: 1 * 59 + 1 = 60, then 60 * 59 + 2 = 3542.
    EXPECT_EQ((mirt::report::records::Efs1CreateResponseDto{.id = 1, .dnpId = 2}.hashCode()), 3542);
    // The reserved id first, then the value, then the code.
    EXPECT_EQ((mirt::report::records::SoUzDto{.soUzValue = 5}.hashCode()), ((1 * 59 + 43) * 59 + 5) * 59 + 43);
}

TEST(ReportRecords, FilledTextForms) {
    mirt::report::records::DsvDto dsv{
        .id = 4,
        .paymentOrderDate = makeDate(2026, 2, 3),
        .amountDsvTotal = Decimal::parse("1500.00"),
        .dsvRegistry = std::vector{mirt::report::records::DsvRegistryDto{.dsvPersonSnils = "11223344595"}},
        .isValid = true};
    // The whole string is compared, so it also fixes that the amount keeps its two zeros, that
    // dates print as year-month-day and that a nested list prints its records in brackets.
    EXPECT_EQ(
        dsv.toString(),
        "DsvDto(id=4, paymentOrderNumber=null, paymentOrderDate=2026-02-03, paymentOrderExecutionDate=null, "
        "paymentPeriod=null, registryNumber=null, amountDsvTotal=1500.00, totalAmountEmployerContributions=null, "
        "totalAmountPaymentOrder=null, numberZlDsv=null, dsvRegistry=[DsvRegistryDto(id=null, dsvPersonSurname=null, "
        "dsvPersonName=null, dsvPersonMiddlename=null, dsvPersonSnils=11223344595, amountEmployeDSV=null, "
        "amountEmployerPayments=null)], position=null, isValid=true)");
    // The offset is given in seconds, 3 * 3600 for +03:00. Zero seconds are left out of the
    // printed time.
    Efs1Dto header{.applicationDate =
                       OffsetDateTime{LocalDateTime{makeDate(2026, 1, 15), LocalTime{10, 0, 0, 0}}, 3 * 3600}};
    EXPECT_NE(header.toString().find("applicationDate=2026-01-15T10:00+03:00"), std::string::npos);
}

TEST(ReportRecords, EqualityDistinctions) {
    using mirt::report::records::BasisDnpDto;
    using mirt::report::records::OutDto;
    using mirt::report::records::SalaryInformationDto;
    using mirt::report::records::SzpGosDto;
    using mirt::report::records::UzIZpDto;

    // The amounts are equal as numbers but differ in scale, and both equality and the hash must
    // tell them apart.
    SalaryInformationDto pay{.payoutCode = "1", .payoutAmount = Decimal::parse("100.5")};
    SalaryInformationDto pay2{.payoutCode = "1", .payoutAmount = Decimal::parse("100.50")};
    EXPECT_NE(pay, pay2);
    EXPECT_NE(pay.hashCode(), pay2.hashCode());

    mirt::report::records::OssDto tariff{.insuranceTariff = Decimal::parse("1.5")};
    mirt::report::records::OssDto tariff2{.insuranceTariff = Decimal::parse("1.50")};
    EXPECT_NE(tariff, tariff2);

    PersonDto absent;
    PersonDto empty;
    // Leaves a list that is present but has no elements, which must not equal an absent one.
    empty.szvstajs.emplace();
    EXPECT_NE(absent, empty);

    PersonDto deep;
    deep.szpgoses =
        std::vector{SzpGosDto{.uzIZpList = std::vector{UzIZpDto{.salaryInformationList = std::vector{pay}}}}};
    // The copy must own its nested lists: the change made to it below may not reach the first
    // person, or the last comparison would find them equal.
    PersonDto deep2 = deep;
    EXPECT_EQ(deep, deep2);
    EXPECT_EQ(deep.hashCode(), deep2.hashCode());
    (*(*deep2.szpgoses)[0].uzIZpList)[0].salaryInformationList = std::vector{pay2};
    EXPECT_NE(deep, deep2);

    // The same two elements in another order make a different record.
    OutDto a{.outCode = "1"}, b{.outCode = "2"};
    EXPECT_NE((BasisDnpDto{.outList = std::vector{a, b}}), (BasisDnpDto{.outList = std::vector{b, a}}));

    Efs1Dto af2Absent;
    Efs1Dto af2False{.isAf2Format = false};
    EXPECT_NE(af2Absent, af2False);

    auto at = [](int hour, int offsetHours) {
        return OffsetDateTime{LocalDateTime{makeDate(2026, 1, 15), LocalTime{static_cast<std::int8_t>(hour), 0, 0, 0}},
                              offsetHours * 3600};
    };
    // 13:00 at +03:00 and 10:00 at +00:00 are the same instant, yet the headers differ because
    // local time and offset are compared as written.
    EXPECT_NE(Efs1Dto{.applicationDate = at(13, 3)}, Efs1Dto{.applicationDate = at(10, 0)});

    mirt::report::records::DsvDto d1{.paymentOrderNumber = "1"}, d2{.paymentOrderNumber = "2"};
    EXPECT_NE((Efs1Dto{.dsvList = std::vector{d1, d2}}), (Efs1Dto{.dsvList = std::vector{d2, d1}}));
}

// The fields the extended record adds take no part in equality or hash, in either direction of
// comparison and also between two extended records whose own fields differ.
TEST(ReportRecords, ExtendedHeaderComparesAsHeader) {
    Efs1Dto header{.id = 3, .processId = "mirt-1"};
    mirt::report::records::Efs1WithOssInfoDto extended{header};
    extended.periodCode = "21";
    mirt::report::records::Efs1WithOssInfoDto other{header};
    other.periodYear = 2026;
    EXPECT_TRUE(extended == header);
    EXPECT_TRUE(header == extended);
    EXPECT_TRUE(extended == other);
    EXPECT_EQ(extended.hashCode(), header.hashCode());
}

}  // namespace
