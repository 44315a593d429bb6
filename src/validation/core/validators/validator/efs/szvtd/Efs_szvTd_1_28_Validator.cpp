#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_28_Validator.h"

namespace validation::core::validators::validator::efs::szvtd {

ValidationResults Efs_szvTd_1_28_Validator::validate() {
    const auto* text = validationObject_.get<std::string>();
    if (isValid(text ? std::optional<std::string>(*text) : std::nullopt))
        return UtilsValidator::getCorrectValidationResult(info_);
    std::optional<ObjectIds> ids;
    if (workActivityId_) ids = ObjectIds{*workActivityId_};
    return UtilsValidator::createValidationResultSection(
        {UtilsValidator::getValidationErrorExSection(validationObject_, info_, std::nullopt, person_, std::nullopt, ids,
                                                     SectionInvalidCause::TD)},
        info_, SectionInvalidCause::TD);
}

}  // namespace validation::core::validators::validator::efs::szvtd
