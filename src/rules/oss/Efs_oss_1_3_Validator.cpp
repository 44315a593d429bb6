#include "rules/oss/Efs_oss_1_3_Validator.h"

namespace mirt::rules::oss {

framework::ValidationResults Efs_oss_1_3_Validator::validate() {
    const auto* rssv = blockOf<model::Rssv>(validationObject_);
    if (!rssv) return {};
    const auto& r = **rssv;
    if (r.oblBase) return {};
    const bool allGiven = r.insuranceTariff && r.discountTariff && r.premiumTariff && r.finalInsuranceRate;
    return oblbase::judged(allGiven, validationObject_, info_);
}

}  // namespace mirt::rules::oss
