#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_25_Validator.h"

namespace validation::core::validators::validator::efs::szvtd {

ValidationResults Efs_szvTd_1_25_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    if (!event || event->informationTdType != InformationTdType::RENAMING) return {};
    if (event->regNumber1 && event->regNumber2) return UtilsValidator::getCorrectValidationResult(info_);
    std::optional<ObjectIds> ids;
    if (workActivityId_) ids = ObjectIds{*workActivityId_};
    return UtilsValidator::createValidationResultSection(
        {UtilsValidator::getValidationErrorExSection(validationObject_, info_, std::nullopt, person_, std::nullopt, ids,
                                                     SectionInvalidCause::TD)},
        info_, SectionInvalidCause::TD);
}

}  // namespace validation::core::validators::validator::efs::szvtd
