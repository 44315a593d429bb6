/*
 * Builds complete notices and a reception message in memory, writes them as XML and compares the
 * bytes with stored files. One set of templates fills both notice forms, and each notice embeds a
 * protocol built by the same means, so the two forms differ only where their record types do.
 * Further tests check that the embedded protocol equals the protocol written alone, apart from
 * indentation and namespace declarations, and pin how empty and absent parts are written. All of
 * them go through one helper that sets up the marshaller, so a change to its settings affects each
 * expectation here.
 */
#include "protocol/TestDateTimes.h"
#include "protocol/XmlBindingConfiguration.h"
#include "support/BuildPaths.h"

#include "support/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <regex>

namespace {

using upp::test::dateTime;
using Phones = std::vector<std::optional<std::string>>;

// A small protocol of either form: one block, one check with one error.
template <class F>
std::shared_ptr<const mirt::protocol::records::UppDocumentXmlT<F>> protocol() {
    typename mirt::protocol::records::FormTraits<F>::Organization organization;
    // The two organization types have different members: one holds the tax numbers directly, the
    // other in a nested record. The branch must be chosen at compile time, because the initialiser
    // of one form does not compile for the other.
    if constexpr (std::is_same_v<F, mirt::protocol::records::UppForm>) {
        organization = {
            .inn = "7701234567", .kpp = "770101001", .fullName = "ООО \"Ромашка & Co\"", .regNum = "087-001-123456"};
    } else {
        // The kpp is left absent in this form and filled in the other, so the stored files cover
        // both.
        organization = {
            .taxNumber = mirt::protocol::records::uppAf2::TaxNumberXml{.inn = "7701234567", .kpp = std::nullopt},
            .fullName = "ООО \"Ромашка & Co\"",
            .regNum = "087-001-123456"};
    }
    // The angle brackets here and the ampersand and quotes in the organization name put characters
    // that XML must escape into the stored files.
    mirt::protocol::records::ValidationErrorXmlT<F> error{
        .lineNumber = 12,
        .path = "/ЭДКДЛ/ЕФС-1/Страхователь/ИНН",
        .expectedValue = "ИНН из 10 цифр <ЮЛ>",
        .objectXml = mirt::protocol::records::ObjectXmlT<F>{.objectName = "ИНН", .objectValue = "77-01"}};
    mirt::protocol::records::ValidationResultXmlT<F> check{.validationCode = "ВС.ЕФС-1.1.2",
                                                           .description = "ИНН заполнен",
                                                           .resultCode = "30",
                                                           .validationErrorXmlList = std::vector{error}};
    mirt::protocol::records::BlockValidationXmlT<F> block{.name = "Блок проверок информации на титульном листе ЕФС-1",
                                                          .validationResultXmlList = std::vector{check}};
    // The result is shared and const because the notice records hold the protocol through a
    // pointer and do not contain it. The times are given at offset 0, late on 31 December 2025:
    // 21:30 there is 00:30 on 1 January 2026 at +03:00, so a shift to that offset would change the
    // day and the year in the output as well as the hour.
    return std::make_shared<const mirt::protocol::records::UppDocumentXmlT<F>>(
        mirt::protocol::records::UppDocumentXmlT<F>{
            .uppXml =
                mirt::protocol::records::UppXmlT<F>{
                    .validationDocument =
                        mirt::protocol::records::ValidationDocumentXmlT<F>{
                            .formCode = "ЕФС-1",
                            .fileXml = mirt::protocol::records::FileXmlT<F>{.fileName = "ЕФС-1_отчёт.xml"}},
                    .validationModule =
                        mirt::protocol::records::ValidationModuleXmlT<F>{
                            .name = "mirt-checker",
                            .validationStart = dateTime({2025, 12, 31, 21, 30, 0, 250'000'000, 0}),
                            .validationEnd = dateTime({2025, 12, 31, 21, 30, 1, 250'000'000, 0}),
                            .validationFileXml =
                                mirt::protocol::records::ValidationFileXmlT<F>{
                                    .fileXml =
                                        mirt::protocol::records::FileXmlT<F>{
                                            .fileName = "ЕФС-1_отчёт.xml",
                                            .resultXml = mirt::protocol::records::ResultXmlT<
                                                F>{.blockValidationXmlList =
                                                       std::vector{block}}}}}},
            .serviceInformationUppXml = mirt::protocol::records::ServiceInformationUppXmlT<F>{
                .guid = "0b7c9a2e-4f1d-4c3a-9e2b-5d6f7a8b9c0d",
                .originalDocumentUuid = "mirt-1767225600000",
                .documentCreationDate = dateTime({2025, 12, 31, 21, 30, 2, 250'000'000, 0}),
                .organization = organization,
                .insuredPersonCount = 3,
                .validationResult = "Документ не принят"}});
}

// A notice with every part: a telephone list with an absent item and an empty text, an
// insurer address, a date, the date-time at another offset than +03:00.
template <class F, class Uppo>
mirt::protocol::records::NoticeDocumentXmlT<F> notice(Uppo uppo) {
    // The telephone list holds a number, an absent item and an empty text, so the stored file
    // fixes what each of the three becomes. The insurer's kpp is absent although the inn beside it
    // is set.
    return {.uuonPuXml =
                mirt::protocol::records::UuonPuXmlT<F>{
                    .territorialOrganKdl =
                        mirt::protocol::records::TerritorialOrganKdlXmlT<F>{
                            .codeRegion = "087",
                            .name = "ОСФР по г. Москве & МО",
                            .address = "г. Москва, ул. <Доватора>, 13",
                            .telephones = Phones{"+7 495 000-00-01", std::nullopt, ""}},
                    .insurer =
                        mirt::protocol::records::InsurerXmlT<F>{
                            .name = "ООО \"Ромашка\"",
                            .regNumber = "087-001-123456",
                            .inn = "7701234567",
                            .kpp = std::nullopt,
                            .insurerAddress =
                                mirt::protocol::records::InsurerAddressXmlT<F>{.address = "г. Москва, ул. Ленина, 1"}},
                    .documentCreate = mirt::values::makeDate(2026, 1, 1),
                    .uppo = uppo},
            .serviceInformationUuonPu = mirt::protocol::records::ServiceInformationUuonPuXmlT<F>{
                .guid = "5d6f7a8b-9c0d-4c3a-9e2b-0b7c9a2e4f1d",
                .originalDocumentUuid = "mirt-1767225600000",
                .documentCreationDate = dateTime({2025, 12, 31, 21, 30, 3, 250'000'000, 0})}};
}

// A reception message with three results of decreasing content: one with everything filled, one
// with a registration number and an empty list of reasons, and one with neither part. The stored
// file thus shows full, partial and empty results side by side.
mirt::protocol::records::rps::RezprmuchRequestXml message() {
    using namespace mirt::protocol::records::rps;
    const FioXml fio{.lastName = "Иванов", .firstName = "Иван", .middleName = "Иванович"};
    // All five payer kinds are set at once so that one document covers the writing of each. The
    // names differ on purpose: filled in, a record without any text, and no record at all. An
    // empty inn likewise stands beside filled ones.
    PayerInformationXml everyKind{
        .organizationInfoXml =
            OrganizationInfoXml{.organizationName = "ООО \"Ромашка & Co\"", .inn = "7701234567", .kpp = "770101001"},
        .headKfhInfoXml =
            HeadKfhInfoXml{
                .fioXml = fio, .inn = "770100000001", .snils = "112-233-445 95", .ogrnip = "304770000000001"},
        .individualEntrepreneurInfoXml = IndividualEntrepreneurInfoXml{.fioXml = FioXml{}, .inn = "770100000002"},
        .ausnIndividualEntrepreneurInfoXml =
            AusnIndividualEntrepreneurInfoXml{.fioXml = std::nullopt, .inn = "", .snils = "112-233-445 95"},
        .phisicalPersonInfoXml = PhisicalPersonInfoXml{.fioXml = fio,
                                                       .identityDocumentInformationXml =
                                                           IdentityDocumentInformationXml{
                                                               .issueDateDocument = mirt::values::makeDate(2024, 3, 5),
                                                               .codeAuthorityIssuedDocument = "770-001",
                                                               .nameAuthorityIssuedDocument = "ОВД \"Тверской\"",
                                                               .seriesNumberDocument = "45 01 123456",
                                                               .typeDocument = "21"},
                                                       .inn = "770100000003",
                                                       .snils = "112-233-445 95"},
        .regNum = "087-001-123456",
        .fid = "1"};
    // The line feed, quotes, ampersand and angle brackets in the description test escaping inside
    // a reason. The inn, first name and middle name stay absent.
    const RejectionReasonXml reason{.codeReason = "1",
                                    .descriptionReason = "Строка 1\nстрока \"2\" & <3>",
                                    .snils = "112-233-445 95",
                                    .lastName = "Иванов"};
    // The same reason is listed twice, so the file shows how repeated items follow one another.
    // The last result is an empty record and still counts as an item of the list.
    return {.requestId = "req-1",
            .infoType = "РЕЗПРИЕМ",
            .receptionResultXmlList = std::vector<ReceptionResultXml>{
                {.payerInformationXml = everyKind,
                 .receptionResultInformationXml =
                     ReceptionResultInformationXml{.resultReception = "2",
                                                   .reportPeriod = "21",
                                                   .reportYear = "2026",
                                                   .calculationId = "c-1",
                                                   .rejectionReasonXmlList = std::vector{reason, reason}}},
                {.payerInformationXml = PayerInformationXml{.regNum = "087-001-000001"},
                 .receptionResultInformationXml =
                     ReceptionResultInformationXml{.rejectionReasonXmlList = std::vector<RejectionReasonXml>{}}},
                {}}};
}

// Written as the protocol writer writes: fragment mode, UTF-8, indented.
template <class Root>
std::string written(const Root& root) {
    // The marshaller is requested for the root's own type, so one helper serves both notice forms,
    // the protocol alone and the reception message.
    auto m = mirt::protocol::XmlBindingConfiguration("http://efs1.invalid").getMarshaller<Root>();
    // As a fragment the text starts with a line feed and the root element, with no XML declaration
    // before it. The expectations below that begin with a line feed rely on this.
    m.setFragment(true);
    m.setEncoding("UTF-8");
    m.setFormattedOutput(true);
    std::string out;
    m.marshal(root, out);
    return out;
}

// A document and the stored file its bytes must equal. The document is held as a function, so it
// is built inside its own test and not while the table is initialised; an exception then fails
// that test alone.
struct GoldenCase {
    const char* name;
    // The file name within the "upp" folder of the fixtures.
    const char* file;
    std::function<std::string()> bytes;
};

// To add a document, add a row here and produce its file by running with MIRT_WRITE_GOLDEN set.
const GoldenCase kGolden[] = {
    {"Notice", "notice.xml",
     [] {
         return written(notice<mirt::protocol::records::UppForm>(
             mirt::protocol::records::uuonpu::UppoXml{.edKdl = protocol<mirt::protocol::records::UppForm>()}));
     }},
    {"NoticeAf2", "notice-af2.xml",
     [] {
         return written(notice<mirt::protocol::records::UppAf2Form>(
             mirt::protocol::records::uuonPuAf2::UppoXml{.edzmt = protocol<mirt::protocol::records::UppAf2Form>()}));
     }},
    {"ReceptionResult", "reception-result.xml", [] { return written(message()); }},
};

class NoticeAndReceptionGolden : public testing::TestWithParam<GoldenCase> {};
// printed as its name: the default printer dumps the bytes of the case
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

TEST_P(NoticeAndReceptionGolden, MatchesGoldenBytes) {
    const std::string bytes = GetParam().bytes();
    const auto path = mirt::testing::fixturesDir() / "upp" / GetParam().file;
    // With the variable set, to whatever value, the file is overwritten first and the comparison
    // below reads back what was just written. Such a run renews the files and cannot show a
    // difference, so the change has to be judged from the files themselves. The temporary stream
    // is closed at the end of this statement, before the file is read, and binary mode keeps line
    // feeds unchanged.
    if (std::getenv("MIRT_WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, mirt::testing::slurp(path)) << path;
}

// The case name ends the test name, as in
// Documents/NoticeAndReceptionGolden.MatchesGoldenBytes/Notice, which allows a single document to
// be run by filter.
INSTANTIATE_TEST_SUITE_P(Documents, NoticeAndReceptionGolden, testing::ValuesIn(kGolden),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoticeWriter, EmbeddedProtocolIsTheProtocolDocumentIndentedWithoutDeclarations) {
    const auto root = protocol<mirt::protocol::records::UppForm>();
    std::string alone = written(*root);
    // Standing alone, the protocol declares its namespaces on its own root, but inside the notice
    // that element carries none. Both the default form, xmlns="...", and the prefixed form,
    // xmlns:ns3="...", are removed.
    alone = std::regex_replace(alone, std::regex(" xmlns(:[^=]+)?=\"[^\"]*\""), "");
    std::string indented;
    // Writing the bound as i + 1 < size avoids the unsigned wrap that size - 1 would give for an
    // empty text.
    for (std::size_t i = 1; i + 1 < alone.size(); ++i) {  // drop the leading and the final line feed
        // Inside the notice the protocol root is three levels down, at four blanks a level, so
        // each of its lines moves right by 12. A child at 4 blanks ends up at 16. The first line
        // is indented too, because the dropped leading line feed is still the character before it.
        if (alone[i - 1] == '\n') indented.append(12, ' ');
        indented += alone[i];
    }
    // The line feeds around the text make the match cover whole lines, so a wrong indent on the
    // first line or trailing text on the last one fails.
    EXPECT_NE(written(notice<mirt::protocol::records::UppForm>(mirt::protocol::records::uuonpu::UppoXml{.edKdl = root}))
                  .find("\n" + indented + "\n"),
              std::string::npos);
    // absent parts write nothing; an embedded-protocol record without a root an empty "УППО"
    EXPECT_NE(
        written(mirt::protocol::records::EdKdlUuonPuXml{
                    .uuonPuXml =
                        mirt::protocol::records::uuonpu::UuonPuXml{.uppo = mirt::protocol::records::uuonpu::UppoXml{}}})
            .find(">\n    <ns3:УУОН-ПУ>\n        <ns3:УППО/>\n    </ns3:УУОН-ПУ>\n</ns3:ЭДКДЛ>\n"),
        std::string::npos);
}

// A small document and a piece of text that its output must contain. The pieces start and end with
// a line feed, which ties them to whole lines including the indent.
struct WriteEdge {
    const char* name;
    std::function<std::string()> bytes;
    const char* contains;
};

// The cases separate an absent part from one that is present but empty. That difference shows for
// some parts and vanishes for others, so it has to be fixed part by part.
const WriteEdge kWriteEdges[] = {
    {"InsurerWithAddressOfNoTextHoldsAnEmptyAddress",
     [] {
         // The address record exists but has no text, and it still gives an empty element inside
         // the insurer.
         return written(mirt::protocol::records::EdKdlUuonPuXml{
             .uuonPuXml = mirt::protocol::records::uuonpu::UuonPuXml{
                 .insurer = mirt::protocol::records::uuonpu::InsurerXml{
                     .insurerAddress = mirt::protocol::records::uuonpu::InsurerAddressXml{}}}});
     },
     "\n        <ns3:Страхователь>\n            <ВС:Адрес/>\n        </ns3:Страхователь>\n"},
    {"EmptyTelephoneListWritesAnEmptyWrapper",
     [] {
         // A list that exists with no items keeps its wrapper element; compare the next case,
         // where the list itself is absent and the parent element closes at once.
         return written(mirt::protocol::records::EdZmtUuonPuXml{
             .uuonPuXml = mirt::protocol::records::uuonPuAf2::UuonPuXml{
                 .territorialOrganKdl =
                     mirt::protocol::records::uuonPuAf2::TerritorialOrganKdlXml{.telephones = Phones{}}}});
     },
     "\n        <ТерриториальныйОрганЗМТ>\n            <ФС2:Телефоны/>\n        </ТерриториальныйОрганЗМТ>\n"},
    {"AbsentTelephoneListWritesNoWrapper",
     [] {
         return written(mirt::protocol::records::EdZmtUuonPuXml{
             .uuonPuXml = mirt::protocol::records::uuonPuAf2::UuonPuXml{
                 .territorialOrganKdl = mirt::protocol::records::uuonPuAf2::TerritorialOrganKdlXml{}}});
     },
     "\n        <ТерриториальныйОрганЗМТ/>\n"},
    {"EmptyAndAbsentReasonListsWriteTheSame",
     [] {
         using namespace mirt::protocol::records::rps;
         // Reasons have no wrapper element, so unlike telephones an empty list and an absent one
         // cannot be told apart in the output. Both go into one message, and the expected text is
         // the same block twice.
         const ReceptionResultInformationXml empty{.rejectionReasonXmlList = std::vector<RejectionReasonXml>{}};
         return written(RezprmuchRequestXml{.receptionResultXmlList = std::vector<ReceptionResultXml>{
                                                {.receptionResultInformationXml = empty},
                                                {.receptionResultInformationXml = ReceptionResultInformationXml{}}}});
     },
     "\n    <РезПриемСвед>\n        <СвРезПрием/>\n    </РезПриемСвед>\n    <РезПриемСвед>\n        <СвРезПрием/>\n    "
     "</РезПриемСвед>\n"},
    {"MessageWithoutResultsIsTheRootAlone",
     [] {
         // The empty infoType is written as an empty attribute, while requestId, which is absent,
         // writes none. The empty list of results adds no child, so the root closes itself.
         return written(mirt::protocol::records::rps::RezprmuchRequestXml{
             .infoType = "",
             .receptionResultXmlList = std::vector<mirt::protocol::records::rps::ReceptionResultXml>{}});
     },
     "\n<rezprmuchRequest xmlns=\"urn://x-artefacts-fns-rezprmuch/root/114-29/4.0.6\" ТипИнф=\"\"/>\n"},
};

class NoticeAndReceptionWriteEdges : public testing::TestWithParam<WriteEdge> {};
// printed as its name: the default printer dumps the bytes of the case
void PrintTo(const WriteEdge& c, std::ostream* os) { *os << c.name; }

TEST_P(NoticeAndReceptionWriteEdges, Writes) {
    const std::string bytes = GetParam().bytes();
    // The whole output is printed on failure, since a failed search alone would not show what was
    // written instead.
    EXPECT_NE(bytes.find(GetParam().contains), std::string::npos) << bytes;
}

INSTANTIATE_TEST_SUITE_P(Cases, NoticeAndReceptionWriteEdges, testing::ValuesIn(kWriteEdges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
