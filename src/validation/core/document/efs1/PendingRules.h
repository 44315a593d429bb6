#pragma once

// Rule codes whose rule classes are still to come. The assembly marks the place of each one
// with notYetBuilt(code); none of them checks anything yet. Every rule of the catalogue is
// built now, so the list is empty and the check no longer warns about missing rules.

#include <array>
#include <string_view>

namespace validation::core::document::efs1 {

inline constexpr std::array<std::string_view, 0> kCodesStillToCome{};

// Marks the place of a rule still to come; makes nothing.
inline void notYetBuilt(std::string_view) {}

}  // namespace validation::core::document::efs1
