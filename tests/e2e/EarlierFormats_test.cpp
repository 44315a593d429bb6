// Reports written by the generator in the formats 2024-01-01 (AF-VGN and AF-2), 2023-04-03 and 2022-09-22 pass the
// schema of their format and check as cleanly as the same report in 2026-01-01.

#include "reading/Efs1ProcessServiceImpl.h"
#include "gen-report/ReportGenerator.h"
#include "app/MirtEfs1XmlConfiguration.h"
#include "support/InProcessCheck.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XmlDocumentValidationException.h"

#include <gtest/gtest.h>

namespace {

namespace gr = tools::genreport;
using mirt::formats::DocumentFormat;

// The persons and the seed are parameters so that a test can hold them fixed and vary the format
// alone; no fault is set here.
gr::Options options(const char* format, std::size_t persons, std::uint64_t seed) {
    gr::Options o;
    o.persons = persons;
    o.seed = seed;
    o.format = format;
    o.nsBase = MIRT_NS_BASE;
    return o;
}

TEST(EarlierFormats, GeneratedReportsPassTheSchemaOfTheirFormat) {
    // Xerces has to be initialised before any of its other classes is used, so this comes ahead of
    // the services.
    xml_test::ensureXerces();
    const mirt::app::Efs1ValidationServices services;
    // Each pair holds the name the generator takes and the format the reader must recognise in the
    // result. The plain "2024-01-01" stands for AF-VGN; AF-2 needs its suffix.
    for (const auto& [format, documentFormat] : {std::pair{"2024-01-01", DocumentFormat::FORMAT_2024_01_01_AF_VGN},
                                                 std::pair{"2023-04-03", DocumentFormat::FORMAT_2023_04_03},
                                                 std::pair{"2024-01-01-AF-2", DocumentFormat::FORMAT_2024_01_01_AF_2},
                                                 std::pair{"2022-09-22", DocumentFormat::FORMAT_2022_09_22}}) {
        for (std::uint64_t seed : {1u, 5u}) {
            SCOPED_TRACE(std::string(format) + ", seed " + std::to_string(seed));
            const std::string report = gr::generate(options(format, 120, seed));
            EXPECT_EQ(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(report), documentFormat);
            const auto* schemaSet = services.find(documentFormat);
            ASSERT_NE(schemaSet, nullptr);
            // Catching the exception here records the schema error as a failure and lets the
            // remaining seeds and formats still run.
            try {
                schemaSet->validate(report);
            } catch (const mirt::xml::XmlDocumentValidationException& e) {
                ADD_FAILURE() << e.what();
            }
        }
    }
}

TEST(EarlierFormats, GeneratedReportsCheckAsCleanlyAsIn2026) {
    mirt::testing::TempDir dir("e2e-earlier");
    std::map<std::string, std::set<std::string>> found;
    for (const char* format : {"2026-01-01", "2024-01-01", "2023-04-03", "2024-01-01-AF-2", "2022-09-22"}) {
        SCOPED_TRACE(format);
        const auto input = dir.path() / (std::string(format) + ".xml");
        mirt::testing::writeFile(input, gr::generate(options(format, 300, 3)));
        const auto run = e2e::check(input, 4, dir.path());
        ASSERT_EQ(run.exitCode, 0) << run.log;
        EXPECT_NE(run.protocol.find("Документ принят"), std::string::npos);
        // the protocol has the form of the report's root
        const std::string name(format);
        // Both sides are truth values, so the root is required in two formats and forbidden in the
        // others: for "2024-01-01-AF-2" both must be true, for "2023-04-03" both false.
        EXPECT_EQ(run.protocol.find("<ЭДЗМТ ") != std::string::npos, name.ends_with("AF-2") || name == "2022-09-22");
        found[format] = e2e::checksWithErrors(run.protocol);
    }
    // The sets hold codes, not numbers of findings. The keys must be spelled as in the loop, since
    // operator[] would quietly give an empty set for an unknown one.
    EXPECT_EQ(found["2024-01-01"], found["2026-01-01"]);
    EXPECT_EQ(found["2023-04-03"], found["2026-01-01"]);
    EXPECT_EQ(found["2024-01-01-AF-2"], found["2026-01-01"]);
    // Compared with 2023-04-03, which was itself compared with 2026-01-01 above, so equality here
    // carries over to the newest format.
    EXPECT_EQ(found["2022-09-22"], found["2023-04-03"]);
}

}  // namespace
