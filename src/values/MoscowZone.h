#pragma once

#include "values/DateTime.h"

#include <cstdint>

namespace mirt::values {

// UTC offsets of the zone "Europe/Moscow" from an embedded table of its
// history (IANA time zone database 2024a); there is no zone database in <chrono> here.
class MoscowZone {
public:
    // Offset in force at the instant (seconds since 1970-01-01T00:00Z).
    static std::int32_t offsetAtInstant(std::int64_t epochSecond);
    // Offset for the local reading; in a gap or an overlap of a clock change,
    // the offset in force before the change.
    static std::int32_t offsetAtLocal(const LocalDateTime& local);
    // Offset for 00:00 of the day, by the same rule.
    static std::int32_t offsetAtDate(const LocalDate& date) { return offsetAtLocal(LocalDateTime{date, {}}); }
};

}  // namespace mirt::values
