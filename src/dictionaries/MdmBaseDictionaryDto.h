#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace mirt::dictionaries {

// Common part of every dictionary row. Rows read from the embedded files never fill it.
struct MdmBaseDictionaryDto {
    std::optional<std::int64_t> id;
    std::optional<std::string> recordKey;
    std::optional<std::string> name;
    std::optional<std::chrono::year_month_day> startDate;
    std::optional<std::chrono::year_month_day> endDate;
    std::optional<std::string> created;  // date-time with offset, as written
    std::optional<std::string> changed;

    bool operator==(const MdmBaseDictionaryDto&) const = default;
};

// "MdmBaseDictionaryDto(id=..., recordKey=..., ...)", "null" for an empty field.
std::string toString(const MdmBaseDictionaryDto& dto);

}  // namespace mirt::dictionaries
