/*
 * Judges RENAMING events only, and passes one that has both regNumber1 and regNumber2.
 */
#include "rules/td/Efs_szvTd_1_25_Validator.h"

namespace mirt::rules::td {

framework::ValidationResults Efs_szvTd_1_25_Validator::validate() {
    const AddedEvent* event = addedEventOf(validationObject_);
    if (!event || event->informationTdType != InformationTdType::RENAMING) return {};
    // Presence alone counts and the content of the numbers is not looked at; one of the two is not
    // enough.
    if (event->regNumber1 && event->regNumber2) return framework::UtilsValidator::getCorrectValidationResult(info_);
    std::optional<framework::ObjectIds> ids;
    // The activity id is optional and dereferencing an empty one is undefined, so ids stays empty
    // without it.
    if (workActivityId_) ids = framework::ObjectIds{*workActivityId_};
    return framework::UtilsValidator::createValidationResultSection(
        {framework::UtilsValidator::getValidationErrorExSection(validationObject_, info_, std::nullopt, person_,
                                                                std::nullopt, ids, framework::SectionInvalidCause::TD)},
        info_, framework::SectionInvalidCause::TD);
}

}  // namespace mirt::rules::td
