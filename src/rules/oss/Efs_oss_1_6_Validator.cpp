#include "rules/oss/Efs_oss_1_6_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_6_Validator::validate() {
    const auto* count = intOf(validationObject_);
    if (!count || !rabPoObSocStrax_) return {};
    return oblbase::judged(*count <= *rabPoObSocStrax_, validationObject_, info_);
}

}  // namespace mirt::rules::oss
