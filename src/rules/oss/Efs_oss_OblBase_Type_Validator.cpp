/*
 * Applies the row's linesFit check to a taxable base of the row's type.
 */
#include "rules/oss/Efs_oss_OblBase_Type_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_OblBase_Type_Validator::validate() {
    const auto* oblBase = blockOf<model::OblBase>(validationObject_);
    if (!oblBase) return {};
    if ((*oblBase)->oblBaseType != row_.oblBaseType) return {};
    // blockOf yields a pointer to a reference, hence the double dereference.
    return oblbase::judged(row_.linesFit(**oblBase), validationObject_, info_);
}

}  // namespace mirt::rules::oss
