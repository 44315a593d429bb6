/*
 * Checks the XML text that the binding marshaller produces for two forms of a notice and for a
 * reception result message. Builder functions fill DTO trees with fixed values, written() marshals
 * a root to a string, and the parameterized suites compare whole documents with fixture files or
 * look for a fragment in a small document. The protocol tree goes into the notices through a
 * shared pointer and is also written alone, to show that embedding changes its indentation and
 * namespace declarations and nothing else. With MIRT_WRITE_GOLDEN set, the golden suite writes its
 * fixtures before it compares.
 */
#include "upp/TestDateTimes.h"
#include "upp/process/engine/service/xml/XmlBindingConfiguration.h"

#include "support/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <regex>

namespace {

namespace xml = upp::process::engine::service::xml;
namespace dto = xml::dto;
using upp::test::dateTime;
using Phones = std::vector<std::optional<std::string>>;

// A small protocol of either form: one block, one check with one error.
template <class F>
std::shared_ptr<const dto::UppDocumentXmlT<F>> protocol() {
    // The two forms describe an organization with different types: one holds inn and kpp directly,
    // the other nests them in a tax number record. The branch has to be "if constexpr", because
    // the discarded half names members the other type does not have and would not compile.
    typename dto::FormTraits<F>::Organization organization;
    if constexpr (std::is_same_v<F, dto::UppForm>) {
        organization = {.inn = "7701234567", .kpp = "770101001", .fullName = "ООО \"Ромашка & Co\"", .regNum = "087-001-123456"};
    } else {
        // Here kpp is absent, while the other form gives it a value, so the two golden files
        // together cover both states.
        organization = {.taxNumber = dto::uppAf2::TaxNumberXml{.inn = "7701234567", .kpp = std::nullopt},
                        .fullName = "ООО \"Ромашка & Co\"",
                        .regNum = "087-001-123456"};
    }
    // The angle brackets in the expected value and the ampersand in the organization name cannot
    // stand as raw markup in XML text, so the golden files also fix how the writer escapes them.
    dto::ValidationErrorXmlT<F> error{.lineNumber = 12,
                                      .path = "/ЭДКДЛ/ЕФС-1/Страхователь/ИНН",
                                      .expectedValue = "ИНН из 10 цифр <ЮЛ>",
                                      .objectXml = dto::ObjectXmlT<F>{.objectName = "ИНН", .objectValue = "77-01"}};
    dto::ValidationResultXmlT<F> check{.validationCode = "ВС.ЕФС-1.1.2",
                                       .description = "ИНН заполнен",
                                       .resultCode = "30",
                                       .validationErrorXmlList = std::vector{error}};
    dto::BlockValidationXmlT<F> block{.name = "Блок проверок информации на титульном листе ЕФС-1",
                                      .validationResultXmlList = std::vector{check}};
    // The times are at offset 0, late on 31 December: 21:30 there is 00:30 on 1 January 2026 at
    // +03:00, so a change of offset moves the day, month and year as well as the hour. Start, end
    // and creation lie one second apart, which makes two swapped fields visible in the bytes.
    return std::make_shared<const dto::UppDocumentXmlT<F>>(dto::UppDocumentXmlT<F>{
        .uppXml = dto::UppXmlT<F>{
            .validationDocument = dto::ValidationDocumentXmlT<F>{.formCode = "ЕФС-1",
                                                                 .fileXml = dto::FileXmlT<F>{.fileName = "ЕФС-1_отчёт.xml"}},
            .validationModule = dto::ValidationModuleXmlT<F>{
                .name = "mirt-checker",
                .validationStart = dateTime({2025, 12, 31, 21, 30, 0, 250'000'000, 0}),
                .validationEnd = dateTime({2025, 12, 31, 21, 30, 1, 250'000'000, 0}),
                .validationFileXml = dto::ValidationFileXmlT<F>{
                    .fileXml = dto::FileXmlT<F>{.fileName = "ЕФС-1_отчёт.xml",
                                                .resultXml = dto::ResultXmlT<F>{.blockValidationXmlList = std::vector{block}}}}}},
        .serviceInformationUppXml = dto::ServiceInformationUppXmlT<F>{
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
dto::NoticeDocumentXmlT<F> notice(Uppo uppo) {
    // Uppo is a parameter of its own because the record that holds the protocol differs between
    // the forms: one keeps it in edKdl, the other in edzmt. The creation time is one second later
    // than that of the embedded protocol, so the two service blocks cannot be confused in the
    // output.
    return {.uuonPuXml = dto::UuonPuXmlT<F>{
                .territorialOrganKdl = dto::TerritorialOrganKdlXmlT<F>{.codeRegion = "087",
                                                                       .name = "ОСФР по г. Москве & МО",
                                                                       .address = "г. Москва, ул. <Доватора>, 13",
                                                                       .telephones = Phones{"+7 495 000-00-01", std::nullopt, ""}},
                .insurer = dto::InsurerXmlT<F>{.name = "ООО \"Ромашка\"",
                                               .regNumber = "087-001-123456",
                                               .inn = "7701234567",
                                               .kpp = std::nullopt,
                                               .insurerAddress = dto::InsurerAddressXmlT<F>{.address = "г. Москва, ул. Ленина, 1"}},
                .documentCreate = common::time::makeDate(2026, 1, 1),
                .uppo = uppo},
            .serviceInformationUuonPu = dto::ServiceInformationUuonPuXmlT<F>{
                .guid = "5d6f7a8b-9c0d-4c3a-9e2b-0b7c9a2e4f1d",
                .originalDocumentUuid = "mirt-1767225600000",
                .documentCreationDate = dateTime({2025, 12, 31, 21, 30, 3, 250'000'000, 0})}};
}

// Builds three results that go from full to empty: one with five kinds of payer and two reasons,
// one with just a registration number and an empty reason list, and one with nothing set. Their
// order matters, since the golden file holds them in sequence.
dto::rps::RezprmuchRequestXml message() {
    using namespace dto::rps;
    const FioXml fio{.lastName = "Иванов", .firstName = "Иван", .middleName = "Иванович"};
    // Several payer kinds are set in one record, so a single file fixes their order in the output.
    // The kinds also differ in what is missing: one has a name record with no fields set, another
    // has no name record at all.
    PayerInformationXml everyKind{
        .organizationInfoXml = OrganizationInfoXml{.organizationName = "ООО \"Ромашка & Co\"", .inn = "7701234567", .kpp = "770101001"},
        .headKfhInfoXml = HeadKfhInfoXml{.fioXml = fio, .inn = "770100000001", .snils = "112-233-445 95", .ogrnip = "304770000000001"},
        .individualEntrepreneurInfoXml = IndividualEntrepreneurInfoXml{.fioXml = FioXml{}, .inn = "770100000002"},
        .ausnIndividualEntrepreneurInfoXml = AusnIndividualEntrepreneurInfoXml{.fioXml = std::nullopt, .inn = "", .snils = "112-233-445 95"},
        .phisicalPersonInfoXml = PhisicalPersonInfoXml{
            .fioXml = fio,
            .identityDocumentInformationXml = IdentityDocumentInformationXml{.issueDateDocument = common::time::makeDate(2024, 3, 5),
                                                                            .codeAuthorityIssuedDocument = "770-001",
                                                                            .nameAuthorityIssuedDocument = "ОВД \"Тверской\"",
                                                                            .seriesNumberDocument = "45 01 123456",
                                                                            .typeDocument = "21"},
            .inn = "770100000003",
            .snils = "112-233-445 95"},
        .regNum = "087-001-123456",
        .fid = "1"};
    // The description has a line feed, quotes, an ampersand and angle brackets, so it covers both
    // line breaks and escaping in text. The same reason is listed twice below, and both copies
    // must be written.
    const RejectionReasonXml reason{.codeReason = "1", .descriptionReason = "Строка 1\nстрока \"2\" & <3>", .snils = "112-233-445 95",
                                    .lastName = "Иванов"};
    return {.requestId = "req-1",
            .infoType = "РЕЗПРИЕМ",
            .receptionResultXmlList = std::vector<ReceptionResultXml>{
                {.payerInformationXml = everyKind,
                 .receptionResultInformationXml = ReceptionResultInformationXml{
                     .resultReception = "2", .reportPeriod = "21", .reportYear = "2026", .calculationId = "c-1",
                     .rejectionReasonXmlList = std::vector{reason, reason}}},
                {.payerInformationXml = PayerInformationXml{.regNum = "087-001-000001"},
                 .receptionResultInformationXml = ReceptionResultInformationXml{
                     .rejectionReasonXmlList = std::vector<RejectionReasonXml>{}}},
                {}}};
}

// Written as the protocol writer writes: fragment mode, UTF-8, indented.
template <class Root>
std::string written(const Root& root) {
    // The marshaller is chosen by the static type of the root, so a new document type needs no
    // change here. With the settings below the text starts and ends with a line feed, and the
    // tests further down count on both.
    auto m = xml::XmlBindingConfiguration("http://efs1.invalid").getMarshaller<Root>();
    m.setFragment(true);
    m.setEncoding("UTF-8");
    m.setFormattedOutput(true);
    std::string out;
    m.marshal(root, out);
    return out;
}

// A document to write and the fixture it must equal. The file name is relative to the "upp"
// fixture directory.
struct GoldenCase {
    const char* name;
    const char* file;
    // A function and not a finished string, so the document is built inside the running test and
    // not during static initialization, where an exception would end the whole program.
    std::function<std::string()> bytes;
};

// The first field becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
const GoldenCase kGolden[] = {
    {"Notice", "notice.xml", [] { return written(notice<dto::UppForm>(dto::uuonpu::UppoXml{.edKdl = protocol<dto::UppForm>()})); }},
    {"NoticeAf2", "notice-af2.xml",
     [] { return written(notice<dto::UppAf2Form>(dto::uuonPuAf2::UppoXml{.edzmt = protocol<dto::UppAf2Form>()})); }},
    {"ReceptionResult", "reception-result.xml", [] { return written(message()); }},
};

class NoticeAndReceptionGolden : public testing::TestWithParam<GoldenCase> {};
// printed as its name: the default printer dumps the bytes of the case
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

// Compares byte for byte, so a change in indentation or in a line end fails as well. After an
// intended change of the format, run once with MIRT_WRITE_GOLDEN set and read the difference in
// the fixtures: in such a run the test compares the text with what it has just written.
TEST_P(NoticeAndReceptionGolden, MatchesGoldenBytes) {
    const std::string bytes = GetParam().bytes();
    const std::string path = std::string(MIRT_TEST_FIXTURES) + "/upp/" + GetParam().file;
    // Being set is enough, whatever the value. The stream is a temporary, so the file is flushed
    // and closed at the end of this statement, before slurp() reads it. Binary mode keeps line
    // feeds from being translated on Windows.
    if (std::getenv("MIRT_WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, mirt::testing::slurp(path)) << path;
}

// Gives names such as Documents/NoticeAndReceptionGolden.MatchesGoldenBytes/Notice, which a test
// filter can pick, in place of a running index.
INSTANTIATE_TEST_SUITE_P(Documents, NoticeAndReceptionGolden, testing::ValuesIn(kGolden),
                         [](const auto& info) { return std::string(info.param.name); });

// Writes the same protocol object alone and inside a notice, then turns the first text into the
// form it must have in the second.
TEST(NoticeWriter, EmbeddedProtocolIsTheProtocolDocumentIndentedWithoutDeclarations) {
    const auto root = protocol<dto::UppForm>();
    std::string alone = written(*root);
    // Removes both the default declaration and the prefixed ones, such as xmlns:ns3="...". Inside
    // the notice the embedded element does not repeat them.
    alone = std::regex_replace(alone, std::regex(" xmlns(:[^=]+)?=\"[^\"]*\""), "");
    std::string indented;
    // The bound is written as i + 1 < size because size - 1 would wrap around for an empty string.
    for (std::size_t i = 1; i + 1 < alone.size(); ++i) {  // drop the leading and the final line feed
        // Twelve spaces are three levels of four: the notice root, its body and the "УППО"
        // element. Starting at index 1 lets the dropped leading line feed still cause the indent
        // of the first line.
        if (alone[i - 1] == '\n') indented.append(12, ' ');
        indented += alone[i];
    }
    // The line feeds on both sides force a match of whole lines, so a deeper indent or trailing
    // text on the last line is not accepted.
    EXPECT_NE(written(notice<dto::UppForm>(dto::uuonpu::UppoXml{.edKdl = root})).find("\n" + indented + "\n"), std::string::npos);
    // absent parts write nothing; an embedded-protocol record without a root an empty "УППО"
    EXPECT_NE(written(dto::EdKdlUuonPuXml{.uuonPuXml = dto::uuonpu::UuonPuXml{.uppo = dto::uuonpu::UppoXml{}}})
                  .find(">\n    <ns3:УУОН-ПУ>\n        <ns3:УППО/>\n    </ns3:УУОН-ПУ>\n</ns3:ЭДКДЛ>\n"),
              std::string::npos);
}

// A small document and a fragment its text must contain. The fragments begin and end with a line
// feed, so they fix the indentation and the absence of neighbours on the same line.
struct WriteEdge {
    const char* name;
    std::function<std::string()> bytes;
    const char* contains;
};

// The cases set empty against absent. An empty telephone list writes its wrapper element and an
// absent one leaves it out, while for rejection reasons the two give the same output.
const WriteEdge kWriteEdges[] = {
    {"InsurerWithAddressOfNoTextHoldsAnEmptyAddress",
     [] { return written(dto::EdKdlUuonPuXml{.uuonPuXml = dto::uuonpu::UuonPuXml{
                             .insurer = dto::uuonpu::InsurerXml{.insurerAddress = dto::uuonpu::InsurerAddressXml{}}}}); },
     "\n        <ns3:Страхователь>\n            <ВС:Адрес/>\n        </ns3:Страхователь>\n"},
    {"EmptyTelephoneListWritesAnEmptyWrapper",
     [] { return written(dto::EdZmtUuonPuXml{.uuonPuXml = dto::uuonPuAf2::UuonPuXml{
                             .territorialOrganKdl = dto::uuonPuAf2::TerritorialOrganKdlXml{.telephones = Phones{}}}}); },
     "\n        <ТерриториальныйОрганЗМТ>\n            <ФС2:Телефоны/>\n        </ТерриториальныйОрганЗМТ>\n"},
    {"AbsentTelephoneListWritesNoWrapper",
     [] { return written(dto::EdZmtUuonPuXml{.uuonPuXml = dto::uuonPuAf2::UuonPuXml{
                             .territorialOrganKdl = dto::uuonPuAf2::TerritorialOrganKdlXml{}}}); },
     "\n        <ТерриториальныйОрганЗМТ/>\n"},
    {"EmptyAndAbsentReasonListsWriteTheSame",
     [] {
         using namespace dto::rps;
         // Both variants go into one message, so the expected fragment is the same element twice
         // in a row.
         const ReceptionResultInformationXml empty{.rejectionReasonXmlList = std::vector<RejectionReasonXml>{}};
         return written(RezprmuchRequestXml{.receptionResultXmlList = std::vector<ReceptionResultXml>{
                            {.receptionResultInformationXml = empty}, {.receptionResultInformationXml = ReceptionResultInformationXml{}}}});
     },
     "\n    <РезПриемСвед>\n        <СвРезПрием/>\n    </РезПриемСвед>\n    <РезПриемСвед>\n        <СвРезПрием/>\n    </РезПриемСвед>\n"},
    {"MessageWithoutResultsIsTheRootAlone",
     [] { return written(dto::rps::RezprmuchRequestXml{.infoType = "", .receptionResultXmlList = std::vector<dto::rps::ReceptionResultXml>{}}); },
     "\n<rezprmuchRequest xmlns=\"urn://x-artefacts-fns-rezprmuch/root/114-29/4.0.6\" ТипИнф=\"\"/>\n"},
};

class NoticeAndReceptionWriteEdges : public testing::TestWithParam<WriteEdge> {};
// printed as its name: the default printer dumps the bytes of the case
void PrintTo(const WriteEdge& c, std::ostream* os) { *os << c.name; }

// A failure prints the whole document, since the missing fragment alone would not show what was
// written in its place.
TEST_P(NoticeAndReceptionWriteEdges, Writes) {
    const std::string bytes = GetParam().bytes();
    EXPECT_NE(bytes.find(GetParam().contains), std::string::npos) << bytes;
}

INSTANTIATE_TEST_SUITE_P(Cases, NoticeAndReceptionWriteEdges, testing::ValuesIn(kWriteEdges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
