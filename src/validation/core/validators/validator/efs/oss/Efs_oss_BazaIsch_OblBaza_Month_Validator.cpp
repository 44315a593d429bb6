/*
 * Runs the shared part of ten column rules: filter by type, read the value, fetch the target, then
 * leave the comparison to the subclass.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_BazaIsch_OblBaza_Month_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_BazaIsch_OblBaza_Month_Validator::validate() {
    if (!oblBase_) return {};
    if (!oblBase_->oblBaseType || !CORRECT_TYPES.count(*oblBase_->oblBaseType)) return {};
    const auto* value = decimalOf(validationObject_);
    if (!value) return {};
    const OptDecimal target =
        oblBase_->vsego && oblBase_->vsego->baza ? getTargetOssAmount(*oblBase_->vsego->baza) : std::nullopt;
    // Once the type applies, a missing target is a failure, unlike a missing value, which gives no
    // result.
    if (!target) return failed(validationObject_, info_);
    return judged(checkMainCondition(*value, *target), validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
