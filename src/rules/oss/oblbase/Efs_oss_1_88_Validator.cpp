/*
 * Computes a line's contribution from its snachala column and tariff, then matches the declared
 * amount against it in whole roubles. checkNotNull must succeed before getResult, which
 * dereferences the column and tariff unchecked.
 */
#include "rules/oss/oblbase/Efs_oss_1_88_Validator.h"

namespace mirt::rules::oss::oblbase {

namespace {

Ref<model::OssAmount> snachalaOf(const model::BasicVed& line) {
    const auto baza = bazaOf(line.grSumVed);
    return baza ? baza->snachala : nullptr;
}

}  // namespace

bool Efs_oss_1_88_Validator::checkNotNull() const {
    if (!basicVed_ || !basicVed_->totalTarif) return false;
    const auto s = snachalaOf(*basicVed_);
    // vsego is required too, so a column with only summaInv gives no result.
    return s && s->summaInv && s->vsego;
}

Decimal Efs_oss_1_88_Validator::getResult(const model::BasicVed& line) const {
    return contributionByFormula(*snachalaOf(line), *line.totalTarif);
}

framework::ValidationResults Efs_oss_1_88_Validator::validate() {
    if (!contains(CORRECT_OBLBASE_TYPE_, oblBaseType_)) return {};
    if (!checkNotNull()) return {};
    const Decimal* declared = decimalOf(validationObject_);
    if (!declared) return {};
    // The formula's result is passed on unrounded here.
    return judged(matchesInWholeRoubles(*declared, getResult(*basicVed_)), validationObject_, info_);
}

}  // namespace mirt::rules::oss::oblbase
