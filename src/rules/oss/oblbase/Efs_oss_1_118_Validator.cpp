/*
 * Compares six calculated totals of a base with sums over its two line lists. validate first
 * copies the lists into members, because the public sum methods read them from there, and then
 * checks the pairs in a fixed order, ending at the first mismatch or missing amount.
 */
#include "rules/oss/oblbase/Efs_oss_1_118_Validator.h"

namespace mirt::rules::oss::oblbase {

namespace {

template <class Line>
bool addUp(Decimal& sum, const std::optional<std::vector<Ref<Line>>>& lines, Efs_oss_1_118_Validator::Amount amount) {
    // An absent list adds nothing, so it acts like an empty one.
    if (!lines) return true;
    for (const auto& line : *lines) {
        const auto c = line ? calculatedOf(line->grSumVed) : nullptr;
        // On false the sum may be partly filled; the caller discards it.
        if (!c || !((*c).*amount)) return false;
        sum = sum + *((*c).*amount);
    }
    return true;
}

}  // namespace

OptDecimal Efs_oss_1_118_Validator::sum(Amount amount) const {
    Decimal s;
    if (!addUp(s, basicVedList_, amount) || !addUp(s, skeList_, amount)) return std::nullopt;
    // Rounds once, after both lists are added: 10.005 and 20.00 give 30.005, then 30.01.
    return s.setScale(2, RoundingMode::HALF_UP);
}

framework::ValidationResults Efs_oss_1_118_Validator::validate() {
    const auto* value = validationObject_.get<Ref<model::OblBase>>();
    if (!value || !*value) return {};
    const model::OblBase& oblBase = **value;
    if (!oblBase.skeList || oblBase.skeList->empty()) return {};
    if (!contains(CORRECT_TYPES_, oblBase.oblBaseType)) return {};
    // Must precede the pairs below, whose sums read these members.
    basicVedList_ = oblBase.basicVedList;
    skeList_ = oblBase.skeList;
    const auto totals = calculatedOf(oblBase.vsego);
    if (!totals) return {};
    const std::pair<const OptDecimal*, OptDecimal> pairs[] = {
        {&totals->snachalaTotal, fromBeginSum()},         {&totals->naKonec, atEndSum()},
        {&totals->threeMonthTotal, totalThreeMonthSum()}, {&totals->firstMonth, firstMonthSum()},
        {&totals->secondMonth, secondMonthSum()},         {&totals->thirdMonth, thirdMonthSum()}};
    for (const auto& [total, sum] : pairs) {
        // Order matters: a missing amount hides mismatches in later pairs, but not one already
        // found in an earlier pair.
        if (!*total || !sum) return {};
        if (!sameValue(**total, *sum))
            return framework::UtilsValidator::getValidationResults(validationObject_, info_, std::nullopt);
    }
    return framework::UtilsValidator::getCorrectValidationResult(info_);
}

}  // namespace mirt::rules::oss::oblbase
