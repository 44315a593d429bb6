// The whole check road through the binary: recognition, schema check, the stages and the
// protocol file, with the dictionaries and the protocol components of a real start.

#include "app/ProtocolReading.h"
#include "support/BuildPaths.h"
#include "support/Cores.h"
#include "support/ProcessOfItsOwn.h"
#include "support/ProcessRun.h"
#include "support/TimeBound.h"

#include "log/Windows1251.h"
#include "resources/EmbeddedResources.h"
#include "app/PathText.h"
#include "dictionaries/MdmCacheService.h"
#include "dictionaries/DictionaryJsonReader.h"
#include "dictionaries/NsiRequestService.h"
#include "dictionaries/CacheConfig.h"
#include "dictionaries/CacheSourceOfflinePort.h"
#include "dictionaries/JsonLoader.h"
#include "reading/InputFileLoader.h"
#include "protocol/EmptyCheckByTypeService.h"
#include "protocol/CacheCheckCatalogue.h"
#include "protocol/DictionaryMapper.h"
#include "xml/XmlInputSafety.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

namespace fs = std::filesystem;
using mirt::app::pathFromText;
using mirt::app::pathText;
using mirt::testing::between;
using mirt::testing::checksOf;
using mirt::testing::failedChecksOf;
using mirt::testing::ProtocolCheck;
using mirt::testing::runChecker;
using mirt::testing::slurp;
using mirt::testing::TempDir;
using mirt::testing::writeFile;

const fs::path kFixtures = mirt::testing::fixturesDir() / "efs1-2026";

// The check codes the embedded catalogue lists, in order, for a report of this format version
// when no check found anything.
std::vector<std::string> catalogueChecks(const std::string& formatVersion) {
    mirt::dictionaries::DictionaryJsonReader reader;
    mirt::dictionaries::JsonLoader loader(reader);
    mirt::dictionaries::CacheSourceOfflinePort source(loader);
    mirt::dictionaries::NsiRequestService nsi(source);
    mirt::dictionaries::CacheConfig config;
    mirt::dictionaries::MdmCacheService cache(nsi, config, "0 0 21 * * *", false);
    cache.initCache();
    mirt::protocol::CacheCheckCatalogue catalogue(cache);
    mirt::protocol::DictionaryMapper mapper;
    mirt::protocol::EmptyCheckByTypeService service(catalogue, mapper);
    std::vector<std::string> codes;
    for (const auto& block : service.getAllGroupsByDocumentType(mirt::values::DocumentType::EFS1, {}, 1, formatVersion))
        for (const auto& check : *block.validationResults) codes.push_back(*check.validationCode);
    return codes;
}

// The name of the check block that holds the check.
std::string blockOf(const std::string& protocol, const std::string& id) {
    const auto check = protocol.find("<УПП:Проверка ID=\"" + id + "\"");
    const std::string open = "<УПП:БлокПроверок Название=\"";
    const auto block = protocol.rfind(open, check);
    if (check == std::string::npos || block == std::string::npos) return {};
    return protocol.substr(block + open.size(), protocol.find('"', block + open.size()) - block - open.size());
}

std::string repeated(std::string_view text, std::size_t times) {
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += text;
    return out;
}

// `count` attributes " <prefix><i>=\"<value><i>\"", i counting from 0.
std::string numberedAttributes(std::string_view prefix, std::string_view value, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out.append(" ")
            .append(prefix)
            .append(std::to_string(i))
            .append("=\"")
            .append(value)
            .append(std::to_string(i))
            .append("\"");
    return out;
}

// `count` elements side by side "<a xmlns:p=\"urn:<i>\"/>", i counting from 0.
std::string distinctNames(std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out.append("<a xmlns:p=\"urn:").append(std::to_string(i)).append("\"/>");
    return out;
}

// `count` attribute declarations " d<i> CDATA \"x\"" of an attribute list, i counting from 0.
std::string defaultAttributes(std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out.append(" d").append(std::to_string(i)).append(" CDATA \"x\"");
    return out;
}

// The report with `attributes` added to the first start tag of `element`.
std::string withAttributesOn(std::string report, const std::string& element, const std::string& attributes) {
    report.insert(report.find("<" + element) + 1 + element.size(), attributes);
    return report;
}

std::string withOnTheRoot(const std::string& report, const std::string& attributes) {
    return withAttributesOn(report, "ЭДКДЛ", attributes);
}

std::string verdictOf(const std::string& protocol) {
    return between(protocol, "<РезультатПроверки>", "</РезультатПроверки>");
}

// A file that reading refuses and the one check its protocol fails.
TEST(CheckRoad, ReadingFailuresGetTheProtocolOfTheirOneFailedCheck) {
    struct Case {
        const char* name;
        std::string file;  // fixture path, or the name of a file written from `bytes`
        std::string bytes;
        const char* check;
        const char* block;
        const char* objectValue;
        const char* reason = "";  // what the log file says of the refusal
    };
    const std::string wellFormed = "Проверка файла на well-formed";
    const std::string schema = "Проверка файла на соответствие xsd-схеме";
    const std::string documentType =
        "в документе есть объявление типа документа (<!DOCTYPE …>), которого в отчёте не бывает";
    // a report, then a zero byte and what would fail the parse if it were read
    auto withZeroAfter = [](std::string report) { return report + '\0' + "<junk attr=noquotes>&undefined;</other>"; };
    const std::string valid = slurp(kFixtures / "valid-report.xml");
    const std::size_t lines = std::count(valid.begin(), valid.end(), '\n');
    const std::string zeroAfterValid =
        "в строке " + std::to_string(lines + (valid.ends_with('\n') ? 1 : 0)) + ", столбце " +
        std::to_string(valid.ends_with('\n') ? 1 : valid.size() - valid.rfind('\n')) +
        " документа стоит нулевой байт (символ U+0000), которого в документе XML не бывает";
    const std::string zeroFirst =
        "в строке 1, столбце 1 документа стоит нулевой байт (символ U+0000), которого в документе XML не бывает";
    // more than the bound of the file's size
    const std::string manyNames = "<?xml version=\"1.0\"?><ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\">" +
                                  distinctNames(120000) + "</ЭДКДЛ>";
    const std::string manyNamesReason =
        mirt::xml::tooManyNamespaceNames(mirt::xml::namespaceNamesBound(manyNames.size()));
    std::vector<Case> cases = {
        {"not well-formed", "broken.xml", "<?xml version=\"1.0\"?><a><b></a>", "АФ.КСФ.1.1", wellFormed.c_str(), "XML"},
        {"unknown format", "old.xml", "<?xml version=\"1.0\"?><ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2019-01-01\"/>",
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML"},
        {"external entity", "entity.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE ЭДКДЛ [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
         "<ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\">&x;</ЭДКДЛ>",
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML", documentType.c_str()},
        {"external document type by network address", "dtd.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE ЭДКДЛ SYSTEM \"http://127.0.0.1:9/efs.dtd\">"
         "<ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\"/>",
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML", documentType.c_str()},
        {"internal entity referenced many times", "bomb.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE ЭДКДЛ [<!ENTITY a \"" + std::string(1000, 'a') +
             "\">]>"
             "<ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\">" +
             repeated("&a;", 40000) + "</ЭДКДЛ>",
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML", documentType.c_str()},
        {"elements nested 100,000 deep", "deep.xml",
         "<?xml version=\"1.0\"?><ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\">" + repeated("<a>", 100000) +
             repeated("</a>", 100000) + "</ЭДКДЛ>",
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML", "Превышена допустимая глубина вложенности элементов: 256"},
        {"a document type giving 999 default attributes to 250,000 elements", "defaults.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE ЭДКДЛ [<!ATTLIST a" + defaultAttributes(999) +
             ">]><ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\">" + repeated("<a/>", 250000) + "</ЭДКДЛ>",
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML", documentType.c_str()},
        {"100,000 attributes on one element", "attributes.xml",
         "<?xml version=\"1.0\"?><ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\"" +
             numberedAttributes("a", "", 100000) + "/>",
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML", "Превышено допустимое число атрибутов элемента: 100"},
        {"100,000 namespace declarations on the root of a valid report", "declaring.xml",
         withOnTheRoot(slurp(kFixtures / "valid-report.xml"), numberedAttributes("xmlns:p", "urn:", 100000)),
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML", "Превышено допустимое число атрибутов элемента: 100"},
        {"101 namespace declarations in scope in a valid report", "declarations.xml",
         withAttributesOn(
             withOnTheRoot(slurp(kFixtures / "valid-report.xml"), numberedAttributes("xmlns:p", "urn:", 50)), "ЕФС-1",
             numberedAttributes("xmlns:q", "urn:", 45)),
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML", "Превышено допустимое число объявлений пространств имён: 100"},
        {"an element name of 100,000 bytes in a valid report", "name.xml",
         withAttributesOn(slurp(kFixtures / "valid-report.xml"), "ЕФС-1", "><" + std::string(100000, 'a') + "/"),
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML", "Превышена допустимая длина имени: 65536 байт"},
        {"a processing instruction of 2 MB", "instruction.xml",
         "<?xml version=\"1.0\"?><?x " + repeated("d ", 1000000) +
             "?><ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\"/>",
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML", "Превышена допустимая длина инструкции обработки: 1048576 байт"},
        {"a long internal subset", "subset.xml",
         "<?xml version=\"1.0\"?><!DOCTYPE ЭДКДЛ [" + repeated("<!ELEMENT a ANY>", 100000) +
             "]><ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\"/>",
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML", documentType.c_str()},
        {"a zero byte after a valid report", "zero.xml", withZeroAfter(valid),
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML", zeroAfterValid.c_str()},
        {"a valid report ending in a zero byte", "zero-last.xml", valid + '\0', "АФ.КСФ.1.1", wellFormed.c_str(), "XML",
         zeroAfterValid.c_str()},
        {"a zero byte past a byte order mark before a valid report", "zero-marked.xml",
         std::string("\xEF\xBB\xBF") + '\0' + valid, "АФ.КСФ.1.1", wellFormed.c_str(), "XML", zeroFirst.c_str()},
        {"a zero byte before a valid report", "zero-first.xml", std::string(1, '\0') + valid, "АФ.КСФ.1.1",
         wellFormed.c_str(), "XML", zeroFirst.c_str()},
        {"three byte order marks before a valid report", "three-marks.xml",
         "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF" + valid, "АФ.КСФ.1.1", wellFormed.c_str(), "XML",
         "в начале документа 3 метки порядка байтов (U+FEFF), а документ XML начинается не больше чем с одной"},
        {"two byte order marks before a valid report declaring windows-1251", "marks.xml",
         "\xEF\xBB\xBF\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1251\"?>" + valid.substr(valid.find("?>") + 2),
         "АФ.КСФ.1.1", wellFormed.c_str(), "XML",
         "в начале документа две метки порядка байтов (U+FEFF), а документ XML начинается не больше чем с одной"},
        {"120,000 elements declaring distinct namespace names", "names.xml", manyNames, "АФ.КСФ.1.1",
         wellFormed.c_str(), "XML", manyNamesReason.c_str()},
    };
    for (const auto& entry : fs::directory_iterator(kFixtures)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("invalid-"))
            cases.push_back({"schema failure", pathText(entry.path()), "", "АФ.СХ.1.1", schema.c_str(), "XSD"});
    }
    ASSERT_GE(cases.size(), 10u);
    TempDir dir("road");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.file);
        fs::path input = pathFromText(c.file);
        if (!c.bytes.empty()) writeFile(input = dir / c.file, c.bytes);
        mirt::testing::ProcessResult r;
        // refused at once, whatever the file holds: beside the check of a valid report
        const auto timed = mirt::testing::besideItsTwin(
            [&] {
                runChecker(dir.path(),
                           {"-i", pathText(kFixtures / "valid-report.xml"), "-o", (dir / "plain").string() + "/"});
            },
            [&] {
                r = runChecker(dir.path(), {"-i", pathText(input), "-o", (dir / "out").string() + "/"});
            });
        EXPECT_TRUE(timed.within) << timed.seconds << " s beside its twin's " << timed.twinSeconds << " s";
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        const std::string protocol = slurp(dir / "out" / pathFromText("УПП_" + pathText(input.filename())));
        ASSERT_FALSE(protocol.empty()) << r.out;
        EXPECT_EQ(failedChecksOf(protocol), (std::vector<ProtocolCheck>{{c.check, "50"}}));
        EXPECT_EQ(blockOf(protocol, c.check), c.block);
        const std::string error = between(protocol, "<УПП:Ошибка>", "</УПП:Ошибка>");
        EXPECT_EQ(between(error, "<УПП:Строка>", "</УПП:Строка>"), "1");
        EXPECT_EQ(between(error, "<УПП:ПутьДоЭлемента>", "</УПП:ПутьДоЭлемента>"), "/");
        EXPECT_EQ(between(error, "<УПП:Значение>", "</УПП:Значение>"), c.objectValue);
        EXPECT_EQ(verdictOf(protocol), "Документ не принят");
        EXPECT_NE(r.out.find("Этап 1/3. Парсинг ЕФС-1 завершен с XML/XSD ошибкой"), std::string::npos);
        EXPECT_EQ(r.out.find("ERROR - Ошибка при offline-проверке"), std::string::npos);
        if (*c.reason) {
            EXPECT_NE(slurp(dir / "logs" / "mirt-checker.log").find(mirt::log::utf8ToWindows1251(c.reason)),
                      std::string::npos);
        }
    }
}

#if !defined(_WIN32) && !defined(MIRT_TEST_SANITIZED)
// A file whose root holds 1,000,000 namespace declarations (27 MB) is refused before the parser
// spends memory on them, and of the 4,000,000 schema problems of 1,000,000 undeclared elements
// (19 MB) only those the log shows are kept: each run stays within three times the file and
// 100 MB, as every run must. On one core, where one parse reads the file: on all, two parses read
// it side by side, and how much of it both hold moves with the machine's load (bench/run measures
// such peaks).
TEST(CheckRoad, HostileFilesAreCheckedWithinTheMemoryBound) {
    // a child's peak counts the memory of the process it is made from (its pages the child's until
    // it starts the checker): no earlier test's may be counted
    if (!mirt::testing::inAProcessOfItsOwn()) return;
    TempDir dir("road");
    const struct {
        const char* name;
        std::string report;
        const char* check;
    } cases[] = {
        {"1,000,000 namespace declarations on the root",
         withOnTheRoot(slurp(kFixtures / "valid-report.xml"), numberedAttributes("xmlns:p", "urn:", 1000000)),
         "АФ.КСФ.1.1"},
        {"1,000,000 undeclared elements",
         "<?xml version=\"1.0\"?><ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\">" +
             repeated("<x a=\"\" b=\"\" c=\"\"/>", 1000000) + "</ЭДКДЛ>",
         "АФ.СХ.1.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir / "hostile.xml", c.report);
        const long boundKib = static_cast<long>((3 * c.report.size() + 100 * 1000 * 1000) / 1024);
        // the largest of this process's children so far: a larger one would hide this run's
        rusage children{};
        ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);
        if (children.ru_maxrss >= boundKib) GTEST_SKIP() << "an earlier child took more than the bound";
        const auto r = [&] {
            const mirt::testing::OnOneCore core(true);
            return runChecker(dir.path(), {"-i", "hostile.xml", "-o", "p.xml"});
        }();
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_EQ(failedChecksOf(slurp(dir / "p.xml")), (std::vector<ProtocolCheck>{{c.check, "50"}}));
        ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &children), 0);
        EXPECT_LT(children.ru_maxrss, boundKib) << "KiB at the peak";
    }
}
#endif

std::string withSchemaLocation(std::string report) {
    const std::string root = "<ЭДКДЛ xmlns=\"http://efs1.invalid/ЕФС-1/2026-01-01\"";
    report.replace(report.find(root), root.size(),
                   root + " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" +
                       "http://efs1.invalid/ЕФС-1/2026-01-01 http://127.0.0.1:9/EFS-1.xsd\"");
    return report;
}

// A report that passes recognition and its schema is read and checked by the rules: the complete
// check list of its format in catalogue order, the checks that found something, and the verdict.
// The valid fixture breaks content rules: the control number of the second person's insurance
// number, a calendar output under a reason that allows none, hours of output without the
// conditions that allow them, six service-record rules (ВЛ 27-ПД with minutes and beside
// ОУТ position 1010100а-1753а, СЕЗОН at that position, МКС without a coefficient, ДЛОТПУСК alone,
// 27-ГД without a rate share), three labour-event rules (a submitted statement without its
// date, an event registration number that is not the insurer's, a dismissal without its
// occupation code), and two tariff rules (the tariffs of its РССВ are given beside a taxable
// base of "Тип" 1, and without "НадбавкаТариф").
TEST(CheckRoad, ValidReportsAreReadAndCheckedByTheRules) {
    TempDir dir("road");
    writeFile(dir / "located.xml", withSchemaLocation(slurp(kFixtures / "valid-report.xml")));
    // with its own six, as many as one element may hold and as many as may be in scope
    writeFile(dir / "declaring.xml",
              withOnTheRoot(slurp(kFixtures / "valid-report.xml"), numberedAttributes("xmlns:p", "urn:", 94)));
    const std::vector<std::string> expected = catalogueChecks("2026-01-01");
    ASSERT_GT(expected.size(), 300u);
    // the employer-for-whom states no ОКОГУ in a report with public-service pay: ВС.Б-ЕНСИ.1.2
    const std::vector<ProtocolCheck> validReportFindings = {
        {"ВС.Б-ЕНСИ.1.2", "30"},        {"ВС.ЕФС-ОСС.1.60", "30"},      {"ВС.ЕФС-ОСС.1.64", "30"},
        {"ВС.ЕФС-СЗВ-СТАЖ.1.18", "30"}, {"ВС.ЕФС-СЗВ-СТАЖ.1.22", "30"}, {"ВС.ЕФС-СЗВ-СТАЖ.1.23", "30"},
        {"ВС.ЕФС-СЗВ-СТАЖ.1.5", "30"},  {"ВС.ЕФС-СЗВ-СТАЖ.1.6", "20"},  {"ВС.ЕФС-СЗВ-СТАЖ.1.7", "30"},
        {"ВС.ЕФС-СЗВ-ТД.1.23", "30"},   {"ВС.ЕФС-СЗВ-ТД.1.26", "30"},   {"ВС.ЕФС-СЗВ-ТД.1.3", "30"},
        {"ВС.ЕФС-СЗПГос.1.11", "30"},   {"ВС.ЕФС-СЗПГос.1.13", "30"},   {"ВС.ЕФС-СЗПГос.1.22", "30"},
        {"ВС.ЕФС-СЗПГос.1.6", "30"},    {"ВСЗЛ.ВЛ.1.2", "30"},          {"ВСЗЛ.ВЧ.1.3", "30"},
        {"ВСЗЛ.ОП.1.1", "30"}};
    const std::vector<ProtocolCheck> minimalReportFindings = {{"ВС.ЕФС-1.1.9", "30"}, {"ВС.ЕФС-ДСВ.1.9", "30"}};
    const struct {
        const char* name;
        fs::path input;
        const char* persons;
        std::vector<ProtocolCheck> failed;
        const char* verdict;
    } cases[] = {
        {"valid report", kFixtures / "valid-report.xml", "2", validReportFindings, "Документ принят частично"},
        // its one person has none of the three subsections; its two payment records share one order
        {"required elements only", kFixtures / "minimal-report.xml", "1", minimalReportFindings,
         "Документ принят частично"},
        {"signed", kFixtures / "signed-report.xml", "1", minimalReportFindings, "Документ принят частично"},
        {"own schema location, not followed", dir / "located.xml", "2", validReportFindings,
         "Документ принят частично"},
        {"100 namespace declarations on the root", dir / "declaring.xml", "2", validReportFindings,
         "Документ принят частично"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = runChecker(dir.path(), {"--in", c.input.string(), "--out", "p.xml"});
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        const std::string protocol = slurp(dir / "p.xml");
        std::vector<std::string> ids;
        for (const auto& check : checksOf(protocol)) ids.push_back(check.id);
        EXPECT_EQ(ids, expected);
        EXPECT_EQ(failedChecksOf(protocol), c.failed);
        EXPECT_EQ(verdictOf(protocol), c.verdict);
        EXPECT_EQ(between(protocol, "<КоличествоЗЛ>", "</КоличествоЗЛ>"), c.persons);
        EXPECT_NE(protocol.find("<УПП:Файл ИмяФайла=\"" + c.input.filename().string() + "\"/>"), std::string::npos);
        // every rule of the catalogue is built: no warning about missing ones
        EXPECT_EQ(r.out.find("Не все правила проверки подключены"), std::string::npos);
        EXPECT_EQ(r.out.find("ERROR"), std::string::npos) << r.out;
    }
}

// "\d" of the schema lets digits of other scripts through: the report is checked to its protocol,
// where the rules that read such digits report them.
TEST(CheckRoad, DigitsOfOtherScriptsInTheSnilsAndInnGiveAProtocol) {
    TempDir dir("road");
    std::string report = slurp(mirt::testing::sourceDir() / "samples" / "valid.xml");
    const auto replace = [&](const std::string& from, const std::string& to) {
        const auto at = report.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        report.replace(at, from.size(), to);
    };
    replace("СНИЛС>175-127-708 72<", "СНИЛС>１７５-１２７-７０８ ７２<");  // full-width
    replace("ИНН>299331243885<", "ИНН>٢٩٩٣٣١٢٤٣٨٨٥<");                     // Arabic-Indic
    writeFile(dir / "digits.xml", report);
    const auto r = runChecker(dir.path(), {"--in", "digits.xml"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string protocol = slurp(dir / pathFromText("УПП_digits.xml"));
    EXPECT_EQ(failedChecksOf(protocol), (std::vector<ProtocolCheck>{{"ВСЗЛ.ОП.1.1", "30"}}));
    EXPECT_NE(protocol.find("１７５-１２７-７０８ ７２"), std::string::npos);
    EXPECT_EQ(r.out.find("ERROR"), std::string::npos) << r.out;
}

#ifndef _WIN32
// A file name that is no UTF-8 (here Windows-1251 bytes) keeps its bytes in the protocol's file
// name, and is written into the protocol and the console lines as valid UTF-8.
TEST(CheckRoad, AFileNameThatIsNoUtf8GivesAWellFormedProtocol) {
    TempDir dir("road");
    const std::string name = "\xCE\xF2\xF7\xE5\xF2.xml";  // "Отчет" in Windows-1251
    writeFile(dir / name, slurp(mirt::testing::sourceDir() / "samples" / "valid.xml"));
    const auto r = runChecker(dir.path(), {"--indir", "."}, {"MIRT_DEBUG_LOGS=true"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string protocol = slurp(dir / pathFromText("УПП_" + name));
    ASSERT_FALSE(protocol.empty());
    EXPECT_EQ(mirt::reading::findInvalidUtf8(protocol), std::string_view::npos);
    EXPECT_NE(protocol.find("ИмяФайла=\"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD.xml\""), std::string::npos);
    EXPECT_EQ(mirt::reading::findInvalidUtf8(r.out), std::string_view::npos) << r.out;
    EXPECT_NE(r.out.find("\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD.xml"), std::string::npos) << r.out;
}

// Control characters in a file name: the protocol's file name keeps the name's bytes; inside the
// protocol a character XML forbids is U+FFFD and a tab, line feed or carriage return a reference,
// so the protocol stays well-formed and reads back with the name; log lines show them escaped, so
// that no name begins a line of its own.
TEST(CheckRoad, ControlCharactersInAFileNameGiveAWellFormedProtocolAndNoForgedLogLine) {
    const struct {
        const char* name;
        std::string file;
        std::string inProtocol;  // the value of ИмяФайла
        std::string inLog;
    } cases[] = {
        {"a control character",
         "a\x01"
         "b.xml",
         "a\uFFFDb.xml", "a\\u0001b.xml"},
        {"tab, line feed, carriage return", "t\tl\nc\r.xml", "t&#9;l&#10;c&#13;.xml", "t\\tl\\nc\\r.xml"},
        {"a forged log line", "x.xml\nforged ERROR - y.xml", "x.xml&#10;forged ERROR - y.xml",
         "x.xml\\nforged ERROR - y.xml"},
    };
    TempDir dir("road");
    for (const auto& c : cases) writeFile(dir / c.file, slurp(mirt::testing::sourceDir() / "samples" / "valid.xml"));
    const auto r =
        runChecker(dir.path(), {"--indir", dir.path().string()}, {"MIRT_LOG_DIR=" + (dir / "logs").string()});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const std::string log = mirt::testing::fromCp1251(slurp(dir / "logs" / "mirt-checker.log"));
    for (const std::string& lines : {r.out, log})
        for (std::size_t at = 0; at != std::string::npos; at = lines.find('\n', at + 1))
            EXPECT_NE(lines.compare(at + 1, 6, "forged"), 0) << "a line begins with the name's text";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string protocol = slurp(dir / ("УПП_" + c.file));
        ASSERT_FALSE(protocol.empty());
        EXPECT_TRUE(std::none_of(protocol.begin(), protocol.end(), [](unsigned char b) {
            return b < 0x20 && b != '\n';
        })) << "a character XML forbids, or a raw tab or carriage return";
        EXPECT_NE(protocol.find("ИмяФайла=\"" + c.inProtocol + "\""), std::string::npos);
        EXPECT_NE(r.out.find("Запуск offline-обработки EFS-1: " + (dir / "").string() + c.inLog + "\n"),
                  std::string::npos)
            << r.out;
        EXPECT_NE(r.out.find("Обработка завершена успешно. УПП сохранен в файл: " + (dir / "").string() + "УПП_" +
                             c.inLog + "\n"),
                  std::string::npos);
        EXPECT_NE(log.find("входнойФайл=" + c.inLog + ","), std::string::npos);
    }
}

#endif

// With the debug logs the stage lines come in their order, for both roads.
TEST(CheckRoad, StageLinesInOrder) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> lines;
        bool read;  // stage 1 ended normally
    };
    TempDir dir("road");
    writeFile(dir / "broken.xml", "<ЭДКДЛ>");
    const Case cases[] = {
        {"valid report",
         pathText(kFixtures / "valid-report.xml"),
         {"Efs1ParsingService - Этап 1/3. Парсинг ЕФС-1 начат: processId=",
          "Efs1ParsingService - Этап 1/3. Парсинг ЕФС-1 завершен: processId=",
          "Efs1ValidationService - Этап 2/3. Начата валидация документа: processId=",
          "Efs1ValidationService - Этап 2/3. Валидация завершена: processId=",
          "StandardUppGenerationService - Этап 3/3. УПП сформирован: personsCount=2, ossCount=1, dsvCount=2, "
          "dnpBasisCount=2, metadataCount=445, uppSizeBytes=",
          "UppOutputService - Сохранение УПП: выходнойПуть=", "UppOutputService - УПП сохранен: выходнойПуть=",
          "MirtCheckUseCase - Очистка временного хранилища завершена: processId="},
         true},
        {"not well-formed",
         (dir / "broken.xml").string(),
         {"Efs1ParsingService - Этап 1/3. Парсинг ЕФС-1 начат: processId=",
          "MirtCheckUseCase - Этап 1/3. Парсинг ЕФС-1 завершен с XML/XSD ошибкой: processId=",
          "ParseErrorUppGenerationService - Этап 2/3. Валидация документа пропущена из-за ошибки парсинга: "
          "processId=",
          "ParseErrorUppGenerationService - Этап 3/3. УПП с результатом XML/XSD проверки сформирован: processId=",
          "UppOutputService - Сохранение УПП: выходнойПуть=", "UppOutputService - УПП сохранен: выходнойПуть=",
          "MirtCheckUseCase - Очистка временного хранилища завершена: processId="},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = runChecker(dir.path(), {"--debug-logs", "-i", c.input, "-o", (dir / "out.xml").string()});
        EXPECT_EQ(r.exitCode, 0) << r.out;
        std::size_t at = 0;
        for (const auto& line : c.lines) {
            const auto found = r.out.find(line, at);
            ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << r.out;
            at = found + line.size();
        }
        EXPECT_EQ(r.out.find("documentId=1, format=FORMAT_2026_01_01, длительностьMs=") != std::string::npos, c.read);
        EXPECT_EQ(r.out.find(", completed=true, validationGroupsCount=8, длительностьMs=") != std::string::npos,
                  c.read);
        const std::string protocol = slurp(dir / "out.xml");
        EXPECT_EQ(between(r.out, "uppSizeBytes=", ","), std::to_string(protocol.size()));
        // one process id throughout, the one the protocol answers
        const std::string processId = between(r.out, "processId=", ",");
        ASSERT_TRUE(processId.starts_with("mirt-")) << r.out;
        for (auto p = r.out.find("processId="); p != std::string::npos; p = r.out.find("processId=", p + 1))
            EXPECT_EQ(r.out.substr(p + 10, r.out.find_first_of(",\r\n", p) - p - 10), processId);
        EXPECT_EQ(between(protocol, "<АФ:ВОтветНа>", "</АФ:ВОтветНа>"), processId);
    }
}

// A folder run checks each file with an empty store: nothing of one report reaches the protocol
// of the next.
TEST(CheckRoad, FolderOfMixedReports) {
    TempDir dir("road");
    fs::create_directories(dir / "in");
    fs::copy_file(kFixtures / "valid-report.xml", dir / "in" / "a.xml");
    writeFile(dir / "in" / "b.xml", "<?xml version=\"1.0\"?><ЭДКДЛ");
    fs::copy_file(kFixtures / "invalid-missing-required.xml", dir / "in" / "c.xml");
    fs::copy_file(kFixtures / "minimal-report.xml", dir / "in" / "d.xml");
    const auto r = runChecker(dir.path(), {"--indir", (dir / "in").string(), "--outdir", (dir / "out").string()});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // a reading failure leaves the format version open: every check of the catalogue
    const auto all = catalogueChecks(""), of2026 = catalogueChecks("2026-01-01");
    ASSERT_NE(all.size(), of2026.size());
    const struct {
        const char* file;
        std::vector<ProtocolCheck> failed;
        const char* verdict;
        const std::vector<std::string>& checks;
        const char* persons;
    } expected[] = {
        {"УПП_a.xml",
         {{"ВС.Б-ЕНСИ.1.2", "30"},
          {"ВС.ЕФС-ОСС.1.60", "30"},
          {"ВС.ЕФС-ОСС.1.64", "30"},
          {"ВС.ЕФС-СЗВ-СТАЖ.1.18", "30"},
          {"ВС.ЕФС-СЗВ-СТАЖ.1.22", "30"},
          {"ВС.ЕФС-СЗВ-СТАЖ.1.23", "30"},
          {"ВС.ЕФС-СЗВ-СТАЖ.1.5", "30"},
          {"ВС.ЕФС-СЗВ-СТАЖ.1.6", "20"},
          {"ВС.ЕФС-СЗВ-СТАЖ.1.7", "30"},
          {"ВС.ЕФС-СЗВ-ТД.1.23", "30"},
          {"ВС.ЕФС-СЗВ-ТД.1.26", "30"},
          {"ВС.ЕФС-СЗВ-ТД.1.3", "30"},
          {"ВС.ЕФС-СЗПГос.1.11", "30"},
          {"ВС.ЕФС-СЗПГос.1.13", "30"},
          {"ВС.ЕФС-СЗПГос.1.22", "30"},
          {"ВС.ЕФС-СЗПГос.1.6", "30"},
          {"ВСЗЛ.ВЛ.1.2", "30"},
          {"ВСЗЛ.ВЧ.1.3", "30"},
          {"ВСЗЛ.ОП.1.1", "30"}},
         "Документ принят частично",
         of2026,
         "2"},
        {"УПП_b.xml", {{"АФ.КСФ.1.1", "50"}}, "Документ не принят", all, "0"},
        {"УПП_c.xml", {{"АФ.СХ.1.1", "50"}}, "Документ не принят", all, "0"},
        {"УПП_d.xml", {{"ВС.ЕФС-1.1.9", "30"}, {"ВС.ЕФС-ДСВ.1.9", "30"}}, "Документ принят частично", of2026, "1"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.file);
        const std::string protocol = slurp(dir / "out" / pathFromText(e.file));
        EXPECT_EQ(failedChecksOf(protocol), e.failed);
        EXPECT_EQ(verdictOf(protocol), e.verdict);
        std::vector<std::string> ids;
        for (const auto& c : checksOf(protocol)) ids.push_back(c.id);
        EXPECT_EQ(ids, e.checks);
        EXPECT_EQ(between(protocol, "<КоличествоЗЛ>", "</КоличествоЗЛ>"), e.persons);
        EXPECT_EQ(between(protocol, "<УПП:Файл ИмяФайла=\"", "\"/>"),
                  std::string(e.file).substr(std::string("УПП_").size()));
    }
}

// Checked again, a folder gets new protocols in place of the old ones, which are inputs of the run
// too: each is checked as a report of no known format. "a.xml" is checked before "УПП_a.xml" (the
// protocol is replaced, then checked), "я.xml" after "УПП_я.xml" (checked, then replaced).
TEST(CheckRoad, CheckingAFolderAgainReplacesItsProtocols) {
    TempDir dir("road");
    for (const char* name : {"a.xml", "я.xml"}) fs::copy_file(kFixtures / "valid-report.xml", dir / pathFromText(name));
    const auto first = runChecker(dir.path(), {"--indir", dir.path().string()});
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const std::string guidOfA = between(slurp(dir / pathFromText("УПП_a.xml")), "<АФ:GUID>", "</АФ:GUID>");
    const std::string guidOfYa = between(slurp(dir / pathFromText("УПП_я.xml")), "<АФ:GUID>", "</АФ:GUID>");
    const auto again = runChecker(dir.path(), {"--indir", dir.path().string()});
    EXPECT_EQ(again.exitCode, 0) << again.out;
    EXPECT_NE(again.out.find("Batch-обработка завершена. Всего: 4, успешно: 4, с ошибками: 0"), std::string::npos)
        << again.out;
    for (const auto& [report, guid] : {std::pair{"a.xml", guidOfA}, std::pair{"я.xml", guidOfYa}}) {
        SCOPED_TRACE(report);
        const std::string protocol = slurp(dir / pathFromText(std::string("УПП_") + report));
        EXPECT_EQ(verdictOf(protocol), "Документ принят частично");
        EXPECT_NE(between(protocol, "<АФ:GUID>", "</АФ:GUID>"), guid) << "a protocol of the second run";
        const std::string ofTheOld = slurp(dir / pathFromText(std::string("УПП_УПП_") + report));
        EXPECT_EQ(failedChecksOf(ofTheOld), (std::vector<ProtocolCheck>{{"АФ.КСФ.1.1", "50"}}));
        EXPECT_EQ(between(ofTheOld, "<УПП:Файл ИмяФайла=\"", "\"/>"), std::string("УПП_") + report);
    }
}

TEST(CheckRoad, MissingInputFailsWithExitTwoAndWritesNothing) {
    TempDir dir("road");
    const auto r = runChecker(dir.path(), {"--in", "missing.xml"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.out.find("ERROR - Ошибка при offline-проверке ЕФС-1: processId="), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("сообщениеОшибки=Failed to read input file: missing.xml"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Очистка временного хранилища завершена"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / u8"УПП_missing.xml"));
}

}  // namespace
