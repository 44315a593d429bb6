/*
 * Parses a tab-separated file of the source tree into dictionary records, afresh on each call,
 * filling only the fields taken from columns 0, 1, 2 and 7.
 */
#pragma once

// The rule catalogue of the project's source table (verification code, group, result code, ..., condition).

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dictionaries/DictionaryRecords.h"
#include "support/BuildPaths.h"

namespace mirt::testing {

inline std::vector<::mirt::dictionaries::DictionaryVerificationCodes> catalogueRows() {
    std::ifstream in(mirt::testing::sourceDir() / "data/catalogue/efs1-catalogue.tsv");
    std::string line;
    // Drops the heading line; a file that cannot be opened gives no rows rather than a failure.
    std::getline(in, line);
    std::vector<::mirt::dictionaries::DictionaryVerificationCodes> rows;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream ss(line);
        // Empty cells between tabs are kept, so columns hold their places: "a\t\tb" gives three
        // cells.
        for (std::string cell; std::getline(ss, cell, '\t');) cells.push_back(cell);
        ::mirt::dictionaries::DictionaryVerificationCodes r;
        r.verificationCode = cells.at(0);
        r.code = cells.at(0);
        r.group = cells.at(1);
        r.resultCode = cells.at(2);
        // A line of fewer than eight cells throws std::out_of_range here at the latest.
        r.condition = cells.at(7);
        rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace mirt::testing
