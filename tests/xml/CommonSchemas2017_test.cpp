// The common schemas of the "ЭДЗМТ" formats (unified types 2017-08-21 and the 2022-07-14 file they
// import, with the schemas built on them): each compiles with its imports, their facets decide as
// the schema files state them, and the generated records bind their fragments.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/ResourceAccessXmlValidationService.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XmlDocumentValidationException.h"
#include "xml/Binder.h"
#include "xml/TextForm.h"
#include "resources/EmbeddedResources.h"
#include "formats/FormatTable.h"
#include "xsdgen/common/af/_2017_08_21.h"
#include "xsdgen/common/af/_2018_12_07.h"
#include "xsdgen/common/edo/_2019_09_27.h"
#include "xsdgen/common/rv/_2017_12_27.h"
#include "xsdgen/common/ut/_2017_08_21.h"
#include "xsdgen/common/vs/_2017_10_23.h"
#include "xsdgen/common/ut/_2022_07_14.h"

namespace {

using mirt::app::ResourceAccessXmlValidationService;
namespace af17 = common::af::_2017_08_21;
namespace af18 = common::af::_2018_12_07;
namespace edo19 = common::edo::_2019_09_27;
namespace rv17 = common::rv::_2017_12_27;
namespace ut17 = common::ut::_2017_08_21;
namespace vs17 = common::vs::_2017_10_23;
namespace ut22 = common::ut::_2022_07_14;

// These URIs go into the test fragments as xmlns values and have to equal the schemas' namespaces
// character for character, Cyrillic letters included. An element whose namespace differs is
// another element: validation rejects it and binding leaves the field unset.
const std::string kUt17 = "http://efs1.invalid/УТ/2017-08-21";
const std::string kUt22 = "http://efs1.invalid/УТ/2022-07-14";
const std::string kAf18 = "http://efs1.invalid/АФ/2018-12-07";
const std::string kVs17 = "http://efs1.invalid/ВС/типы/2017-10-23";
const std::string kEdo19 = "http://efs1.invalid/ВС/ЭДО/типы/2019-09-27";
const std::string kRv17 = "http://efs1.invalid/ВС/РВ/типы/2017-12-27";

// These are names of embedded resources, not paths on disk. The probe schema below is placed in
// the same tree so that its relative import leads to such a name.
constexpr std::string_view kUt17File = "schema/xsd/common/ut/UnifiedTypes_2017-08-21.xsd";
constexpr std::string_view kUt22File = "schema/xsd/common/ut/UnifiedTypes_2022-07-14.xsd";

// Compiling fails on any error or warning of the file or of a schema it imports.
TEST(CommonSchemas2017, EachCompilesWithItsImports) {
    // The order of the list carries no meaning here, because each file is compiled by itself.
    const std::string_view files[] = {kUt22File,
                                      kUt17File,
                                      "schema/xsd/common/af/TypeAF_2017-08-21.xsd",
                                      "schema/xsd/common/af/TypeAF_2018-12-07.xsd",
                                      "schema/xsd/common/vs/TypeVS_2017-10-23.xsd",
                                      "schema/xsd/common/edo/EdoTypes_2019-09-27.xsd",
                                      "schema/xsd/common/rv/TypeRV_2017-12-27.xsd"};
    // Xerces has to be initialised before a schema is compiled, so the call comes ahead of the
    // first createSchema.
    xml_test::ensureXerces();
    for (std::string_view file : files) {
        // One expectation runs for seven files, so the trace adds the file name to a failure
        // message.
        SCOPED_TRACE(std::string(file));
        // The list holds a single name, so whatever the file imports has to be found by the
        // compilation itself. A broken import location shows up here, whereas a list of all files
        // could hide it.
        const std::string_view list[] = {file};
        EXPECT_NO_THROW(ResourceAccessXmlValidationService::createSchema(list));
    }
}

// The common schemas of the two "ЭДЗМТ" schema sets, in set order, compile into one grammar.
TEST(CommonSchemas2017, CommonPartOfTheEdzmtSetsCompilesTogether) {
    xml_test::ensureXerces();
    using mirt::formats::DocumentFormat;
    // Each format row supplies its own list of schemas, so the test follows the format table
    // instead of repeating the file names.
    for (DocumentFormat format : {DocumentFormat::FORMAT_2022_09_22, DocumentFormat::FORMAT_2024_01_01_AF_2}) {
        const auto& row = mirt::formats::formatRow(format);
        SCOPED_TRACE(std::string(row.name));
        // The views are copied in the order of the row. That order is part of what is tested,
        // since createSchema receives the list as it stands.
        std::vector<std::string_view> common;
        for (std::string_view name : row.schemaResources)
            if (name.starts_with("schema/xsd/common/")) common.push_back(name);
        // The count guards the prefix filter. If the resource folder were renamed, the filter
        // would leave an empty or shorter list, and the compile check alone would no longer cover
        // the six common schemas.
        EXPECT_EQ(common.size(), 6u);
        EXPECT_NO_THROW(ResourceAccessXmlValidationService::createSchema(common));
    }
}

// One row of a facet table: a document, the schema that judges it and the expected verdict.
// Keeping the schema in the row lets a table validate a 2022 element through the 2017 file that
// imports its schema.
struct FacetCase {
    const char* name;
    std::string_view schema;
    // An owning string, because the documents are concatenated while the table is being built. The
    // name and the schema refer to literals, which outlive it.
    std::string document;
    bool valid;
};

// Makes the namespace the default one of the root, so children written without a prefix inherit
// it. For example element(kUt22, "День", "0") puts 0 inside a День element of the 2022 types. The
// content is inserted unescaped: tags in it become child elements, and a literal ampersand or
// less-than sign would have to be written as an entity.
std::string element(const std::string& ns, const std::string& name, const std::string& content) {
    return "<" + name + " xmlns=\"" + ns + "\">" + content + "</" + name + ">";
}

// The helper fixes the namespace of the element, not the schema used for validation. The 2017
// table relies on this when it checks an imported 2022 document against kUt17File.
std::string inUt22(const std::string& name, const std::string& content) { return element(kUt22, name, content); }
std::string inUt17(const std::string& name, const std::string& content) { return element(kUt17, name, content); }

// The children of a valid 2022 identity document, without the enclosing element, so that a case
// can append to them or nest them. Adding СрокДействия at the end is enough to make the document
// invalid, which one row of the 2022 table uses.
const std::string kPassport22 =
    "<Тип>ПАСПОРТ РОССИИ</Тип><Серия>4500</Серия><Номер>123456</Номер><ДатаВыдачи>2015-03-01</ДатаВыдачи>"
    "<КемВыдан>ОВД</КемВыдан>";
// A foreign address without its Latin form, and therefore invalid alone. The row with two address
// branches appends АдресЛатиницей first, so that the mixture of a Russian and a foreign branch is
// what gets rejected, not the incomplete foreign part.
const std::string kForeign =
    "<КодСтраны>276</КодСтраны><НазваниеСтраны>Германия</НазваниеСтраны>"
    "<АдресКириллицей>Берлин</АдресКириллицей>";

// Runs the half-open range from begin to end. A failed expectation is recorded and the loop goes
// on, so one run reports every wrong verdict. A schema that fails to compile throws outside the
// expectations and ends the test at that row.
void checkFacets(const FacetCase* begin, const FacetCase* end) {
    xml_test::ensureXerces();
    for (const FacetCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        const std::string_view list[] = {c->schema};
        // The schema is compiled anew for each row. This costs time, but rows may name different
        // schemas and no state of a service passes from one document to the next.
        const ResourceAccessXmlValidationService service(ResourceAccessXmlValidationService::createSchema(list));
        // A rejection counts only as XmlDocumentValidationException. An exception of another type
        // fails the row, so an unrelated error cannot pass for a facet that works. The EXPECT
        // macros are written to be used in an if and else without braces.
        if (c->valid)
            EXPECT_NO_THROW(service.validate(c->document));
        else
            EXPECT_THROW(service.validate(c->document), mirt::xml::XmlDocumentValidationException);
    }
}

// Limits are tested from both sides where possible: regional branch 050 passes and 051 fails, 086
// passes and 085 fails, a house number of 20 characters passes and one of 21 fails. When a facet
// changes, both rows of its pair need another look.
TEST(CommonSchemas2017, FacetsOfTheUnifiedTypes2022) {
    // The long values are filled with ASCII characters, so the byte count given to std::string
    // equals the number of characters that a length facet counts. A Cyrillic letter takes two
    // bytes in UTF-8, so the two numbers would differ.
    const FacetCase cases[] = {
        {"empty postal code", kUt22File, inUt22("Индекс", ""), true},
        {"empty phone number", kUt22File, inUt22("Телефон", ""), true},
        {"empty name", kUt22File, inUt22("Наименование", ""), false},
        {"insurance number with a space", kUt22File, inUt22("СНИЛС", "123-456-789 01"), true},
        {"insurance number with a hyphen", kUt22File, inUt22("СНИЛС", "123-456-789-01"), true},
        {"insurance number of bare digits", kUt22File, inUt22("СНИЛС", "12345678901"), false},
        {"registry number zero", kUt22File, inUt22("КодЕГРЮЛ", "0"), true},
        {"tax reason code of digits", kUt22File, inUt22("КПП", "123456789"), true},
        {"tax reason code with letters", kUt22File, inUt22("КПП", "1234AB789"), false},
        {"office code of three digits", kUt22File, inUt22("КодТОЗМТ", "087"), true},
        {"office code of two digits", kUt22File, inUt22("КодТОЗМТ", "87"), false},
        {"office code of seven digits", kUt22File, inUt22("КодТОЗМТ", "1234567"), false},
        {"regional branch 086", kUt22File, inUt22("КодРегионаЗМТ", "086"), true},
        {"regional branch 050", kUt22File, inUt22("КодРегионаЗМТ", "050"), true},
        {"regional branch 207", kUt22File, inUt22("КодРегионаЗМТ", "207"), true},
        {"regional branch 085", kUt22File, inUt22("КодРегионаЗМТ", "085"), false},
        {"regional branch 051", kUt22File, inUt22("КодРегионаЗМТ", "051"), false},
        {"regional branch 200", kUt22File, inUt22("КодРегионаЗМТ", "200"), false},
        {"sex as a letter", kUt22File, inUt22("Пол", "М"), true},
        {"sex as a code", kUt22File, inUt22("Пол", "1"), false},
        {"day 0", kUt22File, inUt22("День", "0"), false},
        {"day 32", kUt22File, inUt22("День", "32"), false},
        {"month 13", kUt22File, inUt22("Месяц", "13"), false},
        {"form of representation 4", kUt22File, inUt22("ФормаПредставительства", "4"), true},
        {"form of representation 5", kUt22File, inUt22("ФормаПредставительства", "5"), false},
        {"short name of 255 characters", kUt22File, inUt22("НаименованиеКраткое", std::string(255, 'x')), true},
        {"short name of 256 characters", kUt22File, inUt22("НаименованиеКраткое", std::string(256, 'x')), false},
        {"identity document", kUt22File, inUt22("УдостоверяющийДокумент", kPassport22), true},
        {"other identity document with its name", kUt22File,
         inUt22("УдостоверяющийДокумент",
                "<Тип>ПРОЧЕЕ</Тип><Наименование>Справка</Наименование><Номер>1</Номер>"
                "<ДатаВыдачи>2015-03-01</ДатаВыдачи><КемВыдан>ОВД</КемВыдан>"),
         true},
        {"identity document kind of a later version", kUt22File,
         inUt22("УдостоверяющийДокумент",
                "<Тип>21</Тип><Номер>1</Номер><ДатаВыдачи>2015-03-01</ДатаВыдачи>"
                "<КемВыдан>ОВД</КемВыдан>"),
         false},
        {"identity document with a validity date", kUt22File,
         inUt22("УдостоверяющийДокумент", kPassport22 + "<СрокДействия>2030-01-01</СрокДействия>"), false},
        {"foreign address without the Latin form", kUt22File, inUt22("АдресИностранный", kForeign), false},
        {"empty general address", kUt22File, inUt22("ЮрАдрес", ""), true},
        {"general address of two branches", kUt22File,
         inUt22("ЮрАдрес", "<Город><Название>Москва</Название></Город><Иностранный>" + kForeign +
                               "<АдресЛатиницей>Berlin</АдресЛатиницей></Иностранный>"),
         false},
        {"house number of 20 characters", kUt22File, inUt22("Адрес", "<Дом>" + std::string(20, '1') + "</Дом>"), true},
        {"house number of 21 characters", kUt22File, inUt22("Адрес", "<Дом>" + std::string(21, '1') + "</Дом>"), false},
        {"holding number of 11 characters", kUt22File,
         inUt22("Адрес", "<Владение>" + std::string(11, '1') + "</Владение>"), false},
        {"citizenships without a citizenship", kUt22File, inUt22("Гражданства", ""), false},
    };
    checkFacets(std::begin(cases), std::end(cases));
}

// Several element names also occur in the 2022 table with another verdict. КПП with the value
// 1234AB789 is rejected there and accepted here, so a row cannot be moved between the tables
// without checking its result again.
TEST(CommonSchemas2017, FacetsOfTheUnifiedTypes2017) {
    // The mandatory part of a 2017 identity document. The row that uses it adds СрокДействия and
    // КодПодразделения, and is accepted. The 2022 document type rejects the same СрокДействия.
    const std::string passport =
        "<Тип>ЗГПАСПОРТ</Тип><Номер>1</Номер><ДатаВыдачи>2015-03-01</ДатаВыдачи><КемВыдан>ОВД</КемВыдан>";
    // The two bank rows are identical except for the КПП, 7707AB001 against 770701001, so the
    // different verdicts come from that value alone. Together with the row for the global КПП,
    // which takes letters, they show that the element inside Банк is stricter than the global one
    // of the same name.
    const FacetCase cases[] = {
        {"entrepreneur number zero", kUt17File, inUt17("КодЕГРИП", "0"), true},
        {"entrepreneur number of 15 digits", kUt17File, inUt17("КодЕГРИП", std::string(15, '1')), true},
        {"entrepreneur number of 14 digits", kUt17File, inUt17("КодЕГРИП", std::string(14, '1')), false},
        {"entrepreneur number of two zeros", kUt17File, inUt17("КодЕГРИП", "00"), false},
        {"legal entity number of 13 digits", kUt17File, inUt17("КодЕГРЮЛ", std::string(13, '1')), true},
        {"legal entity number of 14 digits", kUt17File, inUt17("КодЕГРЮЛ", std::string(14, '1')), false},
        {"empty territory code", kUt17File, inUt17("ОКТМО", ""), true},
        {"territory code of 12 digits", kUt17File, inUt17("ОКАТО", std::string(12, '1')), false},
        {"global tax reason code with letters", kUt17File, inUt17("КПП", "1234AB789"), true},
        {"tax reason code with letters in the tax-number group", kUt17File,
         inUt17("БанковскиеРеквизиты", "<РСчет>" + std::string(20, '1') +
                                           "</РСчет><Банк><Наименование>Банк</Наименование>"
                                           "<Адрес/><КСчет>" +
                                           std::string(20, '2') +
                                           "</КСчет><БИК>044525225</БИК>"
                                           "<ИНН>7707083893</ИНН><КПП>7707AB001</КПП></Банк>"),
         false},
        {"tax reason code of digits in the tax-number group", kUt17File,
         inUt17("БанковскиеРеквизиты", "<РСчет>" + std::string(20, '1') +
                                           "</РСчет><Банк><Наименование>Банк</Наименование>"
                                           "<Адрес/><КСчет>" +
                                           std::string(20, '2') +
                                           "</КСчет><БИК>044525225</БИК>"
                                           "<ИНН>7707083893</ИНН><КПП>770701001</КПП></Банк>"),
         true},
        {"kind of representative 1", kUt17File, inUt17("ТипПредставителя", "1"), true},
        {"kind of representative with a leading zero", kUt17File, inUt17("ТипПредставителя", "02"), false},
        {"kind of representative after a space", kUt17File, inUt17("ТипПредставителя", " 1"), false},
        {"e-mail address", kUt17File, inUt17("АдресЭлПочты", "a@b.ru"), true},
        {"e-mail address without a full stop after the at sign", kUt17File, inUt17("АдресЭлПочты", "a.b@ru"), false},
        {"day with a plus sign", kUt17File, inUt17("День", "+1"), false},
        {"month 13", kUt17File, inUt17("Месяц", "13"), false},
        {"identity document of this version", kUt17File,
         inUt17("УдостоверяющийДокумент", passport + "<СрокДействия>2030-01-01</СрокДействия>"
                                                     "<КодПодразделения>770-001</КодПодразделения>"),
         true},
        {"identity document kind of 2022-07-14 only", kUt17File,
         inUt17("УдостоверяющийДокумент",
                "<Тип>ВРУДВБ</Тип><Номер>1</Номер><ДатаВыдачи>2015-03-01</ДатаВыдачи>"
                "<КемВыдан>ОВД</КемВыдан>"),
         false},
        {"identity document with a name", kUt17File,
         inUt17("УдостоверяющийДокумент",
                "<Тип>ПРОЧЕЕ</Тип><Наименование>Справка</Наименование><Номер>1</Номер>"
                "<ДатаВыдачи>2015-03-01</ДатаВыдачи><КемВыдан>ОВД</КемВыдан>"),
         false},
        {"place of birth kind with a leading zero", kUt17File, inUt17("МестоРождения", "<Тип>01</Тип>"), true},
        {"place of birth kind 3", kUt17File, inUt17("МестоРождения", "<Тип>3</Тип>"), false},
        {"citizenships without a citizenship", kUt17File, inUt17("Гражданства", ""), false},
        {"imported identity document through this file", kUt17File, inUt22("УдостоверяющийДокумент", kPassport22),
         true},
    };
    checkFacets(std::begin(cases), std::end(cases));
}

// The worked-time types have no global element: a probe schema beside the embedded ones declares one.
constexpr std::string_view kProbe = "schema/xsd/common/probe/WorkedTime.xsd";
// The relative schemaLocation is resolved against the name of the probe: from
// schema/xsd/common/probe, the path ../vs leads to schema/xsd/common/vs, where the embedded file
// lies. Moving the probe to another depth would break the import. The qualified form covers
// elements that the probe declares; those from the referenced group keep the namespace of the
// imported schema.
const std::string kProbeText =
    R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:ВС="http://efs1.invalid/ВС/типы/2017-10-23"
  targetNamespace="urn:probe" elementFormDefault="qualified">
  <xs:import namespace="http://efs1.invalid/ВС/типы/2017-10-23" schemaLocation="../vs/TypeVS_2017-10-23.xsd"/>
  <xs:element name="ВЛ"><xs:complexType><xs:sequence><xs:group ref="ВС:ГрВыработка"/></xs:sequence></xs:complexType></xs:element>
</xs:schema>)";

// The schema is compiled once and one service validates all rows, unlike in checkFacets, because
// every document here is judged by the same probe.
TEST(CommonSchemas2017, FacetsOfTheWorkedTime2017) {
    xml_test::ensureXerces();
    const std::string_view list[] = {kProbe};
    // The second argument replaces the lookup of schema texts by name. It has to answer for the
    // probe as well as for the files the probe leads to, since both are requested through it.
    const ResourceAccessXmlValidationService service(ResourceAccessXmlValidationService::createSchema(
        list, [](std::string_view name) -> std::optional<std::string_view> {
            // Returns a view and not a copy. This holds because kProbeText has namespace scope and
            // outlives the compilation; a string local to the lambda would be destroyed on return.
            if (name == kProbe) return std::string_view(kProbeText);
            // Other names go to the embedded resources, which is how the imported TypeVS file and
            // its own imports are found.
            return mirt::resources::find(name);
        }));
    // The inner element sets a new default namespace, because the group's elements belong to kVs17
    // while ВЛ belongs to urn:probe. Without the second xmlns the child would inherit urn:probe
    // and be rejected, as the last row of the table shows.
    auto inHours = [](const std::string& content) {
        return "<ВЛ xmlns=\"urn:probe\"><ВыработкаВчасах xmlns=\"" + kVs17 + "\">" + content +
               "</ВыработкаВчасах></ВЛ>";
    };
    // The calendar variant needs the same switch of namespace. ВсеМесяцы and ВсеДни then inherit
    // kVs17 from their parent.
    auto inMonths = [](const std::string& content) {
        return "<ВЛ xmlns=\"urn:probe\"><ВыработкаКалендарная xmlns=\"" + kVs17 + "\">" + content +
               "</ВыработкаКалендарная></ВЛ>";
    };
    // The rows show the group as an optional choice: neither kind is valid, either one is valid,
    // both together are not. Hours have no narrow range, as -100000 passes, while 59 minutes pass
    // and 60 do not. The integer type of XML Schema admits a plus sign, so the rejection of +5
    // shows that a further facet is at work. A leading zero is accepted, as in 012 for twelve
    // months.
    const struct {
        const char* name;
        std::string document;
        bool valid;
    } cases[] = {
        {"neither kind", "<ВЛ xmlns=\"urn:probe\"/>", true},
        {"hours without children", inHours(""), true},
        {"large and negative hours", inHours("<Часы>-100000</Часы><Минуты>59</Минуты>"), true},
        {"60 minutes", inHours("<Минуты>60</Минуты>"), false},
        {"minutes with a plus sign", inHours("<Минуты>+5</Минуты>"), false},
        {"12 months and 30 days", inMonths("<ВсеМесяцы>012</ВсеМесяцы><ВсеДни>30</ВсеДни>"), true},
        {"13 months", inMonths("<ВсеМесяцы>13</ВсеМесяцы>"), false},
        {"31 days", inMonths("<ВсеДни>31</ВсеДни>"), false},
        {"both kinds",
         "<ВЛ xmlns=\"urn:probe\"><ВыработкаВчасах xmlns=\"" + kVs17 + "\"/><ВыработкаКалендарная xmlns=\"" + kVs17 +
             "\"/></ВЛ>",
         false},
        {"hours in the probe's namespace", "<ВЛ xmlns=\"urn:probe\"><ВыработкаВчасах/></ВЛ>", false},
    };
    // The row's name is streamed into the expectation, which does the work that SCOPED_TRACE does
    // in checkFacets.
    for (const auto& c : cases) {
        if (c.valid)
            EXPECT_NO_THROW(service.validate(c.document)) << c.name;
        else
            EXPECT_THROW(service.validate(c.document), mirt::xml::XmlDocumentValidationException) << c.name;
    }
}

// Wraps the content in its root element and binds it without validating it first. A fragment may
// therefore leave out what the schema demands and show just the fields under test. The record type
// is chosen by the caller and not derived from the root name: ЮрАдрес and АдресРегистрации are
// both read as TipAdresObshhij.
template <class T>
T bindAs(const std::string& ns, const std::string& root, const std::string& content) {
    return mirt::xml::bindDocument<T>(element(ns, root, content));
}

TEST(UnifiedTypes2022Binding, IdentityDocument) {
    const auto doc = bindAs<ut22::TipUdostoveryayushhijDokument>(
        kUt22, "УдостоверяющийДокумент",
        "<Тип>ПРОЧЕЕ</Тип><Наименование>Справка</Наименование><Номер>12</Номер>"
        "<ДатаВыдачи>2022-07-14+05:00</ДатаВыдачи><КемВыдан>ОВД\nрайона</КемВыдан>");
    EXPECT_EQ(doc.tip, ut22::TipTipUD::PROCHEE);
    EXPECT_EQ(doc.naimenovanie, "Справка");
    // Серия is missing from the fragment, and a missing optional element leaves its field without
    // a value, which differs from an empty string.
    EXPECT_FALSE(doc.seriya);
    EXPECT_EQ(doc.nomer, "12");
    EXPECT_EQ(doc.dataVydachi, mirt::values::makeDate(2022, 7, 14));  // the day written, whatever the offset
    // The line break inside the text has become one space.
    EXPECT_EQ(doc.kemVydan, "ОВД района");
    EXPECT_FALSE(doc.kodPodrazdeleniya);
}

TEST(UnifiedTypes2022Binding, AddressesKeepPlainTextsAsRead) {
    const auto unstructured = bindAs<ut22::TipAdresObshhij>(
        kUt22, "ЮрАдрес", "<Неструктурированный>г. Москва,\tул. Тверская</Неструктурированный>");
    // The tab is replaced by a space, one character for one, and the rest of the text stays as
    // written.
    EXPECT_EQ(unstructured.nestrukturirovannyj, "г. Москва, ул. Тверская");
    EXPECT_FALSE(unstructured.inostrannyj);
    EXPECT_FALSE(unstructured.guid);

    const auto russian = bindAs<ut22::TipAdresFIAS>(
        kUt22, "Адрес",
        "<GUID> 0c5b2444-70a0-4932-980c-b4dc0d3f02b5 </GUID><Индекс>101000</Индекс>"
        "<Улица><Название>Тверская</Название><Сокращение>УЛ</Сокращение></Улица><Дом> 7\t</Дом>");
    // Blanks at the ends survive in this field. Code that compares or looks up such a GUID gets
    // them as part of the value.
    EXPECT_EQ(russian.guid, " 0c5b2444-70a0-4932-980c-b4dc0d3f02b5 ");
    EXPECT_EQ(russian.indeks, "101000");
    ASSERT_TRUE(russian.ulica);
    EXPECT_EQ(russian.ulica->nazvanie, "Тверская");
    EXPECT_EQ(russian.ulica->sokrashhenie, "УЛ");
    // The trailing tab turns into a space, yet neither end is trimmed: a blank, 7 and a tab become
    // a blank, 7 and a blank.
    EXPECT_EQ(russian.dom, " 7 ");
    EXPECT_FALSE(russian.gorod);

    // an address without children is a Russian address with nothing set: all sixteen print as unset
    const std::string empty = mirt::xml::toString(bindAs<ut22::TipAdresObshhij>(kUt22, "АдресРегистрации", ""));
    // Counts the marker that the text form prints for a field without a value. Each search starts
    // one character after the previous hit, so a hit is counted once and the loop ends when
    // nothing more is found.
    std::size_t unset = 0;
    for (auto at = empty.find("=<null>(default)"); at != std::string::npos; at = empty.find("=<null>(default)", at + 1))
        ++unset;
    // The expected number is tied to the fields of the address record, so adding or removing one
    // changes it. The whole text is printed on failure to show which field differs.
    EXPECT_EQ(unset, 16u) << empty;
}

TEST(UnifiedTypes2022Binding, PersonalData) {
    const auto person = bindAs<ut22::TipPredstavitelFLYuL>(
        kUt22, "Представитель",
        "<АнкетныеДанные><ФИО><Фамилия>Иванов</Фамилия></ФИО><СНИЛС>123-456-789 01</СНИЛС>"
        "<Телефоны><Телефон>1</Телефон><Телефон>2</Телефон><Телефон>3</Телефон></Телефоны>"
        "<УдостоверяющийДокумент>" +
            kPassport22 +
            "</УдостоверяющийДокумент>"
            "<ДатаРожденияОсобая><Год> 1970 </Год></ДатаРожденияОсобая><Пол>Ж</Пол></АнкетныеДанные>"
            "<Тип>1</Тип><ФормаПредставительства>3</ФормаПредставительства>"
            "<ДокументПодтверждающийПолномочия><Наименование>Свидетельство</Наименование><Номер>5</Номер>"
            "<ДатаВыдачи>2020-05-01</ДатаВыдачи><КемВыдан>ЗАГС</КемВыдан></ДокументПодтверждающийПолномочия>");
    // The test stops here if the personal data is missing, because the next line dereferences it.
    ASSERT_TRUE(person.anketnyeDannye);
    const auto& data = *person.anketnyeDannye;
    EXPECT_EQ(data.fio->familiya, "Иванов");
    EXPECT_FALSE(data.fio->imya);
    ASSERT_TRUE(data.telefony);
    // Repeated elements are collected in document order, and the comparison covers the order as
    // well as the number.
    EXPECT_EQ(data.telefony->telefon, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(data.udostoveryayushhijDokument->tip, ut22::TipTipUD::PASPORT_ROSSII);
    // The ordinary and the special date of birth are separate fields. Filling the special one does
    // not derive a value for the other.
    EXPECT_FALSE(data.dataRozhdeniya);
    ASSERT_TRUE(data.dataRozhdeniyaOsobaya);
    // The blanks around 1970 are gone, unlike those around the house number in the address test.
    // Whether the ends are trimmed thus depends on the type of the field.
    EXPECT_EQ(data.dataRozhdeniyaOsobaya->god, "1970");
    EXPECT_FALSE(data.dataRozhdeniyaOsobaya->den);
    EXPECT_EQ(data.pol, ut22::TipPol::ZH);
    // Compared as an integer value and not as text, so the expectation is built with parseInteger.
    EXPECT_EQ(person.tip, mirt::xml::parseInteger("1"));
    EXPECT_EQ(person.formaPredstavitelstva, mirt::xml::parseInteger("3"));
    EXPECT_FALSE(person.yuridicheskoeLico);
    EXPECT_EQ(person.dokumentPodtverzhdayushhijPolnomochiya->dataVydachi, mirt::values::makeDate(2020, 5, 1));
    EXPECT_FALSE(person.dokumentPodtverzhdayushhijPolnomochiya->srokDejstviya);
}

// Covers two readings that need a rule of their own: a flag that may be missing, and a root
// element that is itself a list.
TEST(UnifiedTypes2022Binding, AcknowledgementFlagAndRootList) {
    struct Case {
        const char* name;
        std::string content;
        // A plain bool and not an optional: a missing element and a written false both give false,
        // so the record does not tell them apart. The digit 1 is a valid spelling of true in XML
        // Schema.
        bool oznakomlen;
    };
    const Case cases[] = {
        {"missing flag", "<ПредметОзнакомления>Закон</ПредметОзнакомления>", false},
        {"flag 1", "<ПредметОзнакомления>Закон</ПредметОзнакомления><Ознакомлен>1</Ознакомлен>", true},
        {"flag false", "<ПредметОзнакомления>Закон</ПредметОзнакомления><Ознакомлен>false</Ознакомлен>", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bindAs<ut22::TipOznakomlenieZayavitelya>(kUt22, "Ознакомление", c.content).oznakomlen, c.oznakomlen)
            << c.name;

    const auto list = bindAs<ut22::Grazhdanstva>(
        kUt22, "Гражданства",
        "<Гражданство><Тип>1</Тип></Гражданство><Гражданство><Тип>2</Тип><Государство>"
        "<Наименование>Германия</Наименование><КодСтраны>276</КодСтраны></Государство></Гражданство>");
    // The size has to be right before the elements are indexed below, so a mismatch stops the
    // test.
    ASSERT_EQ(list.grazhdanstvo.size(), 2u);
    EXPECT_FALSE(list.grazhdanstvo[0].gosudarstvo);
    EXPECT_EQ(list.grazhdanstvo[1].gosudarstvo->kodStrany, "276");
}

TEST(UnifiedTypes2022Binding, CodeListsAndElementCreators) {
    // Two conversions are kept apart here: fromValue takes the text used in the XML, valueOf takes
    // the name of the constant. Hence Ж belongs to the first and ZH to the second, and swapping
    // them throws.
    EXPECT_EQ(mirt::xml::fromValue<ut22::TipPol>("М"), ut22::TipPol::M);
    EXPECT_EQ(mirt::xml::fromValue<ut22::TipTipUD>("ПАСПОРТ РОССИИ"), ut22::TipTipUD::PASPORT_ROSSII);
    EXPECT_EQ(mirt::xml::valueOf<ut22::TipPol>("ZH"), ut22::TipPol::ZH);
    EXPECT_ANY_THROW(mirt::xml::fromValue<ut22::TipPol>("M"));  // Latin M
    // The conversion does not trim: a leading blank makes the text an unknown value.
    EXPECT_ANY_THROW(mirt::xml::fromValue<ut22::TipPol>(" Ж"));
    EXPECT_ANY_THROW(mirt::xml::valueOf<ut22::TipPol>("Ж"));

    // One element is created without a value and one with it, to show that the declaration does
    // not depend on the value.
    const auto a = ut22::ObjectFactory::createSNILS(std::nullopt);
    const auto b = ut22::ObjectFactory::createSNILS(std::string("123-456-789 01"));
    ASSERT_TRUE(a.decl);
    // Compares addresses: both calls refer to one shared declaration and do not build a new one
    // each time.
    EXPECT_EQ(a.decl, b.decl);
    EXPECT_EQ(a.decl->localName, "СНИЛС");
    EXPECT_EQ(a.decl->ns, kUt22);
    // A null scope goes with an element declared globally, not inside another type.
    EXPECT_EQ(a.decl->scope, nullptr);
    EXPECT_FALSE(a.value.has_value());
    // An element created without a value is not marked nil, so the missing value and the nil flag
    // are independent states.
    EXPECT_FALSE(a.nil);
    // Two differently named elements point to the same record description, because both are
    // addresses of one type.
    EXPECT_EQ(ut22::ObjectFactory::createYurAdres(std::nullopt).decl->record,
              ut22::ObjectFactory::createAdresFakticheskij(std::nullopt).decl->record);
}

TEST(UnifiedTypes2017Binding, PeriodDates) {
    // Holds the texts written into the С and По elements, followed by the dates expected from
    // them. An empty optional stands for a date that stays unset.
    struct Case {
        const char* name;
        std::string s, po;
        std::optional<mirt::values::LocalDate> from, to;
    };
    // A day past the end of its month is moved back to the last day: 2023-02-30 gives 28 February,
    // and 2024-02-30 gives 29 February because 2024 is a leap year. Surrounding blanks and a
    // trailing Z do not change the date, a text of blanks alone gives no date, and an end before
    // the start is bound as written.
    const Case cases[] = {
        {"plain dates", "2023-01-01", "2023-01-31", mirt::values::makeDate(2023, 1, 1),
         mirt::values::makeDate(2023, 1, 31)},
        {"blanks and line breaks around", "\n 2023-01-01 \t", "2023-01-31Z", mirt::values::makeDate(2023, 1, 1),
         mirt::values::makeDate(2023, 1, 31)},
        {"empty end", "2023-01-01", "  ", mirt::values::makeDate(2023, 1, 1), std::nullopt},
        {"day past the month's end", "2023-02-30", "2024-02-30", mirt::values::makeDate(2023, 2, 28),
         mirt::values::makeDate(2024, 2, 29)},
        {"end before start", "2023-05-01", "2023-04-01", mirt::values::makeDate(2023, 5, 1),
         mirt::values::makeDate(2023, 4, 1)},
    };
    for (const Case& c : cases) {
        const auto period =
            bindAs<ut17::TipVremennojPeriod>(kUt17, "Период", "<С>" + c.s + "</С><По>" + c.po + "</По>");
        EXPECT_EQ(period.s, c.from) << c.name;
        EXPECT_EQ(period.po, c.to) << c.name;
    }
    // A text that does not have the form of a date raises BindError, unlike a blank text, which
    // leaves the field empty.
    EXPECT_THROW(bindAs<ut17::TipVremennojPeriod>(kUt17, "Период", "<С>31.01.2023</С>"), mirt::xml::BindError);
}

TEST(UnifiedTypes2017Binding, GeneralRepresentativeTakesTheIdentityDocumentOf2022) {
    // The same children are used twice, first under a parent in the 2022 namespace and then under
    // one in the 2017 namespace, so that the namespace is the sole difference between the two
    // results.
    const std::string document =
        "<Тип>ПАСПОРТ РОССИИ</Тип><Номер>1</Номер><ДатаВыдачи>2015-03-01</ДатаВыдачи><КемВыдан>ОВД</КемВыдан>";
    // This piece begins inside АнкетныеДанные and closes that element itself; the opening tag is
    // in the call below. The xmlns on УдостоверяющийДокумент reaches its children and ends with
    // its closing tag, so АдресЭлектроннойПочты is again in the 2017 namespace.
    const std::string rest =
        "<ДатаРождения>1980-01-02</ДатаРождения>"
        "<УдостоверяющийДокумент xmlns=\"" +
        kUt22 + "\">" + document +
        "</УдостоверяющийДокумент>"
        "<АдресЭлектроннойПочты>a@b.ru</АдресЭлектроннойПочты></АнкетныеДанные>"
        "<ДокументПодтверженияПолномочий><ВидДокумента>4\t</ВидДокумента><Номер>7</Номер>"
        "<ДатаВыдачи>2020-01-01</ДатаВыдачи><КемВыдан>Опека</КемВыдан></ДокументПодтверженияПолномочий>"
        "<ТипПредставителя>02</ТипПредставителя>";
    const auto rep = bindAs<ut17::TipPredstavitelObshhij>(
        kUt17, "Представитель", "<АнкетныеДанные><ФИО><Имя>Анна</Имя></ФИО><СНИЛС>123-456-789\t01</СНИЛС>" + rest);
    ASSERT_TRUE(rep.anketnyeDannye);
    const auto& data = *rep.anketnyeDannye;
    // The tab is kept in this field, whereas the one in ВидДокумента a few lines below turns into
    // a space. Each field follows the whitespace rule of its own type.
    EXPECT_EQ(data.snils, "123-456-789\t01");
    EXPECT_EQ(data.dataRozhdeniya, mirt::values::makeDate(1980, 1, 2));
    EXPECT_FALSE(data.dataRozhdeniyaOsobaya);
    ASSERT_TRUE(data.udostoveryayushhijDokument);
    EXPECT_EQ(data.udostoveryayushhijDokument->tip, ut22::TipTipUD::PASPORT_ROSSII);
    EXPECT_EQ(data.adresElektronnojPochty, "a@b.ru");
    EXPECT_EQ(rep.dokumentPodtverzheniyaPolnomochij->vidDokumenta, "4 ");
    EXPECT_FALSE(rep.dokumentPodtverzheniyaPolnomochij->srokDejstviya);
    // The field is text, so the leading zero remains; as an integer the value would be 2.
    EXPECT_EQ(rep.tipPredstavitelya, "02");

    // the element of this version's own namespace is another element: it fills nothing
    const auto own = bindAs<ut17::TipPredstavitelObshhij::AnketnyeDannye>(
        kUt17, "АнкетныеДанные", "<УдостоверяющийДокумент>" + document + "</УдостоверяющийДокумент>");
    // The element with a familiar local name but the wrong namespace is passed over without an
    // exception. A wrong namespace in real input thus appears as a missing value and not as a
    // binding error.
    EXPECT_FALSE(own.udostoveryayushhijDokument);
}

TEST(UnifiedTypes2017Binding, OrganisationsOfficesAndAttachedDocuments) {
    // A single child is enough to bind the organisation, and the remaining fields stay unset.
    const auto organisation = bindAs<ut17::TipOrganizaciya>(kUt17, "Составитель", "<КодЕГРЮЛ>1027700132195</КодЕГРЮЛ>");
    EXPECT_EQ(organisation.kodEGRYuL, "1027700132195");
    EXPECT_FALSE(organisation.kodEGRIP);

    const auto office =
        bindAs<ut17::TipTOZMTsAdresom>(kUt17, "ТОКДЛ",
                                       "<Код>087001</Код><Наименование>Клиентская\tслужба</Наименование>"
                                       "<Адрес><Город><Название>Москва</Название></Город></Адрес>");
    EXPECT_EQ(office.kod, "087001");
    // The tab between the two words is read as a space, by the same replacement as in the 2022
    // texts.
    EXPECT_EQ(office.naimenovanie, "Клиентская служба");
    ASSERT_TRUE(office.adres);
    EXPECT_EQ(office.adres->gorod->nazvanie, "Москва");

    const auto numbered = bindAs<ut17::TipPrilagaemyjDokumentNumerovannyj>(
        kUt17, "Документ",
        "<НомерПП>1</НомерПП><Наименование>Паспорт</Наименование><Реквизиты><Реквизит><Наименование>Номер"
        "</Наименование><Значение>1</Значение></Реквизит></Реквизиты>"
        "<ПредставленностьДокумента>-123456789012345678901234567890</ПредставленностьДокумента>");
    EXPECT_EQ(numbered.nomerPP, mirt::xml::parseInteger("1"));
    ASSERT_TRUE(numbered.rekvizity);
    ASSERT_EQ(numbered.rekvizity->rekvizit.size(), 1u);
    EXPECT_EQ(numbered.rekvizity->rekvizit[0].znachenie, "1");
    // The number has 30 digits and does not fit a 64-bit integer, so the field and parseInteger
    // have to keep arbitrary precision. A narrower type would lose digits or fail here.
    EXPECT_EQ(numbered.predstavlennostDokumenta, mirt::xml::parseInteger("-123456789012345678901234567890"));
    // one requisites record fits both attached-document classes
    ut17::TipPrilagaemyjDokument plain;
    // The assignment compiles as long as both document classes use a compatible type for their
    // requisites. Giving each class a nested type of its own would break this line.
    plain.rekvizity = numbered.rekvizity;
    EXPECT_EQ(plain.rekvizity->rekvizit[0].naimenovanie, "Номер");
}

TEST(UnifiedTypes2017Binding, TextFormsOfNewRecords) {
    // Every text comes from a default-constructed record, so each listed field must print as
    // unset. The names are given in the order in which the text form prints them, separated by
    // blanks.
    const struct {
        const char* name;
        std::string text;
        const char* fields;
    } cases[] = {
        {"identity document", mirt::xml::toString(ut17::TipUdostoveryayushhijDokument{}),
         "tip seriya nomer dataVydachi kemVydan srokDejstviya kodPodrazdeleniya"},
        {"general representative", mirt::xml::toString(ut17::TipPredstavitelObshhij{}),
         "anketnyeDannye dokumentPodtverzheniyaPolnomochij tipPredstavitelya"},
        {"representative", mirt::xml::toString(ut17::TipPredstavitelFLYuL{}),
         "anketnyeDannye tip formaPredstavitelstva yuridicheskoeLico dokumentPodtverzhdayushhijPolnomochiya"},
        {"office", mirt::xml::toString(ut17::TipSvedeniyaTOZMT{}),
         "kod naimenovanie naimenovanieKratkoe adres telefony adresElPochty"},
        {"contract requisites", mirt::xml::toString(ut17::TipRekvizityDogovora{}), "data nomer naimenovanie"},
        {"phone list", mirt::xml::toString(ut17::TipSpisokTelefonov{}), "telefon"},
    };
    for (const auto& c : cases) {
        std::string expected;
        std::istringstream fields(c.fields);
        // Rebuilds the expected list from the names, with a comma before each one but the first.
        // For example "data nomer" would become "data=<null>(default), nomer=<null>(default)".
        for (std::string f; fields >> f;) expected += (expected.empty() ? "" : ", ") + f + "=<null>(default)";
        // What stands before the first bracket is left out of the comparison, so the test does not
        // depend on how the record itself is labelled.
        const auto open = c.text.find('[');
        ASSERT_NE(open, std::string::npos) << c.name;
        // Cuts out the part between the brackets: it starts after the opening one, and the length
        // leaves out that bracket and the last character. With "R[a=1]" the bracket is at 1 and
        // the size is 6, so three characters remain, "a=1". Comparing the whole list also catches
        // an extra field or a changed order.
        EXPECT_EQ(c.text.substr(open + 1, c.text.size() - open - 2), expected) << c.name;
    }
}

TEST(CommonSchemasOf2017Binding, SignatureRequisitesAndServiceInformation) {
    // Фамилия carries the namespace of the 2017 unified types while its parent Владелец stays in
    // that of the service types. The nested xmlns applies to this one element, so Издатель and the
    // others need no switch back.
    const auto requisites = bindAs<af18::TipRekvizityEP>(
        kAf18, "РеквизитыЭП",
        "<Владелец><Фамилия xmlns=\"" + kUt17 +
            "\">Петров</Фамилия></Владелец><Издатель> УЦ\tФонда </Издатель>"
            "<Идентификатор>01AB</Идентификатор><СрокДействия><С>2024-03-01T10:00:00</С><По>2025-03-01T10:00:00Z</По>"
            "</СрокДействия>");
    EXPECT_FALSE(requisites.osnovnoeNazvanie);
    ASSERT_TRUE(requisites.vladelec);
    EXPECT_EQ(requisites.vladelec->familiya, "Петров");
    // The tab becomes a space and the outer blanks stay, so the publisher's text is not trimmed.
    EXPECT_EQ(requisites.izdatel, " УЦ Фонда ");
    ASSERT_TRUE(requisites.srokDejstviya);
    EXPECT_EQ(requisites.srokDejstviya->s->offsetSeconds, 3 * 3600);  // no offset: Moscow time of that day
    // The trailing Z means UTC, so the offset is zero and the default used for the start of the
    // period does not apply.
    EXPECT_EQ(requisites.srokDejstviya->po->offsetSeconds, 0);
    EXPECT_FALSE(requisites.srokDejstviyaZakrytogoKlyucha);

    // the owner's names belong to the unified types, not to the service types
    const auto misplaced =
        bindAs<af18::TipRekvizityEP>(kAf18, "РеквизитыЭП", "<Владелец><Фамилия>Петров</Фамилия></Владелец>");
    // The owner exists because its own element has the right namespace. Only the name inside it
    // was passed over, which the next check shows.
    ASSERT_TRUE(misplaced.vladelec);
    EXPECT_FALSE(misplaced.vladelec->familiya);

    // Two fields are filled and the rest left unset, so the order is checked on a text that mixes
    // both.
    vs17::TipSluzhebnayaInformaciyaVS service;
    service.guid = "g";
    service.istochnikDannyx = "i";
    const std::string text = mirt::xml::toString(service);
    // Returns the position at which a field name followed by an equals sign first occurs.
    // Comparing positions checks the printed order without fixing the values or the rest of the
    // text.
    const auto at = [&](const char* field) { return text.find(std::string(field) + "="); };
    EXPECT_LT(at("guid"), at("vOtvetNa"));
    EXPECT_LT(at("dataVremya"), at("istochnikDannyx"));
    EXPECT_LT(at("istochnikDannyx"), at("sposobPeredachi"));
    EXPECT_LT(at("sposobPeredachi"), at("sostavitel"));
}

TEST(CommonSchemasOf2017Binding, ExchangePartiesWorkedTimeAndConfirmation) {
    // The fragment has a leading zero in the minutes, which is read as a number: 059 gives 59.
    const auto hours =
        bindAs<vs17::TipVyrabotkaVchasax>(kVs17, "ВыработкаВчасах", "<Часы>-100000</Часы><Минуты>059</Минуты>");
    EXPECT_EQ(hours.chasy, mirt::xml::parseInteger("-100000"));
    EXPECT_EQ(hours.minuty, 59);
    const auto months =
        bindAs<vs17::TipVyrabotkaKalendarnaya>(kVs17, "ВыработкаКалендарная", "<ВсеМесяцы>012</ВсеМесяцы>");
    EXPECT_EQ(months.vseMesyacy, 12);
    // The element is missing, so there is no value; zero days would be a different result.
    EXPECT_FALSE(months.vseDni);

    // Starts with a blank so that it can be pasted directly after an element name in an opening
    // tag. It has to be repeated on each sibling, because a default namespace ends with the
    // element that declares it.
    const std::string ut = " xmlns=\"" + kUt17 + "\"";
    // The record mixes two namespaces. The number, name, codes and address are elements of the
    // unified types, while ЕстьПравоПередоверия stays in the namespace of the root.
    // Неструктурированный needs no mark, as it inherits the one on АдресРегистрации.
    const auto party =
        bindAs<edo19::TipPredstavitelYuL>(kEdo19, "Представитель",
                                          "<РегНомер" + ut + ">087-001-000001</РегНомер><Наименование" + ut +
                                              ">ООО\n«Ромашка»</Наименование>"
                                              "<ИНН" +
                                              ut + ">7701234567</ИНН><КПП" + ut +
                                              ">770101001</КПП>"
                                              "<АдресРегистрации" +
                                              ut +
                                              "><Неструктурированный>Москва</Неструктурированный></АдресРегистрации>"
                                              "<ЕстьПравоПередоверия>true</ЕстьПравоПередоверия>");
    EXPECT_EQ(party.regNomer, "087-001-000001");
    // The line break between the two parts of the name is read as one space.
    EXPECT_EQ(party.naimenovanie, "ООО «Ромашка»");
    ASSERT_TRUE(party.adresRegistracii);
    EXPECT_EQ(party.adresRegistracii->nestrukturirovannyj, "Москва");
    EXPECT_FALSE(party.adresFakticheskij);
    EXPECT_TRUE(party.estPravoPeredoveriya);
    // A newly constructed record already holds false, so the true above was read from the
    // document.
    EXPECT_FALSE(edo19::TipPredstavitelYuL{}.estPravoPeredoveriya);

    // the requisites of the power of attorney come from the unified types, its period from the register types
    const auto confirmation = bindAs<rv17::TipPodtverzhdenieSvedenij>(
        kRv17, "ПодтверждениеСведений",
        "<ТипПодтверждающего>2</ТипПодтверждающего><ФИОПодтверждающего><Имя" + ut +
            ">Ольга</Имя></ФИОПодтверждающего>"
            "<Доверенность><Номер" +
            ut + ">15</Номер><ДатаВыдачи" + ut + ">2018-01-10</ДатаВыдачи><КемВыдан" + ut +
            ">Нотариус</КемВыдан><ПериодДействия><С" + ut + ">2018-01-10</С><По" + ut +
            ">2019-01-09</По></ПериодДействия>"
            "</Доверенность>");
    // Read as an integer value, like the other numeric kinds bound in these tests.
    EXPECT_EQ(confirmation.tipPodtverzhdayushhego, mirt::xml::parseInteger("2"));
    EXPECT_EQ(confirmation.fioPodtverzhdayushhego->imya, "Ольга");
    ASSERT_TRUE(confirmation.doverennost);
    EXPECT_EQ(confirmation.doverennost->nomer, "15");
    EXPECT_EQ(confirmation.doverennost->kemVydan, "Нотариус");
    ASSERT_TRUE(confirmation.doverennost->periodDejstviya);
    // С and По carry the namespace of the unified types although ПериодДействия around them does
    // not. Without their own xmlns they would be other elements, and the dates would stay unset.
    EXPECT_EQ(confirmation.doverennost->periodDejstviya->po, mirt::values::makeDate(2019, 1, 9));

    // The three conversions in turn: XML text to constant, constant to XML text, and constant name
    // to constant. The XML text may contain a blank, as in РЕЗУЛЬТАТЫ СПЕЦОЦЕНКИ, where the
    // constant name has an underscore.
    EXPECT_EQ(mirt::xml::fromValue<rv17::TipKodKategorii>("ВЖЭД"), rv17::TipKodKategorii::VZHED);
    EXPECT_EQ(mirt::xml::value(rv17::TipOsnovaniyaDopTarifaRCV1::REZULTATY_SPECOCENKI), "РЕЗУЛЬТАТЫ СПЕЦОЦЕНКИ");
    EXPECT_EQ(mirt::xml::valueOf<rv17::TipPrekrashhenieDeyatelnosti>("L"), rv17::TipPrekrashhenieDeyatelnosti::L);
}

TEST(CommonSchemasOf2017Binding, ServiceElementCreators) {
    const auto time = af17::ObjectFactory::createDataVremya(std::nullopt);
    ASSERT_TRUE(time.decl);
    EXPECT_EQ(time.decl->ns, "http://efs1.invalid/АФ/2017-08-21");
    EXPECT_EQ(time.decl->localName, "ДатаВремя");
    // Both versions have a GUID element, but each has its own declaration. Code that identifies
    // elements by the declaration's address can therefore tell the versions apart.
    EXPECT_NE(af17::ObjectFactory::createGUID(std::nullopt).decl, af18::ObjectFactory::createGUID(std::nullopt).decl);
    af18::TipRekvizityEP held;
    // Inside this test the variable hides the helper function of the same name, so the helper
    // cannot be called after this line.
    const auto element = af18::ObjectFactory::createRekvizityEP(held);
    EXPECT_EQ(element.decl->localName, "РеквизитыЭП");
    // The declaration points to the static description of the record class. The check compares
    // addresses, so a description with equal content at another address would not pass.
    EXPECT_EQ(element.decl->record, &af18::TipRekvizityEP::kClass);
}

}  // namespace
