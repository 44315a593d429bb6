/*
 * Caps the object's count at the stored total; equal numbers pass, and if either number is absent
 * there is no result.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_6_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_6_Validator::validate() {
    const auto* count = intOf(validationObject_);
    if (!count || !rabPoObSocStrax_) return {};
    return judged(*count <= *rabPoObSocStrax_, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
