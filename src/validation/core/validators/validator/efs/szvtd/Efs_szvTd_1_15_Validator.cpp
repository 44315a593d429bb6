#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_15_Validator.h"

namespace validation::core::validators::validator::efs::szvtd {

ValidationResults Efs_szvTd_1_15_Validator::validate() {
    const auto* snils = validationObject_.get<std::string>();
    if (!snils || *snils != "00000000000") return UtilsValidator::getCorrectValidationResult(info_);
    return UtilsValidator::createValidationResultSection(
        {UtilsValidator::getValidationErrorExSection(validationObject_, info_, std::nullopt, person_, inn_, ObjectIds{},
                                                     SectionInvalidCause::ZL)},
        info_, SectionInvalidCause::ZL);
}

}  // namespace validation::core::validators::validator::efs::szvtd
