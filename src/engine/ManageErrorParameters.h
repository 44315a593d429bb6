/*
 * Holds the switch and the type list for artificial errors, with a membership test and a text
 * form.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace mirt::engine {

// Artificial-error settings: off as delivered; 1 the report-level test error,
// 2 and 3 the two person-level ones.
struct ManageErrorParameters {
    bool createArtificialError = false;
    std::vector<std::int32_t> genErrorTypeList{1, 2, 3};

    bool operator==(const ManageErrorParameters&) const = default;
    // Looks at the list only, not at createArtificialError: with the defaults wants(2) is true
    // although the switch is off.
    bool wants(std::int32_t type) const {
        return std::find(genErrorTypeList.begin(), genErrorTypeList.end(), type) != genErrorTypeList.end();
    }
    // "ManageErrorParameters(createArtificialError=false, genErrorTypeList=[1, 2, 3])"
    std::string toString() const {
        // Separators go before every element but the first, so an empty list prints as [].
        std::string s = "ManageErrorParameters(createArtificialError=";
        s += createArtificialError ? "true" : "false";
        s += ", genErrorTypeList=[";
        for (std::size_t i = 0; i < genErrorTypeList.size(); ++i) {
            if (i) s += ", ";
            s += std::to_string(genErrorTypeList[i]);
        }
        return s + "])";
    }
};

}  // namespace mirt::engine
