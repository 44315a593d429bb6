/*
 * Pins the hash codes, texts and equality of the notice and reception records. A table of nearly
 * empty records compares each hash with a separately computed chain over its fields, and each text
 * with a literal. The tests after it cover what the table cannot: absent items inside a list, the
 * embedded protocol, which is compared by identity, and records of different types with equal
 * content. The expected hashes depend on field order, so reordering the fields of a record can
 * break them.
 */
#include "protocol/records/rps/RezprmuchRequestRecords.h"
#include "protocol/records/uuonPuAf2/UuonPuAf2Records.h"
#include "protocol/records/uuonpu/UuonPuRecords.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// start, then h * 59 + f for each field hash
std::int32_t chain(std::initializer_list<std::int32_t> fields) {
    // Computed unsigned because the product soon exceeds 32 bits, and overflow in a signed type
    // would be undefined. Five fields of 43 still fit, at 1244954382; a sixth wraps around.
    std::uint32_t h = 1;
    for (auto f : fields) h = h * 59u + static_cast<std::uint32_t>(f);
    return static_cast<std::int32_t>(h);
}

// A record's hash and text next to what they should be. Both are computed while the table is
// initialised, before a test runs, so the test itself only compares stored values.
struct EmptyRecordCase {
    const char* name;
    std::int32_t hash;
    // Given by the chain above or as a plain number, so it does not come from the hashCode under
    // test.
    std::int32_t expected;
    std::string text;
    const char* expectedText;
};

// An absent field counts 43 and prints as null. A nested record counts its own hash: an address
// without text is 1 * 59 + 43 = 102, and a name with three absent parts is 357642. That is also
// why the records whose single field is absent expect a plain 102. An empty list counts 1 and
// prints as [], which keeps it apart from an absent list. Seven absent fields pass 32 bits, so
// those rows also check that the wrapped result agrees.
const EmptyRecordCase kEmptyRecords[] = {
    {"Insurer", mirt::protocol::records::uuonpu::InsurerXml{}.hashCode(), chain({43, 43, 43, 43, 43}),
     mirt::protocol::records::uuonpu::InsurerXml{}.toString(),
     "InsurerXml(name=null, regNumber=null, inn=null, kpp=null, insurerAddress=null)"},
    {"InsurerWithEmptyAddress",
     mirt::protocol::records::uuonpu::InsurerXml{.insurerAddress = mirt::protocol::records::uuonpu::InsurerAddressXml{}}
         .hashCode(),
     chain({43, 43, 43, 43, 102}),
     mirt::protocol::records::uuonpu::InsurerXml{.insurerAddress = mirt::protocol::records::uuonpu::InsurerAddressXml{}}
         .toString(),
     "InsurerXml(name=null, regNumber=null, inn=null, kpp=null, insurerAddress=InsurerAddressXml(address=null))"},
    {"TerritorialOrgan", mirt::protocol::records::uuonPuAf2::TerritorialOrganKdlXml{}.hashCode(),
     chain({43, 43, 43, 43}), mirt::protocol::records::uuonPuAf2::TerritorialOrganKdlXml{}.toString(),
     "TerritorialOrganKdlXml(codeRegion=null, name=null, address=null, telephones=null)"},
    {"TerritorialOrganEmptyTelephones",
     mirt::protocol::records::uuonpu::TerritorialOrganKdlXml{.telephones = std::vector<std::optional<std::string>>{}}
         .hashCode(),
     chain({43, 43, 43, 1}),
     mirt::protocol::records::uuonpu::TerritorialOrganKdlXml{.telephones = std::vector<std::optional<std::string>>{}}
         .toString(),
     "TerritorialOrganKdlXml(codeRegion=null, name=null, address=null, telephones=[])"},
    {"NoticeRoot", mirt::protocol::records::EdKdlUuonPuXml{}.hashCode(), chain({43, 43}),
     mirt::protocol::records::EdKdlUuonPuXml{}.toString(),
     "EdKdlUuonPuXml(uuonPuXml=null, serviceInformationUuonPu=null)"},
    {"Af2NoticeRoot", mirt::protocol::records::EdZmtUuonPuXml{}.hashCode(), chain({43, 43}),
     mirt::protocol::records::EdZmtUuonPuXml{}.toString(),
     "EdZmtUuonPuXml(uuonPuXml=null, serviceInformationUuonPu=null)"},
    {"NoticeBody", mirt::protocol::records::uuonpu::UuonPuXml{}.hashCode(), chain({43, 43, 43, 43}),
     mirt::protocol::records::uuonpu::UuonPuXml{}.toString(),
     "UuonPuXml(territorialOrganKdl=null, insurer=null, documentCreate=null, uppo=null)"},
    {"EmbeddedProtocolAbsent", mirt::protocol::records::uuonpu::UppoXml{}.hashCode(), 102,
     mirt::protocol::records::uuonpu::UppoXml{}.toString(), "UppoXml(edKdl=null)"},
    {"Af2EmbeddedProtocolAbsent", mirt::protocol::records::uuonPuAf2::UppoXml{}.hashCode(), 102,
     mirt::protocol::records::uuonPuAf2::UppoXml{}.toString(), "UppoXml(edzmt=null)"},
    {"NoticeServiceInformation", mirt::protocol::records::uuonpu::ServiceInformationUuonPuXml{}.hashCode(),
     chain({43, 43, 43}), mirt::protocol::records::uuonpu::ServiceInformationUuonPuXml{}.toString(),
     "ServiceInformationUuonPuXml(guid=null, originalDocumentUuid=null, documentCreationDate=null)"},
    {"RejectionReasonWraps", mirt::protocol::records::rps::RejectionReasonXml{}.hashCode(),
     chain({43, 43, 43, 43, 43, 43, 43}), mirt::protocol::records::rps::RejectionReasonXml{}.toString(),
     "RejectionReasonXml(codeReason=null, descriptionReason=null, inn=null, snils=null, lastName=null, "
     "firstName=null, middleName=null)"},
    {"PayerInformation", mirt::protocol::records::rps::PayerInformationXml{}.hashCode(),
     chain({43, 43, 43, 43, 43, 43, 43}), mirt::protocol::records::rps::PayerInformationXml{}.toString(),
     "PayerInformationXml(organizationInfoXml=null, headKfhInfoXml=null, individualEntrepreneurInfoXml=null, "
     "ausnIndividualEntrepreneurInfoXml=null, phisicalPersonInfoXml=null, regNum=null, fid=null)"},
    {"ReceptionResult", mirt::protocol::records::rps::ReceptionResultXml{}.hashCode(), chain({43, 43}),
     mirt::protocol::records::rps::ReceptionResultXml{}.toString(),
     "ReceptionResultXml(payerInformationXml=null, receptionResultInformationXml=null)"},
    {"ResultInformationEmptyList",
     mirt::protocol::records::rps::ReceptionResultInformationXml{
         .rejectionReasonXmlList = std::vector<mirt::protocol::records::rps::RejectionReasonXml>{}}
         .hashCode(),
     chain({43, 43, 43, 43, 1}),
     mirt::protocol::records::rps::ReceptionResultInformationXml{
         .rejectionReasonXmlList = std::vector<mirt::protocol::records::rps::RejectionReasonXml>{}}
         .toString(),
     "ReceptionResultInformationXml(resultReception=null, reportPeriod=null, reportYear=null, calculationId=null, "
     "rejectionReasonXmlList=[])"},
    {"HeadKfhWithEmptyName",
     mirt::protocol::records::rps::HeadKfhInfoXml{.fioXml = mirt::protocol::records::rps::FioXml{}}.hashCode(),
     chain({chain({43, 43, 43}), 43, 43, 43}),
     mirt::protocol::records::rps::HeadKfhInfoXml{.fioXml = mirt::protocol::records::rps::FioXml{}}.toString(),
     "HeadKfhInfoXml(fioXml=FioXml(lastName=null, firstName=null, middleName=null), inn=null, snils=null, "
     "ogrnip=null)"},
    {"IdentityDocumentDate",
     mirt::protocol::records::rps::IdentityDocumentInformationXml{.issueDateDocument =
                                                                      mirt::values::makeDate(2024, 3, 5)}
         .hashCode(),
     chain({mirt::values::hashOf(mirt::values::makeDate(2024, 3, 5)), 43, 43, 43, 43}),
     mirt::protocol::records::rps::IdentityDocumentInformationXml{.issueDateDocument =
                                                                      mirt::values::makeDate(2024, 3, 5)}
         .toString(),
     "IdentityDocumentInformationXml(issueDateDocument=2024-03-05, codeAuthorityIssuedDocument=null, "
     "nameAuthorityIssuedDocument=null, seriesNumberDocument=null, typeDocument=null)"},
};

class EmptyRecords : public testing::TestWithParam<EmptyRecordCase> {};
// printed as its name: the default printer dumps the bytes of the case
void PrintTo(const EmptyRecordCase& c, std::ostream* os) { *os << c.name; }

// Hash and text are checked separately and without stopping, so one run shows whether a changed
// field affected one or both.
TEST_P(EmptyRecords, HashAndTextByTheFieldChain) {
    EXPECT_EQ(GetParam().hash, GetParam().expected);
    EXPECT_EQ(GetParam().text, GetParam().expectedText);
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyRecords, testing::ValuesIn(kEmptyRecords),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoticeRecords, AbsentTelephoneCountsZeroAndPrintsNull) {
    using Phones = std::vector<std::optional<std::string>>;
    // The gap lies between two numbers, so skipping it would give the same sequence as the second
    // record.
    const mirt::protocol::records::uuonpu::TerritorialOrganKdlXml withGap{.telephones = Phones{"1", std::nullopt, "2"}};
    const mirt::protocol::records::uuonpu::TerritorialOrganKdlXml twoOnly{.telephones = Phones{"1", "2"}};
    EXPECT_NE(withGap, twoOnly);
    // Lists multiply by 31 where records multiply by 59. With '1' as 49 and '2' as 50 the steps
    // are 31 + 49 = 80, then 80 * 31 + 0 = 2480 for the absent item, then 2480 * 31 + 50 = 76930.
    // Without the gap the result would be 2530, so an absent item adds 0 but still takes its
    // place.
    const std::uint32_t list = (1u * 31u + '1') * 31u * 31u + '2';  // "1", absent (0), "2"
    // The list hash goes in as the fourth field, after three absent ones.
    EXPECT_EQ(withGap.hashCode(), chain({43, 43, 43, static_cast<std::int32_t>(list)}));
    EXPECT_EQ(withGap.toString(),
              "TerritorialOrganKdlXml(codeRegion=null, name=null, address=null, telephones=[1, null, 2])");
    // An absent list and an empty one are different values, in line with their field hashes of 43
    // and 1.
    EXPECT_NE(mirt::protocol::records::uuonpu::TerritorialOrganKdlXml{},
              (mirt::protocol::records::uuonpu::TerritorialOrganKdlXml{.telephones = Phones{}}));
}

TEST(NoticeRecords, EmbeddedProtocolComparesByIdentity) {
    // Two separate objects with the same content, so a comparison by content would find them equal
    // and one by pointer does not.
    const auto root = std::make_shared<const mirt::protocol::records::EdKdlUppXml>();
    const auto sameContent = std::make_shared<const mirt::protocol::records::EdKdlUppXml>();
    const mirt::protocol::records::uuonpu::UppoXml a{.edKdl = root};
    const mirt::protocol::records::uuonpu::UppoXml b{.edKdl = root};
    const mirt::protocol::records::uuonpu::UppoXml c{.edKdl = sameContent};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_NE(a, c);
    // The field counts with the identity hash of the object pointed to, so the content of the
    // embedded protocol has no part in the hash.
    EXPECT_EQ(a.hashCode(), chain({mirt::protocol::records::text::identityHash(root.get())}));
    // The text names the type of the embedded root followed by "@" and does not list its fields.
    // Just this beginning is compared; what follows is left open.
    EXPECT_TRUE(a.toString().starts_with("UppoXml(edKdl=EdKdlUppXml@"));
    // The difference carries through to the enclosing notice body: two bodies that differ only in
    // which protocol object they hold are unequal.
    EXPECT_NE(mirt::protocol::records::uuonpu::UuonPuXml{.uppo = a},
              mirt::protocol::records::uuonpu::UuonPuXml{.uppo = c});
    // With no protocol on either side there is nothing to tell them apart, so the records are
    // equal.
    EXPECT_EQ(mirt::protocol::records::uuonpu::UppoXml{}, mirt::protocol::records::uuonpu::UppoXml{});
}

TEST(NoticeRecords, TwinsAndSameShapedKindsHashAlikeButAreDistinctTypes) {
    // 10:00 on 1 January 2026 at +03:00, the offset being given in seconds.
    const auto when = mirt::values::OffsetDateTime{{mirt::values::makeDate(2026, 1, 1), {10, 0, 0, 0}}, 3 * 3600};
    const mirt::protocol::records::uuonpu::ServiceInformationUuonPuXml normal{
        .guid = "g", .originalDocumentUuid = "o", .documentCreationDate = when};
    const mirt::protocol::records::uuonPuAf2::ServiceInformationUuonPuXml af2{
        .guid = "g", .originalDocumentUuid = "o", .documentCreationDate = when};
    // Settled at compile time: should the two forms ever become aliases of one type, this file
    // stops compiling.
    static_assert(!std::is_same_v<decltype(normal), decltype(af2)>);
    // The type is not part of the hash, so equal fields in the same order give equal hashes in
    // both forms.
    EXPECT_EQ(normal.hashCode(), af2.hashCode());
    EXPECT_EQ(normal.toString(), af2.toString());
    // Declared with auto, the copy loses the const of the original, so one field can be changed
    // while the rest stay equal.
    auto otherOffset = normal;
    // The same instant expressed at offset 0, which is 07:00. The records must still differ, so
    // date-times are compared with their offset and not by instant alone.
    otherOffset.documentCreationDate = when.withOffsetSameInstant(0);
    EXPECT_NE(normal, otherOffset);

    const mirt::protocol::records::rps::FioXml fio{.lastName = "Иванов", .firstName = "Иван", .middleName = "Иванович"};
    const mirt::protocol::records::rps::HeadKfhInfoXml head{.fioXml = fio, .inn = "1", .snils = "2", .ogrnip = "3"};
    const mirt::protocol::records::rps::IndividualEntrepreneurInfoXml ip{
        .fioXml = fio, .inn = "1", .snils = "2", .ogrnip = "3"};
    // Two payer kinds with the same fields in the same order hash alike, so a hash cannot serve to
    // tell the kinds apart.
    EXPECT_EQ(head.hashCode(), ip.hashCode());
    // A copy equals its source, since the name is compared by content, unlike the embedded
    // protocol above.
    EXPECT_EQ(mirt::protocol::records::rps::FioXml(fio), fio);
}

}  // namespace
