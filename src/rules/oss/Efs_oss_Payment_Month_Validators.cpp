/*
 * Gathers the two monthly terms that the inherited comparison adds up and sets against the payment
 * amount.
 */
#include "rules/oss/Efs_oss_Payment_Month_Validators.h"

namespace mirt::rules::oss {

namespace {

// The month of the non-taxable amounts, then that of the base; none without either.
std::vector<oblbase::Decimal> monthTerms(const model::Rssv* rssv, oblbase::OptDecimal model::AmountForPeriods::*month) {
    if (!rssv || !rssv->nonRefundableAmounts || !rssv->baseCalculus) return {};
    const auto& a = (*rssv->nonRefundableAmounts).*month;
    const auto& b = (*rssv->baseCalculus).*month;
    // One missing month drops both terms, so a partial sum is never compared.
    if (!a || !b) return {};
    return {*a, *b};
}

}  // namespace

// The terms are computed during construction, so later changes to rssv do not reach them; a null
// rssv gives an empty list.
Efs_oss_Payment_Month_Validator::Efs_oss_Payment_Month_Validator(framework::ValidationInfo info,
                                                                 const AmountColumn& month,
                                                                 framework::ValidationObject vo,
                                                                 const model::Rssv* rssv)
    : TableRule(std::move(info), month, std::move(vo), monthTerms(rssv, month.amount)) {}

}  // namespace mirt::rules::oss
