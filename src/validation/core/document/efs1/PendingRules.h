#pragma once

// Rule codes whose rule classes are still to come (the section rule issues). The assembly
// marks the place of each one with notYetBuilt(code); none of them checks anything yet.

#include <string_view>

namespace validation::core::document::efs1 {

inline constexpr std::string_view kCodesStillToCome[] = {
    // reference codes
    "ВС.Б-ЕНСИ.1.1", "ВС.Б-ЕНСИ.1.2", "ВС.Б-ЕНСИ.1.3", "ВС.Б-ЕНСИ.1.4", "ВС.Б-ЕНСИ.1.5",
};

// Marks the place of a rule still to come; makes nothing.
inline void notYetBuilt(std::string_view) {}

}  // namespace validation::core::document::efs1
