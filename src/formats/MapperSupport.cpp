/*
 * Turns raw report values into the plain types that the record mappers store: cleaned identifiers,
 * 32-bit counts, years, birth dates and the fields of an OutDto. The functions share no state and
 * need no order of calls. An absent identifier or count stays absent, while year text that cannot
 * be read throws; specialBirthDate takes its year through parseYear and lets that exception pass
 * to its caller.
 */
#include "formats/MapperSupport.h"

#include <algorithm>
#include <any>
#include <limits>
#include <stdexcept>

namespace mirt::formats {

// A present string made up of separators alone comes back present and empty, not absent.
std::optional<std::string> removeDashesAndSpaces(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    std::string out;
    out.reserve(text->size());
    for (char c : *text)
        if (c != '-' && c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') out += c;
    return out;
}

std::optional<std::int32_t> toInt32(const std::optional<values::Decimal>& integer) {
    if (!integer) return std::nullopt;
    const values::Decimal whole = integer->setScale(0, values::RoundingMode::DOWN);
    if (auto v = whole.toInt64Exact()) {
        if (*v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
        if (*v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(*v);
    }
    // Reached when the whole part does not fit 64 bits; the sign alone then picks the bound.
    return whole.signum() < 0 ? std::numeric_limits<std::int32_t>::min() : std::numeric_limits<std::int32_t>::max();
}

std::optional<std::int32_t> truncateToInt32(const std::optional<values::Decimal>& decimal) { return toInt32(decimal); }

std::int32_t unscaledDigits(const values::Decimal& value) {
    std::int32_t digits = 0;
    bool leading = true;
    for (char c : value.toPlainString()) {
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++digits;
    }
    // Zero arrives here with no digits counted, as they were all skipped as leading ones. For
    // 12E+2 the plain text "1200" counts 4 digits, and the scale of -2 brings that down to 2.
    if (digits == 0) return 1;
    // a negative scale stands for trailing zeros that are no digits of the unscaled value
    return value.scale() < 0 ? std::max<std::int32_t>(1, digits + value.scale()) : digits;
}

std::int32_t parseYear(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const std::size_t digitsFrom = i;
    std::int64_t value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        // Testing after each digit keeps the 64-bit value from overflowing however long the text
        // is. The sign is applied later, so -2147483648 is refused as well.
        if (value > std::numeric_limits<std::int32_t>::max())
            throw std::invalid_argument("year out of range: \"" + std::string(text) + "\"");
        ++i;
    }
    if (i == digitsFrom) throw std::invalid_argument("not a year: \"" + std::string(text) + "\"");
    // what may follow is the time-zone suffix of the schema's year type
    const std::string_view rest = text.substr(i);
    const bool zone =
        rest.empty() || rest == "Z" || (rest.size() == 6 && (rest[0] == '+' || rest[0] == '-') && rest[3] == ':');
    if (!zone) throw std::invalid_argument("not a year: \"" + std::string(text) + "\"");
    return static_cast<std::int32_t>(negative ? -value : value);
}

values::LocalDate specialBirthDate(std::optional<std::int32_t> day, std::optional<std::int32_t> month,
                                   std::string_view yearText) {
    // Parsed before anything else, so bad year text throws even when the month is missing.
    const int year = parseYear(yearText);
    // Without a usable month the day is ignored and the date is 1 July. A month without a day
    // gives the 15th, and a day that the month lacks gives the 1st: 31 April 1950 becomes 1 April
    // 1950.
    if (!month || *month < 1 || *month > 12) return values::makeDate(year, 7, 1);
    const auto m = static_cast<unsigned>(*month);
    if (!day) return values::makeDate(year, m, 15);
    const unsigned length =
        static_cast<unsigned>((std::chrono::year{year} / std::chrono::month{m} / std::chrono::last).day());
    if (*day < 1 || static_cast<unsigned>(*day) > length) return values::makeDate(year, m, 1);
    return values::makeDate(year, m, static_cast<unsigned>(*day));
}

namespace {

std::optional<std::string> textOf(const std::any& value) {
    if (!value.has_value()) return std::nullopt;
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* d = std::any_cast<values::Decimal>(&value)) return d->toPlainString();
    if (const auto* i = std::any_cast<std::int32_t>(&value)) return std::to_string(*i);
    return std::nullopt;
}

}  // namespace

report::records::OutDto toOutDto(const std::vector<xml::ElementValue>& content) {
    report::records::OutDto out;
    for (const xml::ElementValue& child : content) {
        // The declared name wins over the name read from the element. A repeated name overwrites
        // the earlier value, even with an absent one.
        std::string_view name = child.decl ? child.decl->localName : std::string_view(child.localName);
        if (name.empty()) continue;
        if (name == "КодОУТ")
            out.outCode = textOf(child.value);
        else if (name == "ПозицияСписка")
            out.outPosition = textOf(child.value);
        else if (name == "КодОснованиеВЛ")
            out.codeVlBase = textOf(child.value);
    }
    return out;
}

}  // namespace mirt::formats
