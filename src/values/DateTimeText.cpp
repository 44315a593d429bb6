/*
 * Reads a text in two stages: a scan that moves one byte position over the fixed-width fields,
 * then a resolve stage that checks ranges and builds the calendar values. The small scanning
 * functions return false on a mismatch and leave the position where it was, so their callers can
 * report that position or try something else. Ranges are checked only once the whole text is used
 * up, so a syntax error is reported before a field out of range. Positions are bytes while
 * scanning and become UTF-16 units only when an exception is built.
 */
#include "values/DateTimeText.h"

#include "values/Utf16.h"
#include "values/DateTimeParseException.h"

#include <string>

namespace mirt::values {
namespace datetext {

namespace {

// Position in UTF-16 code units of a byte position of UTF-8 text.
std::size_t utf16Index(std::string_view text, std::size_t bytes) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < bytes && i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        // Continuation bytes add nothing, so a character counts at its lead byte: a two-byte "é"
        // gives 1 unit, a four-byte character gives 2 for its surrogate pair.
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::string quoted(std::string_view text) {
    // At most 64 UTF-16 units of the text, then "...".
    std::size_t units = 0, i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        std::size_t w = c >= 0xF0 ? 2 : 1;
        // Stops before a character that would pass the limit, so a surrogate pair is not split: at
        // 63 units a four-byte character is left out whole.
        if (units + w > 64) break;
        units += w;
        // The length comes from the lead byte alone, so a text cut inside its last character can
        // push i past the end; substr then takes what is there and no "..." is added.
        i += len;
    }
    std::string out = "Text '";
    out.append(text.substr(0, i));
    if (i < text.size()) out += "...";
    out += "'";
    return out;
}

// pos is the start of the field that failed, because the scanning functions do not move on
// failure: "2024-1-05" fails at index 5, where the month starts.
[[noreturn]] void failAt(std::string_view text, std::size_t pos) {
    auto index = utf16Index(text, pos);
    throw DateTimeParseException(quoted(text) + " could not be parsed at index " + std::to_string(index),
                                 std::string(text), index);
}

[[noreturn]] void failUnparsed(std::string_view text, std::size_t pos) {
    auto index = utf16Index(text, pos);
    throw DateTimeParseException(
        quoted(text) + " could not be parsed, unparsed text found at index " + std::to_string(index), std::string(text),
        index);
}

// The error index is 0 here, since a field value is at fault and no position is kept for it.
[[noreturn]] void failInvalid(std::string_view text, const std::string& what) {
    throw DateTimeParseException(quoted(text) + " could not be parsed: " + what, std::string(text), 0);
}

std::string invalidValue(const char* field, const char* range, long long value) {
    return std::string("Invalid value for ") + field + " (valid values " + range + "): " + std::to_string(value);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads exactly count digits. pos and out change only on success; the length test comes first so
// that the loop cannot read past the end.
bool digits(std::string_view text, std::size_t& pos, int count, int& out) {
    if (pos + static_cast<std::size_t>(count) > text.size()) return false;
    int v = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos + static_cast<std::size_t>(i)];
        if (!isDigit(c)) return false;
        v = v * 10 + (c - '0');
    }
    pos += static_cast<std::size_t>(count);
    out = v;
    return true;
}

bool literal(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// Four or more digits (the XML Schema form, also beyond 9999), or "+" with
// more than four digits; "-" and four or more digits for a year before 1.
bool year(std::string_view text, std::size_t& pos, long long& out) {
    // Works on a copy of the position, so a refused year leaves pos at its start.
    std::size_t p = pos;
    char sign = 0;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) sign = text[p++];
    std::size_t start = p;
    // At most ten digits are taken, which keeps the value far inside long long; an eleventh stays
    // unread and fails as a missing "-" in dateFields.
    long long v = 0;
    while (p < text.size() && isDigit(text[p]) && p - start < 10) v = v * 10 + (text[p++] - '0');
    std::size_t n = p - start;
    // "2024", "12024", "+12024" and "-0044" pass; "+2024" and "999" do not.
    if (n < 4 || (sign == '+' && n == 4)) return false;
    out = sign == '-' ? -v : v;
    pos = p;
    return true;
}

// Offset as written, before any range check. The defaults are the zero offset that "Z" stands for.
struct RawOffset {
    int sign = 1;
    int hours = 0;
    int minutes = 0;
};

// Returns false both for no offset and for a malformed one. pos then stays put, so the callers
// report the rest as unparsed: "2024-01-05+1:00" fails at index 10. out may be half filled in that
// case and must not be used.
bool offset(std::string_view text, std::size_t& pos, RawOffset& out) {
    std::size_t p = pos;
    if (literal(text, p, 'Z')) {
        out = RawOffset{};
        pos = p;
        return true;
    }
    if (p >= text.size() || (text[p] != '+' && text[p] != '-')) return false;
    out.sign = text[p++] == '-' ? -1 : 1;
    if (!digits(text, p, 2, out.hours) || !literal(text, p, ':') || !digits(text, p, 2, out.minutes)) return false;
    pos = p;
    return true;
}

struct RawDate {
    long long year = 0;
    int month = 0;
    int day = 0;
};

void dateFields(std::string_view text, std::size_t& pos, RawDate& d) {
    if (!year(text, pos, d.year)) failAt(text, pos);
    if (!literal(text, pos, '-')) failAt(text, pos);
    if (!digits(text, pos, 2, d.month)) failAt(text, pos);
    if (!literal(text, pos, '-')) failAt(text, pos);
    if (!digits(text, pos, 2, d.day)) failAt(text, pos);
}

values::LocalDate resolveDate(std::string_view text, const RawDate& d) {
    // Must come before the cast to int below, as a scanned year can have ten digits. The same
    // bounds are the range of std::chrono::year.
    if (d.year == 0 || d.year > 32767 || d.year < -32767)
        failInvalid(text, invalidValue("YearOfEra", "1 - 32767", d.year));
    if (d.month < 1 || d.month > 12) failInvalid(text, invalidValue("MonthOfYear", "1 - 12", d.month));
    if (d.day < 1 || d.day > 31) failInvalid(text, invalidValue("DayOfMonth", "1 - 28/31", d.day));
    namespace chr = std::chrono;
    chr::year_month ym{chr::year{static_cast<int>(d.year)}, chr::month{static_cast<unsigned>(d.month)}};
    unsigned last = static_cast<unsigned>(chr::year_month_day_last{ym / chr::last}.day());
    // A day up to 31 that the month lacks becomes the month's last day: "2023-02-31" gives 28
    // February 2023.
    unsigned day = std::min(static_cast<unsigned>(d.day), last);
    return values::LocalDate{ym / std::chrono::day{day}};
}

std::int32_t resolveOffset(std::string_view text, const RawOffset& o) {
    if (o.hours > 23) failInvalid(text, invalidValue("OffsetHours", "0 - 18", o.hours));
    if (o.minutes > 59) failInvalid(text, invalidValue("OffsetMinutes", "0 - 59", o.minutes));
    // The sign applies to the whole sum, so "-05:30" gives -(18000 + 1800) = -19800 seconds.
    std::int32_t total = o.sign * (o.hours * 3600 + o.minutes * 60);
    // Catches what the field checks let through: "+18:30" is 66600 seconds, over the limit of
    // 64800.
    if (total > 18 * 3600 || total < -18 * 3600) failInvalid(text, "Zone offset not in valid range: -18:00 to +18:00");
    return total;
}

}  // namespace

DateFields readDate(std::string_view text) {
    std::size_t pos = 0;
    RawDate d;
    dateFields(text, pos, d);
    RawOffset o;
    bool hasOffset = offset(text, pos, o);
    // Comes before the range checks: "2024-13-01x" is reported for the "x" at index 10, not for
    // month 13.
    if (pos != text.size()) failUnparsed(text, pos);
    DateFields out{resolveDate(text, d), std::nullopt};
    if (hasOffset) out.offsetSeconds = resolveOffset(text, o);
    return out;
}

DateTimeFields readDateTime(std::string_view text, Fraction fraction) {
    std::size_t pos = 0;
    RawDate d;
    dateFields(text, pos, d);
    int hour = 0, minute = 0, second = 0;
    if (!literal(text, pos, 'T')) failAt(text, pos);
    if (!digits(text, pos, 2, hour)) failAt(text, pos);
    if (!literal(text, pos, ':')) failAt(text, pos);
    if (!digits(text, pos, 2, minute)) failAt(text, pos);
    if (!literal(text, pos, ':')) failAt(text, pos);
    if (!digits(text, pos, 2, second)) failAt(text, pos);
    std::int32_t nano = 0;
    if (fraction == Fraction::EXACTLY_THREE) {
        // Scans on a copy, so a point without three digits stays unread and fails as unparsed
        // text. With ".1234" the first three digits are taken and the "4" is reported at index 23.
        std::size_t p = pos;
        int millis = 0;
        if (literal(text, p, '.') && digits(text, p, 3, millis)) {
            nano = millis * 1'000'000;
            pos = p;
        }
    } else if (literal(text, pos, '.')) {
        // Worth of the first fraction digit in nanoseconds: ".25" adds 200000000 and 50000000.
        // After nine digits the scale is 0, so later digits are consumed but add nothing. A point
        // with no digits is accepted as zero.
        std::int32_t scale = 100'000'000;
        while (pos < text.size() && isDigit(text[pos])) {
            nano += (text[pos] - '0') * scale;
            scale /= 10;
            ++pos;
        }
    }
    RawOffset o;
    bool hasOffset = offset(text, pos, o);
    if (pos != text.size()) failUnparsed(text, pos);

    values::LocalDate date = resolveDate(text, d);
    if (minute > 59) failInvalid(text, invalidValue("MinuteOfHour", "0 - 59", minute));
    if (second > 59) failInvalid(text, invalidValue("SecondOfMinute", "0 - 59", second));
    // Hour 24 is allowed only as the exact end of a day, which is why the minute and second are
    // checked first and the fraction is included.
    if (hour > 23 && !(hour == 24 && minute == 0 && second == 0 && nano == 0))
        failInvalid(text, invalidValue("HourOfDay", "0 - 23", hour));
    DateTimeFields out;
    if (hour == 24) {
        // Adding the day through sys_days carries over month and year ends: "2024-12-31T24:00:00"
        // gets the date 2025-01-01.
        out.dateTime = values::LocalDateTime{values::LocalDate{std::chrono::sys_days{date} + std::chrono::days{1}}, {}};
    } else {
        out.dateTime = values::LocalDateTime{
            date, values::LocalTime{static_cast<std::int8_t>(hour), static_cast<std::int8_t>(minute),
                                    static_cast<std::int8_t>(second), nano}};
    }
    // The offset is returned beside the local date-time and does not shift it.
    if (hasOffset) out.offsetSeconds = resolveOffset(text, o);
    return out;
}

bool isWhitespaceOnly(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto [cp, len] = values::decodeUtf8(text.substr(i));
        bool space = (cp >= 9 && cp <= 13) || (cp >= 28 && cp <= 32) || cp == 0x1680 ||
                     (cp >= 0x2000 && cp <= 0x200A && cp != 0x2007) || cp == 0x2028 || cp == 0x2029 || cp == 0x205F ||
                     cp == 0x3000;
        // A zero length must end the loop, as i would otherwise never advance.
        if (len == 0 || !space) return false;
        i += len;
    }
    return true;
}

}  // namespace datetext
}  // namespace mirt::values
