// The "ЭДЗМТ" formats: 2024-01-01 (AF-2) and 2022-09-22. Per version a table of schema verdicts
// (the fixtures as they are, then one change per kind of facet), the stored records of the
// fixtures against golden files, the mapped differences of the versions, and their reports through
// the whole check.

#include "values/XsdDocumentException.h"
#include "reading/ReadingTestSupport.h"
#include "reading/SchemaVerdicts.h"
#include "reading/Efs1ProcessServiceImpl.h"
#include "reading/AbstractProcessEfs1.h"
#include "app/MirtEfs1XmlConfiguration.h"
#include "support/BuildPaths.h"
#include "support/Files.h"
#include "support/InProcessCheck.h"
#include "support/ProcessRun.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XmlDocumentValidationException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::formats::DocumentFormat;
using mirt::values::Decimal;

// One row ties together what a test needs for a version: the format to pass to the readers and the
// two folders of its files. The pointers refer to string literals, so rows can be copied or
// referenced for the whole run.
struct Version {
    // Has several uses at once: key for version(), the expected formatVersion of the stored
    // header, and part of the log text searched after a whole check. It must therefore equal the
    // version string the program itself gives.
    const char* name;
    DocumentFormat format;
    const char* fixtures;  // folder below tests/fixtures
    // Also serves as the folder name for each version's run in ReportsGetTheAf2Protocol, so the
    // values of the rows must differ from each other.
    const char* golden;    // folder below tests/golden/reading
};

// The loops over this table run the golden file and protocol tests for each row. A new row
// therefore needs the three fixtures valid-report, minimal-report and signed-report and a golden
// text for each of them.
const Version kVersions[] = {
    {"2024-01-01", DocumentFormat::FORMAT_2024_01_01_AF_2, "efs1-2024-af2", "2024-01-01-AF-2"},
    {"2022-09-22", DocumentFormat::FORMAT_2022_09_22, "efs1-2022", "2022-09-22"},
};

// Finds a row by its text, comparing contents through std::string. The reference points into the
// static table and stays valid after the call.
const Version& version(const std::string& name) {
    for (const Version& v : kVersions)
        if (name == v.name) return v;
    // A mistyped version in a schema case ends the test with an exception instead of quietly
    // checking the wrong format.
    throw std::invalid_argument(name);
}

fs::path fixtureDir(const Version& v) { return mirt::testing::fixturesDir() / v.fixtures; }

using efs1_test::Changes;
using efs1_test::withChanges;

// Reads the fixture from disk on each call and applies the replacements to that text, so a change
// made for one case never reaches the next. Without the last argument the report is used as it is.
std::string fixture(const Version& v, const char* file, const Changes& changes = {}) {
    return withChanges(mirt::testing::slurp(fixtureDir(v) / file), changes);
}

// One schema case: a fixture with its changes and the verdict of the schema check.
struct SchemaCase {
    // Has to be one of the names in kVersions, because the test resolves it through version().
    const char* version;
    // Goes into the failure trace and nowhere else. The word before the colon names the kind of
    // facet under test.
    const char* what;
    const char* fixture;
    // Pairs of the text to look for and its replacement. They work on the raw characters of the
    // file, so quotes, prefixes and spaces must be spelled as in the fixture.
    Changes changes;
    // Compared with the text that verdict() returns; the table uses "valid" and "invalid".
    const char* expect;
};

// The service information and the body opening of the minimal fixture.
constexpr const char* kServiceInformation =
    "  <СлужебнаяИнформация>\n"
    "    <АФ:GUID>9e8d7c6b-5a49-4382-b716-05f4e3d2c1b0</АФ:GUID>\n"
    "    <АФ:ДатаВремя>2026-01-20T10:15:00+03:00</АФ:ДатаВремя>\n"
    "    <АФ:ПрограммаПодготовки>Бухгалтерия 3.0</АФ:ПрограммаПодготовки>\n"
    "  </СлужебнаяИнформация>\n";
constexpr const char* kCancelledEventDate = "<ВС:ДатаМероприятия>2025-01-15</ВС:ДатаМероприятия>";
// The following element is part of the search text so that the change meets the Тип in front of a
// СтажевыйПериод and not some other Тип with the value 1. The line break and the ten spaces belong
// to the match: reindenting the fixture means changing this constant as well.
constexpr const char* kStajType = "<Тип>1</Тип>\n          <СтажевыйПериод>";
// Marks the gap between the end of Период and Численность. The cases that use it write the same
// text back with ОтметкаОПрекращении set in between, so the element stands at that place and its
// value 0 is what the case is about.
constexpr const char* kBeforeHeadcounts = "</Год>\n      </Период>\n      <Численность>";

// Rows marked valid guard against a schema that is too strict, rows marked invalid against one
// that is too loose, and limits are best held by a pair. For 2024-01-01, Среднесписочная 999999
// passes and 1000000 fails, Тип 5 passes and Тип 6 fails. The same change can have opposite
// verdicts in the two versions: ОКУ as Основание is valid in 2024-01-01 and invalid in 2022-09-22,
// so a row must not be copied from one version to the other without checking its verdict.
const SchemaCase kSchemaCases[] = {
    {"2024-01-01", "valid report as it is", "valid-report.xml", {}, "valid"},
    {"2024-01-01", "minimal report as it is", "minimal-report.xml", {}, "valid"},
    {"2024-01-01", "signed report, its root children in another order", "signed-report.xml", {}, "valid"},
    {"2024-01-01",
     "enumeration: СтатусЗЛ МДИГ is not a status of this version",
     "minimal-report.xml",
     {{"<СтатусЗЛ>ГРФ<", "<СтатусЗЛ>МДИГ<"}},
     "invalid"},
    {"2024-01-01",
     "enumeration: ЯвляетсяСовместителем of the six contract codes",
     "valid-report.xml",
     {{">1.2</ВС:ЯвляетсяСовместителем>", ">true</ВС:ЯвляетсяСовместителем>"}},
     "invalid"},
    {"2024-01-01",
     "code list: КодПричиныУвольнения п4ч1с33фз79 is not a code of this version",
     "valid-report.xml",
     {{">п3ч1с77тк<", ">п4ч1с33фз79<"}},
     "invalid"},
    {"2024-01-01",
     "code list: КодПричиныУвольнения п10чпс80фз328 as written",
     "valid-report.xml",
     {{">п3ч1с77тк<", ">п10чпс80фз328<"}},
     "valid"},
    {"2024-01-01",
     "code list: ОКУ is a territorial condition of this version",
     "valid-report.xml",
     {{"<ВС:Основание>РКС<", "<ВС:Основание>ОКУ<"}},
     "valid"},
    {"2024-01-01",
     "pattern: РегНомер of nine digits",
     "minimal-report.xml",
     {{">7701000001<", ">770100000<"}},
     "invalid"},
    {"2024-01-01",
     "pattern: ДатаЗаполнения with a zone offset",
     "minimal-report.xml",
     {{">2026-01-20</ДатаЗаполнения>", ">2026-01-20+03:00</ДатаЗаполнения>"}},
     "invalid"},
    {"2024-01-01",
     "pattern: the date of a cancelled event with a zone offset",
     "valid-report.xml",
     {{kCancelledEventDate, "<ВС:ДатаМероприятия>2025-01-15+05:00</ВС:ДатаМероприятия>"}},
     "invalid"},
    {"2024-01-01",
     "pattern: Телефон of the unified types 2017-08-21 holds digits only",
     "valid-report.xml",
     {{">84951234567<", ">+74951234567<"}},
     "invalid"},
    {"2024-01-01",
     "range: Среднесписочная 999999 is the largest",
     "valid-report.xml",
     {{"<Среднесписочная>25<", "<Среднесписочная>999999<"}},
     "valid"},
    {"2024-01-01",
     "range: Среднесписочная 1000000",
     "valid-report.xml",
     {{"<Среднесписочная>25<", "<Среднесписочная>1000000<"}},
     "invalid"},
    {"2024-01-01",
     "range: ОбщЧисл of РПО 1000000",
     "valid-report.xml",
     {{"<ОбщЧисл>10<", "<ОбщЧисл>1000000<"}},
     "invalid"},
    {"2024-01-01",
     "range: СЗВ-СТАЖ Тип 5 is allowed",
     "valid-report.xml",
     {{kStajType, "<Тип>5</Тип>\n          <СтажевыйПериод>"}},
     "valid"},
    {"2024-01-01",
     "range: СЗВ-СТАЖ Тип 6 is not",
     "valid-report.xml",
     {{kStajType, "<Тип>6</Тип>\n          <СтажевыйПериод>"}},
     "invalid"},
    {"2024-01-01",
     "fixed value: ОтметкаОПрекращении 0 against its fixed 1",
     "valid-report.xml",
     {{kBeforeHeadcounts,
       "</Год>\n      </Период>\n      <ОтметкаОПрекращении>0</ОтметкаОПрекращении>\n      <Численность>"}},
     "invalid"},
    {"2024-01-01",
     "length: Телефон of sixteen digits",
     "valid-report.xml",
     {{">84951234567<", ">8495123456789012<"}},
     "invalid"},
    {"2024-01-01",
     "minimum: СЗВ-СТАЖ ОтчетныйПериод before 2023",
     "valid-report.xml",
     {{"<ОтчетныйПериод>2025<", "<ОтчетныйПериод>2022<"}},
     "invalid"},
    {"2024-01-01",
     "digits: ШтатЕд with four digits after the point",
     "valid-report.xml",
     {{">0.500<", ">0.5001<"}},
     "invalid"},
    {"2024-01-01",
     "occurrence: СлужебнаяИнформация is required",
     "minimal-report.xml",
     {{kServiceInformation, ""}},
     "invalid"},
    {"2024-01-01",
     "occurrence: a child of the root twice",
     "minimal-report.xml",
     {{kServiceInformation, std::string(kServiceInformation) + kServiceInformation}},
     "invalid"},
    {"2024-01-01",
     "occurrence: SignInfo is no element of this version",
     "minimal-report.xml",
     {{"</СлужебнаяИнформация>\n",
       "</СлужебнаяИнформация>\n  <si:SignInfo xmlns:si=\"http://signinfo.invalid/SignInfo/2023-01-10\"/>\n"}},
     "invalid"},
    {"2024-01-01",
     "namespace: СНИЛС in the report namespace",
     "minimal-report.xml",
     {{"<УТ:СНИЛС>112-233-445 95</УТ:СНИЛС>", "<СНИЛС>112-233-445 95</СНИЛС>"}},
     "invalid"},
    {"2024-01-01",
     "namespace: the unified types of 2023-04-03",
     "minimal-report.xml",
     {{"/УТ/2017-08-21", "/УТ/2023-04-03"}},
     "invalid"},
    {"2024-01-01",
     "amount: sixteen digits are a valid amount for the schema",
     "valid-report.xml",
     {{"<ВС:НаКонец><ВС:Всего>540000.00<", "<ВС:НаКонец><ВС:Всего>12345678901234.56<"}},
     "valid"},
    {"2024-01-01",
     "uniqueness УникальныйНомерПП names no element: repeated pairs pass",
     "minimal-report.xml",
     {{"<НомерРеестра>2<", "<НомерРеестра>1<"}},
     "valid"},

    // 2022-09-22
    {"2022-09-22", "valid report as it is", "valid-report.xml", {}, "valid"},
    {"2022-09-22", "minimal report as it is", "minimal-report.xml", {}, "valid"},
    {"2022-09-22", "signed report, its root children in another order", "signed-report.xml", {}, "valid"},
    {"2022-09-22",
     "enumeration: СтатусЗЛ МДИГ is not a status of this version",
     "minimal-report.xml",
     {{"<СтатусЗЛ>ГРФ<", "<СтатусЗЛ>МДИГ<"}},
     "invalid"},
    {"2022-09-22",
     "enumeration: ЯвляетсяСовместителем is a boolean, not a contract code",
     "valid-report.xml",
     {{">true</ВС:ЯвляетсяСовместителем>", ">1.2</ВС:ЯвляетсяСовместителем>"}},
     "invalid"},
    {"2022-09-22",
     "code list: ОКУ is not a territorial condition of this version",
     "valid-report.xml",
     {{"<ВС:Основание>РКС<", "<ВС:Основание>ОКУ<"}},
     "invalid"},
    {"2022-09-22",
     "code list: ПчЗвание without the endings of 2024",
     "valid-report.xml",
     {{">ЗВРАЧ<", ">ЗВРАЧРФ<"}},
     "invalid"},
    {"2022-09-22",
     "code list: КодККП 600 stands last",
     "valid-report.xml",
     {{"<ВС:КодККП>211<", "<ВС:КодККП>600<"}},
     "valid"},
    {"2022-09-22",
     "code list: КодПричиныУвольнения of 2024 only",
     "valid-report.xml",
     {{">п3ч1с77тк<", ">ч2с79тк<"}},
     "invalid"},
    {"2022-09-22",
     "pattern: КодВФ of a word of 2024 only",
     "valid-report.xml",
     {{">06.001-B-6<", ">НДОМ<"}},
     "invalid"},
    {"2022-09-22", "pattern: КодВФпоОКЗ of two digits", "valid-report.xml", {{">2512.4<", ">25.4<"}}, "invalid"},
    {"2022-09-22",
     "pattern: СОУТ Номер of up to twenty characters",
     "valid-report.xml",
     {{">12А</ВС:Номер>", ">12/А-3</ВС:Номер>"}},
     "valid"},
    {"2022-09-22",
     "pattern: СОУТ Номер of twenty-one characters",
     "valid-report.xml",
     {{">12А</ВС:Номер>", ">12345678901234567890А</ВС:Номер>"}},
     "invalid"},
    {"2022-09-22",
     "range: СЗВ-СТАЖ Тип 5 is not allowed",
     "valid-report.xml",
     {{kStajType, "<Тип>5</Тип>\n          <СтажевыйПериод>"}},
     "invalid"},
    {"2022-09-22",
     "no upper bound: Среднесписочная larger than any 64-bit count",
     "valid-report.xml",
     {{"<Среднесписочная>25<", "<Среднесписочная>123456789012345678901234567890<"}},
     "valid"},
    {"2022-09-22",
     "fixed value: ОтметкаОПрекращении 0 against its fixed 1",
     "valid-report.xml",
     {{kBeforeHeadcounts,
       "</Год>\n      </Период>\n      <ОтметкаОПрекращении>0</ОтметкаОПрекращении>\n      <Численность>"}},
     "invalid"},
    {"2022-09-22",
     "length: Телефон of sixteen digits",
     "valid-report.xml",
     {{">84951234567<", ">8495123456789012<"}},
     "invalid"},
    {"2022-09-22",
     "minimum: ОСС Год before 2023",
     "valid-report.xml",
     {{"<Код>12</Код>\n        <Год>2025<", "<Код>12</Код>\n        <Год>2022<"}},
     "invalid"},
    {"2022-09-22",
     "digits: ШтатЕд with four digits after the point",
     "valid-report.xml",
     {{">0.500<", ">0.5001<"}},
     "invalid"},
    {"2022-09-22",
     "occurrence: КодКатСтрахФЛ is no element of this version",
     "minimal-report.xml",
     {{"<ВС:ОГРНИП>304770000000012</ВС:ОГРНИП>",
       "<ВС:ОГРНИП>304770000000012</ВС:ОГРНИП><ВС:КодКатСтрахФЛ>ИП01</ВС:КодКатСтрахФЛ>"}},
     "invalid"},
    {"2022-09-22",
     "occurrence: РабНеВклРасчЧисл is no element of this version",
     "valid-report.xml",
     {{"</Квалификация>", "</Квалификация><РабНеВклРасчЧисл>0</РабНеВклРасчЧисл>"}},
     "invalid"},
    {"2022-09-22",
     "occurrence: the totals of ДНП may both be left out",
     "valid-report.xml",
     {{"<ВС:ВсегоШтат>3.5</ВС:ВсегоШтат>", ""}, {"<ВС:ВсегоФакт>3</ВС:ВсегоФакт>", ""}},
     "valid"},
    {"2022-09-22",
     "occurrence: one total of ДНП alone",
     "valid-report.xml",
     {{"<ВС:ВсегоШтат>3.5</ВС:ВсегоШтат>", ""}},
     "invalid"},
    {"2022-09-22",
     "occurrence: СлужебнаяИнформация is required",
     "minimal-report.xml",
     {{kServiceInformation, ""}},
     "invalid"},
    {"2022-09-22",
     "element name: НаКонец of 2024 in place of НаНачало",
     "valid-report.xml",
     {{"<ВС:НаНачало>900000.00</ВС:НаНачало>", "<ВС:НаКонец>900000.00</ВС:НаКонец>"}},
     "invalid"},
    {"2022-09-22",
     "element name: Льгота of 2024 in place of Льгота60",
     "valid-report.xml",
     {{"<Льгота60>1</Льгота60>", "<Льгота>1</Льгота>"}},
     "invalid"},
    {"2022-09-22",
     "namespace: the unified types of 2023-04-03",
     "minimal-report.xml",
     {{"/УТ/2017-08-21", "/УТ/2023-04-03"}},
     "invalid"},
    {"2022-09-22",
     "value kind: a date with a zone offset is a schema date",
     "minimal-report.xml",
     {{">2026-01-20</ДатаЗаполнения>", ">2026-01-20+05:00</ДатаЗаполнения>"}},
     "valid"},
};

// Adds nothing to its base, from which the tests get verdict(). It gives the tests of both
// versions a common suite name.
class FormatEdzmt : public efs1_test::SchemaVerdictSuite {};

// The fixtures carry their namespaces as literal text, while the base of the program is set by a
// macro at build time. With another base the namespaces would not agree, so the tests that read
// fixtures skip themselves. The string_view makes this a comparison of characters; two bare
// literals would be compared by address.
bool defaultBase() { return std::string_view(MIRT_NS_BASE) == "http://efs1.invalid"; }

// The loop uses non-fatal expectations, so one wrong verdict does not hide the rows after it.
TEST_F(FormatEdzmt, SchemaVerdictsOfTheFixturesAndTheirChanges) {
    if (!defaultBase()) GTEST_SKIP() << "fixtures use the default base";
    for (const SchemaCase& c : kSchemaCases) {
        // A failure inside the loop would otherwise show the same source line for each row; the
        // trace adds the version and the description of the case.
        SCOPED_TRACE(std::string(c.version) + ", " + c.what);
        const Version& v = version(c.version);
        const std::string report = fixture(v, c.fixture, c.changes);
        // The format has to be recognised for the invalid reports too. A report with a wrong code
        // or a missing block must still be assigned to its version, since the schema check is made
        // against that version.
        EXPECT_EQ(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(report), v.format);
        EXPECT_EQ(verdict(report, v.format), c.expect);
    }
}

// The stored records of each version's fixtures against golden files (MIRT_UPDATE_GOLDEN=1 rewrites them).
TEST_F(FormatEdzmt, StoredRecordsMatchGoldenFiles) {
    if (!defaultBase()) GTEST_SKIP() << "fixtures use the default base";
    // Two versions with three fixtures each give six golden files.
    for (const Version& v : kVersions) {
        for (const char* name : {"valid-report", "minimal-report", "signed-report"}) {
            SCOPED_TRACE(std::string(v.name) + " " + name);
            const std::string file = std::string(name) + ".xml";
            // A new reader for each fixture, because the dump below takes in the reader's whole
            // report and should hold the records of this one document.
            reading_test::Reader reader;
            reader.run.read(v.format, fixture(v, file.c_str()), "process-1", file);
            // The records are read back after storing, so the dump shows what the store returns
            // and not what the mappers handed over.
            const auto stored = reader.read();
            // Fatal, because the next line dereferences both pointers. A failure here ends the
            // whole test, including the fixtures still to come.
            ASSERT_TRUE(stored && stored->efs1Dto);
            EXPECT_EQ(stored->efs1Dto->formatVersion, v.name);
            const std::string dump = reading_test::dump(reader.report);
            const fs::path golden =
                mirt::testing::sourceDir() / "tests/golden/reading" / v.golden / (std::string(name) + ".txt");
            // Only the presence of the variable counts, not its value: MIRT_UPDATE_GOLDEN=0
            // rewrites the files as well. A rewriting run skips the comparison, so its result says
            // nothing about whether the dumps are right; the changed files have to be read.
            if (std::getenv("MIRT_UPDATE_GOLDEN")) {
                fs::create_directories(golden.parent_path());
                // Binary mode keeps line ends as they are in the dump on each platform. The
                // temporary stream is closed at the end of the statement, so the file is complete
                // before the loop goes on.
                std::ofstream(golden, std::ios::binary) << dump;
                continue;
            }
            EXPECT_EQ(dump, mirt::testing::slurp(golden));
        }
    }
}

// What the readers and mappers of the version give, without the store.
struct Read {
    mirt::report::records::Efs1Dto header;
    // Empty when the root reports no such block through hasOss(). The rows that use it either
    // assert it first or rely on valid-report.xml having the block.
    std::optional<mirt::report::records::OssDto> oss;
    std::vector<mirt::report::records::PersonDto> persons;
    std::vector<mirt::report::records::DsvDto> paymentRecords;
    // Filled from the second callback of the payment record pass, apart from any registry rows
    // kept inside paymentRecords. The PaymentRecordRegistry rows compare these two ways.
    std::vector<mirt::report::records::DsvRegistryDto> registryPersons;
};

// Makes three passes over the same text: the root, then the persons, then the payment records. An
// exception from any of them leaves the function, which is what PrecisionTest relies on.
Read read(const Version& v, const char* file, const Changes& changes = {}) {
    const std::string document = fixture(v, file, changes);
    const auto& reading = *mirt::reading::formatReadingFor(v.format);
    Read out;
    mirt::formats::HeaderArguments arguments;
    // The version string comes from the reading itself and is handed to the header mapping. The
    // checks of header.formatVersion thus prove that the reading chosen for the format carries the
    // right version.
    arguments.formatVersion = std::string(reading.formatVersion());
    const auto root = reading.readRoot(document);
    out.header = root->toAggregateDto(arguments);
    if (root->hasOss()) out.oss = root->toOss();
    // The callbacks capture the local result by reference and take over each record by move, so
    // the reading may call them only while this function runs.
    reading.readPersons(document, [&](mirt::report::records::PersonDto&& p) { out.persons.push_back(std::move(p)); });
    reading.readPaymentRecords(
        document, [&](mirt::report::records::DsvDto&& d) { out.paymentRecords.push_back(std::move(d)); },
        [&](mirt::report::records::DsvRegistryDto&& r) { out.registryPersons.push_back(std::move(r)); });
    return out;
}

struct Row {
    // Becomes the last part of the test name, so it must be unique within its table and consist of
    // letters, digits and underscores, as GoogleTest demands of parameter names.
    const char* name;
    const char* difference;  // the row of the version differences
    // Returns void, which lets the checks use fatal assertions. Such an assertion leaves just the
    // lambda, but the test body has nothing more to do after the call.
    std::function<void()> check;
};

// GoogleTest finds this overload through the namespace of Row and uses it to print the parameter.
// Without it the output would show the raw bytes of the struct.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// Looked up by name when a check runs, so the order of kVersions does not matter to the rows
// below.
const Version& af2() { return version("2024-01-01"); }
const Version& v2022() { return version("2022-09-22"); }

// Each row reads its own documents and shares no state with the others, so rows can be run alone
// or in any order. Some names return in kRows2022, which is allowed because that table belongs to
// another suite.
const Row kRows[] = {
    {"RootAndFormatVersion", "root ЭДЗМТ, namespace path /ЕФС-1/2024-01-01, formatVersion 2024-01-01",
     [] {
         for (const char* file : {"minimal-report.xml", "valid-report.xml", "signed-report.xml"})
             EXPECT_EQ(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(fixture(af2(), file)),
                       DocumentFormat::FORMAT_2024_01_01_AF_2)
                 << file;
         EXPECT_EQ(read(af2(), "minimal-report.xml").header.formatVersion, "2024-01-01");
     }},
    {"PrintingAndAf2Flags", "isAvailableForPrinting false, isAf2Format true",
     [] {
         const Read r = read(af2(), "minimal-report.xml");
         EXPECT_EQ(r.header.isAvailableForPrinting, false);
         EXPECT_EQ(r.header.isAf2Format, true);
     }},
    {"InsurerCategoryCodes", "КодКатСтрахФЛ of each employer, absent where the element is",
     [] {
         EXPECT_EQ(read(af2(), "minimal-report.xml").header.employerInsurerCategoryCodeFl, "ИП01");
         // The valid report has no category code for this second employer, and the field has to
         // stay absent instead of becoming an empty text.
         EXPECT_FALSE(read(af2(), "valid-report.xml").header.employerForWhomInsurerCategoryCodeFl);
     }},
    {"ServiceInformationOfTheRoot", "service information of 2018-12-07, in any order of the root children",
     [] {
         // The root children of this fixture stand in another order than in the minimal report.
         // Mapping by position would lose or mix up the values compared here.
         const Read signedReport = read(af2(), "signed-report.xml");
         EXPECT_EQ(signedReport.header.documentUuid, "9e8d7c6b-5a49-4382-b716-05f4e3d2c1b0");
         EXPECT_EQ(signedReport.header.documentPreparationProgram, "Бухгалтерия 3.0");
         EXPECT_EQ(signedReport.header.employerRegNumber, read(af2(), "minimal-report.xml").header.employerRegNumber);
     }},
    {"PaymentRecordRegistry", "DsvDto.dsvRegistry: the block's registry persons, also stored one by one",
     [] {
         const Read r = read(af2(), "minimal-report.xml");
         // The sizes are asserted first because the loop below indexes both lists with the same
         // counter.
         ASSERT_EQ(r.paymentRecords.size(), 2u);
         ASSERT_EQ(r.registryPersons.size(), 2u);
         for (std::size_t i = 0; i < 2; ++i) {
             const auto& d = r.paymentRecords[i];
             // Positions count from 1 in document order: the record at index 0 has position 1, the
             // one at index 1 position 2.
             EXPECT_EQ(d.position, static_cast<int>(i) + 1);
             ASSERT_TRUE(d.dsvRegistry);
             ASSERT_EQ(d.dsvRegistry->size(), 1u);
             // Each block of this fixture holds one registry person, so the single row of block i
             // must equal the i-th person delivered through the callback.
             EXPECT_EQ(d.dsvRegistry->front(), r.registryPersons[i]);
             // The fixture writes the number as 112-233-445 95; the record keeps its eleven digits
             // without the separators.
             EXPECT_EQ(d.dsvRegistry->front().dsvPersonSnils, "11223344595");
         }
     }},
    {"StoredRegistryRowsOnce", "the registry rows kept in a payment record are stored once, as its saved rows",
     [] {
         reading_test::Reader reader;
         reader.run.read(af2().format, fixture(af2(), "valid-report.xml"), "process-1", "valid-report.xml");
         const auto stored = reader.read();
         ASSERT_TRUE(stored);
         // The mapped records give the expected counts. Registry rows reach the store both inside
         // their payment record and one by one, so if both ways were saved, a block with one row
         // would come back with two.
         const Read mapped = read(af2(), "valid-report.xml");
         ASSERT_EQ(stored->dsvList.size(), mapped.paymentRecords.size());
         for (std::size_t i = 0; i < stored->dsvList.size(); ++i) {
             ASSERT_TRUE(stored->dsvList[i].dsvRegistry);
             EXPECT_EQ(stored->dsvList[i].dsvRegistry->size(), mapped.paymentRecords[i].dsvRegistry->size());
         }
     }},
    {"ContractCode", "ЯвляетсяСовместителем: isSovmest from its first character, the code as typeEmploymentContract",
     [] {
         // The change adds a contract code that starts with 0 to a report that otherwise has codes
         // such as 1.2. The first character decides the flag: "0.2" gives false and "1.2" gives
         // true, while the full code is kept in typeEmploymentContract.
         const Read r =
             read(af2(), "valid-report.xml", {{">1</ВС:ЯвляетсяСовместителем>", ">0.2</ВС:ЯвляетсяСовместителем>"}});
         // The expectations stand inside conditions and would pass without being run if no
         // activity had the code 0.2. This flag turns that case into a failure.
         bool seen = false;
         for (const auto& p : r.persons)
             for (const auto& e : *p.szvtd->workActivityList) {
                 if (e.typeEmploymentContract == "0.2") {
                     seen = true;
                     EXPECT_EQ(e.isSovmest, false);
                 }
                 if (e.typeEmploymentContract == "1.2") {
                     EXPECT_EQ(e.isSovmest, true);
                 }
             }
         EXPECT_TRUE(seen);
     }},
    {"CarryOverAndBenefit", "НаКонец in the AtBegin fields, Льгота as the benefit flag",
     [] {
         const Read r = read(af2(), "valid-report.xml");
         ASSERT_TRUE(r.oss);
         // The element is НаКонец in this version, yet its value lands in a field named AtBegin,
         // the same one that 2022-09-22 fills from НаНачало. Code that reads the record does not
         // need to know the version.
         EXPECT_EQ(r.oss->paymentAmountAtBegin, Decimal::parse("900000.00"));
         EXPECT_EQ(r.oss->benefit, true);
         EXPECT_EQ(r.oss->baseVedList->front().baseCalculatingInformation->baseAtBeginTotal,
                   Decimal::parse("540000.00"));
     }},
    {"CountsAre32Bit", "counts of Численность and РПО taken as 32-bit integers",
     [] {
         // Uses the largest value the schema of this version accepts. It is far below the 32-bit
         // limit, so no cutting is needed here, unlike in CountsOfAnySize.
         const Read r = read(af2(), "valid-report.xml", {{"<Среднесписочная>25<", "<Среднесписочная>999999<"}});
         EXPECT_EQ(r.oss->mediumSized, 999999);
         EXPECT_EQ(r.oss->rpoTotalNumber, 10);
     }},
    {"PrecisionTest", "ОсновнойВЭД/База/НаКонец/Всего of 16 digits fails the mapping; 15 pass",
     [] {
         // The limit counts all digits, those after the point included: 1234567890123.45 has 13 +
         // 2 = 15 and passes, 12345678901234.56 has 14 + 2 = 16 and fails.
         const Read passes = read(af2(), "valid-report.xml",
                                  {{"<ВС:НаКонец><ВС:Всего>540000.00<", "<ВС:НаКонец><ВС:Всего>1234567890123.45<"}});
         EXPECT_EQ(passes.oss->baseVedList->front().baseCalculatingInformation->baseAtBeginTotal,
                   Decimal::parse("1234567890123.45"));
         // The schema table lists this same amount as valid, so the mapping alone enforces the
         // limit, and it does so by an exception out of read().
         EXPECT_THROW(read(af2(), "valid-report.xml",
                           {{"<ВС:НаКонец><ВС:Всего>540000.00<", "<ВС:НаКонец><ВС:Всего>12345678901234.56<"}}),
                      mirt::values::XsdDocumentException);
     }},
};

// What 2022-09-22 maps otherwise than AF-2.
const Row kRows2022[] = {
    {"RootAndFormatVersion", "root ЭДЗМТ, namespace path /ЕФС-1/2022-09-22, formatVersion 2022-09-22",
     [] {
         for (const char* file : {"minimal-report.xml", "valid-report.xml", "signed-report.xml"})
             EXPECT_EQ(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(fixture(v2022(), file)),
                       DocumentFormat::FORMAT_2022_09_22)
                 << file;
         EXPECT_EQ(read(v2022(), "minimal-report.xml").header.formatVersion, "2022-09-22");
     }},
    {"FlagsAndCategoryCodes", "isAvailableForPrinting false, isAf2Format true, no КодКатСтрахФЛ",
     [] {
         const Read r = read(v2022(), "minimal-report.xml");
         EXPECT_EQ(r.header.isAvailableForPrinting, false);
         EXPECT_EQ(r.header.isAf2Format, true);
         EXPECT_FALSE(r.header.employerInsurerCategoryCodeFl);
         EXPECT_FALSE(r.header.employerForWhomInsurerCategoryCodeFl);
     }},
    {"EarlyPensionBlockWithoutItsBases", "the root is read without ОснованиеДНП; the bases come one by one",
     [] {
         const Read r = read(v2022(), "valid-report.xml");
         // Asserted first because the next two lines look inside the block. The totals come with
         // the root, the list of bases does not.
         ASSERT_TRUE(r.header.dnp);
         EXPECT_EQ(r.header.dnp->totalNumberJobs, Decimal::parse("3.5"));
         EXPECT_FALSE(r.header.dnp->basisDnpList);
         int bases = 0;
         // This reader hands over one basis at a time and the callback just counts them. It is
         // called directly because read() does not cover the bases.
         mirt::reading::formatReadingFor(v2022().format)
             ->readDnpBases(fixture(v2022(), "valid-report.xml"),
                            [&](mirt::report::records::BasisDnpDto&&) { ++bases; });
         EXPECT_EQ(bases, 2);
     }},
    {"RootReadWithoutBases", "the root pass leaves the bases out: a basis it cannot bind fails only the basis reader",
     [] {
         // A word in place of a number cannot be bound by whatever reads that element, so the
         // exception shows which pass touches the bases.
         const Changes broken{
             {"<ВС:КоличествоШтат>2</ВС:КоличествоШтат>", "<ВС:КоличествоШтат>два</ВС:КоличествоШтат>"}};
         const auto& reading = *mirt::reading::formatReadingFor(v2022().format);
         EXPECT_NO_THROW(reading.readRoot(fixture(v2022(), "valid-report.xml", broken)));
         // Also proves that the change took effect. If the replacement had not met its text, the
         // root pass above would succeed for the wrong reason, but this line would fail.
         EXPECT_ANY_THROW(reading.readDnpBases(fixture(v2022(), "valid-report.xml", broken), [](auto&&) {}));
         // AF-2 reads the bases with the root as well
         const auto& af2Reading = *mirt::reading::formatReadingFor(af2().format);
         // The counterpart with the same change: here the root pass does read the bases and has to
         // fail. Moving AF-2 to the separate reading would break this line.
         EXPECT_ANY_THROW(af2Reading.readRoot(fixture(af2(), "valid-report.xml", broken)));
     }},
    {"PaymentRecordRegistry", "DsvDto.dsvRegistry absent, registry persons read one by one",
     [] {
         const Read r = read(v2022(), "minimal-report.xml");
         ASSERT_EQ(r.paymentRecords.size(), 2u);
         // The blocks do contain registry persons, as the count on the next line shows. In this
         // version they are delivered through the callback alone and not kept in the payment
         // record.
         for (const auto& d : r.paymentRecords) EXPECT_FALSE(d.dsvRegistry);
         EXPECT_EQ(r.registryPersons.size(), 2u);
     }},
    {"SecondJobFlag", "ЯвляетсяСовместителем a flag: isSovmest as read, no typeEmploymentContract",
     [] {
         const Read r = read(v2022(), "valid-report.xml");
         bool seen = false;
         for (const auto& p : r.persons)
             for (const auto& e : *p.szvtd->workActivityList) {
                 // The value is a plain boolean in this version, so there is no contract code to
                 // keep, and the field must be absent for each activity, not just for the second
                 // jobs.
                 EXPECT_FALSE(e.typeEmploymentContract);
                 EXPECT_FALSE(e.regNum1);
                 // Activities may have either value; the test asks for at least one true, so that
                 // a mapping which drops the flag is noticed.
                 if (e.isSovmest == true) seen = true;
             }
         EXPECT_TRUE(seen);
     }},
    {"CarryOverAndBenefit", "НаНачало in the AtBegin fields, Льгота60 as the benefit flag",
     [] {
         const Read r = read(v2022(), "valid-report.xml");
         ASSERT_TRUE(r.oss);
         EXPECT_EQ(r.oss->paymentAmountAtBegin, Decimal::parse("900000.00"));
         EXPECT_EQ(r.oss->benefit, true);
         // This is the base of the whole block, 810000.00. It is another object than the base of
         // the main activity in baseVedList, which holds 540000.00 in the same fixture.
         EXPECT_EQ(r.oss->baseCalculatingInformation->baseAtBeginTotal, Decimal::parse("810000.00"));
     }},
    {"CountsOfAnySize", "counts of Численность and РПО of any size, held at the 32-bit bound",
     [] {
         // 4294967297 is 2^32 + 1, so plain truncation to 32 bits would give 1, a believable but
         // wrong count. The expected 2147483647, the largest signed 32-bit value, shows that the
         // number is held at the bound instead.
         const Read r = read(v2022(), "valid-report.xml", {{"<Среднесписочная>25<", "<Среднесписочная>4294967297<"}});
         EXPECT_EQ(r.oss->mediumSized, 2147483647);
     }},
    {"NoPrecisionTest", "ОсновнойВЭД/База/НаНачало/Всего of 16 digits is taken as read",
     [] {
         // The very amount that makes the AF-2 mapping throw. Here it must arrive with all 16
         // digits, so the digit limit must not be moved into code shared by both versions.
         const Read r = read(v2022(), "valid-report.xml",
                             {{"<ВС:НаНачало><ВС:Всего>540000.00<", "<ВС:НаНачало><ВС:Всего>12345678901234.56<"}});
         EXPECT_EQ(r.oss->baseVedList->front().baseCalculatingInformation->baseAtBeginTotal,
                   Decimal::parse("12345678901234.56"));
     }},
    {"PayUnit", "no РабНеВклРасчЧисл: false; the short honorary titles",
     [] {
         const Read r = read(v2022(), "valid-report.xml");
         bool seen = false;
         for (const auto& p : r.persons)
             if (p.szpgoses)
                 for (const auto& g : *p.szpgoses)
                     for (const auto& u : *g.uzIZpList) {
                         seen = true;
                         // The element does not exist in this version, and the record still gets a
                         // definite false and not an absent value.
                         EXPECT_EQ(u.rabNeVklRaschChisl, false);
                         // The code of the fixture is the Cyrillic ЗВРАЧ and the record holds it
                         // in Latin letters. The schema of this version rejects the longer
                         // ЗВРАЧРФ.
                         EXPECT_EQ(u.honoraryTitle, "ZVRACH");
                     }
         EXPECT_TRUE(seen);
     }},
};

class Af2Differences : public ::testing::TestWithParam<Row> {};

TEST_P(Af2Differences, AreMapped) {
    if (!defaultBase()) GTEST_SKIP() << "fixtures use the default base";
    // Xerces must be initialised before its first use, and this suite, unlike FormatEdzmt, has no
    // base with set-up of that kind.
    xml_test::ensureXerces();
    SCOPED_TRACE(GetParam().difference);
    GetParam().check();
}

// Builds the test names from the rows, for example
// Versions/Af2Differences.AreMapped/PrecisionTest, so that a single difference can be selected
// with a filter instead of by its index.
INSTANTIATE_TEST_SUITE_P(Versions, Af2Differences, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// A separate class is needed because an instantiation applies to a whole suite: with a common
// class, each table would run as part of the other's suite and repeated row names would be harder
// to tell apart.
class Differences2022 : public Af2Differences {};

// A parameterised test belongs to the suite it names and is not inherited from Af2Differences, so
// the body has to be given again here.
TEST_P(Differences2022, AreMapped) {
    if (!defaultBase()) GTEST_SKIP() << "fixtures use the default base";
    xml_test::ensureXerces();
    SCOPED_TRACE(GetParam().difference);
    GetParam().check();
}

INSTANTIATE_TEST_SUITE_P(Versions, Differences2022, ::testing::ValuesIn(kRows2022),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// An AF-2 report goes through the whole check to the protocol of the ЭДЗМТ form.
TEST_F(FormatEdzmt, ReportsGetTheAf2Protocol) {
    if (!defaultBase()) GTEST_SKIP() << "fixtures use the default base";
    mirt::testing::TempDir dir("af2");
    for (const Version& v : kVersions) {
        SCOPED_TRACE(v.name);
        // One folder per version, so that the report and the output of one run do not mix with
        // those of the other.
        const fs::path folder = dir / v.golden;
        fs::create_directories(folder);
        mirt::testing::writeFile(folder / "minimal-report.xml", fixture(v, "minimal-report.xml"));
        const e2e::CheckRun run = e2e::check(folder / "minimal-report.xml", 1, folder);
        EXPECT_EQ(run.exitCode, 0) << run.log;
        // the shape of the AF-2 protocol: its root start tag, then "УПП", then the service information
        const std::string golden = mirt::testing::slurp(mirt::testing::fixturesDir() / "upp/af2-2024-01-01.xml");
        // The space after the name makes the search stop at the start tag with its attributes and
        // pass over the closing tag.
        const auto goldenRoot = golden.find("<ЭДЗМТ ");
        // Cuts from the opening bracket up to and including the first closing bracket. With the
        // tag starting at 40 and its end at 90 the length is 90 + 1 - 40 = 51. The same golden
        // file serves both versions, so a 2022-09-22 report too must get exactly this root tag.
        const std::string rootTag = golden.substr(goldenRoot, golden.find('>', goldenRoot) + 1 - goldenRoot);
        const auto root = run.protocol.find(rootTag);
        // Fatal, because the order checks that follow compare against this position.
        ASSERT_NE(root, std::string::npos) << run.protocol;
        EXPECT_LT(root, run.protocol.find("<УПП>"));
        EXPECT_LT(run.protocol.find("</УПП>"), run.protocol.find("<СлужебнаяИнформация>"));
        EXPECT_NE(run.protocol.find("</ЭДЗМТ>"), std::string::npos);
        // The protocol must be of the ЭДЗМТ form alone, without a start tag of the other form.
        EXPECT_EQ(run.protocol.find("<ЭДКДЛ"), std::string::npos);
        EXPECT_NE(run.protocol.find("<УПП:Проверка ID=\"АФ.СХ.1.1\">"), std::string::npos);
        // Together with the line before: the schema check has to be listed in the protocol, but
        // not among the checks with errors. A protocol that left the check out would satisfy this
        // line alone.
        EXPECT_EQ(e2e::checksWithErrors(run.protocol).count("АФ.СХ.1.1"), 0u) << run.protocol;
        // the schema set of the version is built in: no warning about it at start
        EXPECT_EQ(run.log.find(std::string("для формата ЭДЗМТ/") + v.name), std::string::npos) << run.log;
    }
}

// An amount beyond the precision test gives the schema-failure protocol; its message is logged.
TEST_F(FormatEdzmt, PrecisionTestFailsTheSchemaCheck) {
    if (!defaultBase()) GTEST_SKIP() << "fixtures use the default base";
    mirt::testing::TempDir dir("af2-precision");
    const Version& v = af2();
    mirt::testing::writeFile(
        dir / "report.xml",
        fixture(v, "valid-report.xml",
                {{"<ВС:НаКонец><ВС:Всего>540000.00<", "<ВС:НаКонец><ВС:Всего>12345678901234.56<"}}));
    const e2e::CheckRun run = e2e::check(dir / "report.xml", 1, dir.path());
    // A report that fails its checks still ends with exit code 0. The failure is told by the
    // protocol, and callers must look there.
    EXPECT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.protocol.find("<ЭДЗМТ "), std::string::npos);
    // Compares the whole set: the schema check has an error and no other check does, so the failed
    // mapping must not set off further findings.
    EXPECT_EQ(e2e::checksWithErrors(run.protocol), std::set<std::string>{"АФ.СХ.1.1"}) << run.protocol;
    EXPECT_NE(run.protocol.find("<УПП:КодРезультата>50</УПП:КодРезультата>"), std::string::npos);
    // the message of the failure, after the process id, goes to the log
    EXPECT_NE(run.log.find(" содержит ошибки в XSD схеме: Значение элемента \"Всего\" блока \"База\" блока "
                           "\"ОсновнойВЭД\" блока \"ОблБаза\" блока \"РССВ\" блока \"ОСС\" превышает допустимое "
                           "значение."),
              std::string::npos)
        << run.log;
}

}  // namespace

namespace {

// Record classes, code lists and element creators of the reviewed manifests, as many as the
// version of the format has.
TEST(FormatEdzmtManifests, CountsOfThePackages) {
    const struct {
        // Names the manifest file without its extension and labels the failures. Both versions are
        // expected to have equal counts, so a class added to one of them needs a new number in its
        // row alone.
        const char* package;
        int classes, enums, elementCreators;
    } cases[] = {
        {"efs1.zmt._2024_01_01", 52, 0, 0},
        {"efs1.zmt.types._2024_01_01", 15, 6, 17},
        {"efs1.zmt._2022_09_22", 52, 0, 0},
        {"efs1.zmt.types._2022_09_22", 15, 6, 17},
    };
    for (const auto& c : cases) {
        std::istringstream in(mirt::testing::slurp(mirt::testing::sourceDir() / "tests/golden/xsdbind" /
                                                   (std::string(c.package) + ".txt")));
        int classes = 0, enums = 0, creators = 0;
        for (std::string line; std::getline(in, line);) {
            // rfind with position 0 can match at the start of the line and nowhere else, which
            // makes it a prefix test. A creator line must in addition be indented by two spaces
            // and contain both a tab and a brace; other lines that start with create are not
            // counted.
            if (line.rfind("class ", 0) == 0)
                ++classes;
            else if (line.rfind("enum ", 0) == 0)
                ++enums;
            else if (line.rfind("  create", 0) == 0 && line.find('\t') != std::string::npos &&
                     line.find("{") != std::string::npos)
                ++creators;
        }
        EXPECT_EQ(classes, c.classes) << c.package;
        EXPECT_EQ(enums, c.enums) << c.package;
        EXPECT_EQ(creators, c.elementCreators) << c.package;
    }
}

}  // namespace
