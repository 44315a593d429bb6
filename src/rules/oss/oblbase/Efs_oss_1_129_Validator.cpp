/*
 * For base type 2, limits the number of main lines and rules out lines of the other list.
 */
#include "rules/oss/oblbase/Efs_oss_1_129_Validator.h"

namespace mirt::rules::oss::oblbase {

framework::ValidationResults Efs_oss_1_129_Validator::validate() {
    const auto* value = validationObject_.get<Ref<model::OblBase>>();
    if (!value || !*value) return {};
    const model::OblBase& oblBase = **value;
    if (oblBase.oblBaseType != 2) return {};
    // An absent list counts as zero lines, so it passes this limit; two lines pass and three fail.
    const std::size_t lines = oblBase.basicVedList ? oblBase.basicVedList->size() : 0;
    const bool noSke = !oblBase.skeList || oblBase.skeList->empty();
    return judged(lines < 3 && noSke, validationObject_, info_);
}

}  // namespace mirt::rules::oss::oblbase
