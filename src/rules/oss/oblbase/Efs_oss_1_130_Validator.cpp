#include "rules/oss/oblbase/Efs_oss_1_130_Validator.h"

namespace mirt::rules::oss::oblbase {

framework::ValidationResults Efs_oss_1_130_Validator::validate() {
    const auto* value = validationObject_.get<Ref<model::BasicVed>>();
    if (!value || !*value) return {};
    if (!oblBase_ || oblBase_->oblBaseType != 2) return {};
    // An absent code equals nothing, not even another absent one.
    const OptText& lineOkved = (*value)->okved;
    return judged(lineOkved && okved_ && *lineOkved == *okved_, validationObject_, info_);
}

}  // namespace mirt::rules::oss::oblbase
