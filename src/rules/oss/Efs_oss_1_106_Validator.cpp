#include "rules/oss/Efs_oss_1_106_Validator.h"

namespace mirt::rules::oss {

oblbase::OptDecimal Efs_oss_1_106_Validator::calculateThreeMonthAmount() const {
    if (!amountForPeriods_) return std::nullopt;
    const auto& a = *amountForPeriods_;
    return sumOf({a.firstMonth, a.secondMonth, a.thirdMonth});
}

framework::ValidationResults Efs_oss_1_106_Validator::validate() {
    if (!oneOf(periodCode_, {"03"})) return {};
    const auto sum = calculateThreeMonthAmount();
    const auto* total = oblbase::decimalOf(validationObject_);
    if (!sum || !total) return {};
    return oblbase::judged(total->compareTo(*sum) == 0, validationObject_, info_);
}

}  // namespace mirt::rules::oss
