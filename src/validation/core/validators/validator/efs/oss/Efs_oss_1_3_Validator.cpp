/*
 * Fails a block that has neither its own base section nor the complete set of four rates; a
 * partial set, say three of four, fails too.
 */
#include "validation/core/validators/validator/efs/oss/Efs_oss_1_3_Validator.h"

namespace validation::core::validators::validator::efs::oss {

ValidationResults Efs_oss_1_3_Validator::validate() {
    const auto* rssv = blockOf<model::Rssv>(validationObject_);
    if (!rssv) return {};
    const auto& r = **rssv;
    if (r.oblBase) return {};
    const bool allGiven = r.insuranceTariff && r.discountTariff && r.premiumTariff && r.finalInsuranceRate;
    return judged(allGiven, validationObject_, info_);
}

}  // namespace validation::core::validators::validator::efs::oss
