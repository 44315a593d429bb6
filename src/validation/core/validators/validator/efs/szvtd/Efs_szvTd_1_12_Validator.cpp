#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_12_Validator.h"

namespace validation::core::validators::validator::efs::szvtd {

ValidationResults Efs_szvTd_1_12_Validator::validate() {
    const auto* block = value_.get<document::Ref<model::SzvTdEfs>>();
    if (block && *block && ((*block)->statements || (*block)->td)) return UtilsValidator::getCorrectValidationResult(info_);
    return UtilsValidator::createValidationResultSection(
        {UtilsValidator::getValidationErrorExSection(value_, info_, std::nullopt, person_, std::nullopt, ObjectIds{},
                                                     SectionInvalidCause::ALL_TD_IN_ZL)},
        info_, SectionInvalidCause::ALL_TD_IN_ZL);
}

}  // namespace validation::core::validators::validator::efs::szvtd
