/*
 * Maps text to lower case, reads years and supplies today's date for the service-record rules. The
 * rules compare lower-cased positions and names with lower-case literals, so a change in the
 * mapping changes which records match.
 */
#include "rules/staj/StajRuleSupport.h"

#include <chrono>

#include "values/Utf16.h"
#include "values/HostZone.h"
#include "rules/framework/Utf16.h"

namespace mirt::rules::staj {

namespace {

// Maps one UTF-16 unit to one unit, so the length never changes. Surrogates fall outside the
// ranges and stay as they are.
char16_t lower(char16_t c) {
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F))
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);
    // Cyrillic letters in capital-small pairs
    if (((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || (c >= 0x4D0 && c <= 0x52F)) && c % 2 == 0)
        return static_cast<char16_t>(c + 1);
    // In this stretch the capitals are odd, unlike the even ones above.
    if (c >= 0x4C1 && c <= 0x4CE && c % 2 == 1) return static_cast<char16_t>(c + 1);
    if (c == 0x4C0) return 0x4CF;
    return c;
}

}  // namespace

std::string lowerCase(std::string_view text) {
    bool ascii = true;
    for (unsigned char c : text)
        if (c >= 0x80) {
            ascii = false;
            break;
        }
    // Pure ASCII needs no round trip through UTF-16.
    if (ascii) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
        return out;
    }
    std::u16string units = values::utf8ToUtf16(text);
    for (char16_t& c : units) c = lower(c);
    return values::utf16ToUtf8(units, values::LoneSurrogate::Keep);
}

LocalDate today() { return values::hostToday(); }

std::optional<int> yearOf(const std::optional<std::string>& text) {
    // Nine digits at most keep the sum below within a 32-bit int.
    if (!text || text->empty() || text->size() > 9) return std::nullopt;
    int year = 0;
    for (char c : *text) {
        if (c < '0' || c > '9') return std::nullopt;
        year = year * 10 + (c - '0');
    }
    return year;
}

}  // namespace mirt::rules::staj
