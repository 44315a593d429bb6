#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "ManifestCounts.h"
#include "support/BuildPaths.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using mirt::testing::slurp;

std::set<std::string> names(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".txt") out.insert(e.path().filename().string());
    return out;
}

// The generated manifests must equal the reviewed copies: a schema change that
// alters a class shows up here as a diff.
TEST(SchemaManifests, MatchReviewedCopies) {
    fs::path generated = mirt::platform::pathFromText(MIRT_XSD_MANIFEST_DIR);
    fs::path golden = mirt::testing::sourceDir() / "tests/golden/xsdbind";
    ASSERT_EQ(names(generated), names(golden));
    for (const std::string& n : names(golden)) {
        std::string want = slurp(golden / n), got = slurp(generated / n);
        if (want == got) continue;
        std::istringstream a(want), b(got);
        std::string la, lb;
        int line = 0;
        while (true) {
            ++line;
            bool ea = !std::getline(a, la), eb = !std::getline(b, lb);
            if (ea && eb) break;
            if (ea || eb || la != lb) {
                ADD_FAILURE() << n << " line " << line << "\n  reviewed:  " << (ea ? "<end>" : la)
                              << "\n  generated: " << (eb ? "<end>" : lb);
                break;
            }
        }
    }
}

// Record classes (each with its creator), code lists and element creators of the reviewed copies,
// as many as each version of the schemas has.
TEST(SchemaManifests, CountsOfTheCommonSchemasOfTheOldFormats) {
    const struct {
        const char* package;
        xsd_test::ManifestCounts counts;
    } cases[] = {
        {"common.ut._2022_07_14", {39, 2, 50}}, {"common.ut._2017_08_21", {42, 2, 50}},
        {"common.af._2017_08_21", {3, 0, 4}},   {"common.af._2018_12_07", {7, 0, 5}},
        {"common.vs._2017_10_23", {3, 0, 0}},   {"common.edo._2019_09_27", {7, 0, 0}},
        {"common.rv._2017_12_27", {2, 3, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(xsd_test::manifestCounts(c.package), c.counts) << c.package;
}

using mirt::testing::replaceAll;

// A later version of a format that only moves it to namespaces of its own has the same records:
// its reviewed manifest, with its date and package put back, is the earlier one line for line.
TEST(SchemaManifests, VersionsOfOneFormatDifferOnlyInNamespaceAndPackage) {
    const struct {
        const char* earlier;
        const char* later;
        const char* earlierDate;
        const char* laterDate;
    } pairs[] = {
        {"efs1.kdl._2026_01_01", "efs1.kdl._2026_06_01", "2026-01-01", "2026-06-01"},
        {"efs1.kdl.types._2026_01_01", "efs1.kdl.types._2026_06_01", "2026-01-01", "2026-06-01"},
    };
    const fs::path golden = mirt::testing::sourceDir() / "tests/golden/xsdbind";
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.later);
        // the last step of the package names: "_2026_01_01"
        const std::string earlierPackage = fs::path(pair.earlier).extension().string().substr(1);
        const std::string laterPackage = fs::path(pair.later).extension().string().substr(1);
        const std::string earlier = slurp(golden / (std::string(pair.earlier) + ".txt"));
        std::string later = slurp(golden / (std::string(pair.later) + ".txt"));
        ASSERT_NE(later.find(pair.laterDate), std::string::npos);
        later = replaceAll(replaceAll(later, pair.laterDate, pair.earlierDate), laterPackage, earlierPackage);
        std::istringstream a(earlier), b(later);
        std::string la, lb;
        for (int line = 1;; ++line) {
            const bool ea = !std::getline(a, la), eb = !std::getline(b, lb);
            if (ea && eb) break;
            if (ea || eb || la != lb) {
                ADD_FAILURE() << "line " << line << "\n  " << pair.earlier << ": " << (ea ? "<end>" : la) << "\n  "
                              << pair.later << ": " << (eb ? "<end>" : lb);
                break;
            }
        }
    }
}

}  // namespace
