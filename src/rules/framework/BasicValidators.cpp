/*
 * Unpacks the value under test into protected fields and hands over to the derived rule's hook; a
 * further rule reports an error unconditionally.
 */
#include "rules/framework/BasicValidators.h"

#include <stdexcept>

namespace mirt::rules::framework {

ValidationResults BasicValidatorExperienceInfo::validate() {
    const auto* entry = value_.get<model::Ref<model::Efs1ExperienceInfo>>();
    // Both the held type and the reference are tested, so a hook can rely on a real entry. The
    // copied parts may still be null.
    if (!entry || !*entry) throw std::invalid_argument(className() + ": значение не ЛьготныйСтаж");
    tu_ = (*entry)->tu;
    out_ = (*entry)->out;
    is_ = (*entry)->is;
    additionalIsType_ = (*entry)->additionalIsType;
    vlForDnp_ = (*entry)->vForDnp;
    return validateForExperienceInfo();
}

ValidationResults BasicValidatorVlForDnp::validate() {
    const auto* block = value_.get<model::Ref<model::VlForDnp>>();
    if (!block || !*block) throw std::invalid_argument(className() + ": значение не блок ВЛ");
    // The fields are filled only here, so derived code must not read them before validate() runs.
    dnpType_ = (*block)->vlForDnpType;
    bidShare_ = (*block)->bidShare;
    return validateForVlForDnp();
}

ValidationResults CreateErrorValidator::validate() {
    // Without a person the error is reported with no section cause.
    if (!personInfo_) return UtilsValidator::getValidationResults(validationObject_, info_, std::nullopt);
    return UtilsValidator::getValidationResultWithPersonExSection(validationObject_, info_, std::nullopt, personInfo_,
                                                                  SectionInvalidCause::ZL);
}

}  // namespace mirt::rules::framework
