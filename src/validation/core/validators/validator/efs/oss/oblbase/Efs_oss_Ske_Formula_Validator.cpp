#include "validation/core/validators/validator/efs/oss/oblbase/Efs_oss_Ske_Formula_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_Ske_Formula_Validator::validate() {
    const auto c = getCheckValue();
    if (!c || !c->summaInv) return {};
    const Decimal* declared = decimalOf(validationObject_);
    if (!declared || !c->vsego || !ske_->insuranceTariff) return {};
    return judged(matchesInWholeRoubles(*declared, getFormulaValue(*c, *ske_->insuranceTariff)), validationObject_,
                  info_);
}

}  // namespace validation::core::validators::validator::efs::oss
