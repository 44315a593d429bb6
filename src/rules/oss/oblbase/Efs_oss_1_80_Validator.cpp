/*
 * Checks five columns of a base total against the sums over two line lists. validate stores the
 * total and both lists in members, then calls compareAmounts for each column, which compares vsego
 * first and summaInv second. An empty optional means the column can't be decided and ends the rule
 * without a result, while false ends it with one error.
 */
#include "rules/oss/oblbase/Efs_oss_1_80_Validator.h"

namespace mirt::rules::oss::oblbase {

const TypeList Efs_oss_1_80_Validator::CORRECT_VALUES = typeList();

namespace {

using Member = OptDecimal model::OssAmount::*;
using Selector = Efs_oss_1_80_Validator::Selector;

// The sum of one amount of the selected column over the lines, in list order; absent when a
// line or, for "Всего", the amount is missing. An absent "СуммаИнв" counts as 0.
template <class Line>
OptDecimal columnSum(const std::vector<Ref<Line>>& lines, Selector selector, Member member, bool optional) {
    Decimal sum;
    for (const auto& line : lines) {
        const auto baza = line ? bazaOf(line->grSumVed) : nullptr;
        const OptDecimal* amount = baza ? field((*baza).*selector, member) : nullptr;
        // The optional flag excuses only a missing amount; without the line, its base or the
        // selected column there is still no sum.
        if (!amount) return std::nullopt;
        if (*amount)
            sum = sum + **amount;
        else if (!optional)
            return std::nullopt;
    }
    // Left unrounded for the caller; an empty list gives 0.
    return sum;
}

}  // namespace

framework::ValidationResults Efs_oss_1_80_Validator::validate() {
    const auto* value = validationObject_.get<Ref<model::OblBase>>();
    if (!value || !*value) return {};
    const model::OblBase& oblBase = **value;
    // Only an absent list stops the rule; an empty one goes on and adds 0.
    if (!oblBase.skeList) return {};
    if (!contains(CORRECT_VALUES, oblBase.oblBaseType)) return {};
    base_ = bazaOf(oblBase.vsego);
    basicVedList_ = oblBase.basicVedList.value_or(std::vector<Ref<model::BasicVed>>{});
    skeList_ = *oblBase.skeList;
    // compareAmounts dereferences base_, so this check must come before the loop.
    if (!base_) return {};
    for (Selector s : {&model::BazaOss::snachala, &model::BazaOss::naKonec, &model::BazaOss::firstMonth,
                       &model::BazaOss::secondMonth, &model::BazaOss::thirdMonth}) {
        const auto equal = compareAmounts(s);
        // An undecided column ends the whole rule, so later columns are not compared.
        if (!equal) return {};
        if (!*equal) return framework::UtilsValidator::getValidationResults(validationObject_, info_, std::nullopt);
    }
    return framework::UtilsValidator::getCorrectValidationResult(info_);
}

std::optional<bool> Efs_oss_1_80_Validator::compareAmounts(Selector selector) const {
    const auto vsego = compareVsegoAmounts(selector);
    // Passes on both "undecided" and "unequal", so summaInv is compared only once vsego matches.
    if (!vsego || !*vsego) return vsego;
    return compareInvAmounts(selector);
}

std::optional<bool> Efs_oss_1_80_Validator::compareVsegoAmounts(Selector selector) const {
    const OptDecimal* total = field((*base_).*selector, &model::OssAmount::vsego);
    const auto skeSum = columnSum(skeList_, selector, &model::OssAmount::vsego, false);
    const auto vedSum = columnSum(basicVedList_, selector, &model::OssAmount::vsego, false);
    // The first test covers a missing column, the second a column without the amount.
    if (!total || !*total || !skeSum || !vedSum) return std::nullopt;
    // Rounding comes after adding the lists: 0.004 and 0.004 give 0.008, then 0.01, whereas
    // rounding each first would give 0.00.
    return sameValue(**total, (*skeSum + *vedSum).setScale(2, RoundingMode::HALF_UP));
}

std::optional<bool> Efs_oss_1_80_Validator::compareInvAmounts(Selector selector) const {
    const OptDecimal* total = field((*base_).*selector, &model::OssAmount::summaInv);
    const auto skeInv = columnSum(skeList_, selector, &model::OssAmount::summaInv, true);
    const auto vedInv = columnSum(basicVedList_, selector, &model::OssAmount::summaInv, true);
    if (!total || !skeInv || !vedInv) return std::nullopt;
    // An absent total counts as 0, as absent line amounts do, so it matches when the lines also
    // sum to 0.
    const Decimal totalInv = *total ? **total : Decimal{};
    return sameValue(totalInv, (*skeInv + *vedInv).setScale(2, RoundingMode::HALF_UP));
}

}  // namespace mirt::rules::oss::oblbase
