/*
 * Turns the text of elements and attributes into typed values. Every parser but the year's reports
 * a text that does not fit through one helper, which throws BindError. The number and boolean
 * parsers trim white space on a view first, without copying, and still quote the untrimmed text on
 * failure; dates, date-times and years go to the calendar adapters as they come. The functions
 * share no state and can be called in any order.
 */
#include "xml/TextValues.h"

#include <charconv>
#include <string>

#include "values/CharacterCount.h"
#include "values/LocalDateAdapter.h"
#include "values/OffsetDateTimeAdapter.h"
#include "values/YearAdapter.h"
#include "xml/Markup.h"
#include "xml/XmlInputSafety.h"

namespace mirt::xml {
namespace {

// Quotes a text of a value's characters whole; of a longer one, which the schema check lets
// through for no value it takes apart, its length only.
[[noreturn]] void bad(std::string_view what, std::string_view text) {
    // a text has no more characters than bytes
    const std::size_t characters = text.size() <= kMaxTypedValueCharacters ? text.size() : values::characterCount(text);
    if (characters > kMaxTypedValueCharacters)
        throw BindError(std::string(what) + " a text of " + std::to_string(characters) + " characters");
    throw BindError(std::string(what) + " \"" + std::string(text) + "\"");
}

}  // namespace

std::string normalize(std::string text) {
    // written back whether changed or not: the loop runs over whole vectors
    for (char& c : text) c = c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    return text;
}

std::string collapse(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool space = false;
    for (char c : text) {
        if (isXmlSpace(c)) {
            // A run is only noted here and written as one blank before the next character, so runs
            // at either end leave nothing: " a  b " gives "a b".
            space = !out.empty();
            continue;
        }
        if (space) out.push_back(' ');
        space = false;
        out.push_back(c);
    }
    return out;
}

std::string_view trimSpace(std::string_view t) {
    while (!t.empty() && isXmlSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && isXmlSpace(t.back())) t.remove_suffix(1);
    return t;
}

std::optional<values::LocalDate> parseDate(std::string_view text) {
    try {
        return values::LocalDateAdapter::unmarshal(text);
    } catch (const std::exception&) {
        // A standard exception from the adapter leaves as BindError; an empty optional it returns
        // passes through to the caller.
        bad("not a date:", text);
    }
}

std::optional<values::OffsetDateTime> parseDateTime(std::string_view text) {
    try {
        return values::OffsetDateTimeAdapter::unmarshal(text);
    } catch (const std::exception&) {
        bad("not a date-time:", text);
    }
}

// An adapter result without a value becomes the empty string.
std::string parseYear(std::string_view text) { return values::YearAdapter::unmarshal(text).value_or(std::string()); }

values::Decimal parseDecimal(std::string_view text) {
    std::string_view s = trimSpace(text);
    std::optional<values::Decimal> d = values::Decimal::tryParse(s);
    if (!d) bad("not a decimal:", text);
    return *d;
}

std::int32_t parseInt32(std::string_view text) {
    std::string_view s = trimSpace(text);
    // from_chars takes a minus sign but no plus, so a leading plus is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    std::int32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A number out of range, as 2147483648, sets ec; trailing characters, as in 12x, leave p short
    // of the end.
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) bad("not a 32-bit integer:", text);
    return v;
}

BigInteger parseInteger(std::string_view text) {
    std::string_view s = trimSpace(text);
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    if (i == s.size()) bad("not an integer:", text);
    // Only digits may follow the sign, so 1.0 or 1e3 is refused before the decimal parser sees it.
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') bad("not an integer:", text);
    std::optional<values::Decimal> d = values::Decimal::tryParse(s);
    if (!d) bad("not an integer:", text);
    return *d;
}

bool parseBoolean(std::string_view text) {
    std::string_view s = trimSpace(text);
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
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else if (c == '=' || isXmlSpace(c))
            continue;
        else
            bad("not base64:", text.substr(0, 64));
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        // A byte goes out once eight bits are held: for QQ== the two values of 16 make 1040, which
        // shifted right by 4 gives 65, and the 4 bits left over are never written.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xff));
        }
    }
    return out;
}

}  // namespace mirt::xml
