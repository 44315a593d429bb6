#pragma once

#include "values/Decimal.h"
#include "values/DateTime.h"
#include "report/records/OutDto.h"
#include "xml/Schema.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirt::formats {

// Identifier normalisation of the mappers: every hyphen-minus and every space, tab, line feed,
// vertical tab, form feed and carriage return removed; anything else kept.
std::optional<std::string> removeDashesAndSpaces(const std::optional<std::string>& text);

// Counts of any size to a 32-bit integer. Values outside the 32-bit range are held at its
// bound instead of wrapping round to an unrelated (possibly negative) number.
std::optional<std::int32_t> toInt32(const std::optional<values::Decimal>& integer);
// Decimal to a 32-bit integer: fraction dropped (toward zero), then as above.
std::optional<std::int32_t> truncateToInt32(const std::optional<values::Decimal>& decimal);

// A calendar year as the schema admits it ("2025", "-0044", "2025+03:00", "2025Z"): the signed
// digits before any time-zone suffix. Text that holds no such number throws std::invalid_argument.
std::int32_t parseYear(std::string_view text);

// Birth date of a person from the special-date parts: day and month optional, year required.
values::LocalDate specialBirthDate(std::optional<std::int32_t> day, std::optional<std::int32_t> month,
                                   std::string_view year);

// One "ОУТ" entry of an early-pension basis from its mixed list of named values.
report::records::OutDto toOutDto(const std::vector<xml::ElementValue>& content);

// Number of decimal digits of the unscaled value: sign and point left out, leading zeros dropped,
// zero counting as one digit ("0.05" has 1, "1000.00" has 6).
std::int32_t unscaledDigits(const values::Decimal& value);

// Text form of an integer for the form-type lookups.
inline std::string decimalText(std::int32_t value) { return std::to_string(value); }

}  // namespace mirt::formats

namespace mirt::formats {

// A count held as a 32-bit integer in one version and as an integer of any size in another.
inline std::optional<std::int32_t> toInt32Count(std::int32_t value) { return value; }
inline std::optional<std::int32_t> toInt32Count(const std::optional<std::int32_t>& value) { return value; }
inline std::optional<std::int32_t> toInt32Count(const std::optional<values::Decimal>& value) { return toInt32(value); }

}  // namespace mirt::formats
