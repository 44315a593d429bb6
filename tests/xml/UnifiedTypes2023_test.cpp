// Unified types 2023-01-10 and the service-information, insurer and register-value types 2023-01-10
// built on them: schemas of no report format. Each compiles with its imports, the facets that set
// the version apart decide as the schema states them, and the generated records bind fragments.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ManifestCounts.h"
#include "WrappedSchemaSet.h"
#include "app/ResourceAccessXmlValidationService.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XmlDocumentValidationException.h"
#include "xml/Binder.h"
#include "xml/TextForm.h"
#include "xsdgen/common/af/_2023_01_10.h"
#include "xsdgen/common/rv/_2023_01_10.h"
#include "xsdgen/common/ut/_2023_01_10.h"
#include "xsdgen/common/vs/_2023_01_10.h"

namespace {

using mirt::app::ResourceAccessXmlValidationService;
namespace ut23 = common::ut::_2023_01_10;
namespace af23 = common::af::_2023_01_10;
namespace vs23 = common::vs::_2023_01_10;
namespace rv23 = common::rv::_2023_01_10;
using mirt::xml::parseInteger;

// The four namespaces matter separately, because the insurer, signature and confirmation fragments
// below mix elements of the unified types with elements of their own.
const std::string kUt23 = "http://efs1.invalid/УТ/2023-01-10";
const std::string kAf23 = "http://efs1.invalid/АФ/2023-01-10";
const std::string kVs23 = "http://efs1.invalid/ВС/типы/2023-01-10";
const std::string kRv23 = "http://efs1.invalid/ВС/РВ/типы/2023-01-10";

constexpr std::string_view kUt23File = "schema/xsd/common/ut/UnifiedTypes_2023-01-10.xsd";
constexpr std::string_view kAf23File = "schema/xsd/common/af/TypeAF_2023-01-10.xsd";
constexpr std::string_view kVs23File = "schema/xsd/common/vs/TypeVS_2023-01-10.xsd";
constexpr std::string_view kRv23File = "schema/xsd/common/rv/TypeRV_2023-01-10.xsd";

// Unlike inUt23, this form takes the namespace as a parameter, which the last test needs for the
// three schemas built on the unified types. Children without a declaration of their own inherit
// it.
std::string element(const std::string& ns, const std::string& name, const std::string& content) {
    return "<" + name + " xmlns=\"" + ns + "\">" + content + "</" + name + ">";
}

std::string inUt23(const std::string& name, const std::string& content) { return element(kUt23, name, content); }

// Compiling fails on any error or warning of the file or of a schema it imports.
TEST(UnifiedTypes2023Schemas, EachCompilesWithItsImports) {
    xml_test::ensureXerces();
    // A set ends with the file under test, which also names the trace. The insurer types need the
    // service information as well as the unified types; the register values need the unified types
    // alone.
    const std::vector<std::vector<std::string_view>> sets = {
        {kUt23File}, {kUt23File, kAf23File}, {kUt23File, kAf23File, kVs23File}, {kUt23File, kRv23File}};
    for (const auto& set : sets) {
        SCOPED_TRACE(std::string(set.back()));
        EXPECT_NO_THROW(ResourceAccessXmlValidationService::createSchema(set));
    }
}

TEST(UnifiedTypes2023Schemas, EachPackageHasItsCreatorsAndCodeLists) {
    // The counts stand in the order class creators, code lists, element creators, so {43, 0, 50}
    // is a package without a code list.
    const struct {
        const char* package;
        xsd_test::ManifestCounts counts;
    } cases[] = {
        // 43 class creators, no code list (the codes are integers), 50 element creators
        {"common.ut._2023_01_10", {43, 0, 50}},
        // the eleven creators of the service-information model: six classes, five elements
        {"common.af._2023_01_10", {6, 0, 5}},
        {"common.vs._2023_01_10", {4, 0, 0}},
        // two classes and the code lists of 43, 3 and 1 constants
        {"common.rv._2023_01_10", {2, 3, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(xsd_test::manifestCounts(c.package), c.counts) << c.package;
}

// The kind of document is the number 27 here, not a word. The children carry no namespace and end
// with the issuer, so that a case can append further elements such as the validity date.
const std::string kPassport =
    "<Код>27</Код><Серия>45 00</Серия><Номер>123456</Номер>"
    "<ДатаВыдачи>2010-03-01</ДатаВыдачи><КемВыдан>ОВД</КемВыдан>";

TEST(UnifiedTypes2023Schemas, FacetsOfTheVersion) {
    struct Case {
        const char* name;
        std::string document;
        bool valid;
    };
    // Pairs of neighbours fix the limits: an office code may have 20 characters but not 21, branch
    // 086 exists and 085 does not, and representation stops at 3. Identity and authority documents
    // have separate sets of codes, with 511 accepted in the one and 710 in the other. A kind given
    // as a word fails, as the element for it is now a code.
    const Case cases[] = {
        {"sex as a code", inUt23("Пол", "2"), true},
        {"sex as a letter", inUt23("Пол", "М"), false},
        {"sex code 3", inUt23("Пол", "3"), false},
        {"tax reason code with letters", inUt23("КПП", "1234AB789"), true},
        {"tax reason code of eight digits", inUt23("КПП", "12345678"), false},
        {"empty office code", inUt23("КодТОКДЛ", ""), true},
        {"office code of 20 characters", inUt23("КодТОКДЛ", std::string(20, 'x')), true},
        {"office code of 21 characters", inUt23("КодТОКДЛ", std::string(21, 'x')), false},
        {"regional branch 086", inUt23("КодРегионаКДЛ", "086"), true},
        {"regional branch 085", inUt23("КодРегионаКДЛ", "085"), false},
        {"form of representation 3", inUt23("ФормаПредставительства", "3"), true},
        {"form of representation 4", inUt23("ФормаПредставительства", "4"), false},
        {"day 0", inUt23("День", "0"), false},
        {"month 13", inUt23("Месяц", "13"), false},
        {"identity document with its validity date",
         inUt23("УдостоверяющийДокумент", kPassport + "<СрокДействия>2030-01-01</СрокДействия>"), true},
        {"identity document code 511",
         inUt23("УдостоверяющийДокумент",
                "<Код>511</Код><Номер>1</Номер><ДатаВыдачи>2010-03-01</ДатаВыдачи>"
                "<КемВыдан>ОВД</КемВыдан>"),
         true},
        {"identity document code 21",
         inUt23("УдостоверяющийДокумент",
                "<Код>21</Код><Номер>1</Номер><ДатаВыдачи>2010-03-01</ДатаВыдачи>"
                "<КемВыдан>ОВД</КемВыдан>"),
         false},
        {"identity document kind as a word",
         inUt23("УдостоверяющийДокумент",
                "<Тип>ПАСПОРТ РОССИИ</Тип><Номер>1</Номер>"
                "<ДатаВыдачи>2010-03-01</ДатаВыдачи><КемВыдан>ОВД</КемВыдан>"),
         false},
        {"authority document code 710",
         inUt23("ДокументПодтверждающийПолномочия",
                "<Код>710</Код><Номер>5</Номер><ДатаВыдачи>2020-05-01</ДатаВыдачи>"
                "<КемВыдан>Нотариус</КемВыдан>"),
         true},
        {"authority document code 10",
         inUt23("ДокументПодтверждающийПолномочия",
                "<Код>10</Код><Номер>5</Номер><ДатаВыдачи>2020-05-01</ДатаВыдачи>"
                "<КемВыдан>Нотариус</КемВыдан>"),
         false},
        {"foreign address without the Latin form",
         inUt23("АдресИностранный",
                "<КодСтраны>276</КодСтраны><НазваниеСтраны>Германия"
                "</НазваниеСтраны><АдресКириллицей>Берлин</АдресКириллицей>"),
         true},
        {"state by code and name", inUt23("Государство", "<Код>276</Код><Наименование>Германия</Наименование>"), true},
        {"state without a code", inUt23("Государство", "<Наименование>Германия</Наименование>"), false},
        {"registry office", inUt23("ЗАГС", "<Код>1</Код><Наименование>ЗАГС района</Наименование>"), true},
        {"reason with an empty code", inUt23("Причина", "<Код></Код><Наименование>Причина</Наименование>"), false},
        {"agency", inUt23("Ведомство", "<Код>1</Код><Наименование>Министерство</Наименование>"), true},
    };
    xml_test::ensureXerces();
    // The unified types alone are loaded, so the root of a case's document must be one of their
    // global elements.
    const std::string_view list[] = {kUt23File};
    const ResourceAccessXmlValidationService service(ResourceAccessXmlValidationService::createSchema(list));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected refusal is this one exception type; any other would fail the row and so
        // cannot pass for a verdict of the schema.
        if (c.valid)
            EXPECT_NO_THROW(service.validate(c.document));
        else
            EXPECT_THROW(service.validate(c.document), mirt::xml::XmlDocumentValidationException);
    }
}

// Types without a global element of their own, checked through a wrapper schema.
TEST(UnifiedTypes2023Schemas, FacetsOfTypesWithoutAGlobalElement) {
    xml_test::ensureXerces();
    // The two types get wrapper elements with short names, and the pairs read element first, type
    // second.
    const auto ut = xsd_test::wrappedSchemaSet({kUt23File}, kUt23, "UnifiedTypes_2023-01-10.xsd",
                                               {{"ЮЛ", "ТипАнкетаЮрЛица"}, {"Орган", "ТипОрганизацияКДЛ"}});
    // The wrapper's root is prefixed, while the default namespace is set to the unified types so
    // that the pasted children are found in them.
    const auto in = [](const char* name, const std::string& content) {
        return "<w:" + std::string(name) + " xmlns:w=\"urn:wrapper\" xmlns=\"" + kUt23 + "\">" + content +
               "</w:" + name + ">";
    };
    // The address as a structure and the address as a line are alternatives. Each passes alone
    // below, and the last row joins them to show that the pair is refused.
    const std::string address = "<Адрес><Индекс>101000</Индекс></Адрес>";
    const std::string line = "<НеструктурированныйАдрес>г. Москва</НеструктурированныйАдрес>";
    struct Case {
        const char* name;
        std::string document;
        bool valid;
    };
    const Case cases[] = {
        {"legal entity with its name", in("ЮЛ", "<Наименование>ООО</Наименование>"), true},
        {"legal entity without a name", in("ЮЛ", "<Телефоны><Телефон>1</Телефон></Телефоны>"), false},
        {"office with a structured address", in("Орган", "<Наименование>Отделение</Наименование>" + address), true},
        {"office with an address line", in("Орган", "<Наименование>Отделение</Наименование>" + line), true},
        {"office with both addresses", in("Орган", "<Наименование>Отделение</Наименование>" + address + line), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.valid)
            EXPECT_NO_THROW(ut->validate(c.document));
        else
            EXPECT_THROW(ut->validate(c.document), mirt::xml::XmlDocumentValidationException);
    }
}

// The caller names T, as it cannot be deduced from the arguments. The fragment is bound without
// validation, so a value that breaks a facet can still be read back.
template <class T>
T bindAs(const std::string& name, const std::string& content) {
    return mirt::xml::bindDocument<T>(inUt23(name, content));
}

TEST(UnifiedTypes2023Binding, CodesAreIntegers) {
    // The appended unit code and validity date follow the issuer of the shared fragment, and the
    // date carries an offset on purpose.
    const auto doc = bindAs<ut23::TipUdostoveryayushhijDokument>("УдостоверяющийДокумент",
                                                                 kPassport +
                                                                     "<КодПодразделения>770-001</КодПодразделения>"
                                                                     "<СрокДействия>2030-01-01+05:00</СрокДействия>");
    // Codes are compared through parseInteger because the field holds an integer; the series next
    // to it stays text, space included.
    EXPECT_EQ(doc.kod, parseInteger("27"));
    EXPECT_EQ(doc.seriya, "45 00");
    EXPECT_EQ(doc.kodPodrazdeleniya, "770-001");
    EXPECT_EQ(doc.srokDejstviya, mirt::values::makeDate(2030, 1, 1));  // the day written, whatever the offset

    // The fragment fills the nested personal data, puts a tab into the e-mail address and leaves
    // out the birth date.
    const auto representative = bindAs<ut23::TipPredstavitelFLYuL>(
        "Представитель",
        "<АнкетныеДанные><ФИО><Фамилия>Иванова</Фамилия></ФИО><СНИЛС>123-456-789 01</СНИЛС>"
        "<Телефоны><Телефон>1</Телефон></Телефоны><АдресЭлПочты>a@b.\tru</АдресЭлПочты>"
        "<УдостоверяющийДокумент>" +
            kPassport +
            "</УдостоверяющийДокумент><Пол>2</Пол></АнкетныеДанные>"
            "<Тип>1</Тип><ФормаПредставительства>1</ФормаПредставительства>"
            "<ДокументПодтверждающийПолномочия><Код>1140</Код><Номер>5</Номер><ДатаВыдачи>2020-05-01</ДатаВыдачи>"
            "<КемВыдан>ЗАГС</КемВыдан></ДокументПодтверждающийПолномочия>");
    // The personal data must be present before the reference below is formed from it.
    ASSERT_TRUE(representative.anketnyeDannye);
    const auto& data = *representative.anketnyeDannye;
    EXPECT_EQ(data.snils, "123-456-789 01");
    // The tab becomes a space and the address is held as "a@b. ru": the binder normalises the text
    // and does not ask whether it is still an e-mail address.
    EXPECT_EQ(data.adresElPochty, "a@b. ru");
    EXPECT_EQ(data.pol, parseInteger("2"));
    EXPECT_EQ(data.udostoveryayushhijDokument->kod, parseInteger("27"));
    // An element that is not in the fragment leaves its field empty.
    EXPECT_FALSE(data.dataRozhdeniya);
    EXPECT_EQ(representative.formaPredstavitelstva, parseInteger("1"));
    EXPECT_EQ(representative.dokumentPodtverzhdayushhijPolnomochiya->kod, parseInteger("1140"));
}

TEST(UnifiedTypes2023Binding, OfficesAndRootElements) {
    const auto office =
        bindAs<ut23::TipSvedeniyaTOKDL>("Отделение",
                                        "<Код>087\t001</Код><Наименование>Отделение</Наименование>"
                                        "<НеструктурированныйАдрес>г. Москва,\nул. Тверская</НеструктурированныйАдрес>"
                                        "<Телефоны><Телефон>4951234567</Телефон></Телефоны>");
    EXPECT_EQ(office.kod, "087\t001");  // the office code is plain text
    EXPECT_FALSE(office.adres);
    // The line feed after the comma becomes one space, so the two lines join as "г. Москва, ул.
    // Тверская". The office code above keeps its tab.
    EXPECT_EQ(office.nestrukturirovannyjAdres, "г. Москва, ул. Тверская");
    EXPECT_EQ(office.telefony->telefon, std::vector<std::string>{"4951234567"});

    // one element name, two classes: the global "Государство" has a code and a name, the one in a
    // citizenship a name and a country code
    const auto state = mirt::xml::bindDocument<ut23::Gosudarstvo>(
        inUt23("Государство", "<Код>276</Код><Наименование>Германия</Наименование>"));
    EXPECT_EQ(state.kod, "276");
    EXPECT_EQ(state.naimenovanie, "Германия");
    // This one is bound through the citizenship, so the class of the inner "Государство" is
    // decided by the field that holds it and not by the element's name.
    const auto citizenship = bindAs<ut23::TipGrazhdanstvo>(
        "Гражданство",
        "<Тип>2</Тип><Государство><Наименование>Германия</Наименование><КодСтраны>276</КодСтраны>"
        "</Государство>");
    ASSERT_TRUE(citizenship.gosudarstvo);
    EXPECT_EQ(citizenship.gosudarstvo->kodStrany, "276");

    const auto registry =
        mirt::xml::bindDocument<ut23::ZAGS>(inUt23("ЗАГС", "<Код>1\t2</Код><Наименование>ЗАГС</Наименование>"));
    // The registry office's code is normalised, "1\t2" to "1 2", although an element of the same
    // name in the office record is plain text.
    EXPECT_EQ(registry.kod, "1 2");
    // A record fresh from its creator has no code and no name, and both print as absent values
    // marked as defaults.
    const std::string fresh = mirt::xml::toString(ut23::ObjectFactory::createPrichina());
    EXPECT_NE(fresh.find("kod=<null>(default)"), std::string::npos) << fresh;
    EXPECT_NE(fresh.find("naimenovanie=<null>(default)"), std::string::npos) << fresh;
}

TEST(UnifiedTypes2023Binding, ElementCreators) {
    // The creator returns the value together with a declaration that tells the element's name,
    // namespace and kind of value.
    const auto sex = ut23::ObjectFactory::createPol(parseInteger("1"));
    ASSERT_TRUE(sex.decl);
    EXPECT_EQ(sex.decl->localName, "Пол");
    EXPECT_EQ(sex.decl->ns, kUt23);
    EXPECT_EQ(sex.decl->kind, mirt::xml::ValueKind::BigInteger);
    // Integers come in two kinds: the sex code is a BigInteger, the day a plain Int32. This is why
    // the day is passed as 1 and the sex code through parseInteger.
    EXPECT_EQ(ut23::ObjectFactory::createDen(1).decl->kind, mirt::xml::ValueKind::Int32);
    EXPECT_EQ(ut23::ObjectFactory::createKodTOKDL(std::nullopt).decl->localName, "КодТОКДЛ");
    const auto code = ut23::ObjectFactory::createKodRegionaKDL(std::nullopt);
    EXPECT_EQ(code.decl->localName, "КодРегионаКДЛ");
    EXPECT_EQ(code.decl->kind, mirt::xml::ValueKind::NormalizedText);
    // Creating an element from no value leaves it empty without marking it nil: the two states are
    // kept apart.
    EXPECT_FALSE(code.value.has_value());
    EXPECT_FALSE(code.nil);
    // The two addresses are declared with different records, so one cannot stand in for the other
    // even though both creators accept an empty value.
    EXPECT_NE(ut23::ObjectFactory::createAdres(std::nullopt).decl->record,
              ut23::ObjectFactory::createYurAdres(std::nullopt).decl->record);
}

TEST(CommonTypes2023Binding, ServiceInformationInsurerAndRegisterValues) {
    // The surname redeclares the default namespace for itself alone. After its end tag the outer
    // one applies again, so the owner's closing tag and the elements that follow belong to the
    // service information.
    const auto signature = mirt::xml::bindDocument<af23::TipRekvizityEP>(
        element(kAf23, "РеквизитыЭП",
                "<ОсновноеНазвание>Сертификат</ОсновноеНазвание><Владелец><Фамилия xmlns=\"" + kUt23 +
                    "\">Иванов</Фамилия></Владелец><Издатель>УЦ</Издатель><Идентификатор>01A2</Идентификатор>"
                    "<СрокДействия><С>2023-01-10T00:00:00+03:00</С><По>2024-01-10T00:00:00+03:00</По></СрокДействия>"
                    "<СрокДействияЗакрытогоКлюча><С>2023-01-10T00:00:00+03:00</С><По>2023-07-10T00:00:00+03:00</По>"
                    "</СрокДействияЗакрытогоКлюча>"));
    ASSERT_TRUE(signature.vladelec);
    EXPECT_EQ(signature.vladelec->familiya, "Иванов");
    ASSERT_TRUE(signature.srokDejstviya);
    // The period and its end are separate optional parts, and both are asserted before the offset
    // is read through them.
    ASSERT_TRUE(signature.srokDejstviya->po);
    EXPECT_EQ(signature.srokDejstviya->po->offsetSeconds, 3 * 3600);

    // The full name declares the unified namespace on itself, and its surname inherits it. The
    // address stays in the insurer's namespace, so its child has to declare the unified one again.
    const auto insurer = mirt::xml::bindDocument<vs23::TipStraxovatel>(element(
        kVs23, "Страхователь",
        "<ФИО xmlns=\"" + kUt23 + "\"><Фамилия>Петров</Фамилия></ФИО><ИНН xmlns=\"" + kUt23 +
            "\">770123456789</ИНН><КПП xmlns=\"" + kUt23 + "\">7701AB001</КПП><Адрес><Неструктурированный xmlns=\"" +
            kUt23 + "\">г. Москва</Неструктурированный></Адрес>"));
    // The insurer is a person with a full name; the organisation name and the registration number
    // are left out and stay absent.
    EXPECT_FALSE(insurer.naimenovanie);
    EXPECT_EQ(insurer.fio->familiya, "Петров");
    EXPECT_FALSE(insurer.regNomer);
    EXPECT_EQ(insurer.kpp, "7701AB001");
    EXPECT_EQ(insurer.adres->nestrukturirovannyj, "г. Москва");

    // The period belongs to the register-value namespace and its two bounds to the unified types,
    // as do the number, date and issuer of the power of attorney.
    const auto confirmation = mirt::xml::bindDocument<rv23::TipPodtverzhdenieSvedenij>(
        element(kRv23, "Подтверждение",
                "<ТипПодтверждающего>2</ТипПодтверждающего><ФИОПодтверждающего><Имя xmlns=\"" + kUt23 +
                    "\">Анна</Имя></ФИОПодтверждающего><Доверенность><Номер xmlns=\"" + kUt23 +
                    "\">7</Номер><ДатаВыдачи xmlns=\"" + kUt23 + "\">2023-01-10</ДатаВыдачи><КемВыдан xmlns=\"" +
                    kUt23 + "\">Нотариус</КемВыдан><ПериодДействия><С xmlns=\"" + kUt23 +
                    "\">2023-01-10</С><По xmlns=\"" + kUt23 + "\">2023-12-31</По></ПериодДействия></Доверенность>"));
    EXPECT_EQ(confirmation.tipPodtverzhdayushhego, parseInteger("2"));
    EXPECT_EQ(confirmation.fioPodtverzhdayushhego->imya, "Анна");
    ASSERT_TRUE(confirmation.doverennost);
    EXPECT_EQ(confirmation.doverennost->nomer, "7");
    // The end of the period is read through two nested records, and "2023-12-31" arrives as a
    // calendar date that compares with makeDate.
    EXPECT_EQ(confirmation.doverennost->periodDejstviya->po, mirt::values::makeDate(2023, 12, 31));
    // The code is the Cyrillic letter, converted directly without a document around it.
    EXPECT_EQ(mirt::xml::fromValue<rv23::TipPrekrashhenieDeyatelnosti>("Л"), rv23::TipPrekrashhenieDeyatelnosti::L);
}

}  // namespace
