// Individual-record types 2023-01-10 and 2023-04-03: schemas of no report format. Each compiles
// with its imports, the code lists of the three service-period forms decide as the schema states
// them, and the generated records bind fragments of both namespaces.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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
#include "xsdgen/common/is/_2023_01_10.h"
#include "xsdgen/common/is/_2023_04_03.h"

namespace {

using mirt::app::ResourceAccessXmlValidationService;
namespace is23 = common::is::_2023_01_10;
namespace is2304 = common::is::_2023_04_03;

// The namespace of 2023-01-10 has no "типы" step and that of 2023-04-03 has one, so neither can be
// made from the other by changing the date. A wrong namespace in a fragment does not stop binding:
// the elements go unread and their members stay empty.
const std::string kIs23 = "http://efs1.invalid/ВС/ИС/2023-01-10";
const std::string kIs2304 = "http://efs1.invalid/ВС/ИС/типы/2023-04-03";
const std::string kUt23 = "http://efs1.invalid/УТ/2023-01-10";
const std::string kUt2304 = "http://efs1.invalid/УТ/2023-04-03";
const std::string kVs23 = "http://efs1.invalid/ВС/типы/2023-01-10";

const std::vector<std::string_view> kIs23Set = {
    "schema/xsd/common/ut/UnifiedTypes_2023-01-10.xsd", "schema/xsd/common/af/TypeAF_2023-01-10.xsd",
    "schema/xsd/common/vs/TypeVS_2023-01-10.xsd", "schema/xsd/common/is/TypeIS_2023-01-10.xsd"};
const std::vector<std::string_view> kIs2304Set = {
    "schema/xsd/common/ut/UnifiedTypes_2023-04-03.xsd", "schema/xsd/common/af/TypeAF_2023-04-03.xsd",
    "schema/xsd/common/vs/TypeVS_2023-04-03.xsd", "schema/xsd/common/is/TypeIS_2023-04-03.xsd"};

// Compiling fails on any error or warning of the file or of a schema it imports.
TEST(IndividualRecordTypes2023Schemas, EachCompilesWithItsImports) {
    xml_test::ensureXerces();
    for (const auto& set : {kIs23Set, kIs2304Set}) {
        SCOPED_TRACE(std::string(set.back()));
        EXPECT_NO_THROW(ResourceAccessXmlValidationService::createSchema(set));
    }
}

TEST(IndividualRecordTypes2023Schemas, EachPackageHasItsCreatorsAndCodeLists) {
    // 21 record classes with their creators, the code lists of category, month and additional
    // tariff; no global element
    for (const char* package : {"common.is._2023_01_10", "common.is._2023_04_03"})
        EXPECT_EQ(xsd_test::manifestCounts(package), (xsd_test::ManifestCounts{21, 3, 0})) << package;
}

// The schema declares no global element: a service period is checked as the content of an element
// of a small wrapper schema declared over the set.
class ServicePeriodForms : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the wrapped schema set is built a single
    // time and shared. Xerces has to be started before that. The left side of a pair is the
    // element name that a document writes with the prefix w; the right side is the type that
    // checks its content.
    static void SetUpTestSuite() {
        xml_test::ensureXerces();
        service_ = xsd_test::wrappedSchemaSet(kIs23Set, kIs23, "TypeIS_2023-01-10.xsd",
                                              {{"С2017", "ТипСтажевыйПериод2017"},
                                               {"ИСХ", "ТипСтажевыйПериодИС"},
                                               {"Общий", "ТипСтажевыйПериодОбщий"},
                                               {"Страхователь", "ТипСтраховательИС"}});
    }
    // Frees the service when the suite ends; left to the static pointer's destructor, that would
    // wait until static destruction at program exit.
    static void TearDownTestSuite() { service_.reset(); }
    static std::unique_ptr<ResourceAccessXmlValidationService> service_;
};
std::unique_ptr<ResourceAccessXmlValidationService> ServicePeriodForms::service_;

// Writes a service period covering 2023 inside the wrapper element named by form. An empty entry
// leaves ЛьготныйСтаж out altogether instead of writing it empty. entry goes in as markup,
// unescaped, and may use УТ and ВС, which are declared on the root.
std::string period(const char* form, const std::string& entry) {
    return std::string("<w:") + form + " xmlns:w=\"urn:wrapper\" xmlns=\"" + kIs23 + "\" xmlns:УТ=\"" + kUt23 +
           "\" xmlns:ВС=\"" + kVs23 + "\"><Период><УТ:С>2023-01-01</УТ:С><УТ:По>2023-12-31</УТ:По></Период>" +
           (entry.empty() ? "" : "<ЛьготныйСтаж>" + entry + "</ЛьготныйСтаж>") + "</w:" + form + ">";
}

// The same content is put through different forms, so the verdict depends on the form and not on
// the markup. ВОЕНСЛ passes in С2017 and fails in ИСХ; УВПЕРИОД fails in С2017 and passes in ИСХ
// and Общий; a coefficient of 1.50 passes in ИСХ and fails in С2017.
TEST_F(ServicePeriodForms, CodeListsDependOnTheForm) {
    struct Case {
        const char* name;
        std::string document;
        bool valid;
    };
    const Case cases[] = {
        {"period without entries", period("С2017", ""), true},
        {"empty entry", period("ИСХ", ""), true},
        {"military service from 2017", period("С2017", "<ДопСведенияИС>ВОЕНСЛ</ДопСведенияИС>"), true},
        {"military service before 2017", period("ИСХ", "<ДопСведенияИС>ВОЕНСЛ</ДопСведенияИС>"), false},
        {"extended period before 2017", period("ИСХ", "<ДопСведенияИС>УВПЕРИОД</ДопСведенияИС>"), true},
        {"extended period from 2017", period("С2017", "<ДопСведенияИС>УВПЕРИОД</ДопСведенияИС>"), false},
        {"extended period in the general form", period("Общий", "<ДопСведенияИС>УВПЕРИОД</ДопСведенияИС>"), true},
        {"village from 2017", period("С2017", "<ТУ><Основание>СЕЛО</Основание></ТУ>"), true},
        {"village before 2017", period("ИСХ", "<ТУ><Основание>СЕЛО</Основание></ТУ>"), false},
        {"coefficient 1.50 from 2017",
         period("С2017", "<ТУ><Основание>РКС</Основание><Коэффициент>1.50</Коэффициент></ТУ>"), false},
        {"coefficient 1.50 before 2017",
         period("ИСХ", "<ТУ><Основание>РКС</Основание><Коэффициент>1.50</Коэффициент></ТУ>"), true},
        {"coefficient of one fraction digit",
         period("Общий", "<ТУ><Основание>РКС</Основание><Коэффициент>1.5</Коэффициент></ТУ>"), false},
        {"list 1 code of the old law from 2017", period("С2017", "<ОУТ><Код>ЗП12А</Код></ОУТ>"), false},
        {"list 1 code of the old law before 2017", period("ИСХ", "<ОУТ><Код>ЗП12А</Код></ОУТ>"), true},
        {"virus before 2017", period("ИСХ", "<ИС><Основание>ВИРУС</Основание></ИС>"), false},
        {"virus in the general form", period("Общий", "<ИС><Основание>ВИРУС</Основание></ИС>"), true},
        {"leprosy from 2017", period("С2017", "<ИС><Основание>ЛЕПРО</Основание></ИС>"), false},
        {"early pension of the old law from 2017", period("С2017", "<ВЛ><Основание>ЗП78ГР</Основание></ВЛ>"), false},
        {"early pension with both work outputs",
         period("Общий",
                "<ВЛ><Основание>27-14</Основание><ВС:ВыработкаВчасах><ВС:Часы>10"
                "</ВС:Часы></ВС:ВыработкаВчасах><ВС:ВыработкаКалендарная/></ВЛ>"),
         false},
        {"early pension with a share of the rate",
         period("ИСХ",
                "<ВЛ><ВС:ВыработкаКалендарная><ВС:ВсеМесяцы>12</ВС:ВсеМесяцы>"
                "</ВС:ВыработкаКалендарная><ДоляСтавки>0.50</ДоляСтавки></ВЛ>"),
         true},
        {"insurer with a tax reason code of letters",
         "<w:Страхователь xmlns:w=\"urn:wrapper\" xmlns=\"" + kIs23 + "\" xmlns:УТ=\"" + kUt23 +
             "\"><УТ:РегНомер>087-001-000001</УТ:РегНомер><УТ:ИНН>7701234567</УТ:ИНН><УТ:КПП>7701AB001</УТ:КПП>"
             "<Наименование>ООО</Наименование></w:Страхователь>",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A rejected document must raise the validation exception itself; an exception of an
        // unrelated type makes the case fail.
        if (c.valid)
            EXPECT_NO_THROW(service_->validate(c.document));
        else
            EXPECT_THROW(service_->validate(c.document), mirt::xml::XmlDocumentValidationException);
    }
}

// Binding does not apply the schema's rules. A coefficient of 1.5 and a ВЛ block with both work
// outputs are rejected for the general form in ServicePeriodForms, yet here they are read in full.
// A bound record is therefore no proof that its document is valid.
TEST(IndividualRecordTypes2023Binding, ServicePeriodWithItsBlocks) {
    const auto record = mirt::xml::bindDocument<is23::TipStazhevyjPeriodObshhij>(
        "<Период xmlns=\"" + kIs23 + "\" xmlns:УТ=\"" + kUt23 + "\" xmlns:ВС=\"" + kVs23 +
        "\"><Период><УТ:С>2023-01-01</УТ:С><УТ:По>2023-06-30</УТ:По></Период>"
        "<ЛьготныйСтаж><ТУ><Основание>Р\tКС</Основание><Коэффициент>1.5</Коэффициент></ТУ>"
        "<ДопСведенияИС>ДЕТИ</ДопСведенияИС></ЛьготныйСтаж>"
        "<ЛьготныйСтаж><ВЛ><Основание>27-14</Основание><ВС:ВыработкаВчасах><ВС:Часы>100</ВС:Часы>"
        "<ВС:Минуты>30</ВС:Минуты></ВС:ВыработкаВчасах><ВС:ВыработкаКалендарная><ВС:ВсеДни>5</ВС:ВсеДни>"
        "</ВС:ВыработкаКалендарная><ДоляСтавки>0.50</ДоляСтавки></ВЛ></ЛьготныйСтаж><ЛьготныйСтаж/></Период>");
    ASSERT_TRUE(record.period);
    EXPECT_EQ(record.period->po, mirt::values::makeDate(2023, 6, 30));
    // Three entries are expected because the self-closed ЛьготныйСтаж counts as well. The size is
    // asserted first since entries 0, 1 and 2 are indexed below.
    ASSERT_EQ(record.lgotnyjStazh.size(), 3u);
    const auto& first = record.lgotnyjStazh[0];
    ASSERT_TRUE(first.tu);
    EXPECT_EQ(first.tu->osnovanie, "Р КС");  // same length, a space for the tab
    EXPECT_EQ(first.tu->koefficient->toPlainString(), "1.5");
    EXPECT_EQ(first.dopSvedeniyaIS, "ДЕТИ");
    EXPECT_FALSE(first.vl);
    const auto& second = record.lgotnyjStazh[1];
    ASSERT_TRUE(second.vl);
    // both members of the work-output choice are held
    EXPECT_EQ(second.vl->vyrabotkaVchasax->chasy, mirt::xml::parseInteger("100"));
    EXPECT_EQ(second.vl->vyrabotkaVchasax->minuty, 30);
    EXPECT_EQ(second.vl->vyrabotkaKalendarnaya->vseDni, 5);
    // The decimal keeps the scale it was written with: "0.50" does not become "0.5".
    EXPECT_EQ(second.vl->dolyaStavki->toPlainString(), "0.50");
    // an entry with nothing set stays in the list
    const std::string empty = mirt::xml::toString(record.lgotnyjStazh[2]);
    // A member the fragment did not set prints as <null>(default), so these five searches show
    // that the entry holds nothing.
    for (const char* name : {"tu=", "out=", "is=", "dopSvedeniyaIS=", "vl="})
        EXPECT_NE(empty.find(std::string(name) + "<null>(default)"), std::string::npos) << name << " in " << empty;

    // In a new record the entry list prints as null, not as an empty list, and period is printed
    // ahead of it.
    const std::string fresh = mirt::xml::toString(is23::ObjectFactory::createTipStazhevyjPeriod2017());
    EXPECT_LT(fresh.find("period=<null>(default)"), fresh.find("lgotnyjStazh=<null>(default)")) << fresh;
}

TEST(IndividualRecordTypes2023Binding, InsurerAndTotalsInBothVersions) {
    // The fragment has no УТ:КПП, so kpp stays unset instead of becoming an empty string. The line
    // break inside the name comes back as a space.
    const auto insurer = mirt::xml::bindDocument<is23::TipStraxovatelIS>(
        "<Страхователь xmlns=\"" + kIs23 + "\" xmlns:УТ=\"" + kUt23 +
        "\"><УТ:РегНомер>087-001-000001</УТ:РегНомер><УТ:ИНН>7701234567</УТ:ИНН>"
        "<Наименование>ООО\n«Ромашка»</Наименование></Страхователь>");
    EXPECT_EQ(insurer.regNomer, "087-001-000001");
    EXPECT_EQ(insurer.inn, "7701234567");
    EXPECT_FALSE(insurer.kpp);
    EXPECT_EQ(insurer.naimenovanie, "ООО «Ромашка»");

    // The blanks around 2023 are dropped, and the amounts the fragment does not name stay unset.
    const auto payment = mirt::xml::bindDocument<is2304::TipUplata>(
        "<Уплата xmlns=\"" + kIs2304 + "\"><Год> 2023 </Год><Страховая>1500</Страховая></Уплата>");
    EXPECT_EQ(payment.god, "2023");
    EXPECT_EQ(payment.straxovaya->toPlainString(), "1500");
    EXPECT_FALSE(payment.nakopitelnaya);
    EXPECT_FALSE(payment.tarifSV);

    // the same totals in the two namespaces give the same values; elements of the other version are not read
    const std::string totals =
        "<ЗадолженностьНаНачало>10.00</ЗадолженностьНаНачало><Начислено>-125.50</Начислено>"
        "<Уплачено>0</Уплачено><ЗадолженностьНаКонец>1.01</ЗадолженностьНаКонец>";
    // One string serves both bindings because its elements have no prefix: the default namespace
    // on the root decides which package they belong to.
    const auto a =
        mirt::xml::bindDocument<is23::TipDannyePoStraxovatelyu>("<Д xmlns=\"" + kIs23 + "\">" + totals + "</Д>");
    const auto b =
        mirt::xml::bindDocument<is2304::TipDannyePoStraxovatelyu>("<Д xmlns=\"" + kIs2304 + "\">" + totals + "</Д>");
    // The amount is first pinned to its text, sign and trailing zero included, so the equality on
    // the next line compares a known value.
    EXPECT_EQ(a.nachisleno->toPlainString(), "-125.50");
    EXPECT_EQ(b.nachisleno, a.nachisleno);
    EXPECT_EQ(b.zadolzhennostNaKonec, a.zadolzhennostNaKonec);
    // The root carries the namespace of 2023-01-10 while the record type is of 2023-04-03. The
    // amount is left unset and nothing is thrown, so a mix-up of editions shows as missing data
    // and not as an error.
    const auto other =
        mirt::xml::bindDocument<is2304::TipDannyePoStraxovatelyu>("<Д xmlns=\"" + kIs23 + "\">" + totals + "</Д>");
    EXPECT_FALSE(other.nachisleno);

    // blanks around an amount are white space of xs:decimal, which the schema check accepts: the amount
    // reads, it does not fail
    const auto blank = mirt::xml::bindDocument<is23::TipDannyePoStraxovatelyu>("<Д xmlns=\"" + kIs23 +
                                                                               "\"><Уплачено> 10.00\n</Уплачено></Д>");
    // The outer white space goes and the scale stays: " 10.00\n" gives 10.00, not 10.
    EXPECT_EQ(blank.uplacheno->toPlainString(), "10.00");
}

// fromValue takes the exact code of the schema: "Мрт" is accepted, "Мар" is not, and " Мрт" fails
// because its blank is not trimmed as it is for a bound amount. valueOf takes the Latin constant
// name, so "Май" fails there.
TEST(IndividualRecordTypes2023Binding, CodeLists) {
    EXPECT_EQ(mirt::xml::fromValue<is23::TipMesyacIS>("Мрт"), is23::TipMesyacIS::MRT);
    EXPECT_EQ(mirt::xml::fromValue<is2304::TipMesyacIS>("Нбр"), is2304::TipMesyacIS::NBR);
    EXPECT_ANY_THROW(mirt::xml::fromValue<is23::TipMesyacIS>("Мар"));
    EXPECT_ANY_THROW(mirt::xml::fromValue<is23::TipMesyacIS>(" Мрт"));
    EXPECT_ANY_THROW(mirt::xml::valueOf<is23::TipMesyacIS>("Май"));
    EXPECT_EQ(mirt::xml::valueOf<is2304::TipKodDT>("AVIA"), is2304::TipKodDT::AVIA);
    struct Case {
        const char* value;
        is23::TipKategoriyaZL constant;
    };
    // The rows pin how Cyrillic codes map to constant names: Ж gives ZH, Х gives X, and both Е and
    // Э give E, as in ВЖЕН to VZHEN and ВЖЭС to VZHES.
    const Case categories[] = {{"ИД", is23::TipKategoriyaZL::ID},      {"ВЖИЖ", is23::TipKategoriyaZL::VZHIZH},
                               {"ИНЖУ", is23::TipKategoriyaZL::INZHU}, {"ЧЭС", is23::TipKategoriyaZL::CHES},
                               {"ХМН", is23::TipKategoriyaZL::XMN},    {"ВЖЕН", is23::TipKategoriyaZL::VZHEN},
                               {"ВЖЭС", is23::TipKategoriyaZL::VZHES}, {"СДПЗГ", is23::TipKategoriyaZL::SDPZG},
                               {"АУСН", is23::TipKategoriyaZL::AUSN}};
    for (const Case& c : categories)
        EXPECT_EQ(mirt::xml::fromValue<is23::TipKategoriyaZL>(c.value), c.constant) << c.value;
    EXPECT_ANY_THROW(mirt::xml::fromValue<is23::TipKategoriyaZL>("AU"));  // a constant name is no value
    // The integer value is pinned as well, so a change that shifts AUSN to another position fails
    // here even where the lookups by text still pass.
    EXPECT_EQ(static_cast<int>(is23::TipKategoriyaZL::AUSN), 105);
}

}  // namespace
