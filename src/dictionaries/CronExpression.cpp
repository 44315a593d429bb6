/*
 * Turns a schedule text into one bit set per field and searches those sets for the next matching
 * time. Parsing splits the text into fields, the fields into comma parts, and sets a bit for each
 * value a part covers; malformed text ends in std::invalid_argument. The search works on
 * wall-clock time without a zone, walking days first and then hours, minutes and seconds. The
 * overload for time points wraps it with conversions from and to the host's local time.
 */
#include "dictionaries/CronExpression.h"

#include "values/HostZone.h"

#include <array>
#include <utility>
#include <charconv>
#include <ctime>
#include <stdexcept>
#include <vector>

namespace mirt::dictionaries {

namespace {

using namespace std::chrono;

[[noreturn]] void bad(std::string_view text, std::string_view why) {
    throw std::invalid_argument("Некорректное выражение расписания \"" + std::string(text) + "\": " + std::string(why));
}

// Empty pieces are kept, so "1," yields "1" and "", and the empty one is then refused by number
// instead of being ignored.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        auto pos = s.find(sep, start);
        out.push_back(s.substr(start, pos == std::string_view::npos ? std::string_view::npos : pos - start));
        if (pos == std::string_view::npos) return out;
        start = pos + 1;
    }
}

constexpr std::array<std::string_view, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 7> kDays{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

struct FieldSpec {
    unsigned min;
    unsigned max;
    const std::string_view* names;  // names for min.. (may be null)
    std::size_t nameCount;
    unsigned nameBase;
    bool question;  // "?" allowed
};

// Names are tried before digits: "mar" is upper-cased, found at index 2, and with nameBase 1 gives
// 3. The range check below also keeps the value within the bit set it will index.
unsigned number(std::string_view expr, std::string_view s, const FieldSpec& f) {
    for (std::size_t i = 0; i < f.nameCount; ++i) {
        std::string upper(s);
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper == f.names[i]) return f.nameBase + static_cast<unsigned>(i);
    }
    unsigned v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops quietly at the first foreign character, so the end pointer must be compared
    // too; otherwise "5x" would pass as 5.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) bad(expr, "не число: " + std::string(s));
    if (v < f.min || v > f.max) bad(expr, "значение вне диапазона: " + std::string(s));
    return v;
}

template <std::size_t N>
void parseField(std::string_view expr, std::string_view field, const FieldSpec& f, std::bitset<N>& bits) {
    if (field.empty()) bad(expr, "пустое поле");
    for (std::string_view part : split(field, ',')) {
        unsigned step = 1;
        std::string_view range = part;
        if (auto slash = part.find('/'); slash != std::string_view::npos) {
            range = part.substr(0, slash);
            std::string_view s = part.substr(slash + 1);
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), step);
            // A step of 0 has to be refused, as the loop that sets the bits would never advance.
            if (s.empty() || ec != std::errc() || p != s.data() + s.size() || step == 0) bad(expr, "некорректный шаг");
        }
        unsigned lo = f.min, hi = f.max;
        if (range == "*" || (f.question && range == "?")) {
            // whole range
        } else if (auto dash = range.find('-'); dash != std::string_view::npos) {
            lo = number(expr, range.substr(0, dash), f);
            hi = number(expr, range.substr(dash + 1), f);
            // Ranges do not wrap around: "SAT-SUN" is 6 to 0 and is refused, while "6-7" covers
            // the same two days.
            if (lo > hi) bad(expr, "обратный диапазон");
        } else {
            lo = number(expr, range, f);
            // A single value with a step runs on to the field's maximum: "5/15" in minutes gives
            // 5, 20, 35 and 50, whereas plain "5" gives 5 alone.
            hi = part.find('/') != std::string_view::npos ? f.max : lo;
        }
        for (unsigned v = lo; v <= hi; v += step) bits.set(v);
    }
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned daysIn(int y, unsigned m) {
    static constexpr unsigned kLen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kLen[m - 1];
}

}  // namespace

CronExpression CronExpression::parse(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kMacros[] = {
        {"@yearly", "0 0 0 1 1 *"}, {"@annually", "0 0 0 1 1 *"}, {"@monthly", "0 0 0 1 * *"},
        {"@weekly", "0 0 0 * * 0"}, {"@daily", "0 0 0 * * *"},    {"@midnight", "0 0 0 * * *"},
        {"@hourly", "0 0 * * * *"}};
    for (const auto& [name, expansion] : kMacros) {
        if (text == name) {
            // The expansions are six-field forms, so this recursion goes one level deep. The text
            // is then put back to the macro's name, which text() reports.
            CronExpression c = parse(expansion);
            c.text_ = std::string(text);
            return c;
        }
    }
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) fields.push_back(text.substr(start, i - start));
    }
    if (fields.size() != 6) bad(text, "ожидается шесть полей");

    CronExpression c;
    c.text_ = std::string(text);
    parseField(text, fields[0], {0, 59, nullptr, 0, 0, false}, c.seconds_);
    parseField(text, fields[1], {0, 59, nullptr, 0, 0, false}, c.minutes_);
    parseField(text, fields[2], {0, 23, nullptr, 0, 0, false}, c.hours_);
    parseField(text, fields[3], {1, 31, nullptr, 0, 0, true}, c.days_);
    parseField(text, fields[4], {1, 12, kMonths.data(), kMonths.size(), 1, false}, c.months_);
    // One bit wider than weekdays_, because 7 is accepted as a second number for Sunday; it is
    // folded into bit 0 below, so "5-7" ends as Friday, Saturday and Sunday.
    std::bitset<8> weekdays;
    parseField(text, fields[5], {0, 7, kDays.data(), kDays.size(), 0, true}, weekdays);
    for (unsigned d = 0; d < 7; ++d) c.weekdays_[d] = weekdays[d];
    if (weekdays[7]) c.weekdays_.set(0);
    return c;
}

// Months and days index their sets directly from 1, leaving bit 0 unused. Both day fields must
// agree: "0 0 0 13 * FRI" matches just those 13ths that fall on a Friday. c_encoding counts from
// Sunday as 0, the same numbering as weekdays_.
bool CronExpression::matchesDate(int year, unsigned month, unsigned day) const {
    if (!months_[month] || !days_[day]) return false;
    const auto wd = weekday(sys_days(std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)));
    return weekdays_[wd.c_encoding()];
}

std::optional<LocalDateTime> CronExpression::next(const LocalDateTime& after) const {
    // start one second later
    LocalDateTime t = after;
    // Starting a second later makes the result strictly later than `after`, so a caller that
    // passes in the last match moves on. The carry runs up through the fields: 23:59:59 on 31
    // December becomes 00:00:00 on 1 January, the date part being left to sys_days.
    bool carry = ++t.second == 60;
    if (carry) {
        t.second = 0;
        carry = ++t.minute == 60;
    }
    if (carry) {
        t.minute = 0;
        carry = ++t.hour == 24;
    }
    sys_days date = sys_days(std::chrono::year(t.year) / std::chrono::month(t.month) / std::chrono::day(t.day));
    if (carry) {
        t.hour = 0;
        date += days(1);
    }

    // 29 February may be eight years away; nothing matches beyond that
    for (int n = 0; n < 8 * 366 + 1; ++n, date += days(1)) {
        const year_month_day ymd(date);
        const int y = int(ymd.year());
        const unsigned m = unsigned(ymd.month()), d = unsigned(ymd.day());
        const bool first = n == 0;
        if (d > daysIn(y, m) || !matchesDate(y, m, d)) continue;
        for (unsigned h = first ? t.hour : 0; h < 24; ++h) {
            if (!hours_[h]) continue;
            // The lower bounds from t hold only while the larger units are still those of t. With
            // "0 30 * * * *" and t at 10:59:31, hour 10 has no match left, and hour 11 must start
            // again at minute 0 to find 11:30:00.
            const bool sameHour = first && h == t.hour;
            for (unsigned mi = sameHour ? t.minute : 0; mi < 60; ++mi) {
                if (!minutes_[mi]) continue;
                const bool sameMinute = sameHour && mi == t.minute;
                for (unsigned s = sameMinute ? t.second : 0; s < 60; ++s)
                    if (seconds_[s]) return LocalDateTime{y, m, d, h, mi, s};
            }
        }
    }
    return std::nullopt;
}

std::optional<system_clock::time_point> CronExpression::next(system_clock::time_point after) const {
    // std::tm counts years from 1900 and months from 0, hence the shifts here and their reverse
    // below.
    const std::tm local = values::hostLocalTm(system_clock::to_time_t(after));
    const LocalDateTime from{local.tm_year + 1900,    unsigned(local.tm_mon + 1), unsigned(local.tm_mday),
                             unsigned(local.tm_hour), unsigned(local.tm_min),     unsigned(local.tm_sec)};
    auto at = next(from);
    if (!at) return std::nullopt;
    std::tm fire{};
    fire.tm_year = at->year - 1900;
    fire.tm_mon = int(at->month) - 1;
    fire.tm_mday = int(at->day);
    fire.tm_hour = int(at->hour);
    fire.tm_min = int(at->minute);
    fire.tm_sec = int(at->second);
    // A negative value lets mktime work out whether daylight saving applies at that date; the flag
    // of the starting time could be wrong for a match in another season.
    fire.tm_isdst = -1;
    const std::time_t when = std::mktime(&fire);
    // mktime reports failure as -1, which is passed on as no next time; CacheRefreshScheduler then
    // waits to be stopped and runs nothing more.
    if (when == std::time_t(-1)) return std::nullopt;
    return system_clock::from_time_t(when);
}

}  // namespace mirt::dictionaries
