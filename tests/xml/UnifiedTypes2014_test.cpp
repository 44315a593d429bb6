// Unified types 2014-01-01 and the service information 2017-01-01 built on them: schemas of no
// report format. Each compiles with its imports, its facets decide as the schema states them, and
// the generated records bind fragments of the namespace.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ManifestCounts.h"
#include "WrappedSchemaSet.h"
#include "app/ResourceAccessXmlValidationService.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XmlDocumentValidationException.h"
#include "xml/Binder.h"
#include "xml/TextForm.h"
#include "xsdgen/common/af/_2017_01_01.h"
#include "xsdgen/common/ut/_2014_01_01.h"

namespace {

using mirt::app::ResourceAccessXmlValidationService;
namespace ut14 = common::ut::_2014_01_01;
namespace af17 = common::af::_2017_01_01;

const std::string kUt14 = "http://efs1.invalid/унифицированныеТипы/2014-01-01";
// The 2017 type keeps its inherited elements in the undated namespace and its own element in the
// dated one, so fragments of it have to name both.
const std::string kAf = "http://efs1.invalid/АФ";
const std::string kAf17 = "http://efs1.invalid/АФ/2017-01-01";

constexpr std::string_view kUt14File = "schema/xsd/common/ut/UnifiedTypes_2014-01-01.xsd";
constexpr std::string_view kAfFile = "schema/xsd/common/af/TypeAF.xsd";
constexpr std::string_view kAf17File = "schema/xsd/common/af/TypeAF_2017-01-01.xsd";

// The namespace is declared as the default one, so unprefixed children in the content belong to it
// as well. The content is pasted in as it stands and must already be well-formed XML.
std::string element(const std::string& ns, const std::string& name, const std::string& content) {
    return "<" + name + " xmlns=\"" + ns + "\">" + content + "</" + name + ">";
}

std::string inUt14(const std::string& name, const std::string& content) { return element(kUt14, name, content); }

// Compiling fails on any error or warning of the file or of a schema it imports.
TEST(UnifiedTypes2014Schemas, EachCompilesWithItsImports) {
    // Xerces has to be initialised before a schema is compiled or a document parsed, so the tests
    // that use a schema start with this call.
    xml_test::ensureXerces();
    // The last file of a set is the one under test and names the trace; the files before it are
    // there for its imports.
    const std::vector<std::vector<std::string_view>> sets = {{kUt14File}, {kAfFile, kUt14File, kAf17File}};
    for (const auto& set : sets) {
        SCOPED_TRACE(std::string(set.back()));
        EXPECT_NO_THROW(ResourceAccessXmlValidationService::createSchema(set));
    }
}

TEST(UnifiedTypes2014Schemas, EachPackageHasItsCreatorsAndCodeLists) {
    // 47 record classes, the code lists "ТипПол" and "ТипВидВыплаты", 20 element creators
    EXPECT_EQ(xsd_test::manifestCounts("common.ut._2014_01_01"), (xsd_test::ManifestCounts{47, 2, 20}));
    // one class creator, no global element
    EXPECT_EQ(xsd_test::manifestCounts("common.af._2017_01_01"), (xsd_test::ManifestCounts{1, 0, 0}));
}

// These are the children alone, without a root and without a namespace of their own. They take the
// namespace of the element they are placed in, which lets both the facet test and the binding test
// use them.
const std::string kPassport =
    "<ТипДокумента>ПАСПОРТ РОССИИ</ТипДокумента><Серия>45 00</Серия><Номер>123456</Номер>"
    "<ДатаВыдачи>2010-03-01</ДатаВыдачи><КемВыдан>ОВД</КемВыдан>";

TEST(UnifiedTypes2014Schemas, FacetsDecideAsTheSchemaStatesThem) {
    struct Case {
        const char* name;
        std::string document;
        bool valid;
    };
    // Many rows sit on either side of a limit: a postal code may be empty or have five or seven
    // digits, while four and eight are refused. The address rows show a choice: two forms together
    // fail, no form fails, and a Russian address with nothing in it is enough to satisfy it.
    const Case cases[] = {
        {"empty postal code", inUt14("Индекс", ""), true},
        {"postal code of five digits", inUt14("Индекс", "12345"), true},
        {"postal code of seven digits", inUt14("Индекс", "1234567"), true},
        {"postal code of four digits", inUt14("Индекс", "1234"), false},
        {"postal code of eight digits", inUt14("Индекс", "12345678"), false},
        {"insurance number with a space", inUt14("СтраховойНомер", "123-456-789 01"), true},
        {"insurance number with a hyphen", inUt14("СтраховойНомер", "123-456-789-01"), true},
        {"insurance number of bare digits", inUt14("СтраховойНомер", "12345678901"), false},
        {"registration number with hyphens", inUt14("РегНомер", "087-001-000001"), true},
        {"registration number of ten digits", inUt14("РегНомер", "0870010001"), true},
        {"tax number of eleven digits", inUt14("ИНН", "12345678901"), false},
        {"tax reason code with letters", inUt14("КПП", "1234AB789"), true},
        {"e-mail address", inUt14("АдресЭлПочты", "a@b.ru"), true},
        {"e-mail address without a dot", inUt14("АдресЭлПочты", "a@bru"), false},
        {"phone of sixteen digits", inUt14("Телефон", std::string(16, '1')), false},
        {"empty surname at birth", inUt14("ФамилияРожд", ""), false},
        {"sex as a Latin letter", inUt14("Пол", "M"), false},
        {"identity document", inUt14("УдостоверяющийДокумент", kPassport), true},
        {"identity document of an unknown kind",
         inUt14("УдостоверяющийДокумент",
                "<ТипДокумента>ПАСПОРТ СССР</ТипДокумента><Номер>1</Номер>"
                "<ДатаВыдачи>2010-03-01</ДатаВыдачи><КемВыдан>ОВД</КемВыдан>"),
         false},
        {"citizenships without a citizenship", inUt14("Гражданства", ""), false},
        {"citizenship of kind 4", inUt14("Гражданство", "<Тип>4</Тип>"), false},
        {"general address of two forms",
         inUt14("АдресРегистрации", "<РоссийскийАдрес/><НеструктурированныйАдрес>г. Москва</НеструктурированныйАдрес>"),
         false},
        {"general address without a form", inUt14("АдресФактический", "<Индекс>101000</Индекс>"), false},
        {"empty Russian address", inUt14("АдресРегистрации", "<РоссийскийАдрес/>"), true},
    };
    xml_test::ensureXerces();
    // With this one file in the list, the root of a case's document has to be a global element of
    // the unified types. Types that lack such an element go through the wrapper schema in the next
    // test.
    const std::string_view list[] = {kUt14File};
    // The schema is compiled once and the service is shared by the rows, since validating does not
    // change it (the object is const).
    const ResourceAccessXmlValidationService service(ResourceAccessXmlValidationService::createSchema(list));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refused document must raise this very exception type; another one, such as a failure
        // in the set-up, would not count as a refusal. The unbraced else still belongs to this if,
        // because the googletest macros are built to guard against a dangling else.
        if (c.valid)
            EXPECT_NO_THROW(service.validate(c.document));
        else
            EXPECT_THROW(service.validate(c.document), mirt::xml::XmlDocumentValidationException);
    }
}

// Types without a global element of their own, checked through a wrapper schema.
TEST(UnifiedTypes2014Schemas, FacetsOfTypesWithoutAGlobalElement) {
    xml_test::ensureXerces();
    // Each pair names a wrapper element and the schema type it gets. This makes a root element
    // available for a type that could otherwise not be validated alone.
    const auto ut = xsd_test::wrappedSchemaSet({kUt14File}, kUt14, "UnifiedTypes_2014-01-01.xsd",
                                               {{"Организация", "ТипОрганизация"},
                                                {"Организация2", "ТипОрганизация2"},
                                                {"Дата", "ТипДатаОсобая"},
                                                {"Отделение", "ТипСведенияТОЗМТ"}});
    // The root belongs to the wrapper's namespace and the children to the unified types, hence a
    // prefix for the one and a default namespace for the others. The first name is made a
    // std::string because two character pointers cannot be joined with "+".
    const auto in = [](const char* name, const std::string& content) {
        return "<w:" + std::string(name) + " xmlns:w=\"urn:wrapper\" xmlns=\"" + kUt14 + "\">" + content +
               "</w:" + name + ">";
    };
    // Both fragments put the reason code before the tax number and differ in the letters "AB"
    // alone. Since the digits pass in the first organisation form, its refusal of this fragment
    // comes from the letters and not from the order.
    const std::string lettersFirst = "<НалоговыйНомер><КПП>7701AB001</КПП><ИНН>7701234567</ИНН></НалоговыйНомер>";
    const std::string digitsFirst = "<НалоговыйНомер><КПП>770101001</КПП><ИНН>7701234567</ИНН></НалоговыйНомер>";
    struct Case {
        const char* name;
        std::string document;
        bool valid;
    };
    // The special date may consist of a year alone, and its day may be 0, yet day 45 and month 13
    // are refused. The two state-register numbers exclude each other, although either value is the
    // same "0".
    const Case cases[] = {
        {"tax reason code with letters, first organisation form", in("Организация", lettersFirst), false},
        {"tax reason code with letters, second organisation form", in("Организация2", lettersFirst), true},
        {"tax number in either order", in("Организация", digitsFirst), true},
        {"both state-register numbers", in("Организация", "<КодЕГРИП>0</КодЕГРИП><КодЕГРЮЛ>0</КодЕГРЮЛ>"), false},
        {"short name of 256 characters",
         in("Организация", "<НаименованиеКраткое>" + std::string(256, 'x') + "</НаименованиеКраткое>"), false},
        {"year only", in("Дата", "<Год>1940</Год>"), true},
        {"day 0", in("Дата", "<День>0</День><Год>1940</Год>"), true},
        {"day 45", in("Дата", "<День>45</День><Год>1940</Год>"), false},
        {"month 13", in("Дата", "<Месяц>13</Месяц><Год>1940</Год>"), false},
        {"office code of two digits", in("Отделение", "<Код>87</Код><Наименование>Отделение</Наименование>"), false},
        {"office code of six digits", in("Отделение", "<Код>087001</Код><Наименование>Отделение</Наименование>"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.valid)
            EXPECT_NO_THROW(ut->validate(c.document));
        else
            EXPECT_THROW(ut->validate(c.document), mirt::xml::XmlDocumentValidationException);
    }

    // the service information 2017-01-01: the inherited elements in "/АФ", its own in "/АФ/2017-01-01"
    const auto af = xsd_test::wrappedSchemaSet({kAfFile, kUt14File, kAf17File}, kAf17, "TypeAF_2017-01-01.xsd",
                                               {{"СлужебнаяИнформация", "ТипСлужебнаяИнформация"}});
    // The GUID and the time stay in the inherited namespace; the parameter moves just the last
    // element, so the two checks below differ in nothing else.
    const auto info = [](const std::string& programNs) {
        return "<w:СлужебнаяИнформация xmlns:w=\"urn:wrapper\" xmlns:АФ=\"" + kAf + "\" xmlns:п=\"" + programNs +
               "\"><АФ:GUID>9e8d7c6b-5a49-4382-b716-05f4e3d2c1b0</АФ:GUID><АФ:ДатаВремя>2017-01-01T10:00:00+03:00"
               "</АФ:ДатаВремя><п:ПрограммаПодготовки>П</п:ПрограммаПодготовки></w:СлужебнаяИнформация>";
    };
    EXPECT_NO_THROW(af->validate(info(kAf17)));
    // Placing the type's own element in the inherited namespace is enough to make the document
    // invalid.
    EXPECT_THROW(af->validate(info(kAf)), mirt::xml::XmlDocumentValidationException);
}

// T appears in the return type alone, so callers have to spell it out. Nothing here runs the
// schema: the fragments below include combinations and values that validation would refuse, and
// they are bound all the same.
template <class T>
T bindAs(const std::string& name, const std::string& content) {
    return mirt::xml::bindDocument<T>(inUt14(name, content));
}

TEST(UnifiedTypes2014Binding, NormalisedAndPlainTexts) {
    // The tabs and line feeds are planted to tell two kinds of text apart: normalised fields turn
    // each into a space, plain fields keep them as written.
    const auto address = bindAs<ut14::TipAdresObshhij>(
        "АдресРегистрации",
        "<Индекс>\t101000</Индекс><РоссийскийАдрес><Регион><Название>Москва\tг</Название>"
        "<Сокращение>г\n</Сокращение></Регион><Дом><Номер>7\t/1</Номер></Дом></РоссийскийАдрес>"
        "<ИностранныйАдрес><КодСтраны>276</КодСтраны><НазваниеСтраны>Германия\n</НазваниеСтраны>"
        "<АдресКириллицей>Берлин</АдресКириллицей><АдресЛатиницей>Berlin</АдресЛатиницей></ИностранныйАдрес>");
    EXPECT_EQ(address.indeks, "\t101000");
    // ASSERT stops the test here if the address is absent, since the next lines dereference it.
    ASSERT_TRUE(address.rossijskijAdres);
    EXPECT_EQ(address.rossijskijAdres->region->nazvanie, "Москва\tг");
    EXPECT_EQ(address.rossijskijAdres->region->sokrashhenie, "г\n");
    // The house number is normalised, so "7\t/1" becomes "7 /1", while the region's name and
    // abbreviation above keep their tab and line feed.
    EXPECT_EQ(address.rossijskijAdres->dom->nomer, "7 /1");
    EXPECT_FALSE(address.rossijskijAdres->kvartira);
    ASSERT_TRUE(address.inostrannyjAdres);  // both forms are held: only the schema makes them a choice
    // The line feed at the end becomes a space and is not cut off: normalising replaces
    // characters, it does not trim.
    EXPECT_EQ(address.inostrannyjAdres->nazvanieStrany, "Германия ");
    EXPECT_FALSE(address.nestrukturirovannyjAdres);

    const auto bank = bindAs<ut14::TipBankovskieRekvizity>(
        "БанковскиеРеквизиты",
        "<РСчет>4070\t2810</РСчет><Банк>ПАО\tБанк</Банк><БИКбанка>04452\n5225</БИКбанка>"
        "<ИННиКППбанка><КПП>773601001</КПП><ИНН>7707083893</ИНН></ИННиКППбанка>");
    // The account number and the bank code are normalised, but the bank's name between them is
    // plain and keeps its tab.
    EXPECT_EQ(bank.rSchet, "4070 2810");
    EXPECT_EQ(bank.bank, "ПАО\tБанк");
    EXPECT_EQ(bank.biKbanka, "04452 5225");
    ASSERT_TRUE(bank.inNiKPPbanka);  // an all group: either order
    EXPECT_EQ(bank.inNiKPPbanka->inn, "7707083893");
    EXPECT_EQ(bank.inNiKPPbanka->kpp, "773601001");
}

TEST(UnifiedTypes2014Binding, PersonalDataOfARepresentative) {
    // The fragment gives both an ordinary and a special birth date and a representative kind of 3,
    // to show what the binder holds without a schema's judgement.
    const auto representative = bindAs<ut14::TipSvedeniyaOPredstavitele>(
        "Представитель",
        "<АнкетныеДанные><ФИО><Фамилия>Иванова</Фамилия><ФамилияРожд>Петрова</ФамилияРожд></ФИО><Пол>Ж</Пол>"
        "<ДатаРождения>1980-02-03</ДатаРождения><ДатаРожденияОсобая><Месяц>2</Месяц><Год> 1980 </Год>"
        "</ДатаРожденияОсобая><Гражданство><Тип>2</Тип><Государство КодСтраны=\"276\">Германия\t</Государство>"
        "</Гражданство><УдостоверяющийДокумент>" +
            kPassport +
            "</УдостоверяющийДокумент>"
            "<Телефоны><Телефон>1</Телефон><Телефон>2</Телефон></Телефоны></АнкетныеДанные><Тип>3</Тип>"
            "<ДокументПодтверждающийПолномочия><Наименование>Доверенность</Наименование><Номер>5</Номер>"
            "<ДатаВыдачи>2016-05-01</ДатаВыдачи><КемВыдан>Нотариус</КемВыдан></ДокументПодтверждающийПолномочия>");
    ASSERT_TRUE(representative.anketnyeDannye);
    // A reference into the representative, which has to outlive it; the assertion above makes the
    // dereference valid.
    const auto& data = *representative.anketnyeDannye;
    EXPECT_EQ(data.fio->familiyaRozhd, "Петрова");
    EXPECT_EQ(data.pol, ut14::TipPol::ZH);
    // both members of the birth-date choice are held
    EXPECT_EQ(data.dataRozhdeniya, mirt::values::makeDate(1980, 2, 3));
    ASSERT_TRUE(data.dataRozhdeniyaOsobaya);
    // Here the blanks around " 1980 " do disappear, unlike those at the ends of the normalised
    // texts in the previous test.
    EXPECT_EQ(data.dataRozhdeniyaOsobaya->god, "1980");
    EXPECT_EQ(data.dataRozhdeniyaOsobaya->mesyac, 2);
    // A day that is not given stays absent and does not turn into 0, which the schema accepts as a
    // day of its own.
    EXPECT_FALSE(data.dataRozhdeniyaOsobaya->den);
    EXPECT_EQ(data.grazhdanstvo->tip, mirt::xml::parseInteger("2"));
    // An element with both text and an attribute becomes a record: the text goes to value, with
    // its tab kept, and the attribute to kodStrany.
    EXPECT_EQ(data.grazhdanstvo->gosudarstvo->value, "Германия\t");
    EXPECT_EQ(data.grazhdanstvo->gosudarstvo->kodStrany, "276");
    EXPECT_EQ(data.udostoveryayushhijDokument->tipDokumenta, "ПАСПОРТ РОССИИ");
    EXPECT_EQ(data.telefony->telefon, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(representative.tip, mirt::xml::parseInteger("3"));  // outside the schema's values, held
    EXPECT_FALSE(representative.formaPredstavitelstva);
    EXPECT_EQ(representative.dokumentPodtverzhdayushhijPolnomochiya->dataVydachi, mirt::values::makeDate(2016, 5, 1));
}

TEST(UnifiedTypes2014Binding, ListsAcknowledgementsAndDerivedRequisites) {
    const auto list = mirt::xml::bindDocument<ut14::Grazhdanstva>(
        inUt14("Гражданства", "<Гражданство><Тип>1</Тип></Гражданство><Гражданство><Тип>3</Тип></Гражданство>"));
    // The size is asserted before indexing, because reading element 1 of a shorter list would be
    // undefined behaviour.
    ASSERT_EQ(list.grazhdanstvo.size(), 2u);
    EXPECT_EQ(list.grazhdanstvo[1].tip, mirt::xml::parseInteger("3"));

    // The first entry carries the flag as "1", the second leaves it out, so the two outcomes for
    // the flag come from one list.
    const auto acknowledgements = bindAs<ut14::TipSpisokOznakomlenijZayavitelya>(
        "Ознакомления",
        "<ОзнакомлениеЗаявителя><ПредметОзнакомления>Закон\t1</ПредметОзнакомления>"
        "<Ознакомлен>1</Ознакомлен></ОзнакомлениеЗаявителя><ОзнакомлениеЗаявителя>"
        "<ПредметОзнакомления>Правила</ПредметОзнакомления></ОзнакомлениеЗаявителя>");
    ASSERT_EQ(acknowledgements.oznakomlenieZayavitelya.size(), 2u);
    EXPECT_EQ(acknowledgements.oznakomlenieZayavitelya[0].predmetOznakomleniya, "Закон\t1");
    EXPECT_TRUE(acknowledgements.oznakomlenieZayavitelya[0].oznakomlen);
    EXPECT_FALSE(acknowledgements.oznakomlenieZayavitelya[1].oznakomlen);  // absent flag reads as false

    const auto contract = bindAs<ut14::TipRekvizityDogovora>(
        "Договор", "<Дата> </Дата><Номер>12</Номер><Наименование>Договор\nподряда</Наименование>");
    EXPECT_FALSE(contract.data);  // a blank date is no date
    EXPECT_EQ(contract.nomer, "12");
    // The line feed inside the name becomes a space, as this field is normalised.
    EXPECT_EQ(contract.naimenovanie, "Договор подряда");
    // Comparing positions fixes the order of the fields in the text as date, number, name, without
    // tying the test to the identity code.
    const std::string text = mirt::xml::toString(contract);
    EXPECT_LT(text.find("data="), text.find("nomer="));
    EXPECT_LT(text.find("nomer="), text.find("naimenovanie="));

    const auto attached = bindAs<ut14::TipPrilagaemyjDokumentNumerovannyj>(
        "Документ",
        "<НомерПП>0</НомерПП><Наименование>Справка</Наименование><Реквизиты><Реквизит>"
        "<Наименование>Номер</Наименование><Значение> 1\t2 </Значение></Реквизит></Реквизиты>"
        "<ПредставленностьДокумента>123456789012345678901234567890</ПредставленностьДокумента>");
    EXPECT_EQ(attached.nomerPP, mirt::xml::parseInteger("0"));
    ASSERT_TRUE(attached.rekvizity);
    ASSERT_EQ(attached.rekvizity->rekvizit.size(), 1u);
    // The inner tab turns into a space and the outer spaces stay, so " 1\t2 " reads " 1 2 ".
    EXPECT_EQ(attached.rekvizity->rekvizit[0].znachenie, " 1 2 ");
    // Thirty digits do not fit in 64 bits, which end at 19 or 20 digits; equality here shows that
    // the integer is held without such a limit.
    EXPECT_EQ(attached.predstavlennostDokumenta, mirt::xml::parseInteger("123456789012345678901234567890"));
}

TEST(UnifiedTypes2014Binding, CodeListsAndElementCreators) {
    struct Case {
        const char* text;
        // No value means that the conversion of the text has to throw.
        std::optional<ut14::TipVidVyplaty> kind;
    };
    // The whole text has to match: "ЕВ" is also the start of "ЕВО" and "ЕВДМ", yet each gives its
    // own constant. A trailing space or lower case is refused, so nothing is trimmed or folded
    // beforehand.
    const Case kinds[] = {
        {"ЕВ", ut14::TipVidVyplaty::EV},
        {"ЕВО", ut14::TipVidVyplaty::EVO},
        {"ЕВДМ", ut14::TipVidVyplaty::EVDM},
        {"ВП", ut14::TipVidVyplaty::VP},
        {"ЕВ ", std::nullopt},
        {"ев", std::nullopt},
    };
    for (const Case& c : kinds) {
        if (c.kind)
            EXPECT_EQ(mirt::xml::fromValue<ut14::TipVidVyplaty>(c.text), *c.kind) << c.text;
        else
            EXPECT_ANY_THROW(mirt::xml::fromValue<ut14::TipVidVyplaty>(c.text)) << c.text;
    }
    EXPECT_EQ(mirt::xml::fromValue<ut14::TipPol>("М"), ut14::TipPol::M);
    EXPECT_ANY_THROW(mirt::xml::fromValue<ut14::TipPol>("M"));  // Latin M

    const auto inn = ut14::ObjectFactory::createINN(std::string("12345"));  // no facet is applied
    ASSERT_TRUE(inn.decl);
    EXPECT_EQ(inn.decl->localName, "ИНН");
    EXPECT_EQ(inn.decl->ns, kUt14);
    // The tax number is a global element, used as a root in the facet test above, and its
    // declaration has no scope.
    EXPECT_EQ(inn.decl->scope, nullptr);
    // The cast throws std::bad_any_cast unless the value is held as exactly a std::string, so the
    // line checks the stored type as well as the text.
    EXPECT_EQ(std::any_cast<std::string>(inn.value), "12345");
    EXPECT_FALSE(inn.nil);
    const auto limited = ut14::ObjectFactory::createUdostoveryayushhijDokumentOgranichennogoSroka(std::nullopt);
    const auto plain = ut14::ObjectFactory::createUdostoveryayushhijDokument(std::nullopt);
    // Two elements may share one record: the declarations point to the same one and differ in the
    // element's name.
    EXPECT_EQ(limited.decl->record, plain.decl->record);
    EXPECT_NE(limited.decl->localName, plain.decl->localName);
    EXPECT_FALSE(limited.value.has_value());

    const std::string fresh = mirt::xml::toString(ut14::ObjectFactory::createTipOznakomlenieZayavitelya());
    EXPECT_NE(fresh.find("predmetOznakomleniya=<null>(default)"), std::string::npos) << fresh;
    // An unset flag prints as plain false without the "(default)" mark, and the closing bracket in
    // the searched text shows that it is the last field.
    EXPECT_NE(fresh.find("oznakomlen=false]"), std::string::npos) << fresh;
}

TEST(ServiceInformation2017Binding, InheritedElementsStayInTheirNamespace) {
    // The 2017 namespace is the default, so the unprefixed programme element falls into it, while
    // the prefixed GUID and time are looked up in the inherited one.
    const auto info = mirt::xml::bindDocument<af17::TipSluzhebnayaInformaciya>(
        "<СлужебнаяИнформация xmlns=\"" + kAf17 + "\" xmlns:АФ=\"" + kAf +
        "\"><АФ:GUID>9e8d7c6b-5a49-4382-b716-05f4e3d2c1b0</АФ:GUID><АФ:ДатаВремя>2017-01-01T10:00:00+03:00"
        "</АФ:ДатаВремя><ПрограммаПодготовки>Программа\tподготовки</ПрограммаПодготовки></СлужебнаяИнформация>");
    EXPECT_EQ(info.guid, "9e8d7c6b-5a49-4382-b716-05f4e3d2c1b0");
    ASSERT_TRUE(info.dataVremya);
    // The offset is kept in seconds: "+03:00" gives 3 * 3600 = 10800.
    EXPECT_EQ(info.dataVremya->offsetSeconds, 3 * 3600);
    EXPECT_FALSE(info.vOtvetNa);
    EXPECT_EQ(info.programmaPodgotovki, "Программа подготовки");
}

}  // namespace
