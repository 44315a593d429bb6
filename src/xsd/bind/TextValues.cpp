/*
 * Turns the text of XML values into typed ones, throwing BindError with the offending text when it
 * does not convert. Each parser strips or skips surrounding white space itself, so callers may
 * pass raw element text. Blank text is an absent value for dates and date-times and empty bytes
 * for base64, but an error for integers and booleans. Values that depend on a time zone share one
 * process-wide zone function, which should be set before parsing starts, since a change affects
 * every later call.
 */
#include "xsd/bind/TextValues.h"

#include <atomic>
#include <charconv>

namespace xsd::bind {
namespace {

// Atomic because it may be replaced while other threads parse; null means the fixed default
// offset.
std::atomic<ZoneOffsetFn> gZone{nullptr};

bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

[[noreturn]] void bad(std::string_view what, std::string_view text) {
    throw BindError(std::string(what) + " \"" + std::string(text) + "\"");
}

// Reads exactly n ASCII digits, with no sign or spaces; out is written only on success, so a
// caller must not use it after false.
bool digits(std::string_view s, std::size_t at, std::size_t n, int& out) {
    if (at + n > s.size()) return false;
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    out = v;
    return true;
}

// "Z" or "+HH:MM" / "-HH:MM" from position at to the end; nullopt when malformed.
std::optional<std::int32_t> offsetAt(std::string_view s, std::size_t at) {
    if (at == s.size()) return std::nullopt;
    if (s.substr(at) == "Z") return 0;
    int h, m;
    // The length test comes first, which keeps the indexing after it in range. "+05:30" gives (5 *
    // 60 + 30) * 60 = 19800 seconds.
    if (s.size() - at != 6 || (s[at] != '+' && s[at] != '-') || s[at + 3] != ':' || !digits(s, at + 1, 2, h) ||
        !digits(s, at + 4, 2, m) || h > 18 || m > 59)
        return std::nullopt;
    std::int32_t off = (h * 60 + m) * 60;
    return s[at] == '-' ? -off : off;
}

// yyyy-MM-dd at the start; the day is clamped to the month's last day (lenient reading).
bool datePart(std::string_view s, common::time::LocalDate& out) {
    int y, mo, d;
    if (s.size() < 10 || !digits(s, 0, 4, y) || s[4] != '-' || !digits(s, 5, 2, mo) || s[7] != '-' ||
        !digits(s, 8, 2, d) || mo < 1 || mo > 12 || d < 1 || d > 31)
        return false;
    using namespace std::chrono;
    // 2023-02-31 becomes 2023-02-28; a day above 31 was already refused.
    year_month_day_last last{year{y}, month_day_last{month{static_cast<unsigned>(mo)}}};
    unsigned dd = std::min<unsigned>(static_cast<unsigned>(d), static_cast<unsigned>(last.day()));
    out = common::time::makeDate(y, static_cast<unsigned>(mo), dd);
    return true;
}

}  // namespace

void setReadingZone(ZoneOffsetFn fn) { gZone.store(fn); }

// Seconds to add to UTC to get local time. Without a zone function this is 10800, that is +03:00.
std::int32_t readingZoneOffset(std::int64_t epochSecond) {
    ZoneOffsetFn fn = gZone.load();
    return fn ? fn(epochSecond) : 3 * 3600;
}

// Replaces one for one, so the length and runs of spaces stay as they were; collapse is the one
// that merges them.
std::string normalize(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return text;
}

std::string collapse(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool space = false;
    for (char c : text) {
        if (isXmlSpace(c)) {
            // A space is only remembered here and written before the next visible character.
            // Leading space is dropped because out is still empty, trailing space because nothing
            // follows: " a \n b " becomes "a b".
            space = !out.empty();
            continue;
        }
        if (space) out.push_back(' ');
        space = false;
        out.push_back(c);
    }
    return out;
}

// The result points into the caller's text and must not outlive it.
std::string_view trimSpace(std::string_view t) {
    while (!t.empty() && isXmlSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && isXmlSpace(t.back())) t.remove_suffix(1);
    return t;
}

// Strips every byte up to 0x20, not just XML white space. The unsigned cast matters: where char is
// signed, UTF-8 bytes from 0x80 up would be negative and be stripped too.
std::string_view trimControl(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.front()) <= 0x20) t.remove_prefix(1);
    while (!t.empty() && static_cast<unsigned char>(t.back()) <= 0x20) t.remove_suffix(1);
    return t;
}

std::optional<common::time::LocalDate> parseDate(std::string_view text) {
    std::string_view s = trimControl(text);
    if (s.empty()) return std::nullopt;
    common::time::LocalDate date;
    if (!datePart(s, date)) bad("not a date:", text);
    // A date without an offset is taken as written and never shifted by the zone.
    if (s.size() == 10) return date;
    std::optional<std::int32_t> off = offsetAt(s, 10);
    if (!off) bad("not a date:", text);
    // midnight at the given offset, as a calendar date in the reading zone
    std::int64_t instant = common::time::epochDay(date) * 86400 - *off;
    // With the default zone, 2024-01-01+05:00 is 19:00 UTC on 31 December, 22:00 local, so the
    // result is 2023-12-31.
    std::int64_t local = instant + readingZoneOffset(instant);
    // Division truncates towards zero, so instants before 1970 are rounded down by hand: -1 must
    // give day -1, not day 0.
    return common::time::dateOfEpochDay(local >= 0 ? local / 86400 : (local - 86399) / 86400);
}

std::optional<common::time::OffsetDateTime> parseDateTime(std::string_view text) {
    std::string_view s = trimSpace(text);
    if (s.empty()) return std::nullopt;
    common::time::LocalDate date;
    int h, mi, se;
    // The size is checked before any fixed position is read. Hour 24 passes only with zero minutes
    // and seconds.
    if (!datePart(s, date) || s.size() < 19 || s[10] != 'T' || !digits(s, 11, 2, h) || s[13] != ':' ||
        !digits(s, 14, 2, mi) || s[16] != ':' || !digits(s, 17, 2, se) || h > 24 || mi > 59 || se > 59 ||
        (h == 24 && (mi || se)))
        bad("not a date-time:", text);
    std::size_t at = 19;
    std::int32_t nano = 0;
    if (at < s.size() && s[at] == '.') {
        ++at;
        int n = 0;
        while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
            // Nine digits at most, so nano stays below 1,000,000,000 and fits 32 bits.
            if (n >= 9) bad("not a date-time:", text);
            nano = nano * 10 + (s[at] - '0');
            ++n;
            ++at;
        }
        // Scales to nanoseconds: ".5" becomes 500000000.
        for (; n < 9; ++n) nano *= 10;
    }
    common::time::LocalDateTime local{date, {static_cast<std::int8_t>(h == 24 ? 0 : h), static_cast<std::int8_t>(mi),
                                             static_cast<std::int8_t>(se), nano}};
    // 24:00:00 is stored as 00:00:00 of the following day. This precedes the offset lookup, which
    // uses the moved date.
    if (h == 24) local.date = common::time::dateOfEpochDay(common::time::epochDay(date) + 1);
    std::int32_t offset;
    if (at == s.size()) {
        // the zone's offset at 00:00 of that day
        std::int64_t midnight = common::time::epochDay(local.date) * 86400;
        // The zone function takes a UTC instant, but only local midnight is known. The inner call
        // treats that as UTC to get an approximate offset; subtracting it gives the instant for
        // the real lookup.
        offset = readingZoneOffset(midnight - readingZoneOffset(midnight));
    } else {
        std::optional<std::int32_t> off = offsetAt(s, at);
        if (!off) bad("not a date-time:", text);
        offset = *off;
    }
    return common::time::OffsetDateTime{local, offset};
}

common::math::Decimal parseDecimal(std::string_view text) {
    std::string_view s = trimSpace(text);
    std::optional<common::math::Decimal> d = common::math::Decimal::tryParse(s);
    if (!d) bad("not a decimal:", text);
    return *d;
}

std::int32_t parseInt32(std::string_view text) {
    std::string_view s = trimSpace(text);
    // from_chars accepts a minus but not a plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Comparing p with the end refuses trailing text such as "12x"; ec reports values outside the
    // 32-bit range.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) bad("not a 32-bit integer:", text);
    return v;
}

BigInteger parseInteger(std::string_view text) {
    std::string_view s = trimSpace(text);
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    if (i == s.size()) bad("not an integer:", text);
    // Checked before the Decimal parse so that a fraction such as "1.0" is refused as an integer.
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') bad("not an integer:", text);
    std::optional<common::math::Decimal> d = common::math::Decimal::tryParse(s);
    if (!d) bad("not an integer:", text);
    return *d;
}

bool parseBoolean(std::string_view text) {
    std::string_view s = trimSpace(text);
    // The match is exact, so "TRUE" is refused.
    if (s == "true" || s == "1") return true;
    if (s == "false" || s == "0") return false;
    bad("not a boolean:", text);
}

Bytes parseBase64(std::string_view text) {
    Bytes out;
    std::uint32_t acc = 0;
    int bits = 0;
    for (char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '+') v = 62;
        else if (c == '/') v = 63;
        else if (c == '=' || isXmlSpace(c)) continue;
        else bad("not base64:", text.substr(0, 64));
        // Bits shifted out at the top have already been written; only the low `bits` bits are
        // still pending. For "TQ==", 19 and 16 make 1232, whose upper eight of twelve bits give
        // 77; the four left over are dropped.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xff));
        }
    }
    return out;
}

}  // namespace xsd::bind
