/*
 * Builds the validators that look codes up in a dictionary. Each method picks one member of the
 * code lists and appends it as the last constructor argument, so the rule sees its own list and
 * not the whole snapshot. The member chosen must fit the rule, for another list could be passed
 * just as easily.
 */
#include "validation/core/validators/factory/EfsEnsiValidationFactory.h"

#include "rulegen/RuleTable.h"

namespace validation::core::validators::factory {

using namespace validator::efs::ensi;
using T = infos::EfsEnsiValidationInfos;

OptionalValidator EfsEnsiValidationFactory::efs_ensi_1_1_Validator(const ValidationObject& validationObject,
                                                                   const Codes& codes) {
    return make<Efs_Ensi_1_1_Validator>(getValidationInfo(T::EFS_ENSI_1_1), true, validationObject, codes.okved);
}

// Works on the whole report and the position map instead of a single ValidationObject; both are
// taken by value and moved on.
OptionalValidator EfsEnsiValidationFactory::efs_ensi_1_2_Validator(
    document::Ref<document::efs1::structure::Efs1> efs1,
    document::batch::PositionPersonDataMap metadataPositionSnilsMap, const Codes& codes) {
    return make<Efs_Ensi_1_2_Validator>(getValidationInfo(T::EFS_ENSI_1_2), true, std::move(efs1),
                                        std::move(metadataPositionSnilsMap), codes.okogu);
}

// The codes come second in this signature but last in the constructor call, behind the person and
// the id. An empty workActivityId stays empty.
OptionalValidator EfsEnsiValidationFactory::efs_ensi_1_4_Validator(const ValidationObject& validationObject,
                                                                   const Codes& codes, UtilsValidator::Person person,
                                                                   std::optional<std::int64_t> workActivityId) {
    return make<Efs_Ensi_1_4_Validator>(getValidationInfo(T::EFS_ENSI_1_4), true, validationObject, std::move(person),
                                        workActivityId, codes.okz);
}

// Same parameter types as 1.4, with another id and another list behind it.
OptionalValidator EfsEnsiValidationFactory::efs_ensi_1_5_Validator(const ValidationObject& validationObject,
                                                                   const Codes& codes, UtilsValidator::Person person,
                                                                   std::optional<std::int64_t> szpgosId) {
    return make<Efs_Ensi_1_5_Validator>(getValidationInfo(T::EFS_ENSI_1_5), true, validationObject, std::move(person),
                                        szpgosId, codes.profemstatemunicins);
}

}  // namespace validation::core::validators::factory
