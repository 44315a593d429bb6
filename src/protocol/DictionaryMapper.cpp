#include "protocol/DictionaryMapper.h"

#include <algorithm>
#include <cstring>

#include "values/Trim.h"

namespace mirt::protocol {

namespace {

// Where the next of the byte stands at or after `from`, or the end.
std::size_t next(std::string_view text, char byte, std::size_t from) {
    const void* at = std::memchr(text.data() + from, byte, text.size() - from);
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text.data()) : text.size();
}

}  // namespace

std::string DictionaryMapper::clearCheckCondition(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    // the runs between the bytes that change go in whole: each of "<", ">" and the first byte of a
    // no-break space is looked for ahead, again only once passed
    std::size_t open = next(text, '<', 0), close = next(text, '>', 0), space = next(text, '\xC2', 0);
    std::size_t run = 0;
    while (true) {
        const std::size_t i = std::min({open, close, space});
        if (i == text.size()) break;
        const char c = text[i];
        if (c == '\xC2') {
            space = next(text, '\xC2', i + 1);
            if (i + 1 == text.size() || text[i + 1] != '\xA0') continue;
        } else if (c == '<') {
            open = next(text, '<', i + 1);
        } else {
            close = next(text, '>', i + 1);
        }
        out.append(text, run, i - run);
        if (c == '<') {
            out += "\u2039";
        } else if (c == '>') {
            out += "\u203A";
        } else {
            out += ' ';
            run = i + 2;
            continue;
        }
        run = i + 1;
    }
    out.append(text, run, text.size() - run);
    return std::string(values::trimControl(out));
}

std::optional<std::string> DictionaryMapper::clearCheckCondition(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return clearCheckCondition(std::string_view(*text));
}

reg::ValidationResultDto DictionaryMapper::toValidationResult(const CheckCatalogueRow& row) const {
    reg::ValidationResultDto r;
    r.validationCode = row.verificationCode;
    r.description = clearCheckCondition(row.condition);
    r.resultCode = 0;
    return r;
}

}  // namespace mirt::protocol
