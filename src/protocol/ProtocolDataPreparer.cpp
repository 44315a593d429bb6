/*
 * Searches the check results for an error that lies in the employer part of the report. A hit
 * needs one of two check codes and an error path through an employer element; the result code of
 * the check plays no part. Missing lists, codes and paths are passed over, and the first hit ends
 * the search.
 */
#include "protocol/ProtocolDataPreparer.h"

#include <array>

namespace mirt::protocol {

namespace {

constexpr std::array<std::string_view, 3> kStajForm{"СЗВ-СТАЖ", "СЗВ-ИСХ", "СЗВ-КОРР"};
constexpr std::array<std::string_view, 2> kPolicyholderErrors{"ВСЗЛ.Б-СЗВ-М.1.1", "ВС.Б-СТРАХОВАТЕЛЬ.1.1"};

template <std::size_t N>
bool in(const std::array<std::string_view, N>& set, std::string_view v) {
    for (auto s : set)
        if (s == v) return true;
    return false;
}

// A whole-text ".*X.*" match: X inside, and no line terminator anywhere.
bool matchesAround(std::string_view path, std::string_view inner) {
    // U+0085, U+2028 and U+2029 take several bytes in UTF-8, so the terminators are searched as
    // texts, not as single characters.
    for (std::string_view t : {"\n", "\r", "\u0085", "\u2028", "\u2029"})
        if (path.find(t) != std::string_view::npos) return false;
    return path.find(inner) != std::string_view::npos;
}

}  // namespace

bool ProtocolDataPreparer::isPolicyholderError(const std::vector<reg::ValidationGroupDto>& groups,
                                               std::string_view formType) {
    const bool staj = in(kStajForm, formType);
    for (const auto& group : groups) {
        if (!group.validationResults) continue;
        for (const auto& result : *group.validationResults) {
            if (!result.validationCode || !in(kPolicyholderErrors, *result.validationCode) || !result.validationErrors)
                continue;
            for (const auto& error : *result.validationErrors) {
                if (!error.path) continue;
                // The slashes make the match cover a whole element name and require something
                // below it: a path ending in "/Страхователь" is no hit. For the forms in kStajForm
                // the employer must stand directly under "ОДВ-1".
                if (staj ? matchesAround(*error.path, "/ОДВ-1/Страхователь/")
                         : matchesAround(*error.path, "/Страхователь/") || matchesAround(*error.path, "/Работодатель/"))
                    return true;
            }
        }
    }
    return false;
}

}  // namespace mirt::protocol
