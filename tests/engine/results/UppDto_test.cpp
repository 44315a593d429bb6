/*
 * Checks the text form, equality and hash of UppDto, and in part those of
 * ValidationDocumentResponseDto. Dates get the most attention: a time is compared together with
 * its offset, not just as an instant, and its text gets shorter where seconds or the offset are
 * zero.
 */
#include "engine/results/UppDto.h"
#include "engine/results/ValidationDocumentResponseDto.h"

#include <gtest/gtest.h>

namespace {

using mirt::engine::results::UppDto;
using mirt::engine::results::ValidationDocumentResponseDto;
using mirt::values::LocalDateTime;
using mirt::values::LocalTime;
using mirt::values::makeDate;
using mirt::values::OffsetDateTime;

TEST(UppDto, EmptyTextFormListsAllFields) {
    EXPECT_EQ(UppDto{}.toString(),
              "UppDto(id=null, validationDocumentId=null, guid=null, originalGuid=null, status=null, blocking=null, "
              "notificationStatus=null, eaTypeCode=null, eaEntityId=null, documentCreateTime=null, fileName=null, "
              "eaUppFileGuid=null, eaUuonPuFileGuid=null, formCode=null, validationStart=null, validationEnd=null, "
              "validationModule=null, documentChannel=null, documentChannelCode=null, doubtful=null, undue=null, "
              "supplyOrder=null, sendDate=null, processId=null, reportType=null, archiveCardEntityId=null, "
              "ozmtId=null, isAvailableForPrintingUpp=null, isAvailableForPrintingUuonPu=null, operatorName=null)");
    // Just the beginning of this text is compared, so later fields can change without failing the
    // test.
    EXPECT_TRUE(ValidationDocumentResponseDto{}.toString().starts_with(
        "ValidationDocumentResponseDto(id=null, processId=null"));
}

TEST(UppDto, EqualityDistinctions) {
    // The offset is given in seconds: 13:00 at 3 * 3600 and 10:00 at 0 are the same moment.
    OffsetDateTime moscow{LocalDateTime{makeDate(2026, 1, 15), LocalTime{13, 0, 0, 0}}, 3 * 3600};
    OffsetDateTime utc{LocalDateTime{makeDate(2026, 1, 15), LocalTime{10, 0, 0, 0}}, 0};
    // If the instants differed, the inequality of otherOffset below would prove nothing about the
    // offset, so the test stops here.
    ASSERT_EQ(moscow.epochSecond(), utc.epochSecond());

    UppDto base{.id = 1, .guid = "a", .status = 1, .validationStart = moscow, .processId = "mirt-1"};
    UppDto otherGuid = base;
    otherGuid.guid = std::string("b");  // a new string: GCC 12 misreads an in-place replace (-Wrestrict)
    UppDto otherOffset = base;
    otherOffset.validationStart = utc;
    EXPECT_EQ(base, UppDto(base));
    EXPECT_NE(base, otherGuid);
    EXPECT_NE(base, otherOffset);
    // Unequal objects may in general share a hash; this check asks for more, namely that the
    // offset enters the hash.
    EXPECT_NE(base.hashCode(), otherOffset.hashCode());

    ValidationDocumentResponseDto r{.insurerShortName = "A", .insurerOrganizationFullName = "X"};
    ValidationDocumentResponseDto s{.insurerShortName = "B", .insurerOrganizationFullName = "X"};
    EXPECT_NE(r, s);
}

TEST(UppDto, DateTimeTextForm) {
    // Zero seconds are left out, so the first time ends at 13:05. In the second, 120'000'000
    // nanoseconds become .120, and offset 0 is written as Z.
    UppDto u{
        .validationStart = OffsetDateTime{LocalDateTime{makeDate(2026, 1, 15), LocalTime{13, 5, 0, 0}}, 3 * 3600},
        .validationEnd = OffsetDateTime{LocalDateTime{makeDate(2026, 1, 15), LocalTime{13, 5, 7, 120'000'000}}, 0}};
    auto text = u.toString();
    EXPECT_NE(text.find("validationStart=2026-01-15T13:05+03:00"), std::string::npos) << text;
    EXPECT_NE(text.find("validationEnd=2026-01-15T13:05:07.120Z"), std::string::npos) << text;
}

}  // namespace
