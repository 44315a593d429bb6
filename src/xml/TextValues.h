#pragma once

// Conversions of element and attribute text into the values of the schema records.
// Each failing conversion throws BindError with a short reason.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "xml/Schema.h"

namespace mirt::xml {

struct BindError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string normalize(std::string text);            // tab, CR, LF -> blank
std::string collapse(std::string_view text);        // trim, inner white-space runs -> one blank
std::string_view trimSpace(std::string_view text);  // XML white space at both ends

// Dates, date-times and years go through the calendar adapters (common/utils).
std::optional<values::LocalDate> parseDate(std::string_view text);
std::optional<values::OffsetDateTime> parseDateTime(std::string_view text);
std::string parseYear(std::string_view text);
values::Decimal parseDecimal(std::string_view text);
std::int32_t parseInt32(std::string_view text);
BigInteger parseInteger(std::string_view text);
bool parseBoolean(std::string_view text);
Bytes parseBase64(std::string_view text);

}  // namespace mirt::xml
