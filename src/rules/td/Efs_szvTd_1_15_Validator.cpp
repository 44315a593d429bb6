/*
 * Compares the object's text with eleven zeros and turns a match into an error with cause ZL.
 */
#include "rules/td/Efs_szvTd_1_15_Validator.h"

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_15_Validator::validate() {
    const auto* snils = validationObject_.get<std::string>();
    // Absent text passes. The comparison is exact, so "00000000001" passes and only the eleven
    // zeros go on to the error.
    if (!snils || *snils != "00000000000") return framework::UtilsValidator::getCorrectValidationResult(info_);
    return framework::UtilsValidator::createValidationResultSection(
        {framework::UtilsValidator::getValidationErrorExSection(validationObject_, info_, std::nullopt, person_, inn_,
                                                                framework::ObjectIds{},
                                                                framework::SectionInvalidCause::ZL)},
        info_, framework::SectionInvalidCause::ZL);
}

}  // namespace mirt::rules::td
