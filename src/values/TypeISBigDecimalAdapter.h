#pragma once

#include "values/Decimal.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirt::values {

// Decimal text of the information-system types <-> decimal. Reading takes the
// text untrimmed, with an optional exponent, keeping its scale; other text
// throws std::invalid_argument. Writing uses the format "0.00": two fraction
// digits rounded half-even, "." as mark, no grouping ("-0.00" keeps its sign).
class TypeISBigDecimalAdapter {
public:
    static constexpr std::string_view DF = "0.00";

    static std::optional<values::Decimal> unmarshal(std::optional<std::string_view> text);
    static std::optional<std::string> marshal(const std::optional<values::Decimal>& value);
};

}  // namespace mirt::values
