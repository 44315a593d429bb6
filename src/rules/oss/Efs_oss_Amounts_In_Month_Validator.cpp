/*
 * Checks a running total against the sum of its parts, where the row's laterPeriod flag picks both
 * the accepted period codes and the terms.
 */
#include "rules/oss/Efs_oss_Amounts_In_Month_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_Amounts_In_Month_Validator::validate() {
    // The two code lists do not overlap, so of a pair of rows at most one judges a given period.
    if (!oneOf(periodOss_, row_.laterPeriod ? std::initializer_list<std::string_view>{"06", "09", "12"}
                                            : std::initializer_list<std::string_view>{"03"}))
        return {};
    if (!amountForPeriods_) return {};
    const auto& a = *amountForPeriods_;
    return equalsSum(validationObject_, info_,
                     row_.laterPeriod ? sumOf({a.firstMonth, a.secondMonth, a.thirdMonth, a.toBeginning})
                                      : sumOf({a.firstMonth, a.secondMonth, a.thirdMonth}));
}

}  // namespace mirt::rules::oss
