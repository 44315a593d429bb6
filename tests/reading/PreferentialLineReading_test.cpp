// The СОУТ and ИС blocks of a ЛьготныйСтаж line as each format's person mapper stores them: an
// empty СОУТ stays present, an ИС Основание without a rule constant keeps its code text.

#include "reading/SchemaVerdicts.h"
#include "reading/AbstractProcessEfs1.h"
#include "support/BuildPaths.h"
#include "support/Files.h"
#include "xml/XercesTestRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::formats::DocumentFormat;
using mirt::report::records::PersonDto;

struct Format {
    const char* name;
    DocumentFormat format;
    const char* folder;
    efs1_test::Changes namespaces;  // to read a fixture of the same schema under another version
};

const Format kFormats[] = {
    {"2022-09-22", DocumentFormat::FORMAT_2022_09_22, "efs1-2022", {}},
    {"2023-04-03", DocumentFormat::FORMAT_2023_04_03, "efs1-2023", {}},
    {"2024 AF-VGN", DocumentFormat::FORMAT_2024_01_01_AF_VGN, "efs1-2024", {}},
    {"2024 AF-2", DocumentFormat::FORMAT_2024_01_01_AF_2, "efs1-2024-af2", {}},
    {"2026-01-01", DocumentFormat::FORMAT_2026_01_01, "efs1-2026", {}},
    {"2026-06-01",
     DocumentFormat::FORMAT_2026_06_01,
     "efs1-2026",
     {{"/ЕФС-1/2026-01-01", "/ЕФС-1/2026-06-01"}, {"/ВС/ЕФС/2026-01-01", "/ВС/ЕФС/2026-06-01"}}},
};

// The first line of the first person's first service period gives a СОУТ without children
// and ИС Основание БЕЗР; the second line has neither block.
std::vector<PersonDto> readChanged(const Format& f) {
    std::string document = efs1_test::withChanges(
        mirt::testing::slurp(mirt::testing::fixturesDir() / f.folder / "valid-report.xml"), f.namespaces);
    const auto from = document.find("<ВС:СОУТ>");
    const std::string close = "</ВС:СОУТ>";
    const auto to = document.find(close, from);
    if (from == std::string::npos || to == std::string::npos) throw std::invalid_argument("no СОУТ in the fixture");
    document.replace(from, to + close.size() - from, "<ВС:СОУТ/>");
    document =
        efs1_test::withChanges(document, {{"<ВС:Основание>СЕЗОН</ВС:Основание>", "<ВС:Основание>БЕЗР</ВС:Основание>"}});
    std::vector<PersonDto> persons;
    mirt::reading::formatReadingFor(f.format)->readPersons(document,
                                                           [&](PersonDto&& p) { persons.push_back(std::move(p)); });
    return persons;
}

TEST(PreferentialLineReading, EmptySoutAndGroundWithoutConstantInEveryFormat) {
    if (std::string_view(MIRT_NS_BASE) != "http://efs1.invalid") GTEST_SKIP() << "fixtures use the default base";
    xml_test::ensureXerces();
    for (const auto& f : kFormats) {
        SCOPED_TRACE(f.name);
        const auto persons = readChanged(f);
        ASSERT_FALSE(persons.empty());
        const auto& lines = *persons[0].szvstajs->at(0).experiencePeriods->at(0).experienceInfos;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(lines[0].existBlockSout);
        EXPECT_FALSE(lines[0].soutWorkplaceNumber);
        EXPECT_FALSE(lines[0].soutCode);
        EXPECT_EQ(lines[0].isGroundCode, "БЕЗР");
        EXPECT_FALSE(lines[1].existBlockSout);
        EXPECT_FALSE(lines[1].isGroundCode);
    }
}

}  // namespace
