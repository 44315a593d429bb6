#include "protocol/RegNumberFormat.h"

namespace mirt::protocol {
namespace regnum {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool matches(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] == 'd' ? !isDigit(text[i]) : text[i] != pattern[i]) return false;
    }
    return true;
}

}  // namespace

bool isHyphenated(std::string_view text) { return matches(text, "ddd-ddd-dddddd"); }

bool isTenDigits(std::string_view text) { return matches(text, "dddddddddd"); }

std::optional<std::string> applyMask(std::string_view text) {
    std::string out;
    out.reserve(14);
    std::size_t i = 0;
    for (int place = 0; place < 12; ++place) {
        if (place == 3 || place == 6) out += '-';
        if (i < text.size()) {
            if (!isDigit(text[i])) return std::nullopt;
            out += text[i++];
        } else {
            out += ' ';
        }
    }
    return out;
}

}  // namespace regnum
}  // namespace mirt::protocol
