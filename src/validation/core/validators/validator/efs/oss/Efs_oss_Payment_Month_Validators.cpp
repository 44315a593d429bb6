/*
 * Prepares a month's two terms, the non-taxable amount and the base, and hands them to the base
 * class that compares a value with a sum. The three constructors differ only in the month member
 * they pass to monthTerms, which does its work during construction.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_Payment_Month_Validators.h"

namespace validation::core::validators::validator::efs::oss {

namespace {

using Month = OptDecimal model::AmountForPeriods::*;

// The month of the non-taxable amounts, then that of the base; none without either.
std::vector<Decimal> monthTerms(const model::Rssv* rssv, Month month) {
    // A null pointer is accepted and leads to an empty list of terms.
    if (!rssv || !rssv->nonRefundableAmounts || !rssv->baseCalculus) return {};
    const auto& a = (*rssv->nonRefundableAmounts).*month;
    const auto& b = (*rssv->baseCalculus).*month;
    // Both terms or none: a lone 30 would otherwise stand as the whole sum.
    if (!a || !b) return {};
    return {*a, *b};
}

}  // namespace

// The amounts are copied into the list here, so the terms do not depend on rssv afterwards.
Efs_oss_1_15_Validator::Efs_oss_1_15_Validator(ValidationInfo info, ValidationObject vo,
                                               const model::Rssv* rssv)
    : CompareValueAndSumValidator(std::move(info), std::move(vo),
                                  monthTerms(rssv, &model::AmountForPeriods::firstMonth)) {}

Efs_oss_1_16_Validator::Efs_oss_1_16_Validator(ValidationInfo info, ValidationObject vo,
                                               const model::Rssv* rssv)
    : CompareValueAndSumValidator(std::move(info), std::move(vo),
                                  monthTerms(rssv, &model::AmountForPeriods::secondMonth)) {}

Efs_oss_1_17_Validator::Efs_oss_1_17_Validator(ValidationInfo info, ValidationObject vo,
                                               const model::Rssv* rssv)
    : CompareValueAndSumValidator(std::move(info), std::move(vo),
                                  monthTerms(rssv, &model::AmountForPeriods::thirdMonth)) {}

}  // namespace validation::core::validators::validator::efs::oss
