#pragma once

// Whether a rule code is among the codes whose rules are still to come, read from the list the
// rule assembly keeps. Its entries are single codes ("ВС.ЕФС-ДСВ.1.2"), ranges with exceptions
// ("ВС.ЕФС-ОСС.1.1 to 1.131 but 1.7, 1.127 and the assembled 1.9, 1.15 to 1.18") and codes built
// in part ("ВСЗЛ.ФИО.1.1 (head)"), which do not count as still to come.

#include "validation/core/document/efs1/PendingRules.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace e2e {

using RuleNumber = std::pair<int, int>;  // "1.131" -> {1, 131}

inline std::optional<RuleNumber> ruleNumber(std::string_view text) {
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    RuleNumber n{};
    const auto a = std::from_chars(text.data(), text.data() + dot, n.first);
    const auto b = std::from_chars(text.data() + dot + 1, text.data() + text.size(), n.second);
    if (a.ec != std::errc{} || a.ptr != text.data() + dot || b.ec != std::errc{} ||
        b.ptr != text.data() + text.size())
        return std::nullopt;
    return n;
}

// A code split into its family ("ВС.ЕФС-ОСС.") and number ("1.11").
inline std::pair<std::string_view, std::string_view> splitCode(std::string_view code) {
    const auto last = code.rfind('.');
    const auto second = last == std::string_view::npos || last == 0 ? std::string_view::npos : code.rfind('.', last - 1);
    if (second == std::string_view::npos) return {code, {}};
    return {code.substr(0, second + 1), code.substr(second + 1)};
}

// Whether `n` is named by a list like "1.9, 1.15 to 1.18, 1.21 and the assembled 1.116".
inline bool inList(std::string_view list, RuleNumber n) {
    while (!list.empty()) {
        auto cut = list.find(", ");
        auto item = list.substr(0, cut);
        list = cut == std::string_view::npos ? std::string_view{} : list.substr(cut + 2);
        if (const auto a = item.find(" and "); a != std::string_view::npos) {  // "1.127 and the assembled 1.9"
            if (inList(item.substr(a + 5), n)) return true;
            item = item.substr(0, a);
        }
        if (item.starts_with("the assembled ")) item.remove_prefix(14);
        const auto to = item.find(" to ");
        const auto from = ruleNumber(item.substr(0, to));
        const auto upTo = to == std::string_view::npos ? from : ruleNumber(item.substr(to + 4));
        if (from && upTo && *from <= n && n <= *upTo) return true;
    }
    return false;
}

inline bool coveredBy(std::string_view entry, std::string_view code) {
    if (entry.find('(') != std::string_view::npos) return false;  // built in part
    const auto to = entry.find(" to ");
    if (to == std::string_view::npos) return entry == code;
    const auto [family, first] = splitCode(entry.substr(0, to));
    const auto [codeFamily, codeNumber] = splitCode(code);
    const auto n = ruleNumber(codeNumber);
    if (family != codeFamily || !n) return false;
    std::string_view rest = entry.substr(to + 4);
    std::string_view exceptions;
    for (const std::string_view word : {" but ", " without "})
        if (const auto w = rest.find(word); w != std::string_view::npos) {
            exceptions = rest.substr(w + word.size());
            rest = rest.substr(0, w);
        }
    const auto from = ruleNumber(first), upTo = ruleNumber(rest);
    return from && upTo && *from <= *n && *n <= *upTo && !inList(exceptions, *n);
}

inline bool stillToCome(std::string_view code) {
    for (const std::string_view entry : validation::core::document::efs1::kCodesStillToCome)
        if (coveredBy(entry, code)) return true;
    return false;
}

}  // namespace e2e
