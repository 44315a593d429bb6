/*
 * Converts calendar values to and from day and second counts since 1970-01-01, writes them as ISO
 * 8601 text and hashes them. Larger values build on their parts: a date-time uses its date and
 * time, and an offset date-time adds its offset. The writers append, so text already in the
 * caller's string stays.
 */
#include "values/DateTime.h"

#include <cstdio>

namespace mirt::values {

namespace {

// The width is a minimum: shorter values get leading zeros, longer ones are written whole.
void appendDigits(std::string& out, std::int64_t value, int width) {
    char buf[24];
    int n = std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value));
    out.append(buf, static_cast<std::size_t>(n));
}

}  // namespace

// The LL factors force 64-bit arithmetic, since a day's nanoseconds do not fit 32 bits.
std::int64_t LocalTime::nanoOfDay() const { return ((hour * 60LL + minute) * 60LL + second) * 1'000'000'000LL + nano; }

std::int64_t epochDay(const LocalDate& date) { return std::chrono::sys_days{date}.time_since_epoch().count(); }

LocalDate dateOfEpochDay(std::int64_t day) { return LocalDate{std::chrono::sys_days{std::chrono::days{day}}}; }

std::int64_t LocalDateTime::epochSecond() const {
    return epochDay(date) * 86400 + (time.hour * 60LL + time.minute) * 60LL + time.second;
}

LocalDateTime LocalDateTime::ofEpochSecond(std::int64_t seconds, std::int32_t nano) {
    // Rounds the day down, so the rest stays within 0 to 86399 before 1970 too: -1 gives day -1
    // and rest 86399, which is 23:59:59.
    std::int64_t day = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    std::int64_t rest = seconds - day * 86400;
    LocalTime t{static_cast<std::int8_t>(rest / 3600), static_cast<std::int8_t>(rest / 60 % 60),
                static_cast<std::int8_t>(rest % 60), nano};
    return LocalDateTime{dateOfEpochDay(day), t};
}

OffsetDateTime OffsetDateTime::withOffsetSameInstant(std::int32_t offset) const {
    if (offset == offsetSeconds) return *this;
    // epochSecond() is the UTC count, and adding the new offset gives the local reading there:
    // 10:15+03:00 at offset 3600 becomes 08:15+01:00. Offsets are whole seconds, so the
    // nanoseconds carry over.
    return OffsetDateTime{LocalDateTime::ofEpochSecond(epochSecond() + offset, dateTime.time.nano), offset};
}

void appendIso(std::string& out, const LocalDate& date) {
    int year = static_cast<int>(date.year());
    // The sign is written only outside 0 to 9999: 10000 gives +10000 and -5 gives -0005.
    if (year > 9999) {
        out += '+';
        appendDigits(out, year, 1);
    } else if (year < 0) {
        out += '-';
        appendDigits(out, -static_cast<std::int64_t>(year), 4);
    } else {
        appendDigits(out, year, 4);
    }
    out += '-';
    appendDigits(out, static_cast<unsigned>(date.month()), 2);
    out += '-';
    appendDigits(out, static_cast<unsigned>(date.day()), 2);
}

void appendIso(std::string& out, const LocalTime& time) {
    appendDigits(out, time.hour, 2);
    out += ':';
    appendDigits(out, time.minute, 2);
    // A fraction needs its seconds, so 10:15 with 500000000 nanoseconds is written 10:15:00.500.
    if (time.second > 0 || time.nano > 0) {
        out += ':';
        appendDigits(out, time.second, 2);
        if (time.nano > 0) {
            out += '.';
            // Takes the shortest of 3, 6 or 9 digits that loses nothing: 1000 nanoseconds give
            // .000001, 1500 give .000001500.
            if (time.nano % 1'000'000 == 0)
                appendDigits(out, time.nano / 1'000'000, 3);
            else if (time.nano % 1'000 == 0)
                appendDigits(out, time.nano / 1'000, 6);
            else
                appendDigits(out, time.nano, 9);
        }
    }
}

void appendIso(std::string& out, const LocalDateTime& dateTime) {
    appendIso(out, dateTime.date);
    out += 'T';
    appendIso(out, dateTime.time);
}

void appendOffset(std::string& out, std::int32_t offsetSeconds) {
    if (offsetSeconds == 0) {
        out += 'Z';
        return;
    }
    // Splitting the absolute value keeps the sign out of the parts: -12600 gives -03:30.
    std::int32_t abs = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    out += offsetSeconds < 0 ? '-' : '+';
    appendDigits(out, abs / 3600, 2);
    out += ':';
    appendDigits(out, abs / 60 % 60, 2);
    if (abs % 60 != 0) {
        out += ':';
        appendDigits(out, abs % 60, 2);
    }
}

void appendIso(std::string& out, const OffsetDateTime& dateTime) {
    appendIso(out, dateTime.dateTime);
    appendOffset(out, dateTime.offsetSeconds);
}

std::string toIsoString(const LocalDate& date) {
    std::string s;
    appendIso(s, date);
    return s;
}

std::int32_t hashOf(const LocalDate& date) {
    auto year = static_cast<std::uint32_t>(static_cast<int>(date.year()));
    auto month = static_cast<unsigned>(date.month());
    auto day = static_cast<unsigned>(date.day());
    // Unsigned arithmetic makes negative or large years wrap instead of overflowing.
    return static_cast<std::int32_t>((year & 0xFFFFF800u) ^ ((year << 11) + (month << 6) + day));
}

std::int32_t hashOf(const LocalDateTime& dateTime) {
    auto nano = static_cast<std::uint64_t>(dateTime.time.nanoOfDay());
    return hashOf(dateTime.date) ^ static_cast<std::int32_t>(nano ^ (nano >> 32));
}

// Equality compares the offset as well, so it takes part in the hash.
std::int32_t hashOf(const OffsetDateTime& dateTime) { return hashOf(dateTime.dateTime) ^ dateTime.offsetSeconds; }

}  // namespace mirt::values
