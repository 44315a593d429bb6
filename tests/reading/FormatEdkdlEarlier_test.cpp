// The "ЭДКДЛ" formats before 2026: 2024-01-01 (AF-VGN) and 2023-04-03. Per version a table of
// schema verdicts (the fixtures as they are, then one change per kind of facet), the stored
// records of its valid fixture against a golden file, and its reports through the whole check.

#include "reading/ReadingTestSupport.h"
#include "reading/SchemaVerdicts.h"
#include "reading/Efs1ProcessServiceImpl.h"
#include "app/MirtEfs1XmlConfiguration.h"
#include "support/BuildPaths.h"
#include "support/Files.h"
#include "support/InProcessCheck.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XmlDocumentValidationException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::formats::DocumentFormat;

struct Version {
    // Ties the parts together: the cases name their version by it, the stored formatVersion must
    // equal it, and it is the folder of the golden files and part of the log text searched for in
    // the last test.
    const char* name;
    // For 2024-01-01 the constant has the ending AF_VGN, which the name above leaves out; the
    // stored format text is compared with the name, without the ending.
    DocumentFormat format;
    const char* fixtures;  // folder below tests/fixtures
};

// Two of the tests below run over every entry. A further version therefore needs a fixture folder
// with valid-report.xml and minimal-report.xml, and a golden file for each of the two.
const Version kVersions[] = {
    {"2024-01-01", DocumentFormat::FORMAT_2024_01_01_AF_VGN, "efs1-2024"},
    {"2023-04-03", DocumentFormat::FORMAT_2023_04_03, "efs1-2023"},
};

// Finds an entry by the exact text of its name. The reference points into the constant array
// above, so it stays good for the whole run.
const Version& version(const std::string& name) {
    for (const Version& v : kVersions)
        if (name == v.name) return v;
    // A mistyped version in a case ends the test with an exception that carries the name, instead
    // of checking the report against some other version's schema.
    throw std::invalid_argument(name);
}

// For 2024-01-01 this is the folder efs1-2024 below the fixtures. Both versions use the same file
// names, so only the folder tells their reports apart.
fs::path fixtureDir(const Version& v) { return mirt::testing::fixturesDir() / v.fixtures; }

// One schema case: a fixture, changed by replacing the first occurrence of `from` with `to`
// (nothing changed when `from` is empty), and the verdict of the schema check.
struct SchemaCase {
    // Must equal the name of an entry in kVersions, since version() looks it up. It picks both the
    // fixture folder and the schema.
    const char* version;
    // Goes into the trace of a failure only. The verdict does not depend on it, so it has to be
    // kept in step with the change by hand.
    const char* what;
    const char* fixture;
    // Only the first occurrence is replaced, so the text takes in enough markup to hit the
    // intended place: "<НомерРеестра>1<" cannot match inside a longer number. Some texts span
    // several lines to tell apart elements of the same name, as with the Тип that stands right
    // before СтажевыйПериод. They contain the line breaks and indentation of the fixture, so
    // reformatting a fixture can break its cases.
    const char* from;
    // An empty text removes what was found. Taking out ДатаЗаполнения makes the report invalid,
    // while taking out СлужебнаяИнформация leaves it valid, because that element is optional.
    const char* to;
    // Compared as text with the result of verdict(), so it has to be exactly "valid" or "invalid".
    const char* expect;
};

// The service information of the minimal fixtures.
constexpr const char* kServiceInformation =
    "  <СлужебнаяИнформация>\n"
    "    <АФ:GUID>9e8d7c6b-5a49-4382-b716-05f4e3d2c1b0</АФ:GUID>\n"
    "    <АФ:ДатаВремя>2026-01-20T10:15:00+03:00</АФ:ДатаВремя>\n"
    "    <АФ:ПрограммаПодготовки>Бухгалтерия 3.0</АФ:ПрограммаПодготовки>\n"
    "  </СлужебнаяИнформация>\n";

// The first three rows of each version show that its fixtures pass unchanged, so an "invalid"
// further down comes from the one change made. Limits are tested from both sides where possible:
// in 2024-01-01 КВ-23 passes and КВ-24 fails, Тип 5 passes and Тип 6 fails. The same change can
// have opposite verdicts in the two versions: Тип 5 and the word НДОМ are valid in 2024-01-01 and
// invalid in 2023-04-03. A row copied to the other version therefore needs its verdict checked
// anew.
const SchemaCase kSchemaCases[] = {
    // 2024-01-01 AF-VGN
    {"2024-01-01", "valid report as it is", "valid-report.xml", "", "", "valid"},
    {"2024-01-01", "minimal report as it is", "minimal-report.xml", "", "", "valid"},
    {"2024-01-01", "signed report as it is", "signed-report.xml", "", "", "valid"},
    {"2024-01-01", "base64: a signature value with padding inside its data", "signed-report.xml",
     "<ds:SignatureValue>3q2+7w==<", "<ds:SignatureValue>3q==7w==<", "invalid"},
    {"2024-01-01", "enumeration: СтатусЗЛ outside its list", "minimal-report.xml", "<СтатусЗЛ>ГРФ<", "<СтатусЗЛ>ГРЖ<",
     "invalid"},
    {"2024-01-01", "enumeration: КодКатСтрахФЛ outside its nine codes", "minimal-report.xml", ">ИП01<", ">ФЛ08<",
     "invalid"},
    {"2024-01-01", "code list: ДопСведенияИС ЧАЭСКОМ is not a code of this version", "valid-report.xml", ">ДЛОТПУСК<",
     ">ЧАЭСКОМ<", "invalid"},
    {"2024-01-01", "code list: КодКТО 3.2.3 is not a code of this version", "valid-report.xml", ">4.1.01<", ">3.2.3<",
     "invalid"},
    {"2024-01-01", "code list: КодПричиныУвольнения ч1с83фз141 of this version", "valid-report.xml", ">п3ч1с77тк<",
     ">ч1с83фз141<", "valid"},
    {"2024-01-01", "code list: КодПричиныУвольнения п1ч1с83фз141 is not a code of this version", "valid-report.xml",
     ">п3ч1с77тк<", ">п1ч1с83фз141<", "invalid"},
    {"2024-01-01", "pattern: РегНомер of nine digits", "minimal-report.xml", ">7701000001<", ">770100000<", "invalid"},
    {"2024-01-01", "pattern: КодВыплаты КВ-23 is the last of its kind", "valid-report.xml", ">ОВ-01<", ">КВ-23<",
     "valid"},
    {"2024-01-01", "pattern: КодВыплаты КВ-24 matches no pattern", "valid-report.xml", ">ОВ-01<", ">КВ-24<", "invalid"},
    {"2024-01-01", "pattern: КодВФ of the twelve words", "valid-report.xml", ">06.001-B-6<", ">НДОМ<", "valid"},
    {"2024-01-01", "pattern: Телефон of the unified types 2023-04-03 holds digits only", "valid-report.xml",
     ">84951234567<", ">+74951234567<", "invalid"},
    {"2024-01-01", "range: НомерРеестра above 99999", "minimal-report.xml", "<НомерРеестра>1<", "<НомерРеестра>100000<",
     "invalid"},
    {"2024-01-01", "range: СЗВ-СТАЖ Тип 5 is allowed", "valid-report.xml", "<Тип>1</Тип>\n          <СтажевыйПериод>",
     "<Тип>5</Тип>\n          <СтажевыйПериод>", "valid"},
    {"2024-01-01", "range: СЗВ-СТАЖ Тип 6 is not", "valid-report.xml", "<Тип>1</Тип>\n          <СтажевыйПериод>",
     "<Тип>6</Тип>\n          <СтажевыйПериод>", "invalid"},
    {"2024-01-01", "no upper bound: Среднесписочная larger than any 64-bit count", "valid-report.xml",
     "<Среднесписочная>25<", "<Среднесписочная>123456789012345678901234567890<", "valid"},
    {"2024-01-01", "fixed value: ОтметкаОПрекращении 1 as fixed", "valid-report.xml",
     "</Год>\n      </Период>\n      <Численность>",
     "</Год>\n      </Период>\n      <ОтметкаОПрекращении>1</ОтметкаОПрекращении>\n      <Численность>", "valid"},
    {"2024-01-01", "fixed value: ОтметкаОПрекращении 0 against its fixed 1", "valid-report.xml",
     "</Год>\n      </Период>\n      <Численность>",
     "</Год>\n      </Период>\n      <ОтметкаОПрекращении>0</ОтметкаОПрекращении>\n      <Численность>", "invalid"},
    {"2024-01-01", "length: Телефон of sixteen digits", "valid-report.xml", ">84951234567<", ">8495123456789012<",
     "invalid"},
    {"2024-01-01", "minimum: СЗВ-СТАЖ ОтчетныйПериод before 2023", "valid-report.xml", "<ОтчетныйПериод>2025<",
     "<ОтчетныйПериод>2022<", "invalid"},
    {"2024-01-01", "digits: ШтатЕд with four digits after the point", "valid-report.xml", ">0.500<", ">0.5001<",
     "invalid"},
    {"2024-01-01", "occurrence: ДатаЗаполнения left out", "minimal-report.xml",
     "<ДатаЗаполнения>2026-01-20</ДатаЗаполнения>", "", "invalid"},
    {"2024-01-01", "occurrence: КодВФ twice", "valid-report.xml", "<ВС:КодВФ>06.001-B-6</ВС:КодВФ>",
     "<ВС:КодВФ>06.001-B-6</ВС:КодВФ><ВС:КодВФ>ДГПХ</ВС:КодВФ>", "invalid"},
    {"2024-01-01", "occurrence: СлужебнаяИнформация is optional", "minimal-report.xml", kServiceInformation, "",
     "valid"},
    {"2024-01-01", "namespace: СНИЛС in the report namespace", "minimal-report.xml",
     "<УТ:СНИЛС>112-233-445 95</УТ:СНИЛС>", "<СНИЛС>112-233-445 95</СНИЛС>", "invalid"},
    {"2024-01-01", "value kind: a date with a zone offset is a schema date", "minimal-report.xml",
     ">2026-01-20</ДатаЗаполнения>", ">2026-01-20+05:00</ДатаЗаполнения>", "valid"},
    {"2024-01-01", "uniqueness УникальныйНомерПП names no element: repeated pairs pass", "minimal-report.xml",
     "<НомерРеестра>2<", "<НомерРеестра>1<", "valid"},

    // 2023-04-03
    {"2023-04-03", "valid report as it is", "valid-report.xml", "", "", "valid"},
    {"2023-04-03", "minimal report as it is", "minimal-report.xml", "", "", "valid"},
    {"2023-04-03", "signed report as it is", "signed-report.xml", "", "", "valid"},
    {"2023-04-03", "base64: a signature value with padding inside its data", "signed-report.xml",
     "<ds:SignatureValue>3q2+7w==<", "<ds:SignatureValue>3q==7w==<", "invalid"},
    {"2023-04-03", "enumeration: СтатусЗЛ МДИГ is not a status of this version", "minimal-report.xml", "<СтатусЗЛ>ГРФ<",
     "<СтатусЗЛ>МДИГ<", "invalid"},
    {"2023-04-03", "enumeration: ЯвляетсяСовместителем is a boolean, not a contract code", "valid-report.xml",
     ">true</ВС:ЯвляетсяСовместителем>", ">1.2</ВС:ЯвляетсяСовместителем>", "invalid"},
    {"2023-04-03", "code list: ОКУ is not a territorial condition of this version", "valid-report.xml",
     "<ВС:Основание>РКС<", "<ВС:Основание>ОКУ<", "invalid"},
    {"2023-04-03", "code list: ПчЗвание without the ending of 2024", "valid-report.xml", ">ЗВРАЧ<", ">ЗВРАЧРФ<",
     "invalid"},
    {"2023-04-03", "code list: КодККП 600 is the last code", "valid-report.xml", "<ВС:КодККП>211<", "<ВС:КодККП>600<",
     "valid"},
    {"2023-04-03", "code list: КодКТО 6.0 of this version", "valid-report.xml", ">4.1.01<", ">6.0<", "valid"},
    {"2023-04-03", "code list: КодПричиныУвольнения with its space", "valid-report.xml", ">п3ч1с77тк<",
     ">пп1ч2с39 фз79<", "valid"},
    {"2023-04-03", "pattern: КодВФ of a word of 2024 only", "valid-report.xml", ">06.001-B-6<", ">НДОМ<", "invalid"},
    {"2023-04-03", "pattern: КодВФпоОКЗ of two digits", "valid-report.xml", ">2512.4<", ">25.4<", "invalid"},
    {"2023-04-03", "pattern: СОУТ Номер of twenty digits and no letter", "valid-report.xml", ">12345678901234567890А<",
     ">12345678901234567890<", "valid"},
    {"2023-04-03", "pattern: СОУТ Номер shorter than twenty digits", "valid-report.xml", ">12345678901234567890А<",
     ">12А<", "invalid"},
    {"2023-04-03", "range: СЗВ-СТАЖ Тип 5 is not allowed", "valid-report.xml",
     "<Тип>1</Тип>\n          <СтажевыйПериод>", "<Тип>5</Тип>\n          <СтажевыйПериод>", "invalid"},
    {"2023-04-03", "fixed value: ОтметкаОПрекращении 1 as fixed", "valid-report.xml",
     "</Год>\n      </Период>\n      <Численность>",
     "</Год>\n      </Период>\n      <ОтметкаОПрекращении>1</ОтметкаОПрекращении>\n      <Численность>", "valid"},
    {"2023-04-03", "fixed value: ОтметкаОПрекращении 0 against its fixed 1", "valid-report.xml",
     "</Год>\n      </Период>\n      <Численность>",
     "</Год>\n      </Период>\n      <ОтметкаОПрекращении>0</ОтметкаОПрекращении>\n      <Численность>", "invalid"},
    {"2023-04-03", "length: Телефон of sixteen digits", "valid-report.xml", ">84951234567<", ">8495123456789012<",
     "invalid"},
    {"2023-04-03", "minimum: СЗВ-СТАЖ ОтчетныйПериод before 2023", "valid-report.xml", "<ОтчетныйПериод>2025<",
     "<ОтчетныйПериод>2022<", "invalid"},
    {"2023-04-03", "no upper bound: Среднесписочная larger than any 64-bit count", "valid-report.xml",
     "<Среднесписочная>25<", "<Среднесписочная>123456789012345678901234567890<", "valid"},
    {"2023-04-03", "digits: ШтатЕд with four digits after the point", "valid-report.xml", ">0.500<", ">0.5001<",
     "invalid"},
    {"2023-04-03", "occurrence: КодКатСтрахФЛ is no element of this version", "minimal-report.xml",
     "<ВС:ОГРНИП>304770000000012</ВС:ОГРНИП>",
     "<ВС:ОГРНИП>304770000000012</ВС:ОГРНИП><ВС:КодКатСтрахФЛ>ИП01</ВС:КодКатСтрахФЛ>", "invalid"},
    {"2023-04-03", "occurrence: РабНеВклРасчЧисл is no element of this version", "valid-report.xml", "</Квалификация>",
     "</Квалификация><РабНеВклРасчЧисл>0</РабНеВклРасчЧисл>", "invalid"},
    {"2023-04-03", "occurrence: the totals of ДНП are required", "valid-report.xml", "<ВС:ВсегоШтат>3.5</ВС:ВсегоШтат>",
     "", "invalid"},
    {"2023-04-03", "element name: НаКонец of 2024 in place of НаНачало", "valid-report.xml",
     "<ВС:НаНачало>900000.00</ВС:НаНачало>", "<ВС:НаКонец>900000.00</ВС:НаКонец>", "invalid"},
    {"2023-04-03", "element name: Льгота of 2024 in place of Льгота60", "valid-report.xml", "<Льгота60>1</Льгота60>",
     "<Льгота>1</Льгота>", "invalid"},
    {"2023-04-03", "namespace: СНИЛС in the report namespace", "minimal-report.xml",
     "<УТ:СНИЛС>112-233-445 95</УТ:СНИЛС>", "<СНИЛС>112-233-445 95</СНИЛС>", "invalid"},
    {"2023-04-03", "uniqueness УникальныйНомерПП names no element: repeated pairs pass", "minimal-report.xml",
     "<НомерРеестра>2<", "<НомерРеестра>1<", "valid"},
};

std::string withChange(std::string report, const SchemaCase& c) {
    // The "as it is" rows end here. The test reads the first character, so a row without a change
    // needs an empty string and not a null pointer.
    if (*c.from == '\0') return report;
    // A list of one pair, as each case makes a single change. The report is moved since this
    // function has no further use for it.
    return efs1_test::withChanges(std::move(report), {{c.from, c.to}});
}

// Adds nothing to its base: it gives these tests a suite name of their own and takes verdict()
// from the base.
class FormatEdkdlEarlier : public efs1_test::SchemaVerdictSuite {};

TEST_F(FormatEdkdlEarlier, SchemaVerdictsOfTheFixturesAndTheirChanges) {
    // The fixtures contain namespaces on the default base. Built with another base, the schemas
    // would not fit them, and the test is skipped rather than failed.
    if (std::string_view(MIRT_NS_BASE) != "http://efs1.invalid") GTEST_SKIP() << "fixtures use the default base";
    for (const SchemaCase& c : kSchemaCases) {
        SCOPED_TRACE(std::string(c.version) + ", " + c.what);
        const Version& v = version(c.version);
        // The fixture is read again for each case, so no change carries over into the next one.
        // For the КВ-24 row, valid-report.xml of efs1-2024 is loaded and its first ">ОВ-01<"
        // becomes ">КВ-24<"; the format must still be recognised as 2024-01-01, and the verdict
        // must be "invalid".
        const std::string report = withChange(mirt::testing::slurp(fixtureDir(v) / c.fixture), c);
        // Checked after the change, so a report that breaks the schema must still be recognised as
        // its version. Otherwise "invalid" could simply mean that the wrong schema was used.
        EXPECT_EQ(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(report), v.format);
        EXPECT_EQ(verdict(report, v.format), c.expect);
    }
}

// The stored records of each version's fixtures against golden files (MIRT_UPDATE_GOLDEN=1 rewrites them).
TEST_F(FormatEdkdlEarlier, StoredRecordsMatchGoldenFiles) {
    if (std::string_view(MIRT_NS_BASE) != "http://efs1.invalid") GTEST_SKIP() << "fixtures use the default base";
    for (const Version& v : kVersions) {
        // Names without an ending, because each one gives both the fixture (.xml) and its golden
        // file (.txt).
        for (const char* name : {"valid-report", "minimal-report"}) {
            SCOPED_TRACE(std::string(v.name) + " " + name);
            const std::string file = std::string(name) + ".xml";
            // Built anew for every fixture, so the dump holds the records of this one report and
            // does not depend on the order of the loops.
            reading_test::Reader reader;
            // The process id and the file name are constants, so these inputs cannot make the dump
            // differ from one run to the next.
            reader.run.read(v.format, mirt::testing::slurp(fixtureDir(v) / file), "process-1", file);
            const auto stored = reader.read();
            // Guards the dereference in the next line. A failure here ends the whole test, so the
            // remaining fixtures are not compared.
            ASSERT_TRUE(stored && stored->efs1Dto);
            EXPECT_EQ(stored->efs1Dto->formatVersion, v.name);
            const std::string dump = reading_test::dump(reader.report);
            // For the first pair this is tests/golden/reading/2024-01-01/valid-report.txt in the
            // source tree, so a rewrite changes the files kept with the sources.
            const fs::path golden =
                mirt::testing::sourceDir() / "tests/golden/reading" / v.name / (std::string(name) + ".txt");
            // Only the presence of the variable is looked at, not its value. Unset it to get the
            // comparison back.
            if (std::getenv("MIRT_UPDATE_GOLDEN")) {
                fs::create_directories(golden.parent_path());
                // Binary mode writes the line ends just as they are in the dump. The temporary
                // stream is closed at the end of the statement, before the next fixture is read.
                std::ofstream(golden, std::ios::binary) << dump;
                // A run that rewrites the files compares nothing; it checks only that each report
                // can be read and has the right format text. A second run without the variable
                // does the comparison.
                continue;
            }
            EXPECT_EQ(dump, mirt::testing::slurp(golden));
        }
    }
}

// A valid report of each version goes through the whole check: protocol written, accepted.
TEST_F(FormatEdkdlEarlier, ValidReportsAreCheckedToAProtocol) {
    if (std::string_view(MIRT_NS_BASE) != "http://efs1.invalid") GTEST_SKIP() << "fixtures use the default base";
    mirt::testing::TempDir dir("earlier");
    for (const Version& v : kVersions) {
        SCOPED_TRACE(v.name);
        // One folder per version, because both reports are called minimal-report.xml and would
        // otherwise overwrite each other.
        const fs::path folder = dir / v.name;
        fs::create_directories(folder);
        // The check runs on a copy, so the fixture folder is not its working place.
        mirt::testing::writeFile(folder / "minimal-report.xml",
                                 mirt::testing::slurp(fixtureDir(v) / "minimal-report.xml"));
        const e2e::CheckRun run = e2e::check(folder / "minimal-report.xml", 1, folder);
        EXPECT_EQ(run.exitCode, 0) << run.log;
        // An empty protocol fails here too, since the text cannot be found in it.
        EXPECT_NE(run.protocol.find("ЭДКДЛ"), std::string::npos);
        // the schema set of the version is built in: no warning about it at start
        EXPECT_EQ(run.log.find(std::string("для формата ЭДКДЛ/") + v.name), std::string::npos) << run.log;
    }
}

}  // namespace
