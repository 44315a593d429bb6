#pragma once

// Rule codes whose rule classes are still to come (the section rule issues). The assembly
// marks the place of each one with notYetBuilt(code); none of them checks anything yet.

#include <string_view>

namespace validation::core::document::efs1 {

inline constexpr std::string_view kCodesStillToCome[] = {
    // contributions section: the walk of addOssValidators (the taxable base is built)
    "ВС.ЕФС-ОСС.1.1 to 1.79 but 1.7 and the assembled 1.9, 1.15 to 1.18, 1.21",
    "ВС.ЕФС-ОСС.1.104 to 1.131 but 1.109 to 1.113, 1.118, 1.127, 1.129, 1.130 and the assembled 1.116, 1.128",
};

// Marks the place of a rule still to come; makes nothing.
inline void notYetBuilt(std::string_view) {}

}  // namespace validation::core::document::efs1
