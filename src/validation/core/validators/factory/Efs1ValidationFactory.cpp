#include "validation/core/validators/factory/SectionValidationFactories.h"

#include "validation/core/validators/infos/EfsValidatorsInfos.h"
#include "validation/core/validators/validator/efs/efs1/Efs1_1_6_Validator.h"

namespace validation::core::validators::factory {

using infos::EfsValidatorsInfos;

OptionalValidator Efs1ValidationFactory::efs1_1_6_Validator(std::vector<ValidationObject> blocks,
                                                            UtilsValidator::Person person) {
    return make<validator::efs1::Efs1_1_6_Validator>(getValidationInfo(EfsValidatorsInfos::VS_EFS1_1_6), true,
                                                     std::move(blocks), std::move(person));
}

OptionalValidator Efs1ValidationFactory::efs1_1_12_Validator(std::vector<ValidationObject> blocks,
                                                             UtilsValidator::Person person) {
    return make<validator::efs1::Efs1_1_12_Validator>(getValidationInfo(EfsValidatorsInfos::VS_EFS1_1_12), true,
                                                      std::move(blocks), std::move(person));
}

}  // namespace validation::core::validators::factory
