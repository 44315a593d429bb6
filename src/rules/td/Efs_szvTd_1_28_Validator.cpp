/*
 * Puts the object's text through the inherited isValid and builds an error with cause TD when it
 * is refused.
 */
#include "rules/td/Efs_szvTd_1_28_Validator.h"

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_28_Validator::validate() {
    const auto* text = validationObject_.get<std::string>();
    // An object without text goes in as nullopt, so the base class decides that case.
    if (isValid(text ? std::optional<std::string>(*text) : std::nullopt))
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    std::optional<framework::ObjectIds> ids;
    // Only a known activity id is wrapped; otherwise the error gets no object ids.
    if (workActivityId_) ids = framework::ObjectIds{*workActivityId_};
    return framework::UtilsValidator::createValidationResultSection(
        {framework::UtilsValidator::getValidationErrorExSection(validationObject_, info_, std::nullopt, person_,
                                                                std::nullopt, ids, framework::SectionInvalidCause::TD)},
        info_, framework::SectionInvalidCause::TD);
}

}  // namespace mirt::rules::td
