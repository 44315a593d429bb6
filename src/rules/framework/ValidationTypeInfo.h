#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mirt::rules::framework {

// One constant of a rule-code enumeration: its enumeration, name, ordinal and verification code,
// its place in the rule table (rulegen/RuleTable.h) and whether the catalogue has a row of it.
struct ValidationTypeInfo {
    std::string_view enumeration;
    std::string_view name;
    std::int32_t ordinal;
    std::string_view code;
    std::size_t index;
    bool catalogued;

    constexpr std::string_view getCode() const { return code; }
};

}  // namespace mirt::rules::framework
