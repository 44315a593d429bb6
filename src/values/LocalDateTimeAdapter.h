#pragma once

#include "values/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace mirt::values {

// Text <-> local date-time. Reading (untrimmed; white space only gives none):
// "yyyy-MM-dd'T'HH:mm:ss[.SSS][XXX]", an offset read is dropped unconverted.
// Writing: "yyyy-MM-dd'T'HH:mm:ss.SSS", never an offset.
class LocalDateTimeAdapter {
public:
    static constexpr std::string_view DATE_FORMATTER = "yyyy-MM-dd'T'HH:mm:ss[.SSS][XXX]";

    static std::optional<values::LocalDateTime> unmarshal(std::optional<std::string_view> text);
    static std::optional<std::string> marshal(const std::optional<values::LocalDateTime>& value);
};

}  // namespace mirt::values
