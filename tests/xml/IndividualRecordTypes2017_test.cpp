// Individual-record types 2017-09-11, 2018-11-20 and 2020-08-10, built on the unified types
// 2017-08-21 and the insurer types 2017-10-23: schemas of no report format. Each compiles with its
// imports, the codes and forms that set the versions apart decide as the schemas state them, and
// the generated records bind fragments of each namespace.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ManifestCounts.h"
#include "WrappedSchemaSet.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XmlDocumentValidationException.h"
#include "xml/Binder.h"
#include "xml/TextForm.h"
#include "xsdgen/common/is/_2017_09_11.h"
#include "xsdgen/common/is/_2018_11_20.h"
#include "xsdgen/common/is/_2020_08_10.h"

namespace {

using mirt::app::ResourceAccessXmlValidationService;
namespace is17 = common::is::_2017_09_11;
namespace is18 = common::is::_2018_11_20;
namespace is20 = common::is::_2020_08_10;

// Bound to the prefixes УТ and ВС in the fragments below. XML compares namespace names character
// by character, so the Cyrillic letters must match the schemas exactly.
const std::string kUt17 = "http://efs1.invalid/УТ/2017-08-21";
const std::string kVs17 = "http://efs1.invalid/ВС/типы/2017-10-23";

// One edition of the schema. ns becomes the default namespace of the fragments, and the view in
// file points at a string literal, so it stays valid in copies of the struct.
struct Version {
    const char* name;
    std::string ns;
    std::string_view file;
};
const Version k2017{"2017-09-11", "http://efs1.invalid/ВС/ИС/типы/2017-09-11",
                    "schema/xsd/common/is/TypeIS_2017-09-11.xsd"};
const Version k2018{"2018-11-20", "http://efs1.invalid/ВС/ИС/типы/2018-11-20",
                    "schema/xsd/common/is/TypeIS_2018-11-20.xsd"};
const Version k2020{"2020-08-10", "http://efs1.invalid/ВС/ИС/2020-08-10", "schema/xsd/common/is/TypeIS_2020-08-10.xsd"};

std::vector<std::string_view> setOf(const Version& v) {
    return {"schema/xsd/common/xmldsig_core_schema.xsd",        "schema/xsd/common/ut/UnifiedTypes_2022-07-14.xsd",
            "schema/xsd/common/ut/UnifiedTypes_2017-08-21.xsd", "schema/xsd/common/af/TypeAF_2017-08-21.xsd",
            "schema/xsd/common/vs/TypeVS_2017-10-23.xsd",       v.file};
}

// Compiling fails on any error or warning of the file or of a schema it imports.
TEST(IndividualRecordTypes2017Schemas, EachCompilesWithItsImports) {
    xml_test::ensureXerces();
    // The braced list copies the three versions, so &v is not &k2017 in this loop. That does no
    // harm because setOf reads just the path, but wrapped, which compares addresses, must be given
    // the originals.
    for (const Version& v : {k2017, k2018, k2020}) {
        SCOPED_TRACE(v.name);
        EXPECT_NO_THROW(ResourceAccessXmlValidationService::createSchema(setOf(v)));
    }
}

// The counts are read from the reviewed manifests, so no schema is compiled here. The parentheses
// around the braced counts are needed: without them the macro would split its arguments at the
// commas.
TEST(IndividualRecordTypes2017Schemas, EachPackageHasItsCreatorsAndCodeLists) {
    // record classes with their creators; the code lists of category, month and additional tariff
    EXPECT_EQ(xsd_test::manifestCounts("common.is._2017_09_11"), (xsd_test::ManifestCounts{24, 3, 0}));
    EXPECT_EQ(xsd_test::manifestCounts("common.is._2018_11_20"), (xsd_test::ManifestCounts{23, 3, 0}));
    EXPECT_EQ(xsd_test::manifestCounts("common.is._2020_08_10"), (xsd_test::ManifestCounts{23, 3, 0}));
}

// Builds a validator over the schema set plus a wrapper schema, where a pair gives an element name
// and the type of its content. period and insurer write those names with the prefix w, so a form
// they use has to be listed here. The schema is named by its bare file name,
// "TypeIS_2017-09-11.xsd" for k2017.
std::unique_ptr<ResourceAccessXmlValidationService> wrapped(const Version& v) {
    const std::string file(v.file);
    std::vector<std::pair<std::string, std::string>> types = {
        {"С2017", "ТипСтажевыйПериод2017"}, {"ИСХ", "ТипСтажевыйПериодИС"},      {"Общий", "ТипСтажевыйПериодОбщий"},
        {"ИС", "ТипСтраховательИС"},        {"РН", "ТипСтраховательИСРегНомер"}, {"РН2", "ТипСтраховательИСРегНомер2"}};
    // The edition is recognised by address, so a copy of k2017 would get no ИС2 element.
    if (&v == &k2017) types.push_back({"ИС2", "ТипСтраховательИС2"});
    return xsd_test::wrappedSchemaSet(setOf(v), v.ns, file.substr(file.find_last_of('/') + 1), types);
}

// Writes a period covering 2017 with one ЛьготныйСтаж. entry goes in as markup, without escaping,
// and cannot use the prefix ВС, which is not declared here.
std::string period(const Version& v, const char* form, const std::string& entry) {
    return std::string("<w:") + form + " xmlns:w=\"urn:wrapper\" xmlns=\"" + v.ns + "\" xmlns:УТ=\"" + kUt17 +
           "\"><Период><УТ:С>2017-01-01</УТ:С><УТ:По>2017-12-31</УТ:По></Период><ЛьготныйСтаж>" + entry +
           "</ЛьготныйСтаж></w:" + form + ">";
}

// The ИНН is the same in documents that pass and in documents that fail, so the outcome turns on
// the version, type, number and reason passed in.
std::string insurer(const Version& v, const char* type, const std::string& number, const std::string& reason) {
    return std::string("<w:") + type + " xmlns:w=\"urn:wrapper\" xmlns=\"" + v.ns + "\" xmlns:УТ=\"" + kUt17 +
           "\"><УТ:РегНомер>" + number + "</УТ:РегНомер><УТ:ИНН>7701234567</УТ:ИНН><УТ:КПП>" + reason +
           "</УТ:КПП><Наименование>ООО</Наименование></w:" + type + ">";
}

TEST(IndividualRecordTypes2017Schemas, CodesAndFormsOfEachVersion) {
    xml_test::ensureXerces();
    struct Case {
        const char* name;
        const Version* version;
        std::string document;
        bool valid;
    };
    const std::string dop = "<ДопСведенияИС>";
    // Many cases come in pairs that change one thing. СЛПРИЗ in form С2017 passes in 2017-09-11
    // and fails in 2018-11-20; the number 0870010001 passes as ИС and fails as РН; the reason code
    // 7701AB001 fails as ИС and passes as ИС2.
    const Case cases[] = {
        {"prize work from 2017 in 2017-09-11", &k2017, period(k2017, "С2017", dop + "СЛПРИЗ</ДопСведенияИС>"), true},
        {"prize work from 2017 in 2018-11-20", &k2018, period(k2018, "С2017", dop + "СЛПРИЗ</ДопСведенияИС>"), false},
        {"military service in 2017-09-11", &k2017, period(k2017, "Общий", dop + "ВОЕНСЛ</ДопСведенияИС>"), false},
        {"military service in 2018-11-20", &k2018, period(k2018, "Общий", dop + "ВОЕНСЛ</ДопСведенияИС>"), true},
        {"virus from 2017 in 2017-09-11", &k2017, period(k2017, "С2017", "<ИС><Основание>ВИРУС</Основание></ИС>"),
         false},
        {"virus from 2017 in 2018-11-20", &k2018, period(k2018, "С2017", "<ИС><Основание>ВИРУС</Основание></ИС>"),
         true},
        {"virus in the general form of 2018-11-20", &k2018,
         period(k2018, "Общий", "<ИС><Основание>ВИРУС</Основание></ИС>"), false},
        {"virus in the general form of 2020-08-10", &k2020,
         period(k2020, "Общий", "<ИС><Основание>ВИРУС</Основание></ИС>"), true},
        {"village before 2017", &k2020, period(k2020, "ИСХ", "<ТУ><Основание>СЕЛО</Основание></ТУ>"), false},
        {"coefficient 2.00 from 2017", &k2017,
         period(k2017, "С2017", "<ТУ><Основание>РКС</Основание><Коэффициент>2.00</Коэффициент></ТУ>"), false},
        {"coefficient 2.00 before 2017", &k2017,
         period(k2017, "ИСХ", "<ТУ><Основание>РКС</Основание><Коэффициент>2.00</Коэффициент></ТУ>"), true},
        {"registration number of ten digits", &k2017, insurer(k2017, "ИС", "0870010001", "770101001"), true},
        {"registration number of ten digits by its group", &k2017, insurer(k2017, "РН", "0870010001", "770101001"),
         false},
        {"hyphenated registration number by its group", &k2018, insurer(k2018, "РН", "087-001-000001", "770101001"),
         true},
        {"tax reason code with letters", &k2017, insurer(k2017, "ИС", "087-001-000001", "7701AB001"), false},
        {"tax reason code with letters, second form", &k2017, insurer(k2017, "ИС2", "087-001-000001", "7701AB001"),
         true},
        {"tax reason code with letters by the registration group", &k2020,
         insurer(k2020, "РН2", "087-001-000001", "7701AB001"), true},
    };
    // Services are built on first use and kept, so the seventeen cases need three wrapped schema
    // sets. The key is the address of the namespace-level version, which wrapped also relies on.
    std::map<const Version*, std::unique_ptr<ResourceAccessXmlValidationService>> services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& service = services[c.version];
        if (!service) service = wrapped(*c.version);
        if (c.valid)
            EXPECT_NO_THROW(service->validate(c.document));
        else
            EXPECT_THROW(service->validate(c.document), mirt::xml::XmlDocumentValidationException);
    }
}

// The root name Запись is the same whichever T is asked for, as the record type comes from the
// template argument. The namespace of v decides whether unprefixed elements belong to T, so v has
// to match the package of T for them to be read.
template <class T>
T bindIn(const Version& v, const std::string& content) {
    return mirt::xml::bindDocument<T>("<Запись xmlns=\"" + v.ns + "\" xmlns:УТ=\"" + kUt17 + "\" xmlns:ВС=\"" + kVs17 +
                                      "\">" + content + "</Запись>");
}

TEST(IndividualRecordTypes2017Binding, AFragmentOfEachPackage) {
    // The tab inside the name comes back as a space, and the letters in the reason code are kept.
    const auto insurer17 = bindIn<is17::TipStraxovatelIS2>(
        k2017,
        "<УТ:РегНомер>087-001-000001</УТ:РегНомер><УТ:ИНН>7701234567</УТ:ИНН><УТ:КПП>7701AB001</УТ:КПП>"
        "<Наименование>ООО\t«Ромашка»</Наименование>");
    EXPECT_EQ(insurer17.regNomer, "087-001-000001");
    EXPECT_EQ(insurer17.kpp, "7701AB001");
    EXPECT_EQ(insurer17.naimenovanie, "ООО «Ромашка»");

    const auto period18 = bindIn<is18::TipStazhevyjPeriod2017>(
        k2018,
        "<Период><УТ:С>2018-01-01</УТ:С><УТ:По>2018-12-31</УТ:По></Период><ЛьготныйСтаж><ИС>"
        "<Основание>ВИРУС</Основание><ВС:ВыработкаВчасах><ВС:Часы>12</ВС:Часы></ВС:ВыработкаВчасах></ИС>"
        "<ДопСведенияИС>ВОЕНСЛ</ДопСведенияИС></ЛьготныйСтаж>");
    // ASSERT ends the test here because the next line dereferences the optional; EXPECT would
    // carry on into an empty one. The size check below guards the indexing in the same way.
    ASSERT_TRUE(period18.period);
    EXPECT_EQ(period18.period->s, mirt::values::makeDate(2018, 1, 1));
    ASSERT_EQ(period18.lgotnyjStazh.size(), 1u);
    ASSERT_TRUE(period18.lgotnyjStazh[0].is);
    EXPECT_EQ(period18.lgotnyjStazh[0].is->osnovanie, "ВИРУС");
    EXPECT_EQ(period18.lgotnyjStazh[0].is->vyrabotkaVchasax->chasy, mirt::xml::parseInteger("12"));
    EXPECT_FALSE(period18.lgotnyjStazh[0].is->vyrabotkaKalendarnaya);
    EXPECT_EQ(period18.lgotnyjStazh[0].dopSvedeniyaIS, "ВОЕНСЛ");

    // The line break before the year and the blank after it are dropped, giving "2020", while the
    // tariff keeps its written form "10.5".
    const auto payment20 = bindIn<is20::TipUplata>(k2020, "<Год>\n2020 </Год><ТарифСВ>10.5</ТарифСВ>");
    EXPECT_EQ(payment20.god, "2020");
    EXPECT_FALSE(payment20.straxovaya);
    EXPECT_EQ(payment20.tarifSV->toPlainString(), "10.5");
    // another version's elements are not this record's
    EXPECT_FALSE(bindIn<is20::TipUplata>(k2018, "<Год>2020</Год>").god);

    // A record straight from its creator has none of the four amounts set, and toString prints an
    // unset member as name=<null>(default).
    const std::string fresh = mirt::xml::toString(is17::ObjectFactory::createTipDannyePoStraxovatelyu());
    for (const char* name : {"zadolzhennostNaNachalo", "nachisleno", "uplacheno", "zadolzhennostNaKonec"})
        EXPECT_NE(fresh.find(std::string(name) + "=<null>(default)"), std::string::npos) << name << " in " << fresh;
}

// АУСН moves 11 places from 87 to 98 and 7 more to 105, so an integer taken from the enum of one
// edition must not be read with the enum of another. The text code is what the editions share.
TEST(IndividualRecordTypes2017Binding, CategoryListsGrowByVersion) {
    // the same code in three editions: a constant of each, at its own ordinal
    EXPECT_EQ(static_cast<int>(mirt::xml::fromValue<is17::TipKategoriyaZL>("АУСН")), 87);
    EXPECT_EQ(static_cast<int>(mirt::xml::fromValue<is18::TipKategoriyaZL>("АУСН")), 98);
    EXPECT_EQ(static_cast<int>(mirt::xml::fromValue<is20::TipKategoriyaZL>("АУСН")), 105);
    EXPECT_EQ(static_cast<int>(mirt::xml::fromValue<is18::TipKategoriyaZL>("НРОВ")), 13);
    EXPECT_ANY_THROW(mirt::xml::fromValue<is17::TipKategoriyaZL>("НРОВ"));  // added in 2018-11-20
    EXPECT_ANY_THROW(mirt::xml::fromValue<is18::TipKategoriyaZL>("МС"));    // added in 2020-08-10
    EXPECT_EQ(mirt::xml::fromValue<is20::TipKategoriyaZL>("МС"), is20::TipKategoriyaZL::MS);
    // valueOf takes the constant's name in Latin letters, while fromValue takes the code as the
    // schema writes it. The Cyrillic code given to valueOf therefore throws.
    EXPECT_EQ(mirt::xml::valueOf<is17::TipKategoriyaZL>("VZHIZH"), is17::TipKategoriyaZL::VZHIZH);
    EXPECT_ANY_THROW(mirt::xml::valueOf<is17::TipKategoriyaZL>("ВЖИЖ"));
    EXPECT_EQ(mirt::xml::fromValue<is18::TipMesyacIS>("Май"), is18::TipMesyacIS::MAJ);
    EXPECT_EQ(mirt::xml::fromValue<is20::TipKodDT>("АВИА"), is20::TipKodDT::AVIA);
}

}  // namespace
