/*
 * Runs the row's line test on a taxable base, but only when the base has the row's type; another
 * type or an object without such a block gives no result.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_OblBase_Type_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_OblBase_Type_Validator::validate() {
    const auto* oblBase = blockOf<model::OblBase>(validationObject_);
    if (!oblBase) return {};
    if ((*oblBase)->oblBaseType != row_.oblBaseType) return {};
    return judged(row_.linesFit(**oblBase), validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
