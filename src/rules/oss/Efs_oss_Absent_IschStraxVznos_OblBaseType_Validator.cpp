/*
 * Requires one calculated contribution column to be no less than the matching total of the taxable
 * base; a missing amount, an unlisted type or a true lgota ends with no result.
 */
#include "rules/oss/Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator.h"

#include <algorithm>

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_Absent_IschStraxVznos_OblBaseType_Validator::validate() {
    if (ischStraxVznos_) return {};
    if (!rssv_ || !rssv_->oblBase) return {};
    const auto& oblBase = *rssv_->oblBase;
    const auto type = oblBase.oblBaseType;
    if (!type ||
        std::find(CORRECT_OBLBASE_TYPE.begin(), CORRECT_OBLBASE_TYPE.end(), *type) == CORRECT_OBLBASE_TYPE.end())
        return {};
    // An absent lgota counts as false, so the comparison still runs.
    if (rssv_->lgota.value_or(false)) return {};
    const auto* v = oblbase::decimalOf(validationObject_);
    if (!v || !oblBase.vsego || !oblBase.vsego->calculated) return {};
    const auto& x = (*oblBase.vsego->calculated).*row_.amount;
    if (!x) return {};
    return oblbase::judged(*v >= *x, validationObject_, info_);
}

}  // namespace mirt::rules::oss
