#pragma once

// Calendar values of the records and adapters: a day, a time of day, a local
// date-time and a date-time with a UTC offset (whole seconds).

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

namespace mirt::values {

using LocalDate = std::chrono::year_month_day;

struct LocalTime {
    std::int8_t hour = 0;
    std::int8_t minute = 0;
    std::int8_t second = 0;
    std::int32_t nano = 0;

    auto operator<=>(const LocalTime&) const = default;
    std::int64_t nanoOfDay() const;
};

struct LocalDateTime {
    LocalDate date;
    LocalTime time;

    bool operator==(const LocalDateTime&) const = default;
    // Seconds since 1970-01-01T00:00 of this local reading.
    std::int64_t epochSecond() const;
    static LocalDateTime ofEpochSecond(std::int64_t seconds, std::int32_t nano = 0);
};

// Equal only when both the local date-time and the offset are equal, so one
// instant written with two offsets gives two different values.
struct OffsetDateTime {
    LocalDateTime dateTime;
    std::int32_t offsetSeconds = 0;

    bool operator==(const OffsetDateTime&) const = default;
    std::int64_t epochSecond() const { return dateTime.epochSecond() - offsetSeconds; }
    // The same instant at another offset.
    OffsetDateTime withOffsetSameInstant(std::int32_t offset) const;
};

constexpr LocalDate makeDate(int year, unsigned month, unsigned day) {
    return LocalDate{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
}
std::int64_t epochDay(const LocalDate& date);
LocalDate dateOfEpochDay(std::int64_t day);

// ISO 8601 text forms: 2023-01-05, +10000-01-01, 10:15, 10:15:30.500,
// 2023-03-01T10:15:30+03:00, ...Z for offset zero.
void appendIso(std::string& out, const LocalDate& date);
void appendIso(std::string& out, const LocalTime& time);
void appendIso(std::string& out, const LocalDateTime& dateTime);
void appendIso(std::string& out, const OffsetDateTime& dateTime);
void appendOffset(std::string& out, std::int32_t offsetSeconds);
std::string toIsoString(const LocalDate& date);

std::int32_t hashOf(const LocalDate& date);
std::int32_t hashOf(const LocalDateTime& dateTime);
std::int32_t hashOf(const OffsetDateTime& dateTime);

}  // namespace mirt::values
