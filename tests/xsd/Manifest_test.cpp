/*
 * Compares the .txt manifests in the generated directory with the copies under
 * tests/golden/xsdbind, first as two sets of file names and then file by file, reporting the first
 * differing line of a file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using mirt::testing::slurp;

// Directory iteration has no fixed order; the set sorts the names so that two directories can be
// compared.
std::set<std::string> names(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".txt") out.insert(e.path().filename().string());
    return out;
}

// The generated manifests must equal the reviewed copies: a schema change that
// alters a class shows up here as a diff.
TEST(SchemaManifests, MatchReviewedCopies) {
    fs::path generated = MIRT_XSD_MANIFEST_DIR;
    fs::path golden = fs::path(MIRT_SOURCE_DIR) / "tests/golden/xsdbind";
    // Must stop here on a mismatch, because the loop reads each name from both directories.
    ASSERT_EQ(names(generated), names(golden));
    for (const std::string& n : names(golden)) {
        std::string want = slurp(golden / n), got = slurp(generated / n);
        if (want == got) continue;
        std::istringstream a(want), b(got);
        std::string la, lb;
        int line = 0;
        while (true) {
            ++line;
            // Both streams advance in every round, which keeps the line numbers in step.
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

}  // namespace
