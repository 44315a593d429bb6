/*
 * Turns a schedule text into one bitset per time field. A macro is first rewritten as its
 * six-field form, the text is split at whitespace, and each field is parsed against its own range
 * into its own bitset. A bad value anywhere makes the helpers return false, and the entry point
 * turns that into a single SettingsError, so a partly filled result is never returned.
 */
#include "mirt/config/ScheduleExpression.h"

#include "mirt/config/Placeholders.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <sstream>
#include <vector>

namespace mirt::config {

namespace {

constexpr std::array<std::string_view, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::array<std::string_view, 7> kDays{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

// The limits bound numbers only; a name is looked up in the table and its index added to nameBase,
// so "MAR" at index 2 with base 1 gives 3.
struct FieldRange {
    int min;
    int max;
    const std::string_view* names;  // names[i] stands for min + i (months) or i (days)
    int nameCount;
    int nameBase;
};

// A token starting with a letter must match a whole name, in either case; with nameCount 0 every
// word is refused. A number must use up the whole token, so "5x" fails.
bool parseValue(std::string_view token, const FieldRange& range, int& value) {
    if (token.empty()) return false;
    if (std::isalpha(static_cast<unsigned char>(token.front()))) {
        std::string upper(token);
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        for (int i = 0; i < range.nameCount; ++i)
            if (range.names[i] == upper) return value = range.nameBase + i, true;
        return false;
    }
    auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    return ec == std::errc() && ptr == token.data() + token.size() && value >= range.min && value <= range.max;
}

// List items add to the same bits, so duplicates and overlaps are harmless. An empty item, as in
// "1,,2" or after a trailing comma, fails in parseValue.
template <std::size_t N>
bool parseField(std::string_view field, const FieldRange& range, std::bitset<N>& bits, bool weekday) {
    while (true) {
        const std::size_t comma = field.find(',');
        std::string_view part = field.substr(0, comma);
        int step = 1;
        bool hasStep = false;
        if (const std::size_t slash = part.find('/'); slash != std::string_view::npos) {
            const std::string_view s = part.substr(slash + 1);
            auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), step);
            if (ec != std::errc() || ptr != s.data() + s.size() || step < 1) return false;
            part = part.substr(0, slash);
            hasStep = true;
        }
        int from = range.min, to = range.max;
        if (part == "*" || part == "?") {
        } else if (const std::size_t dash = part.find('-'); dash != std::string_view::npos) {
            // Ranges do not wrap: "FRI-SUN" is 5 to 0 and fails, while "FRI-7" is accepted.
            if (!parseValue(part.substr(0, dash), range, from) || !parseValue(part.substr(dash + 1), range, to) ||
                from > to)
                return false;
        } else {
            if (!parseValue(part, range, from)) return false;
            // A single value with a step runs on to the range's end: "5/20" in seconds sets 5, 25
            // and 45, whereas plain "5" sets only 5.
            if (!hasStep) to = from;
        }
        // The modulo folds 7 onto Sunday's bit 0; without it, set(7) on the seven-bit set would
        // throw std::out_of_range.
        for (int v = from; v <= to; v += step) bits.set(weekday ? v % 7 : v);
        if (comma == std::string_view::npos) return true;
        field = field.substr(comma + 1);
    }
}

}  // namespace

ScheduleExpression ScheduleExpression::parse(std::string_view text) {
    std::string expanded(text);
    if (text == "@yearly" || text == "@annually") expanded = "0 0 0 1 1 *";
    else if (text == "@monthly") expanded = "0 0 0 1 * *";
    else if (text == "@weekly") expanded = "0 0 0 * * 0";
    else if (text == "@daily" || text == "@midnight") expanded = "0 0 0 * * *";
    else if (text == "@hourly") expanded = "0 0 * * * *";

    std::istringstream in(expanded);
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);

    ScheduleExpression e;
    // Keeps the text as given, so a macro stays a macro here.
    e.text = std::string(text);
    const FieldRange second{0, 59, nullptr, 0, 0}, minute{0, 59, nullptr, 0, 0}, hour{0, 23, nullptr, 0, 0},
        dom{1, 31, nullptr, 0, 0}, month{1, 12, kMonths.data(), 12, 1}, dow{0, 7, kDays.data(), 7, 0};
    // The count is tested first because the later operands index fields 0 to 5.
    const bool ok = fields.size() == 6 && parseField(fields[0], second, e.seconds, false) &&
                    parseField(fields[1], minute, e.minutes, false) && parseField(fields[2], hour, e.hours, false) &&
                    parseField(fields[3], dom, e.daysOfMonth, false) && parseField(fields[4], month, e.months, false) &&
                    parseField(fields[5], dow, e.daysOfWeek, true);
    if (!ok) throw SettingsError("Некорректное расписание: '" + std::string(text) + "'");
    return e;
}

}  // namespace mirt::config
