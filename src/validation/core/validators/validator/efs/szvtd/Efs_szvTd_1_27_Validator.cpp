#include "validation/core/validators/validator/efs/szvtd/Efs_szvTd_1_27_Validator.h"

namespace validation::core::validators::validator::efs::szvtd {

ValidationResults Efs_szvTd_1_27_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    if (!event || event->codesVf.size() < 2) return {};
    const auto& codes = event->codesVf;
    const bool permittedPair = std::all_of(PERMITTED_CODE_VF_LIST.begin(), PERMITTED_CODE_VF_LIST.end(),
                                           [&](std::string_view p) { return isCodeOf(codes, p); });
    if (permittedPair) return UtilsValidator::getCorrectValidationResult(info_);
    return eventError(validationObject_, info_, person_, workActivityId_);
}

}  // namespace validation::core::validators::validator::efs::szvtd
