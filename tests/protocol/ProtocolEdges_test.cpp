/*
 * Pins the edge behaviour of protocol generation, from single mapping rules up to whole generated
 * documents. The marshalling tests build record trees by hand and compare exact text, the mapper
 * tests turn engine results into records, and the assembly tests run generateUpp through a
 * ProtocolStack over a FakeCatalogue. Much of it turns on the difference between an absent value
 * and an empty one, which some steps keep and others drop. Tests that call generateUpp build their
 * own header, which matters because the call writes into it.
 */
#include "protocol/ProtocolTestKit.h"

#include "protocol/ProtocolDataPreparer.h"
#include "protocol/UppProcessUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace upp::test;

// The constructor argument becomes the front of the namespace URIs in the output, as the
// empty-root test shows, so here it just has to be short and fixed.
std::string marshal(const mirt::protocol::records::EdKdlUppXml& d) {
    std::string out;
    mirt::protocol::ProtocolMarshaller("http://h").marshal(d, out);
    return out;
}

// Writes one check block inside an otherwise absent document and returns the block's lines.
std::string blockXml(const mirt::protocol::records::upp::BlockValidationXml& block) {
    mirt::protocol::records::EdKdlUppXml d;
    d.uppXml = mirt::protocol::records::upp::UppXml{};
    d.uppXml->validationModule = mirt::protocol::records::upp::ValidationModuleXml{};
    d.uppXml->validationModule->validationFileXml = mirt::protocol::records::upp::ValidationFileXml{
        .fileXml = mirt::protocol::records::upp::FileXml{
            .fileName = std::nullopt,
            .resultXml = mirt::protocol::records::upp::ResultXml{.blockValidationXmlList = std::vector{block}}}};
    const std::string all = marshal(d);
    // Taking the first opening tag works because the document holds a single block. The end marker
    // includes the line break and indentation before the closing result tag, so the slice stops
    // right after the block. Expected strings therefore have no indentation on their first line
    // but keep the full document indentation on later ones.
    const auto begin = all.find("<УПП:БлокПроверок");
    const auto end = all.find("\n                    </УПП:Результат>");
    return all.substr(begin, end - begin);
}

// Keeps code and result fixed so that the error list is the one thing that varies. With
// std::nullopt the marshaller writes no Ошибки element, and with an empty vector it writes an
// empty one.
mirt::protocol::records::upp::ValidationResultXml check(
    std::optional<std::vector<mirt::protocol::records::upp::ValidationErrorXml>> errors) {
    return {.validationCode = "К",
            .description = std::nullopt,
            .resultCode = "00",
            .validationErrorXmlList = std::move(errors)};
}

struct MarshalCase {
    const char* name;
    mirt::protocol::records::upp::BlockValidationXml block;
    const char* expected;
};

class ProtocolMarshallerEdges : public testing::TestWithParam<MarshalCase> {};
// printed as its name: the default printer dumps the bytes of the case
void PrintTo(const MarshalCase& c, std::ostream* os) { *os << c.name; }

TEST_P(ProtocolMarshallerEdges, WritesBlock) { EXPECT_EQ(blockXml(GetParam().block), GetParam().expected); }

// The last case carries the escaping rules. In an attribute both CR and LF become character
// references, because an XML parser turns raw ones into spaces. In element text CR is escaped,
// since a parser would drop it before LF, while LF stays raw. Line number 4294967296 is 2 to the
// power 32, so the field must not be narrowed to 32 bits. An empty path is written as an opening
// and closing pair, while an error with no fields becomes one self-closing tag.
const MarshalCase kMarshalCases[] = {
    {"AbsentCheckListGivesEmptyTag",
     {.name = "Б", .validationResultXmlList = std::nullopt},
     "<УПП:БлокПроверок Название=\"Б\"/>"},
    {"EmptyCheckListGivesEmptyTag",
     {.name = "Б", .validationResultXmlList = std::vector<mirt::protocol::records::upp::ValidationResultXml>{}},
     "<УПП:БлокПроверок Название=\"Б\"/>"},
    {"AbsentNameNoAttribute", {.name = std::nullopt, .validationResultXmlList = std::nullopt}, "<УПП:БлокПроверок/>"},
    {"AbsentErrorListNoWrapper",
     {.name = "Б", .validationResultXmlList = std::vector{check(std::nullopt)}},
     "<УПП:БлокПроверок Название=\"Б\">\n"
     "                            <УПП:Проверка ID=\"К\">\n"
     "                                <УПП:КодРезультата>00</УПП:КодРезультата>\n"
     "                            </УПП:Проверка>\n"
     "                        </УПП:БлокПроверок>"},
    {"EmptyErrorListEmptyWrapper",
     {.name = "Б",
      .validationResultXmlList = std::vector{check(std::vector<mirt::protocol::records::upp::ValidationErrorXml>{})}},
     "<УПП:БлокПроверок Название=\"Б\">\n"
     "                            <УПП:Проверка ID=\"К\">\n"
     "                                <УПП:КодРезультата>00</УПП:КодРезультата>\n"
     "                                <УПП:Ошибки/>\n"
     "                            </УПП:Проверка>\n"
     "                        </УПП:БлокПроверок>"},
    {"ErrorWithAllFieldsAbsentAndObjectWithoutName",
     {.name = "a\"b&c<d>\r\ne",
      .validationResultXmlList = std::vector{check(std::vector<mirt::protocol::records::upp::ValidationErrorXml>{
          {},
          {.lineNumber = 4294967296,
           .path = "",
           .expectedValue = "x\r\ny",
           .objectXml = mirt::protocol::records::upp::ObjectXml{.objectName = std::nullopt, .objectValue = "v"}}})}},
     "<УПП:БлокПроверок Название=\"a&quot;b&amp;c&lt;d&gt;&#13;&#10;e\">\n"
     "                            <УПП:Проверка ID=\"К\">\n"
     "                                <УПП:КодРезультата>00</УПП:КодРезультата>\n"
     "                                <УПП:Ошибки>\n"
     "                                    <УПП:Ошибка/>\n"
     "                                    <УПП:Ошибка>\n"
     "                                        <УПП:Строка>4294967296</УПП:Строка>\n"
     "                                        <УПП:ПутьДоЭлемента></УПП:ПутьДоЭлемента>\n"
     "                                        <УПП:ОжидаемоеЗначение>x&#13;\ny</УПП:ОжидаемоеЗначение>\n"
     "                                        <УПП:Объект>\n"
     "                                            <УПП:Значение>v</УПП:Значение>\n"
     "                                        </УПП:Объект>\n"
     "                                    </УПП:Ошибка>\n"
     "                                </УПП:Ошибки>\n"
     "                            </УПП:Проверка>\n"
     "                        </УПП:БлокПроверок>"},
};

// The case name becomes part of the test name, so GoogleTest needs it to be unique and made of
// ASCII letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ProtocolMarshallerEdges, testing::ValuesIn(kMarshalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each root form has its own set of namespace declarations, written even when the root has no
// content. The order of the declarations and the line breaks before and after the root are part of
// the expected text, so reordering them fails here although the XML would mean the same.
TEST(ProtocolMarshaller, EmptyRootsCarryEveryDeclarationOfTheirForm) {
    std::string normal;
    std::string af2;
    mirt::protocol::ProtocolMarshaller m("http://h");
    m.marshal(mirt::protocol::records::EdKdlUppXml{}, normal);
    m.marshal(mirt::protocol::records::EdZmtUppXml{}, af2);
    EXPECT_EQ(normal,
              "\n<ЭДКДЛ xmlns:УТ=\"http://h/УТ/2023-01-10\" xmlns:ns3=\"http://h/ВС/УУОН-ПУ/2023-01-10\" "
              "xmlns:УПП=\"http://h/УПП/типы/2023-01-10\" xmlns=\"http://h/УПП/2023-01-10\" "
              "xmlns:ВС=\"http://h/ВС/типы/2023-01-10\" xmlns:АФ=\"http://h/АФ/2023-01-10\"/>\n");
    EXPECT_EQ(af2,
              "\n<ЭДЗМТ xmlns=\"http://h/АФ/УПП/Общий/2016-03-15/2016-03-15\" xmlns:АФ=\"http://h/АФ\" "
              "xmlns:УТ=\"http://h/унифицированныеТипы/2014-01-01\" xmlns:УПП=\"http://h/АФ/УПП/типы\"/>\n");
}

// The name is reached through nested optional records under validationDocument. The test breaks
// that chain first at uppXml and then at fileXml, and both gaps must throw std::logic_error
// instead of giving an empty name.
TEST(ProtocolRecords, FileNameOfTheCheckedDocumentOrFailure) {
    mirt::protocol::records::EdKdlUppXml d;
    EXPECT_THROW(d.getFileName(), std::logic_error);
    d.uppXml = mirt::protocol::records::upp::UppXml{
        .validationDocument = mirt::protocol::records::upp::ValidationDocumentXml{}, .validationModule = std::nullopt};
    EXPECT_THROW(d.getFileName(), std::logic_error);
    d.uppXml->validationDocument->fileXml =
        mirt::protocol::records::upp::FileXml{.fileName = "a.xml", .resultXml = std::nullopt};
    EXPECT_EQ(d.getFileName(), "a.xml");
}

// --- mapper values

struct VerdictCase {
    std::int32_t maxResultCode;
    const char* verdict;
    std::int32_t status;
};

// Verdict texts belong to exact codes, while a status also exists for codes between and beyond
// them: 25 has an empty verdict but status 2, and -10 has an empty verdict but status 1. The
// status does not rise steadily with the code, since 50 gives 0 and 60 gives 3. Both mappers must
// agree on the text.
TEST(XmlMapper, VerdictAndStatusByHighestResultCode) {
    const VerdictCase cases[] = {{0, "Документ принят", 1},
                                 {10, "Документ принят с предупреждениями", 2},
                                 {20, "Документ принят с предупреждениями", 2},
                                 {25, "", 2},
                                 {30, "Документ принят частично", 3},
                                 {40, "Документ принят частично", 3},
                                 {50, "Документ не принят", 0},
                                 {60, "", 3},
                                 {-10, "", 1}};
    for (const auto& c : cases) {
        // Adds the code to any failure message, as the loop would otherwise not show which row
        // failed.
        SCOPED_TRACE(c.maxResultCode);
        mirt::protocol::ProtocolData data{.insurerData = mirt::protocol::InsurerData{}};
        EXPECT_EQ(mirt::protocol::XmlMapper().toServiceInformationXml({}, data, c.maxResultCode).validationResult,
                  c.verdict);
        EXPECT_EQ(mirt::protocol::XmlUppAf2Mapper().toServiceInformationXml({}, data, c.maxResultCode).validationResult,
                  c.verdict);
        EXPECT_EQ(mirt::protocol::UppProcessService::statusFor(c.maxResultCode), c.status);
    }
}

TEST(XmlMapper, ResultCodeTextAndErrorObjects) {
    // A name without a value yields no object record, while a value without a name yields one
    // whose name is absent. The two errors keep their order in the mapped list, so index 0 is the
    // name and index 1 the value.
    mirt::engine::results::ValidationErrorDto nameOnly;
    nameOnly.objectName = "n";
    mirt::engine::results::ValidationErrorDto valueOnly;
    valueOnly.objectValue = "v";
    mirt::engine::results::ValidationResultDto r;
    r.validationCode = "К";
    // Result codes are written with two digits, so 0 becomes "00" and 30 stays "30".
    r.resultCode = 0;
    r.validationErrors = std::vector{nameOnly, valueOnly};
    const auto x = mirt::protocol::XmlMapper().toXml(r);
    EXPECT_EQ(x.resultCode, "00");
    // This has to be an ASSERT, because the next lines dereference the optional list.
    ASSERT_TRUE(x.validationErrorXmlList);
    EXPECT_FALSE((*x.validationErrorXmlList)[0].objectXml);
    EXPECT_EQ((*x.validationErrorXmlList)[1].objectXml,
              (mirt::protocol::records::upp::ObjectXml{.objectName = std::nullopt, .objectValue = "v"}));

    r.resultCode = 30;
    // The mapper turns an empty list into an absent one, so a check mapped this way never reaches
    // the marshaller with the empty list that would write an empty wrapper.
    r.validationErrors = std::vector<mirt::engine::results::ValidationErrorDto>{};
    EXPECT_EQ(mirt::protocol::XmlMapper().toXml(r).resultCode, "30");
    EXPECT_FALSE(mirt::protocol::XmlMapper().toXml(r).validationErrorXmlList) << "an empty error list writes no Ошибки";

    // A check without a result code cannot be written, so the mapper throws instead of choosing a
    // default.
    r.resultCode.reset();
    EXPECT_THROW(mirt::protocol::XmlMapper().toXml(r), std::invalid_argument);
}

// With no INN or KPP in the insurer data, the mapper still creates the tax number record and
// leaves its fields absent. The organization is asserted first because the next line dereferences
// it.
TEST(XmlUppAf2Mapper, TaxNumberAlwaysPresent) {
    mirt::protocol::ProtocolData data{.insurerData = mirt::protocol::InsurerData{}};
    const auto s = mirt::protocol::XmlUppAf2Mapper().toServiceInformationXml({}, data, 0);
    ASSERT_TRUE(s.organization);
    EXPECT_EQ(s.organization->taxNumber, mirt::protocol::records::uppAf2::TaxNumberXml{});
}

// --- registration numbers: the protocol's rule and the assembly's rule

struct RegNumCase {
    const char* name;
    std::optional<std::string> input;
    std::optional<std::string> protocol;  // XmlMapper
    std::optional<std::string> convert;   // UppProcessUtils::convertRegNum
};

// Digits are laid into a 3-3-6 mask: 087001123456 becomes 087-001-123456. Eleven digits leave one
// trailing space, thirteen lose the last digit, and 08700 fills the first group and two places of
// the second, the rest being spaces. Ten digits are left unmasked, as are absent, empty and blank
// input. The padding spaces are part of the result, so trimming them would break these rows.
const RegNumCase kRegNums[] = {
    {"Absent", std::nullopt, std::nullopt, std::nullopt},
    {"Empty", "", "", ""},
    {"Blank", "   ", "   ", "   "},
    {"TenDigits", "0870011234", "0870011234", "0870011234"},
    {"Hyphenated", "087-001-123456", "087-001-123456", "087-001-123456"},
    {"TwelveDigits", "087001123456", "087-001-123456", "087-001-123456"},
    {"ElevenDigitsPadded", "08700112345", "087-001-12345 ", "087-001-12345 "},
    {"ThirteenDigitsCut", "0870011234567", "087-001-123456", "087-001-123456"},
    {"FiveDigitsPadded", "08700", "087-00 -      ", "087-00 -      "},
    // not maskable: kept as is instead of failing the protocol
    {"TenLettersKept", "АБВГДЕЖЗИК", "АБВГДЕЖЗИК", "АБВГДЕЖЗИК"},
    {"TenAsciiLettersKept", "abcdefghij", "abcdefghij", "abcdefghij"},
    {"SpaceSeparatedKept", "087 001 123456", "087 001 123456", "087 001 123456"},
    {"ShortLastGroupKept", "087-001-12345", "087-001-12345", "087-001-12345"},
    {"LetterInsideKept", "08700112345X", "08700112345X", "08700112345X"},
};

class RegNumTest : public testing::TestWithParam<RegNumCase> {};
// printed as its name: the default printer dumps the bytes of the case
void PrintTo(const RegNumCase& c, std::ostream* os) { *os << c.name; }

TEST_P(RegNumTest, Normalised) {
    // The two functions have separate expected columns so that either rule can change alone,
    // though each row here expects the same answer from both.
    EXPECT_EQ(mirt::protocol::protocolRegNum(GetParam().input), GetParam().protocol);
    EXPECT_EQ(mirt::protocol::UppProcessUtils::convertRegNum(GetParam().input), GetParam().convert);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegNumTest, testing::ValuesIn(kRegNums),
                         [](const auto& info) { return std::string(info.param.name); });

// --- assembly

mirt::engine::results::ValidationResultDto result(std::optional<std::int32_t> code, std::optional<std::size_t> errors) {
    mirt::engine::results::ValidationResultDto r;
    r.validationCode = "К";
    r.resultCode = code;
    // An absent count leaves the list absent, while 0 creates an empty list. The highest-code test
    // needs both forms.
    if (errors) r.validationErrors = std::vector<mirt::engine::results::ValidationErrorDto>(*errors);
    return r;
}

// A check counts when it has at least one error, so two checks with code 50 but an empty or absent
// list still give 0. The maximum runs across groups: 10 in one and 40 in another give 40. No
// groups at all give 0, and a group without results or a check without a code is passed over.
TEST(UppProcessService, HighestResultCodeCountsOnlyChecksWithErrors) {
    auto group = [](std::vector<mirt::engine::results::ValidationResultDto> results) {
        mirt::engine::results::ValidationGroupDto g;
        g.validationResults = std::move(results);
        return g;
    };
    using S = mirt::protocol::UppProcessService;
    EXPECT_EQ(S::getMaxResultCode({}), 0);
    EXPECT_EQ(S::getMaxResultCode({group({result(50, 0), result(50, std::nullopt)})}), 0);
    EXPECT_EQ(S::getMaxResultCode(
                  {group({result(10, 1)}), group({result(40, 2)}), mirt::engine::results::ValidationGroupDto{}}),
              40);
    EXPECT_EQ(S::getMaxResultCode({group({result(std::nullopt, 1), result(20, 1)})}), 20);
}

// The status field is read on the result-code scale. The values 0 to 3, which are also what
// statusFor returns in the table above, give WITHOUT_CREATED, while 50 gives CREATED. A header
// without a status yields no notification status.
TEST(UppProcessUtils, NotificationStatusReadsStatusAsResultCode) {
    mirt::engine::results::UppDto h;
    EXPECT_FALSE(mirt::protocol::UppProcessUtils::getUppNotificationStatus(h));
    for (int status : {0, 1, 2, 3}) {
        h.status = status;
        EXPECT_EQ(mirt::protocol::UppProcessUtils::getUppNotificationStatus(h),
                  mirt::values::UppNotificationStatus::WITHOUT_CREATED);
    }
    h.status = 50;
    EXPECT_EQ(mirt::protocol::UppProcessUtils::getUppNotificationStatus(h),
              mirt::values::UppNotificationStatus::CREATED);
}

TEST(UppProcessService, PersonCountWrittenIntoHeaderAndProtocol) {
    FakeCatalogue catalogue;
    ProtocolStack stack(catalogue);
    auto header = sampleHeader();
    // Starts from a value other than the count passed below, so the test fails if generateUpp
    // leaves the header untouched. It also shows that a count of 0 is written out and not treated
    // as missing.
    header.personsCount = 99;
    const auto bytes = stack.service.generateUpp(header, 0, std::nullopt, "a.xml");
    EXPECT_EQ(header.personsCount, 0);
    EXPECT_NE(bytes.find("<КоличествоЗЛ>0</КоличествоЗЛ>"), std::string::npos);
}

struct VariantCase {
    const char* name;
    // Three states are possible, and an absent flag chooses the same root as false.
    std::optional<bool> isAf2Format;
    bool afVgnMarshallerOnlyUse;
    const char* root;
};

class VariantTest : public testing::TestWithParam<VariantCase> {};
// printed as its name: the default printer dumps the bytes of the case
void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

// The ЭДЗМТ root appears when the header flag is true and the setting is false. Turning the
// setting on forces ЭДКДЛ even for a flagged header.
TEST_P(VariantTest, ChoosesRoot) {
    FakeCatalogue catalogue;
    ProtocolStack stack(catalogue, GetParam().afVgnMarshallerOnlyUse);
    auto header = sampleHeader();
    header.isAf2Format = GetParam().isAf2Format;
    const auto bytes = stack.service.generateUpp(header, 0, std::nullopt, "a.xml");
    // Compares just the start of the output: one leading line break plus the root's length. The
    // length is in bytes, which suits substr, because Cyrillic letters take two bytes each in
    // UTF-8.
    EXPECT_EQ(bytes.substr(0, 1 + std::string_view(GetParam().root).size()), std::string("\n") + GetParam().root);
}

const VariantCase kVariants[] = {
    {"Af2SettingFalse", true, false, "<ЭДЗМТ"},       {"Af2SettingTrue", true, true, "<ЭДКДЛ"},
    {"NotAf2SettingFalse", false, false, "<ЭДКДЛ"},   {"NotAf2SettingTrue", false, true, "<ЭДКДЛ"},
    {"Af2FlagAbsent", std::nullopt, false, "<ЭДКДЛ"},
};

INSTANTIATE_TEST_SUITE_P(Cases, VariantTest, testing::ValuesIn(kVariants),
                         [](const auto& info) { return std::string(info.param.name); });

// The check code and the error path must both fit. A path fits when something follows the
// Страхователь element, so a path ending there is refused, as is one with a line break after the
// slash. The last case has a fitting path but a code from another family, and fails on the code
// alone.
TEST(ProtocolDataPreparer, PolicyholderErrorByCodeAndPath) {
    // Wraps one error in one check in one group, the smallest input that reaches both the code and
    // the path.
    auto groups = [](const char* code, const char* path) {
        mirt::engine::results::ValidationErrorDto e;
        e.path = path;
        mirt::engine::results::ValidationResultDto r;
        r.validationCode = code;
        r.validationErrors = std::vector{e};
        mirt::engine::results::ValidationGroupDto g;
        g.validationResults = std::vector{r};
        return std::vector{g};
    };
    using P = mirt::protocol::ProtocolDataPreparer;
    EXPECT_TRUE(P::isPolicyholderError(groups("ВС.Б-СТРАХОВАТЕЛЬ.1.1", "/ЭДКДЛ/Страхователь/ИНН"), "ЕФС-1"));
    EXPECT_FALSE(P::isPolicyholderError(groups("ВС.Б-СТРАХОВАТЕЛЬ.1.1", "/ЭДКДЛ/Страхователь"), "ЕФС-1"));
    EXPECT_FALSE(P::isPolicyholderError(groups("ВС.Б-СТРАХОВАТЕЛЬ.1.1", "/ЭДКДЛ/Страхователь/\nИНН"), "ЕФС-1"));
    EXPECT_TRUE(P::isPolicyholderError(groups("ВСЗЛ.Б-СЗВ-М.1.1", "/x/ОДВ-1/Страхователь/ИНН"), "СЗВ-СТАЖ"));
    EXPECT_FALSE(P::isPolicyholderError(groups("ВСЗЛ.Б-СЗВ-М.1.1", "/x/Работодатель/ИНН"), "СЗВ-СТАЖ"));
    EXPECT_FALSE(P::isPolicyholderError(groups("ВС.ЕФС-1.1.2", "/x/Страхователь/ИНН"), "ЕФС-1"));
}

TEST(ProtocolDataPreparerImpl, EmployerFromResponseWithNormalisedNumber) {
    mirt::engine::results::ValidationDocumentResponseDto response;
    response.id = 7;
    response.insurerRegNum = "087001123456";
    response.insurerShortName = "Ромашка";
    response.insurerOrganizationFullName = "ООО Ромашка";
    response.insurerInn = "7701234567";
    response.personCount = 3;
    mirt::protocol::DocumentInfo info;
    // The pointer is passed to the preparer along with the response, and both hold the same
    // unmasked number. The expected insurer data has it in masked form, and the KPP and address,
    // set in neither, stay absent.
    info.employerRegNumber = "087001123456";
    const auto data = mirt::protocol::ProtocolDataPreparerImpl().generateDataForCreatingProtocol(&info, response, {});
    EXPECT_EQ(data.validationDocumentId, 7);
    EXPECT_EQ(data.personCount, 3);
    EXPECT_EQ(data.insurerData, (mirt::protocol::InsurerData{.insurerRegNum = "087-001-123456",
                                                             .insurerShortName = "Ромашка",
                                                             .insurerFullName = "ООО Ромашка",
                                                             .insurerInn = "7701234567",
                                                             .insurerKpp = std::nullopt,
                                                             .insurerAddress = std::nullopt}));
}

}  // namespace
