/*
 * Checks how a report header is turned into the protocol header, the validation response and the
 * document summary. The first test injects a frozen clock and a fixed id and compares exact
 * values. The second leaves the mapper its default sources, so it can check only the id's shape
 * and uniqueness, the order of times and the offset.
 */
#include "protocol/ProtocolTestKit.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

using namespace upp::test;

TEST(UppMapper, HeaderFromReportHeaderWithClockReadThreeTimes) {
    mirt::protocol::UppMapper mapper(FrozenClock{}, [] { return std::string("id-1"); });
    const auto h = sampleHeader();
    const auto upp = mapper.toUppDto(h, "a.xml");
    EXPECT_EQ(upp.id, 1);
    EXPECT_EQ(upp.guid, "id-1");
    EXPECT_EQ(upp.originalGuid, "mirt-1767225600000");
    EXPECT_EQ(upp.processId, "mirt-1767225600000");
    EXPECT_EQ(upp.fileName, "a.xml");
    EXPECT_EQ(upp.formCode, "ЕФС-1");
    EXPECT_EQ(upp.validationModule, "ТЛК");
    // One toUppDto call reads the clock for creation, start and end in that order, giving seconds
    // 0, 1 and 2. An added or reordered read shifts these values.
    EXPECT_EQ(upp.documentCreateTime, dateTime({2025, 12, 31, 21, 30, 0, 250'000'000, 0}));
    EXPECT_EQ(upp.validationStart, dateTime({2025, 12, 31, 21, 30, 1, 250'000'000, 0}));
    EXPECT_EQ(upp.validationEnd, dateTime({2025, 12, 31, 21, 30, 2, 250'000'000, 0}));
    EXPECT_FALSE(upp.status);

    const auto response = mapper.toValidationDocumentResponseDto(h);
    EXPECT_EQ(response.insurerShortName, h.employerOrganizationName);
    EXPECT_EQ(response.insurerOrganizationFullName, h.employerOrganizationName);
    EXPECT_EQ(response.packageRegNumber, h.employerRegNumber);
    EXPECT_EQ(response.insurerRegNum, h.employerRegNumber);
    EXPECT_FALSE(response.fileName);
}

TEST(UppMapper, DefaultSourcesGiveFreshVersionFourIdsAndTheMachineOffset) {
    mirt::protocol::UppMapper mapper;
    const auto h = sampleHeader();
    const auto a = mapper.toUppDto(h, "a.xml");
    const auto b = mapper.toUppDto(h, "a.xml");
    // The fixed 4 is the UUID version digit, and [89ab] is the digit whose top bits are 10, the
    // variant.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(*a.guid, uuid)) << *a.guid;
    EXPECT_NE(a.guid, b.guid);
    // Equality is allowed because both calls can fall into the same second.
    EXPECT_LE(a.documentCreateTime->epochSecond(), b.validationEnd->epochSecond());
    std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
    // Reading the local fields as if they were UTC leaves the offset as the difference: 15:00
    // local at 12:00 UTC gives 10800.
    const long offset = static_cast<long>(_mkgmtime(&local) - now);
#else
    localtime_r(&now, &local);
    const long offset = local.tm_gmtoff;
#endif
    EXPECT_EQ(a.documentCreateTime->offsetSeconds, offset);
}

TEST(DocumentInfoMapper, SummaryOfTheHeader) {
    mirt::protocol::DocumentInfoMapper mapper;
    // A null header gives an empty result, not an exception.
    EXPECT_FALSE(mapper.toDto(nullptr));
    auto h = sampleHeader();
    h.personsCount = 4;
    const auto info = mapper.toDto(&h);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->formType, "ЕФС-1");
    EXPECT_EQ(info->employerRegNumber, "087001123456");
    EXPECT_EQ(info->formatVersion, "2026-01-01");
    EXPECT_EQ(info->personsCount, 4);
    EXPECT_FALSE(info->periodCode);
}

}  // namespace
