/*
 * Tallies a reviewed manifest by the leading words of its lines, so tests can hold a package's
 * totals against expected ones, with the defaulted equality doing the comparison and the stream
 * operator spelling out the counts when it fails.
 */
#pragma once

// Counts of a reviewed schema manifest (tests/golden/xsdbind/<package>.txt): record classes, each
// with its class creator; code lists; element creators of the object factory.

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>

#include "support/BuildPaths.h"
#include "support/Files.h"

namespace xsd_test {

struct ManifestCounts {
    int classes = 0;
    int enums = 0;
    int elementCreators = 0;
    bool operator==(const ManifestCounts&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ManifestCounts& c) {
    return out << "{classes " << c.classes << ", code lists " << c.enums << ", element creators " << c.elementCreators
               << "}";
}

inline ManifestCounts manifestCounts(const std::string& package) {
    const std::string text =
        mirt::testing::slurp(mirt::testing::sourceDir() / "tests/golden/xsdbind" / (package + ".txt"));
    ManifestCounts c;
    std::istringstream in(text);
    // Create lines count just inside a factory section: a line starting with "factory " opens it,
    // and the next class or enum line closes it. The two blanks before "create" are part of the
    // match.
    bool inFactory = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("class ", 0) == 0)
            ++c.classes, inFactory = false;
        else if (line.rfind("enum ", 0) == 0)
            ++c.enums, inFactory = false;
        else if (line.rfind("factory ", 0) == 0)
            inFactory = true;
        else if (inFactory && line.rfind("  create", 0) == 0)
            ++c.elementCreators;
    }
    return c;
}

}  // namespace xsd_test
