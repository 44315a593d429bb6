/*
 * Passes a person's СЗВ-ТД block that has statements or td, and reports one error for the person
 * otherwise.
 */
#include "rules/td/Efs_szvTd_1_12_Validator.h"

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_12_Validator::validate() {
    const auto* block = value_.get<model::Ref<model::SzvTdEfs>>();
    // No block, an empty reference and a block with neither part all lead to the error, so absence
    // is a failure here and not a case left unjudged.
    if (block && *block && ((*block)->statements || (*block)->td))
        return framework::UtilsValidator::getCorrectValidationResult(info_);
    return framework::UtilsValidator::createValidationResultSection(
        {framework::UtilsValidator::getValidationErrorExSection(value_, info_, std::nullopt, person_, std::nullopt,
                                                                framework::ObjectIds{},
                                                                framework::SectionInvalidCause::ALL_TD_IN_ZL)},
        info_, framework::SectionInvalidCause::ALL_TD_IN_ZL);
}

}  // namespace mirt::rules::td
