// The format 2026-06-01 is 2026-01-01 under namespaces of its own, with position codes
// ("КодДолжности") of another pattern. The 2026-01-01 fixtures and samples, moved to either
// version, get the same schema verdicts, the same stored records apart from the format text and
// the same protocols.

#include "reading/ReadingTestSupport.h"
#include "reading/SchemaVerdicts.h"
#include "reading/Efs1ProcessServiceImpl.h"
#include "app/MirtEfs1XmlConfiguration.h"
#include "support/BuildPaths.h"
#include "support/Files.h"
#include "support/Format2026Versions.h"
#include "support/InProcessCheck.h"
#include "xml/XercesTestRuntime.h"
#include "xml/XmlDocumentValidationException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mirt::formats::DocumentFormat;

struct Version {
    // Serves as the argument of inVersion, the expected formatVersion, the text masked in the
    // dumps and a folder name, so it must be spelled exactly as the format is stored.
    const char* name;
    DocumentFormat format;
    std::string positionCode;  // a valid "КодДолжности"
};

// The order matters: the tests compare results 0 and 1 in this order, and the position code test
// takes entry 1 for each version text that is not the name of entry 0.
const Version kVersions[] = {
    {"2026-01-01", DocumentFormat::FORMAT_2026_01_01, "В0101"},
    {"2026-06-01", DocumentFormat::FORMAT_2026_06_01, "123456-1234-12"},
};

using mirt::testing::replaceAll;

std::string inVersion(const std::string& report, const Version& version) {
    return mirt::testing::inVersion(report, version.name, version.positionCode);
}

// Empty when the texts are equal, else the first line where they part.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string l, r;
    for (int line = 1;; ++line) {
        const bool leftEnded = !std::getline(left, l), rightEnded = !std::getline(right, r);
        if (leftEnded && rightEnded) return {};
        if (leftEnded || rightEnded || l != r)
            return "line " + std::to_string(line) + ":\n  " + (leftEnded ? "<end>" : l) + "\n  " +
                   (rightEnded ? "<end>" : r);
    }
}

const fs::path kFixtures = mirt::testing::fixturesDir() / "efs1-2026";

struct FixtureCase {
    std::string file, expect, what;
};

// Reads tab-separated lines of file, verdict and description; the description takes the rest of
// its line. A line whose second field is neither "valid" nor "invalid", such as a blank one, is
// dropped. A table that cannot be opened gives an empty list, which the calling test rejects.
std::vector<FixtureCase> listedFixtures() {
    std::ifstream table(kFixtures / "cases.tsv");
    std::vector<FixtureCase> out;
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        FixtureCase c;
        std::getline(fields, c.file, '\t');
        std::getline(fields, c.expect, '\t');
        std::getline(fields, c.what);
        if (c.expect == "valid" || c.expect == "invalid") out.push_back(c);
    }
    return out;
}

class Format2026Versions : public efs1_test::SchemaVerdictSuite {};

TEST_F(Format2026Versions, FixturesGetTheSameSchemaVerdictInBothVersions) {
    // The fixtures have their namespaces written out, so with another base built in they would not
    // match. string_view makes this a comparison of characters, not of pointers.
    if (std::string_view(MIRT_NS_BASE) != "http://efs1.invalid") GTEST_SKIP() << "fixtures use the default base";
    const auto fixtures = listedFixtures();
    ASSERT_FALSE(fixtures.empty());
    for (const Version& version : kVersions) {
        for (const FixtureCase& c : fixtures) {
            SCOPED_TRACE(std::string(version.name) + " " + c.file + ": " + c.what);
            const std::string report = inVersion(mirt::testing::slurp(kFixtures / c.file), version);
            // The format is recognised from the text alone, and also for fixtures whose schema
            // verdict is "invalid".
            EXPECT_EQ(mirt::reading::Efs1ProcessServiceImpl::getDocumentFormat(report), version.format);
            EXPECT_EQ(verdict(report, version.format), c.expect);
        }
    }
}

// The one schema difference of the two versions: the pattern of the position code.
TEST_F(Format2026Versions, PositionCodeFollowsThePatternOfItsVersion) {
    if (std::string_view(MIRT_NS_BASE) != "http://efs1.invalid") GTEST_SKIP() << "fixtures use the default base";
    // Each version's own code fails under the other version. The further rows for 2026-06-01 miss
    // its pattern narrowly: five digits in the first group, three in the last, underscores for
    // hyphens, and no code at all.
    const struct {
        const char* version;
        const char* code;
        const char* expect;
    } cases[] = {
        {"2026-01-01", "В0101", "valid"},
        {"2026-01-01", "123456-1234-12", "invalid"},
        {"2026-06-01", "123456-1234-12", "valid"},
        {"2026-06-01", "000000-0000-00", "valid"},
        {"2026-06-01", "В0101", "invalid"},
        {"2026-06-01", "12345-1234-12", "invalid"},
        {"2026-06-01", "123456-1234-123", "invalid"},
        {"2026-06-01", "123456_1234_12", "invalid"},
        {"2026-06-01", "", "invalid"},
    };
    const std::string report = mirt::testing::slurp(kFixtures / "valid-report.xml");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " \"" + c.code + "\"");
        const Version& version = std::string(c.version) == kVersions[0].name ? kVersions[0] : kVersions[1];
        // inVersion puts in the valid code of the version, so the code of the case has to be set
        // after it; in the other order it could be overwritten.
        EXPECT_EQ(verdict(mirt::testing::withPositionCode(inVersion(report, version), c.code), version.format), c.expect);
    }
}

TEST_F(Format2026Versions, ReportsAreStoredAlikeApartFromTheFormatText) {
    const std::string report = reading_test::fixture("valid-report.xml");
    std::vector<std::string> dumps;
    for (const Version& version : kVersions) {
        // A new reader for each version, so that a dump holds the records of one report only.
        reading_test::Reader reader;
        reader.run.read(version.format, inVersion(report, version), "p", "valid-report.xml");
        const auto stored = reader.read();
        ASSERT_TRUE(stored && stored->efs1Dto);
        EXPECT_EQ(stored->efs1Dto->formatVersion, version.name);
        // the same records but for the version's own texts
        dumps.push_back(replaceAll(replaceAll(reading_test::dump(reader.report), version.name, "VERSION"),
                                   version.positionCode, "POSITION"));
    }
    // Shows that the position code reaches the stored records; if it were lost in both versions,
    // the dumps would still be equal.
    EXPECT_NE(dumps[0].find("POSITION"), std::string::npos);
    EXPECT_EQ(firstDifference(dumps[0], dumps[1]), "");
}

TEST_F(Format2026Versions, SamplesGetTheSameProtocolsInBothVersions) {
    if (std::string_view(MIRT_NS_BASE) != "http://efs1.invalid") GTEST_SKIP() << "samples use the default base";
    const fs::path samples = mirt::testing::sourceDir() / "samples";
    mirt::testing::TempDir dir("versions");
    for (const char* sample :
         {"valid.xml", "warnings.xml", "errors.xml", "rejected-schema.xml", "rejected-not-well-formed.xml"}) {
        SCOPED_TRACE(sample);
        std::vector<e2e::CheckRun> runs;
        for (const Version& version : kVersions) {
            // The sample has the same file name in both versions, so each run gets a folder of its
            // own.
            const fs::path folder = dir / version.name;
            fs::create_directories(folder);
            mirt::testing::writeFile(folder / sample, inVersion(mirt::testing::slurp(samples / sample), version));
            runs.push_back(e2e::check(folder / sample, 1, folder));
            // Exit code 0 is expected for the rejected samples too: a rejection is a result of the
            // check, not a failure of the run.
            EXPECT_EQ(runs.back().exitCode, 0) << runs.back().log;
        }
        // Two empty protocols would compare as equal, so there must be one to compare.
        ASSERT_FALSE(runs[0].protocol.empty());
        EXPECT_EQ(firstDifference(e2e::withoutIdsAndTimes(runs[0].protocol), e2e::withoutIdsAndTimes(runs[1].protocol)),
                  "");
    }
}

}  // namespace
