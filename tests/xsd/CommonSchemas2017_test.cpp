// The common schemas of the "ЭДЗМТ" formats (unified types 2017-08-21 and the 2022-07-14 file they
// import, with the schemas built on them): each compiles with its imports, their facets decide as
// the schema files state them, and the generated records bind their fragments.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "mirt/config/ResourceAccessXmlValidationService.h"
#include "xml/XercesTestRuntime.h"
#include "xml/parse/exception/XmlDocumentValidationException.h"
#include "xsd/bind/Binder.h"
#include "xsd/bind/TextForm.h"
#include "xsdgen/common/ut/_2022_07_14.h"

namespace {

using mirt::config::ResourceAccessXmlValidationService;
namespace ut22 = common::ut::_2022_07_14;

// Namespace names are compared character by character, so the Cyrillic УТ in this one cannot be
// swapped for Latin look-alikes. The same string is written into each fragment and compared with
// the namespace of the element declarations in the last test.
const std::string kUt22 = "http://efs1.invalid/УТ/2022-07-14";

// A view over a literal, so the case tables and lists can keep copies of it without owning the
// text.
constexpr std::string_view kUt22File = "schema/xsd/common/ut/UnifiedTypes_2022-07-14.xsd";

// Compiling fails on any error or warning of the file or of a schema it imports.
TEST(CommonSchemas2017, EachCompilesWithItsImports) {
    const std::string_view files[] = {kUt22File};
    // Called before a schema is compiled, here and in checkFacets, so that a test of either kind
    // can be run alone.
    xml_test::ensureXerces();
    for (std::string_view file : files) {
        SCOPED_TRACE(std::string(file));
        // A list of one file, so that a failure belongs to the file named in the trace and not to
        // a neighbour compiled with it.
        const std::string_view list[] = {file};
        EXPECT_NO_THROW(ResourceAccessXmlValidationService::createSchema(list));
    }
}

// One document and the verdict expected for it. The schema is only a view and must outlive the
// table, while the document is owned because most are joined together at run time.
struct FacetCase {
    const char* name;
    std::string_view schema;
    std::string document;
    bool valid;
};

// Declares ns as the default namespace, so children written without a prefix fall into it too. The
// content goes in unescaped: that lets callers pass child elements, but a literal < or & must
// already be escaped. For example, content М under the name Пол gives <Пол xmlns="...">М</Пол>.
std::string element(const std::string& ns, const std::string& name, const std::string& content) {
    return "<" + name + " xmlns=\"" + ns + "\">" + content + "</" + name + ">";
}

std::string inUt22(const std::string& name, const std::string& content) { return element(kUt22, name, content); }

// Children only, without the enclosing element, so the same passport can stand as a whole
// document, be extended with one more element or be nested in personal data.
const std::string kPassport22 =
    "<Тип>ПАСПОРТ РОССИИ</Тип><Серия>4500</Серия><Номер>123456</Номер><ДатаВыдачи>2015-03-01</ДатаВыдачи>"
    "<КемВыдан>ОВД</КемВыдан>";
// Stops short of АдресЛатиницей on purpose. Used alone it is the rejected address; with that
// element appended it is a complete foreign branch, so the case with two branches fails for having
// two and not for a missing child.
const std::string kForeign = "<КодСтраны>276</КодСтраны><НазваниеСтраны>Германия</НазваниеСтраны>"
                             "<АдресКириллицей>Берлин</АдресКириллицей>";

// Runs the half-open range of cases and goes on after a failed one, since the checks are EXPECT
// and the trace names the case. A service is built anew for each case, so no case depends on the
// one before it.
void checkFacets(const FacetCase* begin, const FacetCase* end) {
    xml_test::ensureXerces();
    for (const FacetCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        const std::string_view list[] = {c->schema};
        // Built outside the checks below: a schema that does not compile then ends the test with
        // its own exception and cannot pass for a rejected document.
        const ResourceAccessXmlValidationService service(ResourceAccessXmlValidationService::createSchema(list));
        // A rejection counts only when it comes as the validation exception; an exception of an
        // unrelated type fails the case.
        if (c->valid)
            EXPECT_NO_THROW(service.validate(c->document));
        else
            EXPECT_THROW(service.validate(c->document), xml::parse::exception::XmlDocumentValidationException);
    }
}

// Limits are tested in pairs where possible, the last value accepted and the first refused, such
// as 255 and 256 characters or form 4 and form 5. The regional branches show a list and not a
// range: 050, 086 and 207 pass, while 051, 085 and 200 between them do not. A refused document
// should break one rule only, or the case proves nothing about its facet.
TEST(CommonSchemas2017, FacetsOfTheUnifiedTypes2022) {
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
         inUt22("УдостоверяющийДокумент", "<Тип>ПРОЧЕЕ</Тип><Наименование>Справка</Наименование><Номер>1</Номер>"
                                        "<ДатаВыдачи>2015-03-01</ДатаВыдачи><КемВыдан>ОВД</КемВыдан>"),
         true},
        {"identity document kind of a later version", kUt22File,
         inUt22("УдостоверяющийДокумент", "<Тип>21</Тип><Номер>1</Номер><ДатаВыдачи>2015-03-01</ДатаВыдачи>"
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

// The caller pairs the root name with the record type. Several roots may share a type: ЮрАдрес and
// АдресРегистрации are both bound as TipAdresObshhij below.
template <class T>
T bindAs(const std::string& ns, const std::string& root, const std::string& content) {
    return xsd::bind::bindDocument<T>(element(ns, root, content));
}

TEST(UnifiedTypes2022Binding, IdentityDocument) {
    const auto doc = bindAs<ut22::TipUdostoveryayushhijDokument>(
        kUt22, "УдостоверяющийДокумент",
        "<Тип>ПРОЧЕЕ</Тип><Наименование>Справка</Наименование><Номер>12</Номер>"
        "<ДатаВыдачи>2022-07-14+05:00</ДатаВыдачи><КемВыдан>ОВД\nрайона</КемВыдан>");
    EXPECT_EQ(doc.tip, ut22::TipTipUD::PROCHEE);
    EXPECT_EQ(doc.naimenovanie, "Справка");
    // Elements left out of the fragment leave their fields unset, which is different from an empty
    // string.
    EXPECT_FALSE(doc.seriya);
    EXPECT_EQ(doc.nomer, "12");
    EXPECT_EQ(doc.dataVydachi, common::time::makeDate(2022, 7, 14));  // the day written, whatever the offset
    // The line feed inside the text is read as a space.
    EXPECT_EQ(doc.kemVydan, "ОВД района");
    EXPECT_FALSE(doc.kodPodrazdeleniya);
}

TEST(UnifiedTypes2022Binding, AddressesKeepPlainTextsAsRead) {
    const auto unstructured =
        bindAs<ut22::TipAdresObshhij>(kUt22, "ЮрАдрес", "<Неструктурированный>г. Москва,\tул. Тверская</Неструктурированный>");
    EXPECT_EQ(unstructured.nestrukturirovannyj, "г. Москва, ул. Тверская");
    EXPECT_FALSE(unstructured.inostrannyj);
    EXPECT_FALSE(unstructured.guid);

    const auto russian = bindAs<ut22::TipAdresFIAS>(
        kUt22, "Адрес", "<GUID> 0c5b2444-70a0-4932-980c-b4dc0d3f02b5 </GUID><Индекс>101000</Индекс>"
                        "<Улица><Название>Тверская</Название><Сокращение>УЛ</Сокращение></Улица><Дом> 7\t</Дом>");
    // The outer spaces survive binding, so code that compares or looks up this value has to allow
    // for them.
    EXPECT_EQ(russian.guid, " 0c5b2444-70a0-4932-980c-b4dc0d3f02b5 ");
    EXPECT_EQ(russian.indeks, "101000");
    // ASSERT and not EXPECT, because the next lines dereference the field.
    ASSERT_TRUE(russian.ulica);
    EXPECT_EQ(russian.ulica->nazvanie, "Тверская");
    EXPECT_EQ(russian.ulica->sokrashhenie, "УЛ");
    // Whitespace is replaced, not collapsed: the tab becomes a space and the leading space stays,
    // so " 7\t" is read as " 7 ". The year in the personal data test is treated differently.
    EXPECT_EQ(russian.dom, " 7 ");
    EXPECT_FALSE(russian.gorod);

    // an address without children is a Russian address with nothing set: all sixteen print as unset
    const std::string empty = xsd::bind::toString(bindAs<ut22::TipAdresObshhij>(kUt22, "АдресРегистрации", ""));
    std::size_t unset = 0;
    // The search resumes one character after the last hit. The marker holds a single '=', at its
    // start, so hits cannot overlap and none is counted twice.
    for (auto at = empty.find("=<null>(default)"); at != std::string::npos; at = empty.find("=<null>(default)", at + 1))
        ++unset;
    EXPECT_EQ(unset, 16u) << empty;
}

TEST(UnifiedTypes2022Binding, PersonalData) {
    const auto person = bindAs<ut22::TipPredstavitelFLYuL>(
        kUt22, "Представитель",
        "<АнкетныеДанные><ФИО><Фамилия>Иванов</Фамилия></ФИО><СНИЛС>123-456-789 01</СНИЛС>"
        "<Телефоны><Телефон>1</Телефон><Телефон>2</Телефон><Телефон>3</Телефон></Телефоны>"
        "<УдостоверяющийДокумент>" + kPassport22 + "</УдостоверяющийДокумент>"
        "<ДатаРожденияОсобая><Год> 1970 </Год></ДатаРожденияОсобая><Пол>Ж</Пол></АнкетныеДанные>"
        "<Тип>1</Тип><ФормаПредставительства>3</ФормаПредставительства>"
        "<ДокументПодтверждающийПолномочия><Наименование>Свидетельство</Наименование><Номер>5</Номер>"
        "<ДатаВыдачи>2020-05-01</ДатаВыдачи><КемВыдан>ЗАГС</КемВыдан></ДокументПодтверждающийПолномочия>");
    ASSERT_TRUE(person.anketnyeDannye);
    // Refers into person and is valid only as long as it lives.
    const auto& data = *person.anketnyeDannye;
    EXPECT_EQ(data.fio->familiya, "Иванов");
    EXPECT_FALSE(data.fio->imya);
    ASSERT_TRUE(data.telefony);
    // Repeated elements keep their document order. The parentheses around the vector are needed,
    // because the preprocessor would otherwise split the macro's arguments at the commas inside
    // the braces.
    EXPECT_EQ(data.telefony->telefon, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(data.udostoveryayushhijDokument->tip, ut22::TipTipUD::PASPORT_ROSSII);
    // The ordinary and the special birth date are separate fields: filling the special one, even
    // with a year alone, leaves this one unset.
    EXPECT_FALSE(data.dataRozhdeniya);
    ASSERT_TRUE(data.dataRozhdeniyaOsobaya);
    // Here the outer spaces are dropped, " 1970 " giving "1970", unlike the house number and the
    // GUID of an address.
    EXPECT_EQ(data.dataRozhdeniyaOsobaya->god, "1970");
    EXPECT_FALSE(data.dataRozhdeniyaOsobaya->den);
    EXPECT_EQ(data.pol, ut22::TipPol::ZH);
    // Compared as parsed integers and not as text, so the expected value goes through the binder's
    // own parser.
    EXPECT_EQ(person.tip, xsd::bind::parseInteger("1"));
    EXPECT_EQ(person.formaPredstavitelstva, xsd::bind::parseInteger("3"));
    EXPECT_FALSE(person.yuridicheskoeLico);
    EXPECT_EQ(person.dokumentPodtverzhdayushhijPolnomochiya->dataVydachi, common::time::makeDate(2020, 5, 1));
    EXPECT_FALSE(person.dokumentPodtverzhdayushhijPolnomochiya->srokDejstviya);
}

TEST(UnifiedTypes2022Binding, AcknowledgementFlagAndRootList) {
    struct Case {
        const char* name;
        std::string content;
        bool oznakomlen;
    };
    // The flag has no unset state: a missing element and a written false both bind as false, so
    // the record does not tell them apart. Both spellings of a boolean, digit and word, are
    // covered.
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
    // Stops the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(list.grazhdanstvo.size(), 2u);
    EXPECT_FALSE(list.grazhdanstvo[0].gosudarstvo);
    EXPECT_EQ(list.grazhdanstvo[1].gosudarstvo->kodStrany, "276");
}

TEST(UnifiedTypes2022Binding, CodeListsAndElementCreators) {
    // fromValue takes the text written in the XML, valueOf the name of the constant. Neither
    // accepts the other's spelling: "ZH" is found by valueOf, while "Ж" makes it throw.
    EXPECT_EQ(xsd::bind::fromValue<ut22::TipPol>("М"), ut22::TipPol::M);
    EXPECT_EQ(xsd::bind::fromValue<ut22::TipTipUD>("ПАСПОРТ РОССИИ"), ut22::TipTipUD::PASPORT_ROSSII);
    EXPECT_EQ(xsd::bind::valueOf<ut22::TipPol>("ZH"), ut22::TipPol::ZH);
    EXPECT_ANY_THROW(xsd::bind::fromValue<ut22::TipPol>("M"));  // Latin M
    // No trimming happens at this level; a value with a leading space is refused.
    EXPECT_ANY_THROW(xsd::bind::fromValue<ut22::TipPol>(" Ж"));
    EXPECT_ANY_THROW(xsd::bind::valueOf<ut22::TipPol>("Ж"));

    const auto a = ut22::ObjectFactory::createSNILS(std::nullopt);
    const auto b = ut22::ObjectFactory::createSNILS(std::string("123-456-789 01"));
    ASSERT_TRUE(a.decl);
    // Both calls give the same declaration, with or without a value, so it can be compared to
    // recognise the element.
    EXPECT_EQ(a.decl, b.decl);
    EXPECT_EQ(a.decl->localName, "СНИЛС");
    EXPECT_EQ(a.decl->ns, kUt22);
    EXPECT_EQ(a.decl->scope, nullptr);
    EXPECT_FALSE(a.value.has_value());
    // An absent value does not make the element nil; the two are separate states.
    EXPECT_FALSE(a.nil);
    // Two differently named elements of one type share its record.
    EXPECT_EQ(ut22::ObjectFactory::createYurAdres(std::nullopt).decl->record,
              ut22::ObjectFactory::createAdresFakticheskij(std::nullopt).decl->record);
}

}  // namespace
