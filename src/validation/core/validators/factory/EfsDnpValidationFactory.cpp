/*
 * Builds the validators of the early-pension block: a method joins the info found under its key
 * with the validation object and lets make produce the result. The key and the validator class
 * carry the same rule number and have to be changed together, or a check would run with the info
 * of another rule.
 */
#include "validation/core/validators/factory/EfsDnpValidationFactory.h"

#include "rulegen/RuleTable.h"

namespace validation::core::validators::factory {

using namespace validator::efs::dnp;
using T = infos::EfsDnpValidationInfos;

OptionalValidator EfsDnpValidationFactory::efs_dnp_1_1_Validator(const ValidationObject& validationObject) {
    return make<Efs_dnp_1_1_Validator>(getValidationInfo(T::EFS_DNP_1_1), true, validationObject);
}

OptionalValidator EfsDnpValidationFactory::efs_dnp_1_2_Validator(const ValidationObject& validationObject) {
    return make<Efs_dnp_1_2_Validator>(getValidationInfo(T::EFS_DNP_1_2), true, validationObject);
}

OptionalValidator EfsDnpValidationFactory::efs_dnp_1_4_Validator(const ValidationObject& validationObject) {
    return make<Efs_dnp_1_4_Validator>(getValidationInfo(T::EFS_DNP_1_4), true, validationObject);
}

// isValid is worked out by the caller and passed on unchanged behind the object. The literal true
// ahead of it is a separate argument of the same type.
OptionalValidator EfsDnpValidationFactory::efs_dnp_1_5_Validator(const ValidationObject& validationObject,
                                                                 bool isValid) {
    return make<Efs_dnp_1_5_Validator>(getValidationInfo(T::EFS_DNP_1_5), true, validationObject, isValid);
}

OptionalValidator EfsDnpValidationFactory::efs_dnp_1_6_Validator(const ValidationObject& validationObject) {
    return make<Efs_dnp_1_6_Validator>(getValidationInfo(T::EFS_DNP_1_6), true, validationObject);
}

}  // namespace validation::core::validators::factory
