#include "protocol/DictionaryMapper.h"

#include "values/Trim.h"

namespace mirt::protocol {

std::string DictionaryMapper::clearCheckCondition(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    // the runs between the bytes that may change go in whole
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '<' && c != '>' && c != '\xC2') continue;
        if (c == '\xC2' && !(i + 1 < text.size() && text[i + 1] == '\xA0')) continue;
        out.append(text, run, i - run);
        if (c == '<') {
            out += "\u2039";
        } else if (c == '>') {
            out += "\u203A";
        } else {
            out += ' ';
            ++i;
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
