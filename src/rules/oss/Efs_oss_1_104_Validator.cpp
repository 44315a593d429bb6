/*
 * Judges the sign of the total only when the period code is one of CORRECT_CODES; zero passes, and
 * a missing total gives no result.
 */
#include "rules/oss/Efs_oss_1_104_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_104_Validator::validate() {
    const auto* total = oblbase::decimalOf(validationObject_);
    if (!total) return {};
    if (!oneOf(periodCode_, CORRECT_CODES)) return {};
    return oblbase::judged(total->signum() >= 0, validationObject_, info_);
}

}  // namespace mirt::rules::oss
