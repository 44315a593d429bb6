#pragma once

#include <cstdint>
#include <string_view>

namespace validation::core::validators::infos {

// One constant of a rule-code enumeration: its enumeration, name, ordinal and verification code.
struct ValidationTypeInfo {
    std::string_view enumeration;
    std::string_view name;
    std::int32_t ordinal;
    std::string_view code;

    constexpr std::string_view getCode() const { return code; }
};

}  // namespace validation::core::validators::infos
