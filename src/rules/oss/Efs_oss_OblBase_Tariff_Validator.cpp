/*
 * Fails a value given beside a base of the row's type.
 */
#include "rules/oss/Efs_oss_OblBase_Tariff_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_OblBase_Tariff_Validator::validate() {
    if (!row_.absentPasses && !validationObject_.hasValue()) return {};
    // An empty oblBaseType is unequal to the row's number, so it gives no result.
    if (!oblBase_ || oblBase_->oblBaseType != row_.oblBaseType) return {};
    if (!validationObject_.hasValue()) return passed(info_);
    return failed(validationObject_, info_);
}

}  // namespace mirt::rules::oss
