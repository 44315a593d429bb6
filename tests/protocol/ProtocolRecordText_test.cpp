/*
 * Pins the hash codes and text forms of the protocol records, including how absent, empty and
 * nested fields appear in them. Expected hashes come from a small local function that repeats the
 * combining rule, or from literal numbers. The records of the two namespaces are compared with
 * each other as well, so a change to one twin alone shows up here.
 */
#include "protocol/records/upp/UppRecords.h"
#include "protocol/records/uppAf2/UppAf2Records.h"

#include <gtest/gtest.h>

namespace {

// Multiplies by 59 and adds each field hash in order. Two absent fields, 43 each, give 1*59+43 =
// 102 and then 102*59+43 = 6061. The sum is unsigned because it may wrap, which would be undefined
// for signed integers.
std::int32_t steps(std::int64_t start, std::initializer_list<std::int32_t> fields) {
    std::uint32_t h = static_cast<std::uint32_t>(start);
    for (auto f : fields) h = h * 59u + static_cast<std::uint32_t>(f);
    return static_cast<std::int32_t>(h);
}

TEST(ProtocolRecordText, HashAndTextOfAbsentAndEmptyFields) {
    EXPECT_EQ(mirt::protocol::records::upp::ObjectXml{}.hashCode(), steps(1, {43, 43}));
    EXPECT_EQ(mirt::protocol::records::upp::ObjectXml{}.toString(), "ObjectXml(objectName=null, objectValue=null)");
    // The text "abc" hashes to 96354 with multiplier 31, and (59+96354)*59+43 = 5688410.
    EXPECT_EQ((mirt::protocol::records::upp::ObjectXml{.objectName = "abc", .objectValue = std::nullopt}).hashCode(),
              5688410);

    mirt::protocol::records::upp::ValidationResultXml absent;
    mirt::protocol::records::upp::ValidationResultXml empty;
    empty.validationErrorXmlList.emplace();
    // Absent and empty lists must stay distinct: they hash as 43 and 1 and print as null and [].
    EXPECT_NE(absent, empty);
    EXPECT_EQ(absent.hashCode(), steps(1, {43, 43, 43, 43}));
    EXPECT_EQ(empty.hashCode(), steps(1, {43, 43, 43, 1}));
    EXPECT_EQ(empty.toString(),
              "ValidationResultXml(validationCode=null, description=null, resultCode=null, validationErrorXmlList=[])");

    mirt::protocol::records::upp::ResultXml noBlocks;
    mirt::protocol::records::upp::ResultXml emptyBlocks{
        .blockValidationXmlList = std::vector<mirt::protocol::records::upp::BlockValidationXml>{}};
    EXPECT_EQ(noBlocks.hashCode(), 102);
    EXPECT_EQ(emptyBlocks.hashCode(), 60);
    EXPECT_EQ(noBlocks.toString(), "ResultXml(blockValidationXmlList=null)");
    EXPECT_EQ(emptyBlocks.toString(), "ResultXml(blockValidationXmlList=[])");
    EXPECT_EQ(mirt::protocol::records::upp::ValidationFileXml{}.hashCode(), 102);

    EXPECT_EQ(mirt::protocol::records::upp::ValidationErrorXml{}.toString(),
              "ValidationErrorXml(lineNumber=null, path=null, expectedValue=null, objectXml=null)");
    // A 64-bit number hashes as its upper half XOR its lower half: 2 to the power 32 gives 1, and
    // -1 gives 0.
    EXPECT_EQ((mirt::protocol::records::upp::ValidationErrorXml{.lineNumber = 4294967296}).hashCode(),
              steps(1, {1, 43, 43, 43}));
    EXPECT_EQ((mirt::protocol::records::upp::ValidationErrorXml{.lineNumber = -1}).hashCode(),
              steps(1, {0, 43, 43, 43}));
}

TEST(ProtocolRecordText, IntegersHashFirstTextKeepsDeclarationOrder) {
    mirt::protocol::records::upp::ServiceInformationUppXml s;
    s.insuredPersonCount = 5;
    // The count is ninth in the text but third in the hash, so the two orders must be kept
    // separately.
    EXPECT_EQ(s.hashCode(), steps(1, {43, 43, 5, 43, 43, 43, 43, 43, 43, 43}));
    EXPECT_EQ(s.toString(),
              "ServiceInformationUppXml(guid=null, originalDocumentUuid=null, documentCreationDate=null, "
              "organization=null, reportingYear=null, reportingMonth=null, reportingPeriodType=null, "
              "correctNumber=null, insuredPersonCount=5, validationResult=null)");
}

TEST(ProtocolRecordText, TwinsPrintAndHashAlikeAndNestedRecordsPrintInPlace) {
    mirt::protocol::records::upp::BlockValidationXml normal{
        .name = "Блок",
        .validationResultXmlList =
            std::vector<mirt::protocol::records::upp::ValidationResultXml>{{.validationCode = "К"}}};
    mirt::protocol::records::uppAf2::BlockValidationXml af2{
        .name = "Блок",
        .validationResultXmlList =
            std::vector<mirt::protocol::records::uppAf2::ValidationResultXml>{{.validationCode = "К"}}};
    EXPECT_EQ(normal.toString(), af2.toString());
    EXPECT_EQ(normal.hashCode(), af2.hashCode());
    EXPECT_EQ(normal.toString(),
              "BlockValidationXml(name=Блок, validationResultXmlList=[ValidationResultXml(validationCode=К, "
              "description=null, resultCode=null, validationErrorXmlList=null)])");
    // the text hash runs over UTF-16 code units: "Б" is one unit, 0x0411
    EXPECT_EQ((mirt::protocol::records::upp::ObjectXml{.objectName = "Б", .objectValue = std::nullopt}).hashCode(),
              steps(1, {0x0411, 43}));

    mirt::protocol::records::uppAf2::OrganizationXml org{
        .taxNumber = mirt::protocol::records::uppAf2::TaxNumberXml{.inn = "1", .kpp = std::nullopt}};
    EXPECT_EQ(org.toString(),
              "OrganizationXml(taxNumber=TaxNumberXml(inn=1, kpp=null), egrip=null, egrul=null, form=null, "
              "fullName=null, regNum=null)");
}

}  // namespace
