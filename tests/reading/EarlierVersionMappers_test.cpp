// What the record mappers make of the differences between the "ЭДКДЛ" versions 2023-04-03 and
// 2024-01-01 (AF-VGN): one row per difference, each read from a fixture of its version (changed
// where the row needs it) through the version's own readers and mappers.

#include "reading/SchemaVerdicts.h"
#include "reading/Efs1ProcessServiceImpl.h"
#include "reading/AbstractProcessEfs1.h"
#include "support/BuildPaths.h"
#include "support/Files.h"
#include "xml/XercesTestRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::formats::DocumentFormat;
using mirt::formats::FormatReading;
using mirt::formats::HeaderArguments;
using mirt::values::Decimal;

// Holds what one reading of a document yields. The oss member stays empty when the root reports no
// such section, so rows that look into it need a fixture that has one. Registry persons form one
// flat list, with no link back to a payment record.
struct Read {
    mirt::report::records::Efs1Dto header;
    std::optional<mirt::report::records::OssDto> oss;
    std::vector<mirt::report::records::PersonDto> persons;
    std::vector<mirt::report::records::DsvDto> paymentRecords;
    std::vector<mirt::report::records::DsvRegistryDto> registryPersons;
};

// Reads a fixture of the version, each (from, to) pair replacing the first occurrence of `from`.
Read read(DocumentFormat format, const char* folder, const char* file,
          const std::vector<std::pair<std::string, std::string>>& changes = {}) {
    // The changes are made in the raw text before any parse, so a search text must repeat the
    // fixture's prefixes, line breaks and indentation exactly.
    const std::string document =
        efs1_test::withChanges(mirt::testing::slurp(mirt::testing::fixturesDir() / folder / file), changes);
    // The result is dereferenced at once, so the format passed in must be one that has a reading.
    const FormatReading& reading = *mirt::reading::formatReadingFor(format);
    Read out;
    HeaderArguments arguments;
    // The version text comes from the reading itself, so the FormatVersion row checks both what
    // the reading reports and that toAggregateDto carries it into the header.
    arguments.formatVersion = std::string(reading.formatVersion());
    const auto root = reading.readRoot(document);
    out.header = root->toAggregateDto(arguments);
    if (root->hasOss()) out.oss = root->toOss();
    // Persons come from a separate call on the same text, not from root. The callback appends to a
    // local by reference, so it has to run before this function returns.
    reading.readPersons(document, [&](mirt::report::records::PersonDto&& p) { out.persons.push_back(std::move(p)); });
    reading.readPaymentRecords(
        document, [&](mirt::report::records::DsvDto&& d) { out.paymentRecords.push_back(std::move(d)); },
        [&](mirt::report::records::DsvRegistryDto&& r) { out.registryPersons.push_back(std::move(r)); });
    return out;
}

// Ties the format to its fixture folder, so a row cannot read one version's file through the other
// version's mappers.
Read read2023(const char* file, const std::vector<std::pair<std::string, std::string>>& changes = {}) {
    return read(DocumentFormat::FORMAT_2023_04_03, "efs1-2023", file, changes);
}
Read read2024(const char* file, const std::vector<std::pair<std::string, std::string>>& changes = {}) {
    return read(DocumentFormat::FORMAT_2024_01_01_AF_VGN, "efs1-2024", file, changes);
}

// Both indexes count from zero, and at() throws when the fixture holds fewer entries. The szvtd
// part and its list are dereferenced unchecked, so the person must have them. The reference points
// into r, which must outlive it.
const mirt::report::records::WorkActivityDto& event(const Read& r, std::size_t person, std::size_t index) {
    return r.persons.at(person).szvtd->workActivityList->at(index);
}

// The name becomes part of the test's name, so it must be unique among the rows and made of ASCII
// letters, digits or underscores, as GoogleTest demands.
struct Row {
    const char* name;
    const char* difference;  // the row of the version differences
    std::function<void()> check;
};

// GoogleTest finds this overload by argument-dependent lookup. Without it a failing parameter
// would be printed as a dump of the struct's bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Building the table parses nothing: the lambdas run inside the test body, after SetUpTestSuite
// has made Xerces ready.
const Row kRows[] = {
    // header, payment records
    {"RootAndNamespace", "root element and namespace path",
     [] {
         for (const auto& [folder, format] : {std::pair{"efs1-2023", DocumentFormat::FORMAT_2023_04_03},
                                              std::pair{"efs1-2024", DocumentFormat::FORMAT_2024_01_01_AF_VGN}}) {
             const std::string document =
                 mirt::testing::slurp(mirt::testing::fixturesDir() / folder / "minimal-report.xml");
             EXPECT_EQ(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(document), format) << folder;
         }
     }},
    {"InsurerCategoryCodes", "insurer category codes: absent in 2023-04-03, КодКатСтрахФЛ in 2024-01-01",
     [] {
         EXPECT_FALSE(read2023("minimal-report.xml").header.employerInsurerCategoryCodeFl);
         EXPECT_EQ(read2024("minimal-report.xml").header.employerInsurerCategoryCodeFl, "ИП01");
         // Even in the version that has the codes, the field stays empty for this fixture instead
         // of getting a default.
         EXPECT_FALSE(read2024("valid-report.xml").header.employerForWhomInsurerCategoryCodeFl);
     }},
    {"PrintingAndAf2Flags", "isAvailableForPrinting true, isAf2Format false",
     [] {
         for (const Read& r : {read2023("minimal-report.xml"), read2024("minimal-report.xml")}) {
             EXPECT_EQ(r.header.isAvailableForPrinting, true);
             EXPECT_EQ(r.header.isAf2Format, false);
         }
     }},
    {"FormatVersion", "formatVersion passed by the reading pipeline",
     [] {
         EXPECT_EQ(read2023("minimal-report.xml").header.formatVersion, "2023-04-03");
         EXPECT_EQ(read2024("minimal-report.xml").header.formatVersion, "2024-01-01");
     }},
    {"PaymentRecordRegistry", "payment record: dsvRegistry absent, registry persons read one by one",
     [] {
         const Read r = read2023("minimal-report.xml");
         ASSERT_EQ(r.paymentRecords.size(), 2u);
         // The registry persons arrive through the second callback of readPaymentRecords, so the
         // record itself carries no registry.
         for (const auto& d : r.paymentRecords) EXPECT_FALSE(d.dsvRegistry);
         ASSERT_EQ(r.registryPersons.size(), 2u);
         EXPECT_EQ(r.registryPersons[0].dsvPersonSnils, "11223344595");
     }},
    // contributions section
    {"CarryOverColumn", "carry-over column: НаНачало in 2023-04-03, НаКонец in 2024-01-01",
     [] {
         // Both fixtures hold the same amounts under differently named columns, so one set of
         // expectations covers both. Whichever column the version uses, the values must land in
         // the AtBegin fields.
         for (const Read& r : {read2023("valid-report.xml"), read2024("valid-report.xml")}) {
             ASSERT_TRUE(r.oss);
             EXPECT_EQ(r.oss->paymentAmountAtBegin, Decimal::parse("900000.00"));
             EXPECT_EQ(r.oss->finalInsurancePremiumsAtBegin, Decimal::parse("1458.00"));
             ASSERT_TRUE(r.oss->baseCalculatingInformation);
             EXPECT_EQ(r.oss->baseCalculatingInformation->baseAtBeginTotal, Decimal::parse("810000.00"));
             EXPECT_EQ(r.oss->baseCalculatingInformation->calculatedAtBegin, Decimal::parse("1458.00"));
             EXPECT_EQ(r.oss->skeList->at(0).baseCalculatingInformation->baseAtBeginSumInvalid,
                       Decimal::parse("15000.00"));
         }
     }},
    {"BenefitElement", "benefit element: Льгота60 in 2023-04-03, Льгота in 2024-01-01, false when absent",
     [] {
         EXPECT_EQ(read2023("valid-report.xml").oss->benefit, true);
         EXPECT_EQ(read2023("valid-report.xml", {{"<Льгота60>1</Льгота60>", "<Льгота60>0</Льгота60>"}}).oss->benefit,
                   false);
         // An empty replacement deletes the element. The mapper then gives false, just as for an
         // explicit 0, so the result does not tell the two apart.
         EXPECT_EQ(read2023("valid-report.xml", {{"<Льгота60>1</Льгота60>", ""}}).oss->benefit, false);
         EXPECT_EQ(read2024("valid-report.xml").oss->benefit, true);
     }},
    {"HeadcountsOfAnySize", "counts of Численность and РПО of any size, converted",
     [] {
         // 4294967297 is 2^32 + 1, so plain truncation to 32 bits would give 1; the expected
         // 2147483647 shows clamping instead. The second count sits exactly on the bound and must
         // pass unchanged.
         for (const Read& r : {read2023("valid-report.xml", {{"<Среднесписочная>25<", "<Среднесписочная>4294967297<"},
                                                             {"<ОбщЧисл>10<", "<ОбщЧисл>2147483647<"}}),
                               read2024("valid-report.xml", {{"<Среднесписочная>25<", "<Среднесписочная>4294967297<"},
                                                             {"<ОбщЧисл>10<", "<ОбщЧисл>2147483647<"}})}) {
             EXPECT_EQ(r.oss->mediumSized, 2147483647) << "held at the bound";
             EXPECT_EQ(r.oss->rpoTotalNumber, 2147483647);
             // These two counts are not touched by the changes and show that ordinary values
             // convert as they are.
             EXPECT_EQ(r.oss->accidentsSize, 25);
             EXPECT_EQ(r.oss->valuationsClass2, 12);
         }
     }},
    {"PostingCountsOfAnySize", "counts РабОбщ and РабИнв of Запись, converted",
     [] {
         // Twenty nines exceed even an unsigned 64-bit integer, so the conversion must cope with
         // text that no built-in 64-bit type can hold and still end at the bound.
         const Read r = read2023("valid-report.xml", {{"<РабОбщ>2<", "<РабОбщ>99999999999999999999<"}});
         EXPECT_EQ(r.oss->recordList->at(0).totalNumberEmployees, 2147483647);
         EXPECT_EQ(r.oss->recordList->at(0).totalNumberEmployeesInv, 0);
     }},
    {"NoPrecisionTest", "ОсновнойВЭД base at the beginning taken as read, with no precision test",
     [] {
         // The parent tag and the amount are both in the search text to pick out the intended
         // total. Its replacement has fourteen digits before the point and must come back digit
         // for digit.
         const Read r = read2023("valid-report.xml",
                                 {{"<ВС:НаНачало><ВС:Всего>540000.00<", "<ВС:НаНачало><ВС:Всего>12345678901234.56<"}});
         EXPECT_EQ(r.oss->baseVedList->at(0).baseCalculatingInformation->baseAtBeginTotal,
                   Decimal::parse("12345678901234.56"));
         const Read s = read2024("valid-report.xml",
                                 {{"<ВС:НаКонец><ВС:Всего>540000.00<", "<ВС:НаКонец><ВС:Всего>12345678901234.56<"}});
         EXPECT_EQ(s.oss->baseVedList->at(0).baseCalculatingInformation->baseAtBeginTotal,
                   Decimal::parse("12345678901234.56"));
     }},
    // persons and employment events
    {"SecondJobMark", "isSovmest: a flag in 2023-04-03, a contract code in 2024-01-01",
     [] {
         // The change spells the first mark as the word false, so together with the untouched
         // events this row covers false, true, 1 and a missing element.
         const Read r =
             read2023("valid-report.xml", {{">0</ВС:ЯвляетсяСовместителем>", ">false</ВС:ЯвляетсяСовместителем>"}});
         EXPECT_EQ(event(r, 0, 0).isSovmest, false);
         EXPECT_EQ(event(r, 1, 0).isSovmest, true) << "true";
         EXPECT_EQ(event(r, 1, 1).isSovmest, true) << "1";
         // A missing mark leaves the field empty, which differs from the false expected for person
         // 0's first event.
         EXPECT_FALSE(event(r, 0, 2).isSovmest) << "absent";
         const Read s = read2024("valid-report.xml");
         EXPECT_EQ(event(s, 0, 0).isSovmest, false) << "0";
         // The same event gives "1.2" as typeEmploymentContract in the next row: the flag says
         // whether it is a second job, the text keeps which code was given.
         EXPECT_EQ(event(s, 1, 0).isSovmest, true) << "1.2";
     }},
    {"ContractType", "typeEmploymentContract: absent in 2023-04-03, the code text in 2024-01-01",
     [] {
         const Read r = read2023("valid-report.xml");
         for (std::size_t i : {0u, 1u}) EXPECT_FALSE(event(r, 1, i).typeEmploymentContract);
         const Read s = read2024("valid-report.xml");
         EXPECT_EQ(event(s, 1, 0).typeEmploymentContract, "1.2");
         EXPECT_EQ(event(s, 1, 1).typeEmploymentContract, "1");
     }},
    {"PreviousAndNewRegNumbers",
     "regNum1 and regNum2: absent in 2023-04-03, cleaned РегНомер1 and РегНомер2 in 2024-01-01",
     [] {
         // Binding the loop to the persons member keeps the whole temporary Read alive until the
         // loop ends. A range taken through a function that returns a reference, such as event,
         // would not do so before C++23.
         for (const auto& p : read2023("valid-report.xml").persons)
             for (const auto& e : *p.szvtd->workActivityList) EXPECT_FALSE(e.regNum1 || e.regNum2);
         const Read s = read2024("valid-report.xml", {{"<ВС:РегНомер1>7701000002</ВС:РегНомер1>",
                                                       "<ВС:РегНомер1>087-001-000002</ВС:РегНомер1>"
                                                       "<ВС:РегНомер2>7701000003</ВС:РегНомер2>"}});
         // Cleaning drops the hyphens but keeps the leading zero, so 087-001-000002 becomes
         // 087001000002 and the number has to stay text.
         EXPECT_EQ(event(s, 1, 1).regNum1, "087001000002");
         EXPECT_EQ(event(s, 1, 1).regNum2, "7701000003");
     }},
    {"SingleWorkFunctionCode", "КодВФ: one code in both versions, copied and listed once",
     [] {
         for (const Read& r : {read2023("valid-report.xml"), read2024("valid-report.xml")}) {
             const auto& e = event(r, 0, 0);
             EXPECT_EQ(e.codeVfEvent, "06.001-B-6");
             ASSERT_TRUE(e.codeVfEvents);
             ASSERT_EQ(e.codeVfEvents->size(), 1u);
             EXPECT_EQ(e.codeVfEvents->at(0).codeVf, "06.001-B-6");
             // Without a code the list itself is absent, not present and empty.
             EXPECT_FALSE(event(r, 1, 1).codeVfEvents) << "no КодВФ";
         }
     }},
    {"NamesAndSpecialBirthDate", "names and special birth dates of the unified types 2023-04-03",
     [] {
         const Read r = read2023("minimal-report.xml", {{"<УТ:ДатаРождения>1985-04-12</УТ:ДатаРождения>",
                                                         "<УТ:ДатаРожденияОсобая><УТ:Месяц>4</УТ:Месяц>"
                                                         "<УТ:Год>1985</УТ:Год></УТ:ДатаРожденияОсобая>"}});
         // The special date gives only month 4 and year 1985, and the mapper fills in day 15. The
         // replaced date had day 12, so the 15 cannot come from the fixture's old value.
         EXPECT_EQ(r.persons.at(0).birthDate, mirt::values::makeDate(1985, 4, 15));
         EXPECT_EQ(r.persons.at(0).personSurname, "Иванов");
     }},
    // length of service and public-service pay
    {"PayUnitNotCounted", "rabNeVklRaschChisl: always false in 2023-04-03, РабНеВклРасчЧисл in 2024-01-01",
     [] {
         const Read r = read2023("valid-report.xml");
         EXPECT_EQ(r.persons.at(1).szpgoses->at(0).uzIZpList->at(0).rabNeVklRaschChisl, false);
         // The fixture holds 0, so the change to 1 is needed to show that the value comes from the
         // document and is not the constant false of the older version.
         const Read s = read2024("valid-report.xml", {{"<РабНеВклРасчЧисл>0<", "<РабНеВклРасчЧисл>1<"}});
         EXPECT_EQ(s.persons.at(1).szpgoses->at(0).uzIZpList->at(0).rabNeVklRaschChisl, true);
     }},
    {"ServiceKindFive", "СЗВ-СТАЖ Тип 5, admitted by 2024-01-01 only, gives form type 7",
     [] {
         // The tag after Тип pins the match to the one directly before СтажевыйПериод. The line
         // break and ten spaces are part of the match, so reindenting the fixture breaks this row.
         const Read s =
             read2024("valid-report.xml",
                      {{"<Тип>1</Тип>\n          <СтажевыйПериод>", "<Тип>5</Тип>\n          <СтажевыйПериод>"}});
         EXPECT_EQ(s.persons.at(0).szvstajs->at(0).informationType, 5);
         // The type number is kept as 5 while the form type is translated to "7"; the unchanged
         // 2023 report gives "1".
         EXPECT_EQ(s.persons.at(0).szvstajs->at(0).typeFormNsi, "7");
         EXPECT_EQ(read2023("valid-report.xml").persons.at(0).szvstajs->at(0).typeFormNsi, "1");
     }},
};

class EarlierVersionMappers : public ::testing::TestWithParam<Row> {
protected:
    // Runs once before the suite's first test, since Xerces must be initialised before any parser
    // is used.
    static void SetUpTestSuite() { xml_test::ensureXerces(); }
};

TEST_P(EarlierVersionMappers, MapsTheDifference) {
    // The fixtures spell their namespaces with the default base, so a build with another base
    // would not recognise them. The skip must come before the check, which would otherwise fail
    // for that reason alone.
    if (std::string_view(MIRT_NS_BASE) != "http://efs1.invalid") GTEST_SKIP() << "fixtures use the default base";
    // Adds the row's description to failures reported from inside its lambda. A failed ASSERT
    // there leaves the lambda, not this body, so nothing that depends on its success should follow
    // the call.
    SCOPED_TRACE(GetParam().difference);
    GetParam().check();
}

std::string rowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

// Tests get names such as Differences/EarlierVersionMappers.MapsTheDifference/BenefitElement, so a
// single row can be chosen with a GoogleTest filter.
INSTANTIATE_TEST_SUITE_P(Differences, EarlierVersionMappers, ::testing::ValuesIn(kRows), rowName);

}  // namespace
