#include "rules/oss/Efs_oss_1_105_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_105_Validator::validate() {
    const auto* atEnd = oblbase::decimalOf(validationObject_);
    if (!atEnd) return {};
    if (!oneOf(periodCode_, {"03"})) return {};
    return oblbase::judged(atEnd->isZero(), validationObject_, info_);
}

}  // namespace mirt::rules::oss
